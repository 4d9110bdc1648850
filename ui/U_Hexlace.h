// SPDX-License-Identifier: MIT
// U_Hexlace.h: the main window as a form description: its controls, their
// looks, and every event bound to its handler, which hands the event to the
// puzzle rules and lets the board view tell screen readers of the change.
#pragma once

#include <memory>
#include <string>

#include "BoardView.h"
#include "Controls.h"
#include "Form.h"
#include "Image.h"
#include "Memo.h"
#include "Pause.h"
#include "Puzzle.h"
#include "RandomSource.h"

class TForm1 : public TForm {
 public:
  // random makes the hint picks; pause holds the game while a hint shows.
  explicit TForm1(TRandomSource& random, TBoardView::TPauseFunction pause = ::Pause);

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

  // The page the credit line opens.
  const std::string HomePage;
  // Made once the controls that they draw on exist.
  std::unique_ptr<TBoardView> Board;
  std::unique_ptr<TPuzzle> Puzzle;
};

// The program's one main window, made as the program entry makes it, with
// the application's icon and desktop id set.
std::unique_ptr<TForm1> CreateMainWindow(TRandomSource& random);
