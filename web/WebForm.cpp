// SPDX-License-Identifier: MIT
// WebForm.cpp: the main window as one page. The page's own layer (form.js)
// calls these handlers one at a time, each to its end, and each hands its
// event to the rules; the board view draws on the page's canvas, fills the
// page's solution list and shows the page's message boxes. A message box
// and the hint's pause wait in the browser (Asyncify) while the page goes
// on painting, and the handler goes on once they are over.
#include <emscripten.h>

#include <exception>
#include <string>
#include <vector>

#include "BoardDrawing.h"
#include "CircleName.h"
#include "FormTexts.h"
#include "HitTest.h"
#include "HtmlCanvas.h"
#include "Puzzle.h"
#include "RandomGenerator.h"

namespace {
constexpr int BoardSize = 401;

EM_ASYNC_JS(void, ShowModalBox, (const char* text), { await Module.form.showMessage(UTF8ToString(text)); });
EM_ASYNC_JS(void, PauseThePage, (int milliseconds), { await Module.form.pause(milliseconds); });
EM_JS(void, ClearSolutionMemo, (), { Module.form.clearSolutions(); });
EM_JS(void, AddSolutionMemoLine, (const char* line), { Module.form.addSolution(UTF8ToString(line)); });
EM_JS(void, SetControlText, (const char* id, const char* text),
      { Module.form.setText(UTF8ToString(id), UTF8ToString(text)); });

class TWebBoardView final : public TPuzzleView {
 public:
  const TBoardGeometry& Geometry() const { return Places; }

  void ClearSolutionList() override { ClearSolutionMemo(); }
  void AddSolutionLine(const std::string& line) override { AddSolutionMemoLine(line.c_str()); }
  void DrawBoard() override { ::DrawBoard(Canvas, BoardSize, BoardSize, Places); }
  void DrawCircle(int circle, int digit) override { ::DrawCircle(Canvas, Places, circle, digit); }
  void DrawSelectionRing(int circle) override { ::DrawSelectionRing(Canvas, Places, circle); }
  void DrawCentredChar(int circle, char character) override { ::DrawCentredChar(Canvas, Places, circle, character); }
  void ShowMessage(const std::string& text) override { ShowModalBox(text.c_str()); }
  // The canvas shows what is drawn on it at the browser's next frame, which
  // the pause lets come.
  void UpdateBoard() override {}
  void Pause(int milliseconds) override { PauseThePage(milliseconds); }

 private:
  THtmlCanvas Canvas;
  TBoardGeometry Places;
};

struct TWebForm {
  TWebBoardView Board;
  TRandomGenerator Random;
  TPuzzle Puzzle{Board, Random};
};

TWebForm& Form1() {
  static TWebForm form;
  return form;
}

// An error that escapes a handler is shown in the error box, and the page
// plays on.
template <typename THandler>
void Handle(THandler handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowModalBox(error.what());
  }
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void FormActivate() {
  Handle([] { Form1().Puzzle.FormActivate(); });
}

EMSCRIPTEN_KEEPALIVE void ResetBtnClick() {
  Handle([] { Form1().Puzzle.ResetBtnClick(); });
}

// At the click's own place on the board, in its pixels.
EMSCRIPTEN_KEEPALIVE void Image1Click(int x, int y) {
  Handle([x, y] {
    for (int i = 1; i <= CircleCount; ++i)
      if (InsideCircle(Form1().Board.Geometry().Centers[i], CircleRadius, TPoint{x, y})) Form1().Puzzle.SelectCircle(i);
  });
}

// A screen reader's press on a circle selects it as a click would.
EMSCRIPTEN_KEEPALIVE void PressCircle(int circle) {
  Handle([circle] { Form1().Puzzle.SelectCircle(circle); });
}

// Every character is consumed, as on the desktop: the page drops it.
EMSCRIPTEN_KEEPALIVE void KeyPress(int code) {
  Handle([code] {
    char key = static_cast<char>(code);
    Form1().Puzzle.KeyPress(key);
  });
}

EMSCRIPTEN_KEEPALIVE void SolutionMemoClick(int caretLine) {
  Handle([caretLine] { Form1().Puzzle.SolutionMemoClick(caretLine); });
}

// The texts the page shows, from the same source as the desktop's.
EMSCRIPTEN_KEEPALIVE void ShowFormTexts() {
  SetControlText("Form1", FormCaption);
  SetControlText("Label1", Label1Caption);
  SetControlText("Label2", Label2Caption);
  SetControlText("Label3", Label3Caption);
  SetControlText("ResetBtn", ResetCaption);
  SetControlText("Memo1", Joined(InstructionLines).c_str());
}

// The board drawn anew from the game as it stands, on a canvas that has
// just been given the screen's new density.
EMSCRIPTEN_KEEPALIVE void RedrawBoard() {
  Handle([] { Form1().Puzzle.Restore(Form1().Puzzle.State()); });
}

// Where a circle's centre lies on the board, for the screen reader's
// circles: x for axis 0, y for 1. Known from the first drawing of the board.
EMSCRIPTEN_KEEPALIVE int CircleCentre(int circle, int axis) {
  const TPoint centre = Form1().Board.Geometry().Centers[circle];
  return axis == 0 ? centre.x : centre.y;
}

// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* CircleNameOf(int circle) {
  static std::string name;
  name = CircleName(Form1().Puzzle.State(), circle);
  return name.c_str();
}
}
