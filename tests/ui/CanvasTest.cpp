// SPDX-License-Identifier: MIT
// CanvasTest.cpp: the canvas's pixel rules on a real bitmap.
#include <gtest/gtest.h>

#include "BoardReader.h"
#include "Canvas.h"

namespace {
struct Bitmap {
  QImage Image{60, 60, QImage::Format_RGB32};
  int Changes = 0;
  TCanvas Canvas{Image, [this] { ++Changes; }};
  Bitmap() { Image.fill(Qt::white); }
  bool Dark(int x, int y) const { return IsDark(Image.pixel(x, y)); }
};

TEST(Canvas, RectangleCoversLeftToRightMinusOne) {
  Bitmap b;
  b.Canvas.Rectangle(10, 10, 30, 20);
  for (int x = 10; x <= 29; ++x) EXPECT_TRUE(b.Dark(x, 10) && b.Dark(x, 19)) << x;
  for (int y = 10; y <= 19; ++y) EXPECT_TRUE(b.Dark(10, y) && b.Dark(29, y)) << y;
  EXPECT_FALSE(b.Dark(30, 15));
  EXPECT_FALSE(b.Dark(20, 20));
  EXPECT_FALSE(b.Dark(9, 15));
  EXPECT_FALSE(b.Dark(20, 15));  // filled with the white brush
  EXPECT_EQ(b.Changes, 1);
}

TEST(Canvas, LineLeavesOutItsEndPixel) {
  struct Line {
    QPoint From, To, LastDrawn;
  };
  const std::vector<Line> lines = {
      {{10, 10}, {20, 10}, {19, 10}},
      {{20, 30}, {10, 30}, {11, 30}},
      {{40, 5}, {40, 25}, {40, 24}},
      {{10, 40}, {20, 50}, {19, 49}},
  };
  for (const Line& line : lines) {
    Bitmap b;
    b.Canvas.MoveTo(line.From.x(), line.From.y());
    b.Canvas.LineTo(line.To.x(), line.To.y());
    EXPECT_TRUE(b.Dark(line.From.x(), line.From.y())) << line.From.x() << "," << line.From.y();
    EXPECT_TRUE(b.Dark(line.LastDrawn.x(), line.LastDrawn.y()));
    EXPECT_FALSE(b.Dark(line.To.x(), line.To.y())) << line.To.x() << "," << line.To.y();
  }
}

// The end pixel keeps what it showed: a line ending on another line leaves
// it whole, and one ending past the edge still reaches the edge.
TEST(Canvas, LineEndPixelKeepsWhatItShowed) {
  Bitmap b;
  b.Canvas.MoveTo(30, 0);
  b.Canvas.LineTo(30, 59);
  b.Canvas.MoveTo(10, 20);
  b.Canvas.LineTo(30, 20);
  EXPECT_TRUE(b.Dark(30, 20));
  EXPECT_TRUE(b.Dark(29, 20));
  b.Canvas.MoveTo(0, 40);
  b.Canvas.LineTo(60, 40);
  EXPECT_TRUE(b.Dark(0, 40));
  EXPECT_TRUE(b.Dark(59, 40));
}

TEST(Canvas, EllipseIsInscribedInItsBox) {
  Bitmap b;
  b.Canvas.Ellipse(5, 5, 55, 55);  // 50 pixels: 5..54
  // The box's middle row and column are 29 and 30.
  for (int row : {29, 30}) {
    EXPECT_TRUE(b.Dark(5, row));
    EXPECT_TRUE(b.Dark(54, row));
    EXPECT_FALSE(b.Dark(4, row));
    EXPECT_FALSE(b.Dark(55, row));
    EXPECT_TRUE(b.Dark(row, 5));
    EXPECT_TRUE(b.Dark(row, 54));
    EXPECT_FALSE(b.Dark(row, 55));
  }
  EXPECT_FALSE(b.Dark(30, 30));
  EXPECT_FALSE(b.Dark(6, 6));  // outside the ellipse, in the box's corner
}

TEST(Canvas, SettingsPersistBetweenRequests) {
  Bitmap b;
  b.Canvas.SetPenWidth(3);
  b.Canvas.Ellipse(5, 5, 55, 55);
  EXPECT_TRUE(b.Dark(4, 30));  // a wide pen reaches a pixel beyond the box
  EXPECT_TRUE(b.Dark(6, 30));
  b.Canvas.SetFontSize(16);
  b.Canvas.SetFontBold(true);
  EXPECT_EQ(b.Canvas.FontNow().pixelSize(), 21);  // 16 points at 96 pixels per inch
  EXPECT_TRUE(b.Canvas.FontNow().bold());
  EXPECT_GT(b.Canvas.TextWidth("44"), b.Canvas.TextWidth("4"));
}

TEST(Canvas, TextCellIsFilledWithTheBrush) {
  Bitmap b;
  b.Canvas.Rectangle(0, 0, 60, 60);
  b.Canvas.MoveTo(0, 20);
  b.Canvas.LineTo(60, 20);
  b.Canvas.TextOut(10, 10, "   ");
  const int width = b.Canvas.TextWidth("   ");
  const int height = b.Canvas.TextHeight("   ");
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 10);
  for (int x = 10; x < 10 + width; ++x) EXPECT_FALSE(b.Dark(x, 20)) << x;
  EXPECT_TRUE(b.Dark(10 + width, 20));
  EXPECT_TRUE(b.Dark(9, 20));
}
}  // namespace
