// SPDX-License-Identifier: MIT
// U_Hexlace.h: the main window. It holds the controls and the puzzle, binds
// every event to its handler and is the window side that the rules draw on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Controls.h"
#include "Form.h"
#include "Image.h"
#include "Memo.h"
#include "Puzzle.h"
#include "RandomGenerator.h"

extern const std::vector<std::string> InstructionLines;

class TForm1 : public TForm, protected TPuzzleView {
 public:
  TForm1();

  TImage* Image1;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TMemo* Memo1;
  TMemo* SolutionMemo;
  TButton* ResetBtn;
  TStaticText* StaticText1;

  void FormActivate(TObject* Sender);
  void SolutionMemoClick(TObject* Sender);
  void Image1Click(TObject* Sender);
  void ResetBtnClick(TObject* Sender);
  void KeyPress(TObject* Sender, char& Key);
  void StaticText1Click(TObject* Sender);

  TPuzzle Puzzle{*this};
  // The page the credit line opens.
  const std::string HomePage;

 protected:
  void ClearSolutionList() override;
  void AddSolutionLine(const std::string& line) override;
  void DrawBoard() override;
  void DrawCircle(int circle) override;
  void DrawSelectionRing(int circle) override;
  void DrawCentredChar(int circle, char character) override;
  void ShowMessage(const std::string& text) override;
  void UpdateBoard() override;
  void Pause(int milliseconds) override;
  void SeedRandom() override;
  int RandomCircleIndex() override;

 private:
  TRandomGenerator Random;
};

extern TForm1* Form1;

// The program's one main window, made as the program entry makes it, with
// the application's icon and desktop id set; Form1 points to it.
std::unique_ptr<TForm1> CreateMainWindow(TApplication& application);
