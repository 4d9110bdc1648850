// SPDX-License-Identifier: MIT
// FormHarness.h: the main window in a widget test: shown on the offscreen
// platform and started up, with real clicks and keys, and each message box
// noted and closed as it opens.
#pragma once

#include <QMessageBox>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardReader.h"
#include "U_Hexlace.h"

struct TSeenBox {
  QString Title;
  QString Text;
  QMessageBox::Icon Icon;
  int Buttons;
  QRect Geometry;
  bool ButtonHasIcon;
  Qt::WindowFlags Flags;
};

// What a context menu offered: each entry's text and shortcut.
struct TSeenMenu {
  std::vector<std::pair<QString, QKeySequence>> Entries;
};

// Notes each message box and context menu when it is shown and closes it
// from its own loop.
class TBoxCloser : public QObject {
 public:
  TBoxCloser();
  ~TBoxCloser() override;
  std::vector<TSeenBox> Seen;
  std::vector<TSeenMenu> Menus;
  // Runs while the box is open, before it is closed.
  std::function<void()> WhileOpen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The main window with the hint's random picks and pause under the test's
// control where it asks for them.
class TTestForm1 : public TForm1 {
 public:
  std::vector<int> Picks;  // answers for the random picks; empty: the real generator
  std::optional<int> PauseOverride;
  std::vector<int> Pauses;

 protected:
  int RandomCircleIndex() override;
  void Pause(int milliseconds) override;
};

class TFormHarness {
 public:
  TFormHarness();
  ~TFormHarness();

  TTestForm1& Form() { return *Window; }
  const QImage& Board() const { return Window->Image1->Picture(); }
  TPoint Center(int circle) const { return Window->Puzzle.State.Centers[circle]; }
  void ClickBoard(QPoint point);
  void ClickCircle(int circle);
  void Type(const char* text, QWidget* target = nullptr);
  // A click on line (from 0) of the solution list, or below its text.
  void ClickSolutionLine(int line);
  void ClickBelowSolutionText();
  // Digits 1..6 in circles 1..6, "0" for an empty one.
  std::string ShownDigits() const;

  TBoxCloser Boxes;
  TBoardReader Reader;

 private:
  std::unique_ptr<TTestForm1> Window;
};
