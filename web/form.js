// SPDX-License-Identifier: MIT
// form.js: the page's own thin layer under the form: the board's canvas,
// the controls' texts, the message box and the pause that the rules ask
// for, and every event handed to the rules one at a time, in order, each
// to its end; so an event made during a hint's pause takes effect after it.
"use strict";

const HexlaceForm = (() => {
  const BoardSize = 401;
  const DesignPixelsPerInch = 96;
  const DefaultFontPoints = 8;
  const FormWidth = 784;
  const element = (id) => document.getElementById(id);

  // The board's drawing, on pixel rules as on the desktop: a box (left, top,
  // right, bottom) covers left..right-1 and top..bottom-1, outlines run
  // through pixel centres, and text cells are filled with the brush.
  class BoardCanvas {
    constructor(canvas) {
      this.canvas = canvas;
      this.pen = "#000";
      this.width = 1;
      this.bold = false;
      this.pixels = Math.round((DefaultFontPoints * DesignPixelsPerInch) / 72);
      this.at = { x: 0, y: 0 };
      this.ratio = 0;
      this.context = canvas.getContext("2d");
      this.fitToDevice();
    }
    // The bitmap holds the device's pixels, so that the board is sharp at
    // any zoom; its coordinates stay the board's. Drawn anew by the rules
    // after a change (the page redraws the board then).
    fitToDevice() {
      const ratio = window.devicePixelRatio || 1;
      if (ratio === this.ratio) return false;
      this.ratio = ratio;
      this.canvas.width = Math.round(BoardSize * ratio);
      this.canvas.height = Math.round(BoardSize * ratio);
      this.context.setTransform(ratio, 0, 0, ratio, 0, 0);
      return true;
    }
    font() {
      return `${this.bold ? "bold " : ""}${this.pixels}px "Liberation Sans"`;
    }
    outline(path) {
      const c = this.context;
      c.fillStyle = "#fff";
      c.fill(path);
      c.strokeStyle = this.pen;
      c.lineWidth = this.width;
      c.stroke(path);
    }
    // Where a board pixel's block of device pixels begins: whole device
    // pixels, so that a straight line of one board pixel stays sharp at any
    // density, 150 % among them, as on the desktop.
    edge(k) {
      return Math.round(k * this.ratio);
    }
    // Fills the board pixels left..right-1 and top..bottom-1, in whole
    // device pixels.
    block(left, top, right, bottom, colour) {
      const c = this.context;
      c.save();
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.fillStyle = colour;
      c.fillRect(this.edge(left), this.edge(top), this.edge(right) - this.edge(left), this.edge(bottom) - this.edge(top));
      c.restore();
    }
    rectangle(left, top, right, bottom) {
      const w = this.width;
      this.block(left, top, right, bottom, "#fff");
      this.block(left, top, right, top + w, this.pen);
      this.block(left, bottom - w, right, bottom, this.pen);
      this.block(left, top, left + w, bottom, this.pen);
      this.block(right - w, top, right, bottom, this.pen);
    }
    moveTo(x, y) {
      this.at = { x, y };
    }
    lineTo(x, y) {
      const from = this.at;
      this.at = { x, y };
      // Straight across or down: the pixels from the start up to the end,
      // the end left out.
      if (from.x === x || from.y === y) {
        const [start, end] = from.x === x ? [from.y, y] : [from.x, x];
        const first = start < end ? start : end + 1, last = start < end ? end : start + 1;
        if (from.x === x) this.block(x, first, x + this.width, last, this.pen);
        else this.block(first, y, last, y + this.width, this.pen);
        return;
      }
      const c = this.context;
      c.beginPath();
      c.moveTo(from.x + 0.5, from.y + 0.5);
      c.lineTo(x + 0.5, y + 0.5);
      c.strokeStyle = this.pen;
      c.lineWidth = this.width;
      c.lineCap = "butt";
      c.stroke();
    }
    ellipse(left, top, right, bottom) {
      const path = new Path2D();
      const rx = (right - left - 1) / 2;
      const ry = (bottom - top - 1) / 2;
      path.ellipse(left + 0.5 + rx, top + 0.5 + ry, rx, ry, 0, 0, 2 * Math.PI);
      this.outline(path);
    }
    metrics(text) {
      this.context.font = this.font();
      return this.context.measureText(text);
    }
    textOut(x, y, text) {
      const c = this.context;
      const m = this.metrics(text);
      const ascent = Math.round(m.fontBoundingBoxAscent);
      c.fillStyle = "#fff";
      c.fillRect(x, y, Math.round(m.width), this.textHeight());
      c.fillStyle = "#000";
      c.textBaseline = "alphabetic";
      c.fillText(text, x, y + ascent);
    }
    textWidth(text) {
      return Math.round(this.metrics(text).width);
    }
    textHeight() {
      const m = this.metrics("4");
      return Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent);
    }
    penColor(red, green, blue) {
      this.pen = `rgb(${red}, ${green}, ${blue})`;
    }
    penWidth(width) {
      this.width = width;
    }
    fontBold(bold) {
      this.bold = bold;
    }
    fontSize(points) {
      this.pixels = Math.round((points * DesignPixelsPerInch) / 72);
    }
  }

  // Every event, handed to the rules one at a time and in order; a handler
  // that waits (a box, a pause) holds the ones after it.
  const queue = [];
  let running = false;
  let module = null;
  let circles = [];

  async function runQueue() {
    running = true;
    while (queue.length > 0) {
      const [name, args] = queue.shift();
      await module.ccall(name, null, args.map(() => "number"), args, { async: true });
      nameCircles();
    }
    running = false;
  }

  function dispatch(name, ...args) {
    queue.push([name, args]);
    if (!running) runQueue();
  }

  // The six circles as a screen reader sees them, named after each event
  // and whenever the rules wait, each over its circle on the board.
  function nameCircles() {
    circles.forEach((circle, index) => {
      circle.setAttribute("aria-label", module.UTF8ToString(module._CircleNameOf(index + 1)));
      circle.style.left = `${module._CircleCentre(index + 1, 0) - 25}px`;
      circle.style.top = `${module._CircleCentre(index + 1, 1) - 25}px`;
    });
  }

  // The message box: modal, centred on the form, OK focused; Enter, Space
  // (on OK) and Escape close it, and so does OK.
  function showMessage(text) {
    nameCircles();
    const box = element("MessageBox");
    element("MessageText").textContent = text.replace(/\r\n?/g, "\n");
    return new Promise((resolve) => {
      box.addEventListener("close", () => resolve(), { once: true });
      box.showModal();
      const form = element("Form1").getBoundingClientRect();
      box.style.left = `${Math.round(form.left + (form.width - box.offsetWidth) / 2)}px`;
      box.style.top = `${Math.round(form.top + (form.height - box.offsetHeight) / 2)}px`;
      element("MessageOk").focus();
    });
  }

  function pause(milliseconds) {
    nameCircles();
    return new Promise((resolve) => setTimeout(resolve, milliseconds));
  }

  // What a key types for the game, as on the desktop: a character code in
  // Latin-1 ('?' beyond it), the control character of Ctrl with a letter;
  // null where the key types nothing (Tab, Delete, the arrows and the
  // like keep their effect); -1 where it types nothing and does nothing
  // (Alt, Super, Ctrl with another key).
  function typedCode(event) {
    if (event.altKey || event.metaKey) return -1;
    const named = { Enter: 13, Backspace: 8, Escape: 27 };
    if (event.key in named) return event.ctrlKey ? -1 : named[event.key];
    if ([...event.key].length !== 1) return null;
    if (event.ctrlKey) return /^[a-z]$/i.test(event.key) ? event.key.toUpperCase().charCodeAt(0) - 64 : -1;
    const code = event.key.codePointAt(0);
    return code < 256 ? code : "?".charCodeAt(0);
  }

  // Tab moves between the memos and Reset, round, as in the window.
  const tabStops = () => [element("Memo1"), element("SolutionMemo"), element("ResetBtn")];

  function onKeyDown(event) {
    if (element("MessageBox").open) return;
    if (event.key === "Tab") {
      const stops = tabStops();
      const at = stops.indexOf(document.activeElement);
      const step = event.shiftKey ? stops.length - 1 : 1;
      // From outside the stops, Tab goes to the first and Shift+Tab to the last.
      const next = at < 0 ? (event.shiftKey ? stops.length - 1 : 0) : (at + step) % stops.length;
      stops[next].focus();
      event.preventDefault();
      return;
    }
    const code = typedCode(event);
    if (code === null) return;
    event.preventDefault();
    if (code < 0) return;
    dispatch("KeyPress", code);
    // A button acts on the key as well: Enter clicks it, Space presses it
    // and the release clicks.
    if (event.target === element("ResetBtn")) {
      if (code === 13) dispatch("ResetBtnClick");
      if (code === 32) spacePressed = true;
    }
  }

  let spacePressed = false;
  function onKeyUp(event) {
    if (event.key === " " && spacePressed && event.target === element("ResetBtn")) dispatch("ResetBtnClick");
    if (event.key === " ") spacePressed = false;
  }

  // Where no keyboard is attached, a tap on the board brings up the
  // system's keyboard for digits; what it types is taken as typed keys.
  function onDigitInput(event) {
    const input = event.target;
    for (const character of input.value) {
      const code = character.codePointAt(0);
      dispatch("KeyPress", code < 256 ? code : "?".charCodeAt(0));
    }
    input.value = "";
  }

  // A click counts once: the second click of a double-click is none.
  function onBoardClick(event) {
    if (event.detail > 1 && event.detail % 2 === 0) return;
    const box = element("Image1Canvas").getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * BoardSize) / box.width);
    const y = Math.floor(((event.clientY - box.top) * BoardSize) / box.height);
    dispatch("Image1Click", x, y);
    if (event.pointerType === "touch" || window.matchMedia("(pointer: coarse)").matches) element("DigitInput").focus();
  }

  function caretLine(memo) {
    return memo.value.slice(0, memo.selectionStart).split("\n").length - 1;
  }

  function onSolutionClick(event) {
    if (event.detail > 1 && event.detail % 2 === 0) return;
    dispatch("SolutionMemoClick", caretLine(event.target));
  }

  // The pointer's click, or a screen reader's press; the keys are handled
  // above.
  function onResetClick(event) {
    if (event.detail > 1 && event.detail % 2 === 0) return;
    dispatch("ResetBtnClick");
  }

  // Narrower than the form, the form scales as one to fit.
  function fitToScreen() {
    const scale = Math.min(1, document.documentElement.clientWidth / FormWidth);
    const form = element("Form1");
    form.style.transform = scale < 1 ? `scale(${scale})` : "";
    form.style.marginBottom = scale < 1 ? `${-Math.round(564 * (1 - scale))}px` : "";
  }

  function accessibleCircles() {
    const board = element("Image1");
    return [1, 2, 3, 4, 5, 6].map((number) => {
      const circle = document.createElement("div");
      circle.className = "circle";
      circle.setAttribute("role", "button");
      circle.addEventListener("click", () => dispatch("PressCircle", number));
      board.appendChild(circle);
      return circle;
    });
  }

  // Only the tab stops take the focus; a click elsewhere on the form leaves
  // it where it is, as in the window.
  function keepFocus(event) {
    if (!tabStops().includes(event.target)) event.preventDefault();
  }

  const api = {
    canvas: null,
    showMessage,
    pause,
    clearSolutions() {
      element("SolutionMemo").value = "";
    },
    addSolution(line) {
      const memo = element("SolutionMemo");
      memo.value += (memo.value === "" ? "" : "\n") + line;
    },
    setText(id, text) {
      if (id === "Form1") document.title = text;
      else if (id === "Memo1") element(id).value = text;
      else element(id).textContent = text;
    },
  };

  async function start(factory) {
    if (typeof WebAssembly !== "object" || !factory) {
      element("Form1").hidden = true;
      element("NoWebAssembly").hidden = false;
      return;
    }
    fitToScreen();
    window.addEventListener("resize", fitToScreen);
    api.canvas = new BoardCanvas(element("Image1Canvas"));
    // The board's text is measured at the first drawing: its face first.
    const faces = ['13px "Liberation Sans"', 'bold 13px "Liberation Sans"'].map((face) => document.fonts.load(face));
    module = await factory({ form: api });
    await Promise.all(faces);
    module._ShowFormTexts();
    circles = accessibleCircles();
    element("Form1").addEventListener("mousedown", keepFocus);
    document.addEventListener("keydown", onKeyDown, true);
    document.addEventListener("keyup", onKeyUp, true);
    element("DigitInput").addEventListener("input", onDigitInput);
    element("Image1Canvas").addEventListener("click", onBoardClick);
    element("SolutionMemo").addEventListener("click", onSolutionClick);
    element("ResetBtn").addEventListener("click", onResetClick);
    // The focus goes to the first tab stop, its caret at the start.
    element("Memo1").setSelectionRange(0, 0);
    element("Memo1").focus();
    dispatch("FormActivate");
    // A zoom changes the screen's density, and the browser says so as a resize.
    window.addEventListener("resize", () => {
      if (api.canvas.fitToDevice()) dispatch("RedrawBoard");
    });
  }

  // dispatch is the one way into the rules, for the page's events and for
  // whatever else drives the page.
  return { start, api, dispatch };
})();
