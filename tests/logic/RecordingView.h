// SPDX-License-Identifier: MIT
// RecordingView.h: a window side and random source that writes down what the
// rules ask of it, in order, and answers the random picks from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Checked.h"
#include "PuzzleView.h"
#include "RandomSource.h"

class TRecordingView : public TPuzzleView, public TRandomSource {
 public:
  std::vector<std::string> Calls;
  std::deque<int> Picks;  // answers to PickCircleIndex, in order
  std::vector<std::string> Messages;
  // The digit that each circle shows, as drawn (0: none).
  TCircleArray<int> Shown;

  void ClearSolutionList() override { Calls.push_back("ClearList"); }
  void AddSolutionLine(const std::string& line) override { Calls.push_back("AddLine " + line); }
  void DrawBoard() override {
    Calls.push_back("DrawBoard");
    Shown = {};
  }
  void DrawCircle(int circle, int digit) override {
    Calls.push_back("Circle " + std::to_string(circle));
    Shown[circle] = digit;
  }
  void DrawSelectionRing(int circle) override { Calls.push_back("Ring " + std::to_string(circle)); }
  void DrawCentredChar(int circle, char character) override {
    Calls.push_back("Char " + std::to_string(circle) + " " + std::string(1, character));
  }
  void ShowMessage(const std::string& text) override {
    Calls.push_back("Message");
    Messages.push_back(text);
  }
  void UpdateBoard() override { Calls.push_back("Update"); }
  void Pause(int milliseconds) override { Calls.push_back("Pause " + std::to_string(milliseconds)); }
  void Randomize() override { Calls.push_back("Seed"); }
  int PickCircleIndex() override {
    const int pick = Picks.front();
    Picks.pop_front();
    return pick;
  }
};
