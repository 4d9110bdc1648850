# SPDX-License-Identifier: MIT
"""The web page in headless Chromium, driven through Debian's chromedriver
with Selenium: real key and pointer events, from file:// and from a static
file server. The board is read from the canvas's pixels and from the names
that the page gives the circles for screen readers.

Run by CTest with HEXLACE_WEB_PAGE naming build-web/index.html and
HEXLACE_DESKTOP_BOARDS the program that writes the desktop's board images."""

import base64
import functools
import http.server
import json
import os
import pathlib
import subprocess
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGE = pathlib.Path(os.environ["HEXLACE_WEB_PAGE"]).resolve()
DESKTOP_BOARDS = os.environ["HEXLACE_DESKTOP_BOARDS"]
PATIENCE = 90  # seconds: a loaded machine, never a measure
CENTRES = {1: (370, 200), 2: (285, 53), 3: (115, 53), 4: (30, 200), 5: (115, 347), 6: (285, 347)}
SOLUTIONS = ("146352", "631425")

# The page's pixels, read in the page: the canvas as dark (1) or light (0)
# device pixels around a circle's centre, and whole snapshots to compare.
READER_TEMPLATE = """
window.testRead = {
  canvas: () => document.getElementById('Image1Canvas'),
  pixels() { const c = this.canvas(); return c.getContext('2d').getImageData(0, 0, c.width, c.height); },
  patch(x, y) {
    const image = this.pixels(), ratio = this.canvas().width / 401, bits = [];
    for (let dy = -14; dy < 14; ++dy) for (let dx = -14; dx < 14; ++dx) {
      const i = (Math.round((y + dy) * ratio) * image.width + Math.round((x + dx) * ratio)) * 4;
      bits.push(image.data[i] + image.data[i + 1] + image.data[i + 2] < 384 ? 1 : 0);
    }
    return bits.join('');
  },
  centres: CENTRES,
  // What the six circles show inside their outlines: a circle's edge takes
  // a shade more each time it is drawn over, its inside does not.
  insides() { return this.centres.map(([x, y]) => this.patch(x, y)); },
  snapshot() { window.testSnapshot = this.insides(); },
  sameAsSnapshot() { return this.insides().every((p, i) => p === window.testSnapshot[i]); },
};
"""
READER = READER_TEMPLATE.replace("CENTRES", json.dumps([CENTRES[circle] for circle in sorted(CENTRES)]))


def chrome(scale=1, width=1000, height=800, extra=()):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     f"--window-size={width},{height}", f"--force-device-scale-factor={scale}", *extra):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(PATIENCE)
    return driver


