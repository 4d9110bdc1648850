// SPDX-License-Identifier: MIT
// BoardDrawingTest.cpp: the board as drawn on a real 401 x 401 bitmap.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardDrawing.h"
#include "BoardGeometry.h"
#include "Image.h"
#include "BoardReader.h"
#include "Connections.h"
#include "HitTest.h"
#include "TableCenters.h"

namespace {
// Checks the drawing functions against exact pixels of a 401 x 401 bitmap, then the hit test and
// the centre arithmetic against worked points. The constructor draws an empty board, which also
// fills in Geometry; the circle, ring and character functions rely on those centres and text
// sizes, so DrawBoard has to come first. Tests then draw on top and look at single pixels, or let
// TBoardReader compare a circle with its reference glyphs.
struct Board {
  TImage Image{nullptr};
  TBoardGeometry Geometry;
  Board() {
    Image.resize(401, 401);
    DrawBoard(Image.Canvas(), Image.width(), Image.height(), Geometry);
  }
  const QImage& Pixels() const { return Image.Picture(); }
  // Fractional positions go to the nearest pixel. The point must lie on the bitmap, as nothing
  // here clips it.
  bool Dark(double x, double y) const { return IsDark(Pixels().pixel(int(std::lround(x)), int(std::lround(y)))); }
};

TEST(BoardDrawing, CentersAndHalfSizesAreThoseOfTheTable) {
  Board board;
  // With the middle at (200, 200), a radius of 170 puts circle 1 at x = 370 and circle 4 at x =
  // 30.
  EXPECT_EQ(board.Geometry.RingRadius, 170);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(board.Geometry.Centers[i], TableCenters[i]) << "circle " << i;
  // Liberation Sans bold at 21 pixels: "4" is 12 x 23.
  EXPECT_EQ(board.Geometry.TextHalfWidth, 6);
  // Half of 23 is rounded down to 11.
  EXPECT_EQ(board.Geometry.TextHalfHeight, 11);
  EXPECT_EQ(board.Pixels().size(), QSize(401, 401));
}

TEST(BoardDrawing, FrameOnTheOutermostPixelsAndWhiteInside) {
  Board board;
  for (int k = 0; k <= 400; ++k) {
    EXPECT_TRUE(board.Dark(k, 0) && board.Dark(k, 400) && board.Dark(0, k) && board.Dark(400, k)) << k;
  }
  // Pixels 1 and 399 are the frame's inner neighbours, so white there means the frame is one pixel
  // thick at these corners.
  EXPECT_TRUE(IsWhite(board.Pixels().pixel(1, 1)));
  EXPECT_TRUE(IsWhite(board.Pixels().pixel(399, 399)));
  EXPECT_TRUE(IsWhite(board.Pixels().pixel(200, 120)));
}

TEST(BoardDrawing, CirclesAreWhiteInsideWithABlackOutlineAndNoLineInside) {
  Board board;
  for (int i = 1; i <= 6; ++i) {
    const TPoint c = board.Geometry.Centers[i];
    // The 50-pixel box x-25..x+24 has its middle at x-0.5.
    for (int y = c.y - 25; y <= c.y + 24; ++y)
      for (int x = c.x - 25; x <= c.x + 24; ++x)
        if (std::hypot(x - (c.x - 0.5), y - (c.y - 0.5)) < 23.5) {
          // Radius 23.5 stops just short of the outline, so a connecting line that ran on into the
          // circle would be caught here.
          ASSERT_TRUE(IsWhite(board.Pixels().pixel(x, y))) << "circle " << i << " at " << x << "," << y;
        }
    // The box is one pixel longer to the left and top: for circle 1 at x = 370 the outline's
    // extremes are 345 and 394.
    EXPECT_TRUE(board.Dark(c.x - 25, c.y) && board.Dark(c.x + 24, c.y)) << i;
    EXPECT_TRUE(board.Dark(c.x, c.y - 25) && board.Dark(c.x, c.y + 24)) << i;
  }
}

TEST(BoardDrawing, TheTenLinesAndNothingBetweenCircles1And6) {
  Board board;
  for (const TConnection& line : Connections) {
    const TPoint a = board.Geometry.Centers[line.From], b = board.Geometry.Centers[line.To];
    // Every point of the line between the two outlines is drawn, to a pixel.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    for (double t = 30 / length; t < 1 - 30 / length; t += 0.01) {
      const double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
      bool near = false;
      // The drawn line may fall a pixel beside the rounded sample, so any dark pixel in the 3 x 3
      // block around it counts.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) near = near || board.Dark(x + dx, y + dy);
      ASSERT_TRUE(near) << line.From << "-" << line.To << " at " << x << "," << y;
    }
  }
  // Circles 1 (370, 200) and 6 (285, 347) have their midpoint at about (327, 273); a line joining
  // them would cross this 7 x 7 block.
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) EXPECT_FALSE(board.Dark(327 + dx, 273 + dy));
}

