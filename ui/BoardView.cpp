// SPDX-License-Identifier: MIT
// BoardView.cpp: each request of the rules handed to the drawing, the memo,
// the message box or the pause.
#include "BoardView.h"

#include "BoardAccessible.h"
#include "BoardDrawing.h"
#include "Dialogs.h"

TBoardView::TBoardView(TImage& board, TMemo& solutionList, TPauseFunction pause)
    : Board(board), SolutionList(solutionList), PauseFor(std::move(pause)) {}

void TBoardView::DescribeForScreenReaders(const TPuzzleState& state, std::function<void(int)> select) {
  InstallBoardAccessible(&Board, state, Places, std::move(select));
}

void TBoardView::AnnounceChanges() { AnnounceBoard(&Board); }

void TBoardView::ClearSolutionList() { SolutionList.clear(); }

void TBoardView::AddSolutionLine(const std::string& line) { SolutionList.Add(line); }

void TBoardView::DrawBoard() { ::DrawBoard(Board.Canvas(), Board.width(), Board.height(), Places); }

void TBoardView::DrawCircle(int circle, int digit) { ::DrawCircle(Board.Canvas(), Places, circle, digit); }

void TBoardView::DrawSelectionRing(int circle) { ::DrawSelectionRing(Board.Canvas(), Places, circle); }

void TBoardView::DrawCentredChar(int circle, char character) {
  ::DrawCentredChar(Board.Canvas(), Places, circle, character);
}

void TBoardView::ShowMessage(const std::string& text) { ::ShowMessage(text); }

// Painted now, not at the next repaint: the pause that follows holds the loop.
void TBoardView::UpdateBoard() { Board.repaint(); }

void TBoardView::Pause(int milliseconds) { PauseFor(milliseconds); }