class PageTest(unittest.TestCase):
    scale = 1
    window = (1000, 800)

    def setUp(self):
        self.driver = chrome(self.scale, *self.window)
        self.addCleanup(self.driver.quit)
        self.open(PAGE.as_uri())

    def open(self, address):
        self.driver.get(address)
        self.wait(lambda: self.driver.execute_script(
            "return document.getElementById('SolutionMemo').value.split('\\n').length === 2"), "the solution list")
        self.driver.execute_script(READER)

    def wait(self, condition, what):
        return WebDriverWait(self.driver, PATIENCE, poll_frequency=0.02).until(
            lambda _: condition(), f"waited {PATIENCE} s for {what}")

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    # Where a point of the board is, from the canvas's centre, in CSS pixels.
    def click_board(self, x, y, double=False):
        canvas = self.element("Image1Canvas")
        box = self.js("const r = arguments[0].getBoundingClientRect(); return [r.width, r.height];", canvas)
        actions = ActionChains(self.driver).move_to_element_with_offset(
            canvas, round((x - 200.5) * box[0] / 401), round((y - 200.5) * box[1] / 401))
        (actions.double_click() if double else actions.click()).perform()

    def click_circle(self, circle, double=False):
        self.click_board(*CENTRES[circle], double=double)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def with_modifier(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def names(self):
        return self.js("return [...document.querySelectorAll('#Image1 [role=button]')].map(e => e.getAttribute('aria-label'))")

    def digits(self):
        return "".join("0" if "empty" in name else name.split(": ")[1][0] for name in self.names())

    def selected(self):
        return [i + 1 for i, name in enumerate(self.names()) if name.endswith("selected")]

    def patch(self, circle):
        return self.js("return testRead.patch(arguments[0], arguments[1])", *CENTRES[circle])

    def box_open(self):
        return self.js("return document.getElementById('MessageBox').open")

    def box_text(self):
        return self.js("return document.getElementById('MessageText').innerText")

    def place(self, circle, digit):
        self.click_circle(circle)
        self.wait(lambda: self.selected() == [circle], f"circle {circle} selected")
        self.keys(digit)

    def hint(self, line):
        memo = self.element("SolutionMemo")
        ActionChains(self.driver).move_to_element_with_offset(memo, -120, -20 + 15 * line).click().perform()


class FormTest(PageTest):
    def test_the_controls_stand_at_their_places_with_their_texts(self):
        places = self.js("""
            const form = document.getElementById('Form1').getBoundingClientRect(), out = {};
            for (const id of ['Form1', 'Image1', 'Label2', 'Memo1', 'SolutionMemo', 'ResetBtn', 'StaticText1', 'Label1', 'Label3']) {
              const r = document.getElementById(id).getBoundingClientRect();
              out[id] = [Math.round(r.left - form.left), Math.round(r.top - form.top), Math.round(r.width), Math.round(r.height)];
            }
            return out;""")
        self.assertEqual(places["Form1"], [0, 0, 784, 564])
        self.assertEqual(places["Image1"], [24, 56, 401, 401])
        self.assertEqual(places["Memo1"], [456, 24, 297, 313])
        self.assertEqual(places["SolutionMemo"], [464, 392, 281, 57])
        self.assertEqual(places["ResetBtn"], [24, 472, 75, 25])
        self.assertEqual(places["StaticText1"], [0, 544, 784, 20])
        for label, (left, top) in {"Label1": (472, 368), "Label2": (8, 24), "Label3": (472, 352)}.items():
            self.assertEqual(places[label][:2], [left, top], label)
        texts = self.js("""return ['Label1', 'Label2', 'Label3', 'ResetBtn'].map(id => document.getElementById(id).textContent)
                          .concat([document.title, document.getElementById('StaticText1').textContent])""")
        self.assertEqual(texts, ["Click a solution below  to display a hint.",
                                 "Click a circle to select, then key a digit 1 through 6 to insert it.",
                                 "Give up? ", "Reset", "Hexlace Puzzle",
                                 "Hexlace Puzzle, by the Hexlace developers: open the game's home page"])
        lines = self.js("return document.getElementById('Memo1').value").split("\n")
        self.assertEqual(len(lines), 17)
        self.assertEqual(lines[0], "Each circle in the diagram is connected to ")
        self.assertEqual(lines[16], "can be displayed by clicking the lines below.  ")
        self.assertEqual(self.js("return document.getElementById('SolutionMemo').value"), "Solution 1\nSolution 2")
        self.assertEqual(self.js("return document.activeElement.id"), "Memo1")
        # Every control has a name for screen readers.
        self.assertEqual(self.js("""return ['Memo1', 'SolutionMemo', 'ResetBtn'].map(id => document.getElementById(id).getAttribute('aria-label'))"""),
                         ["Instructions", "Solutions", "Reset"])
        self.assertEqual(self.names(), [f"Circle {i}: empty" for i in range(1, 7)])

    def test_a_click_selects_a_digit_goes_in_a_refusal_shows_its_box(self):
        empty = self.patch(1)
        self.place(2, "5")
        self.wait(lambda: self.digits() == "050000", "a 5 in circle 2")
        self.assertEqual(self.selected(), [])
        self.assertNotEqual(self.patch(2), empty)
        self.place(1, "4")
        self.wait(self.box_open, "the refusal's box")
        self.assertEqual(self.box_text(), "4 cannot connect to 5.")
        self.assertEqual(self.js("return document.getElementById('MessageTitle').textContent"), "hexlace")
        self.assertEqual(self.js("return document.activeElement.id"), "MessageOk")
        # The box is centred on the form.
        centres = self.js("""const f = document.getElementById('Form1').getBoundingClientRect(),
                             b = document.getElementById('MessageBox').getBoundingClientRect();
                             return [f.left + f.width / 2, f.top + f.height / 2, b.left + b.width / 2, b.top + b.height / 2];""")
        self.assertAlmostEqual(centres[0], centres[2], delta=1)
        self.assertAlmostEqual(centres[1], centres[3], delta=1)
        # While it is open the board takes no digit; Enter closes it.
        self.keys("3")
        self.keys(Keys.ENTER)
        self.wait(lambda: not self.box_open(), "the box to close")
        self.assertEqual(self.digits(), "050000")
        self.assertEqual(self.selected(), [1])
        self.keys("1")
        self.wait(lambda: self.digits() == "150000", "a 1 in circle 1")

    def test_each_key_closes_the_box(self):
        for key in (Keys.ENTER, Keys.SPACE, Keys.ESCAPE, "click"):
            with self.subTest(key=key):
                self.element("ResetBtn").click()
                self.wait(lambda: self.digits() == "000000", "an empty board")
                self.place(2, "5")
                self.place(1, "4")
                self.wait(self.box_open, "the refusal's box")
                if key == "click":
                    self.element("MessageOk").click()
                else:
                    self.keys(key)
                self.wait(lambda: not self.box_open(), "the box to close")

    def test_a_solved_board_is_congratulated_on_two_lines(self):
        for circle, digit in enumerate(SOLUTIONS[1], start=1):
            self.place(circle, digit)
        self.wait(self.box_open, "the congratulation")
        self.assertEqual(self.box_text(), "Congratulations\nYou solved it!!!")
        self.assertEqual(self.digits(), SOLUTIONS[1])

    def test_a_hint_shows_its_digits_during_the_pause_then_the_players_board(self):
        self.place(2, "5")
        self.wait(lambda: self.digits() == "050000", "a 5 in circle 2")
        self.js("testRead.snapshot()")
        self.hint(0)
        self.wait(lambda: not self.js("return testRead.sameAsSnapshot()"), "the hint on the canvas")
        # During the pause the game is as it was: the hint is only drawn.
        self.assertEqual(self.digits(), "050000")
        self.wait(lambda: self.js("return testRead.sameAsSnapshot()"), "the player's board after the pause")
        self.assertEqual(self.digits(), "050000")

    def test_a_double_click_counts_as_one_click(self):
        # One click on a solution line, the first, shows one digit.
        before = {circle: self.patch(circle) for circle in CENTRES}
        memo = self.element("SolutionMemo")
        ActionChains(self.driver).move_to_element_with_offset(memo, -120, -20).double_click().perform()
        self.wait(lambda: any(self.patch(c) != before[c] for c in CENTRES), "the hint on the canvas")
        changed = [c for c in CENTRES if self.patch(c) != before[c]]
        self.assertEqual(len(changed), 1, changed)
        # On the board, a double-click selects as one click.
        self.wait(lambda: all(self.patch(c) == before[c] for c in CENTRES), "the hint's end")
        self.click_circle(3, double=True)
        self.wait(lambda: self.selected() == [3], "circle 3 selected")

    def test_input_during_the_pause_takes_effect_after_it_in_order(self):
        self.js("testRead.snapshot()")
        self.hint(1)
        self.wait(lambda: not self.js("return testRead.sameAsSnapshot()"), "the hint on the canvas")
        self.click_circle(3)
        self.keys("6")
        self.click_circle(5)
        self.keys("2")
        self.assertFalse(self.js("return testRead.sameAsSnapshot()"), "the pause ended before the input was made")
        self.assertEqual(self.digits(), "000000")
        self.wait(lambda: self.digits() == "006020", "circles 3 and 5 filled after the pause")

    def test_reset_empties_the_board(self):
        empty = {circle: self.patch(circle) for circle in CENTRES}
        self.place(2, "5")
        self.place(4, "1")
        self.click_circle(6)
        self.wait(lambda: self.digits() == "050100" and self.selected() == [6], "two digits and a selection")
        self.element("ResetBtn").click()
        self.wait(lambda: self.digits() == "000000" and self.selected() == [], "an empty board")
        self.assertEqual({circle: self.patch(circle) for circle in CENTRES}, empty)

    def test_no_typed_character_reaches_a_memo_but_delete_and_the_arrows_act(self):
        memo = self.element("Memo1")
        text = memo.get_attribute("value")
        self.js("arguments[0].focus(); arguments[0].setSelectionRange(0, 0)", memo)
        self.keys("abc 12", Keys.ENTER, Keys.BACKSPACE)
        self.with_modifier(Keys.CONTROL, "v")
        self.assertEqual(memo.get_attribute("value"), text)
        self.keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.DELETE)
        self.assertEqual(memo.get_attribute("value"), text[:2] + text[3:])
        # And a digit with a modifier places nothing.
        self.click_circle(2)
        self.wait(lambda: self.selected() == [2], "circle 2 selected")
        self.with_modifier(Keys.ALT, "3")
        self.with_modifier(Keys.CONTROL, "4")
        self.keys("5")
        self.wait(lambda: self.digits() == "050000", "only the plain 5 placed")

    def test_tab_moves_round_the_memos_and_reset_and_enter_and_space_press_reset(self):
        order = [self.js("return document.activeElement.id")]
        for _ in range(3):
            self.keys(Keys.TAB)
            order.append(self.js("return document.activeElement.id"))
        self.assertEqual(order, ["Memo1", "SolutionMemo", "ResetBtn", "Memo1"])
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.js("return document.activeElement.id"), "ResetBtn")
        for key in (Keys.ENTER, Keys.SPACE):
            with self.subTest(key=key):
                self.place(2, "5")
                self.wait(lambda: self.digits() == "050000", "a 5 in circle 2")
                self.js("document.getElementById('ResetBtn').focus()")
                self.keys(key)
                self.wait(lambda: self.digits() == "000000", "Reset pressed")

    def test_a_screen_reader_presses_a_circle(self):
        self.js("document.querySelectorAll('#Image1 [role=button]')[2].click()")
        self.wait(lambda: self.names()[2] == "Circle 3: empty, selected", "circle 3 selected")
        self.keys("4")
        self.wait(lambda: self.names()[2] == "Circle 3: 4", "a 4 in circle 3")

    def test_an_error_escaping_a_handler_shows_the_error_box_and_play_goes_on(self):
        # No circle 7: the rules' range check throws, as it would on the desktop.
        self.js("HexlaceForm.dispatch('PressCircle', 7)")
        self.wait(self.box_open, "the error box")
        self.assertEqual(self.box_text(), "Range check error")
        self.keys(Keys.ENTER)
        self.wait(lambda: not self.box_open(), "the box to close")
        self.place(3, "2")
        self.wait(lambda: self.digits() == "002000", "a 2 in circle 3")

    def test_the_credit_line_links_to_the_home_page_in_a_new_tab(self):
        link = self.element("StaticText1")
        self.assertEqual(link.get_attribute("target"), "_blank")
        self.assertEqual(link.get_attribute("href"), PAGE.as_uri() + "#about")
        self.assertTrue(self.js("return document.getElementById('about').textContent.includes('How to play')"))


