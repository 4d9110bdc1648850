// SPDX-License-Identifier: MIT
// BoardAccessible.h: the board as screen readers see it: six circles, each
// named by its number, its digit or "empty", and "selected" when it is, with
// a press action that selects it as a click would.
#pragma once

#include <QAccessibleWidget>
#include <array>
#include <functional>

#include "BoardGeometry.h"
#include "PuzzleState.h"

class TBoardAccessible : public QAccessibleWidget {
 public:
  // state is read for the names, geometry for the places; select runs a
  // press as a click would.
  TBoardAccessible(QWidget* board, const TPuzzleState& state, const TBoardGeometry& geometry,
                   std::function<void(int circle)> select);
  ~TBoardAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  const TPuzzleState& PuzzleState() const { return State; }
  const TBoardGeometry& Geometry() const { return Places; }
  QString CircleName(int circle) const;
  void Select(int circle) const { SelectCircle(circle); }
  // Tells the screen reader that the circles' names may have changed.
  void AnnounceCircles() const;

 private:
  const TPuzzleState& State;
  const TBoardGeometry& Places;
  std::function<void(int)> SelectCircle;
  std::array<QAccessibleInterface*, 6> Circles{};
};

// Makes Qt describe board with a TBoardAccessible.
void InstallBoardAccessible(QWidget* board, const TPuzzleState& state, const TBoardGeometry& geometry,
                            std::function<void(int circle)> select);
// After a change: tells a listening screen reader about the circles.
void AnnounceBoard(QWidget* board);
