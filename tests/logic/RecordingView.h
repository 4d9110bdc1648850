// SPDX-License-Identifier: MIT
// RecordingView.h: a window side that writes down what the rules ask of it,
// in order, and answers random picks from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "PuzzleView.h"

class TRecordingView : public TPuzzleView {
 public:
  std::vector<std::string> Calls;
  std::deque<int> Picks;  // answers to RandomCircleIndex, in order
  std::vector<std::string> Messages;

  void ClearSolutionList() override { Calls.push_back("ClearList"); }
  void AddSolutionLine(const std::string& line) override { Calls.push_back("AddLine " + line); }
  void DrawBoard() override { Calls.push_back("DrawBoard"); }
  void DrawCircle(int circle) override { Calls.push_back("Circle " + std::to_string(circle)); }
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
  void SeedRandom() override { Calls.push_back("Seed"); }
  int RandomCircleIndex() override {
    const int pick = Picks.front();
    Picks.pop_front();
    return pick;
  }
};