TEST(BoardDrawing, CircleWithADigitTheRingAndAnEmptyCircle) {
  Board board;
  const TBoardReader reader;
  const TPoint c = board.Geometry.Centers[3];
  DrawCircle(board.Image.Canvas(), board.Geometry, 3, 4);
  EXPECT_EQ(reader.Content(board.Pixels(), c), 4);
  // The glyph is dark and centred: its dark pixels balance around the centre.
  int left = 1000, right = -1, top = 1000, bottom = -1;
  // Twenty pixels each way stays inside the outline, so the only dark pixels found belong to the
  // digit.
  for (int y = c.y - 20; y <= c.y + 20; ++y)
    for (int x = c.x - 20; x <= c.x + 20; ++x)
      if (board.Dark(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                                 bottom = std::max(bottom, y);
  // With no dark pixel at all, left stays 1000 and right -1, and the test stops here before it
  // measures nothing.
  ASSERT_GE(right, left);
  EXPECT_NEAR((left + right) / 2.0, c.x, 2.5);
  EXPECT_NEAR((top + bottom) / 2.0, c.y, 3.5);
  EXPECT_GT(bottom - top, 10);

  DrawSelectionRing(board.Image.Canvas(), board.Geometry, 3);
  EXPECT_TRUE(reader.HasRing(board.Pixels(), c));
  EXPECT_EQ(reader.Content(board.Pixels(), c), 0);  // the ring hides the digit
  // The ring is drawn with a wider pen; left in place, it would thicken whatever is drawn next.
  EXPECT_EQ(board.Image.Canvas().PenWidthNow(), 1);

  DrawCircle(board.Image.Canvas(), board.Geometry, 3, 0);
  EXPECT_FALSE(reader.HasRing(board.Pixels(), c));
  const QImage fresh = Board().Pixels();
  // Comparing whole bitmaps also shows that redrawing the circle did not damage the line ends that
  // meet its outline.
  EXPECT_EQ(board.Pixels(), fresh);  // a clean white circle, as at the start
}

// Every quarter of every ring, out to the outline, without a pinhole.
TEST(BoardDrawing, TheSelectionRingIsSolidAllRound) {
  Board board;
  for (int i = 1; i <= 6; ++i) {
    DrawSelectionRing(board.Image.Canvas(), board.Geometry, i);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the positions of the holes.
    EXPECT_EQ(TBoardReader::RingHoles(board.Pixels(), board.Geometry.Centers[i]), std::vector<QPoint>{}) << i;
  }
}

TEST(BoardDrawing, DrawBoardWipesDigitsAndRingAndRepeatsExactly) {
  Board board;
  // A deep copy, so drawing on the board afterwards cannot alter the reference.
  const QImage first = board.Pixels().copy();
  // DrawBoard writes to the geometry it is given, so the earlier values are kept to show that a
  // second run computes the same ones.
  const TBoardGeometry geometry = board.Geometry;
  DrawCircle(board.Image.Canvas(), board.Geometry, 1, 2);
  DrawSelectionRing(board.Image.Canvas(), board.Geometry, 5);
  DrawCentredChar(board.Image.Canvas(), board.Geometry, 6, '3');
  // Makes sure the three calls above changed something; otherwise the comparison after the redraw
  // would prove nothing.
  ASSERT_NE(board.Pixels(), first);
  DrawBoard(board.Image.Canvas(), board.Image.width(), board.Image.height(), board.Geometry);
  EXPECT_EQ(board.Pixels(), first);
  EXPECT_EQ(board.Geometry.Centers, geometry.Centers);
  EXPECT_EQ(board.Geometry.TextHalfWidth, geometry.TextHalfWidth);
  EXPECT_EQ(board.Geometry.TextHalfHeight, geometry.TextHalfHeight);
}

TEST(BoardDrawing, HintCharacterShowsOnItsCellAndKeepsTheOutline) {
  Board board;
  const TBoardReader reader;
  DrawCentredChar(board.Image.Canvas(), board.Geometry, 2, '6');
  EXPECT_EQ(reader.Content(board.Pixels(), board.Geometry.Centers[2]), 6);
  // The character's cell is filled as well as its strokes, and that fill must not reach the
  // outline's leftmost pixel.
  EXPECT_TRUE(board.Dark(board.Geometry.Centers[2].x - 25, board.Geometry.Centers[2].y));
}

TEST(HitTest, PointsOnAndAroundTheCircles) {
  Board board;
  struct Case {
    TPoint Point;
    int Circle;  // 0: none
  };
  // The edge itself is outside: (394, 200) is 24 from circle 1's centre and hits, (395, 200) is 25
  // away and misses. Off the axes, (388, 217) gives 18² + 17² = 613, below 25² = 625, while (388,
  // 218) gives 648.
  const std::vector<Case> cases = {
      {{395, 200}, 0}, {{345, 200}, 0}, {{394, 200}, 1}, {{346, 200}, 1}, {{388, 217}, 1}, {{388, 218}, 0},
      {{285, 53}, 2},  {{200, 200}, 0}, {{0, 0}, 0},     {{400, 0}, 0},   {{0, 400}, 0},   {{400, 400}, 0},
      {{115, 347}, 5}, {{30, 224}, 4},  {{30, 225}, 0},
  };
  for (const Case& c : cases) {
    int hit = 0;
    // A point claimed by two circles turns hit into -1, which matches no expected value, so
    // overlapping circles fail too.
    for (int i = 1; i <= 6; ++i)
      if (InsideCircle(board.Geometry.Centers[i], CircleRadius, c.Point)) hit = hit == 0 ? i : -1;
    EXPECT_EQ(hit, c.Circle) << c.Point.x << "," << c.Point.y;
  }
  // Far-away points cannot overflow.
  EXPECT_FALSE(InsideCircle({370, 200}, CircleRadius, {INT32_MIN, INT32_MAX}));
  // Here each coordinate differs by 4294967295, whose square, about 1.8e19, is too large even for
  // a signed 64-bit integer.
  EXPECT_FALSE(InsideCircle({INT32_MAX, INT32_MIN}, CircleRadius, {INT32_MIN, INT32_MAX}));
}

TEST(BoardGeometry, CentreSumThatDoesNotFit32BitsIsAnOverflow) {
  TBoardGeometry geometry;
  // The error has to be thrown: a sum that silently wrapped round would return normally with
  // misplaced centres.
  EXPECT_THROW(ComputeCenters(INT32_MIN, geometry), EIntOverflow);
}
}  // namespace