# The pixels of the canvas that differ from the desktop's board (RGB bytes,
# 401 x 401), and which of them lie further than 1 px from an edge of a
# drawn shape: a pixel of the desktop's board whose 3 x 3 neighbourhood
# holds both a dark and a light pixel.
COMPARE = """
const desktop = Uint8Array.from(atob(arguments[0]), c => c.charCodeAt(0)), side = 401;
const page = testRead.pixels().data;
const dark = (i) => desktop[i * 3] + desktop[i * 3 + 1] + desktop[i * 3 + 2] < 384;
const edge = new Uint8Array(side * side);
for (let y = 0; y < side; ++y) for (let x = 0; x < side; ++x) {
  let darkSeen = false, lightSeen = false;
  for (let dy = -1; dy <= 1; ++dy) for (let dx = -1; dx <= 1; ++dx) {
    const u = x + dx, v = y + dy;
    if (u < 0 || v < 0 || u >= side || v >= side) continue;
    if (dark(v * side + u)) darkSeen = true; else lightSeen = true;
  }
  edge[y * side + x] = darkSeen && lightSeen;
}
let differing = 0; const far = [];
for (let y = 0; y < side; ++y) for (let x = 0; x < side; ++x) {
  const i = y * side + x;
  if ([0, 1, 2].every(k => desktop[i * 3 + k] === page[i * 4 + k])) continue;
  ++differing;
  let near = false;
  for (let dy = -1; dy <= 1 && !near; ++dy) for (let dx = -1; dx <= 1 && !near; ++dx) {
    const u = x + dx, v = y + dy;
    near = u >= 0 && v >= 0 && u < side && v < side && edge[v * side + u];
  }
  if (!near) far.push([x, y]);
}
return [differing, far.slice(0, 20), far.length];
"""


