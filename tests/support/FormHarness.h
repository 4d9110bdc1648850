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
#include "RandomGenerator.h"
#include "U_Hexlace.h"

// How long a widget test waits for a window or an event, in milliseconds:
// long enough for a loaded machine under the sanitizers.
inline constexpr int Patience = 90'000;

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

// The hint picks from a script while it lasts, then from the real generator.
class TScriptedRandom final : public TRandomSource {
 public:
  std::vector<int> Picks;
  void Randomize() override { Generator.Randomize(); }
  int PickCircleIndex() override;

 private:
  TRandomGenerator Generator;
};

class TFormHarness {
 public:
  TFormHarness();
  ~TFormHarness();

  TForm1& Form() { return *Window; }
  const QImage& Board() const { return Window->Image1->Picture(); }
  TPoint Center(int circle) const { return Window->Board->Geometry().Centers[circle]; }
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
  TScriptedRandom Random;
  // Each hint pause asked for; with an override, the pause lasts that long.
  std::vector<int> Pauses;
  std::optional<int> PauseOverride;
  // Runs as each pause begins; Paused holds while one lasts.
  std::function<void()> WhilePaused;
  bool Paused = false;

 private:
  std::unique_ptr<TForm1> Window;
};