def desktop_board(ppm):
    """The RGB bytes of a binary PPM that Qt wrote."""
    data = ppm.read_bytes()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    assert fields[0] == b"P6" and fields[1:] == [b"401", b"401", b"255"], fields
    return data[at + 1:]


class DesktopPixelsTest(PageTest):
    """The canvas at scale 1 against the desktop's board: the same but on the
    anti-aliased edges of what is drawn."""

    def test_the_board_is_the_desktops_but_on_the_edges(self):
        folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(lambda: [p.unlink() for p in folder.iterdir()] and folder.rmdir())
        subprocess.run([DESKTOP_BOARDS, str(folder)], check=True, timeout=PATIENCE)
        for name, play in (("empty", lambda: None), ("played", self.play)):
            with self.subTest(board=name):
                play()
                desktop = base64.b64encode(desktop_board(folder / f"{name}.ppm")).decode()
                differing, far, count = self.js(COMPARE, desktop)
                self.assertEqual(count, 0, f"{differing} pixels differ, {count} off the edges, such as {far}")

    def play(self):
        self.place(2, "5")
        self.place(4, "1")
        self.click_circle(6)
        self.wait(lambda: self.digits() == "050100" and self.selected() == [6], "two digits and a selection")


class ServedPageTest(PageTest):
    """From a static file server on the loopback: the page plays and asks for
    nothing beyond its own files."""

    def setUp(self):
        self.requested = []
        requested = self.requested

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                requested.append(self.path)

        handler = functools.partial(Handler, directory=str(PAGE.parent))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)
        self.driver = chrome()
        self.addCleanup(self.driver.quit)
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.open(f"{self.origin}/{PAGE.name}")

    def test_it_plays_and_loads_only_its_own_files(self):
        self.place(2, "5")
        self.wait(lambda: self.digits() == "050000", "a 5 in circle 2")
        loaded = self.js("return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertEqual([a for a in loaded if not a.startswith(self.origin + "/")], [])
        # The server saw the page's own files and nothing else, no icon either.
        self.assertEqual(sorted(set(self.requested)), ["/fonts/LiberationSans-Bold.woff2", "/fonts/LiberationSans-Regular.woff2",
                                                       "/form.css", "/form.js", "/hexlace.js", "/index.html"])


class SharpAtScale:
    """At 150 % and 200 %: the board holds the screen's pixels, its straight
    lines whole device pixels, black beside white, and it plays."""

    def test_the_board_has_the_screens_pixels_and_its_lines_are_sharp(self):
        side = round(401 * self.scale + 0.001)
        self.assertEqual(self.js("return [testRead.canvas().width, testRead.canvas().height]"), [side, side])
        at = lambda x, y: self.js("const d = testRead.pixels().data, w = testRead.canvas().width;"
                                  "return d[(arguments[1] * w + arguments[0]) * 4];", x, y)
        edge = lambda k: int(k * self.scale + 0.5)
        # The frame's left edge, and the line across from circle 3 to circle 2
        # at y = 53, halfway along.
        self.assertEqual([at(x, edge(200)) for x in range(edge(1) + 1)], [0] * edge(1) + [255])
        rows = range(edge(53) - 1, edge(54) + 1)
        self.assertEqual([at(edge(200), y) for y in rows], [255] + [0] * (edge(54) - edge(53)) + [255])
        self.place(2, "5")
        self.wait(lambda: self.digits() == "050000", "a 5 in circle 2")


class OneAndAHalfScaleTest(SharpAtScale, PageTest):
    scale = 1.5


class DoubleScaleTest(SharpAtScale, PageTest):
    scale = 2


class NarrowScreenTest(PageTest):
    window = (400, 700)

    def test_the_form_scales_as_one_to_fit_and_a_click_still_hits_its_circle(self):
        width = self.js("return document.getElementById('Form1').getBoundingClientRect().width")
        client = self.js("return document.documentElement.clientWidth")
        self.assertAlmostEqual(width, client, delta=1)
        self.place(4, "2")
        self.wait(lambda: self.digits() == "000200", "a 2 in circle 4")


class TouchScreenTest(PageTest):
    """A phone's screen, with no keyboard attached: a tap selects, and brings
    up the system's keyboard for digits, whose characters count as typed."""

    def setUp(self):
        super().setUp()
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        self.driver.execute_cdp_cmd("Emulation.setEmitTouchEventsForMouse", {"enabled": True, "configuration": "mobile"})
        self.open(PAGE.as_uri())

    def tap_circle(self, circle):
        x, y = self.js("const r = document.getElementById('Image1Canvas').getBoundingClientRect();"
                       "return [r.left + arguments[0] + 0.5, r.top + arguments[1] + 0.5];", *CENTRES[circle])
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def test_a_tap_selects_and_the_digit_keyboard_types_into_the_circle(self):
        self.assertTrue(self.js("return matchMedia('(pointer: coarse)').matches"))
        self.tap_circle(5)
        self.wait(lambda: self.selected() == [5], "circle 5 selected")
        self.assertEqual(self.js("return [document.activeElement.id, document.activeElement.inputMode]"),
                         ["DigitInput", "numeric"])
        # What an on-screen keyboard sends: text into the field, no key.
        self.js("const f = document.activeElement; f.value = '3'; f.dispatchEvent(new InputEvent('input', {data: '3'}))")
        self.wait(lambda: self.digits() == "000030", "a 3 in circle 5")
        self.assertEqual(self.js("return document.activeElement.value"), "")


class WithoutWebAssemblyTest(unittest.TestCase):
    def test_the_page_says_so_in_one_sentence(self):
        driver = chrome()
        self.addCleanup(driver.quit)
        # A browser without it: gone before any script of the page runs.
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        driver.get(PAGE.as_uri())
        WebDriverWait(driver, PATIENCE).until(lambda d: d.find_element(By.ID, "NoWebAssembly").is_displayed())
        self.assertFalse(driver.find_element(By.ID, "Form1").is_displayed())
        self.assertEqual(driver.find_element(By.ID, "NoWebAssembly").text,
                         "Hexlace Puzzle needs a browser that runs WebAssembly, and this one does not.")


if __name__ == "__main__":
    unittest.main()
