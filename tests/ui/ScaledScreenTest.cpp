// SPDX-License-Identifier: MIT
// ScaledScreenTest.cpp: the window on a screen scaled by QT_SCALE_FACTOR (the
// test runs once at 1.5 and once at 2): the board is drawn in device pixels,
// sharp, while every coordinate the game uses stays in its own 401 pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "FormHarness.h"
#include "TableCenters.h"

namespace {
double Scale() { return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(); }

TEST(ScaledScreen, TheBoardBitmapHasTheScreensDevicePixels) {
  TFormHarness h;
  const QImage& board = h.Board();
  EXPECT_DOUBLE_EQ(board.devicePixelRatio(), Scale());
  EXPECT_EQ(board.width(), static_cast<int>(std::lround(401 * Scale())));
  EXPECT_EQ(h.Form().Image1->size(), QSize(401, 401));
  EXPECT_EQ(h.Form().Board->Geometry().Centers, TableCenters);
  EXPECT_EQ(h.Form().Board->Geometry().RingRadius, 170);
  // The window shows the bitmap as it is: no scaling on the way.
  const QImage window = h.Form().grab().toImage();
  const QRect where((QRectF(24, 56, 401, 401).topLeft() * Scale()).toPoint(), board.size());
  EXPECT_TRUE(window.copy(where).convertToFormat(QImage::Format_RGB32) == board);
}

TEST(ScaledScreen, TheSelectionRingIsSolidAllRound) {
  TFormHarness h;
  for (int i = 1; i <= 6; ++i) {
    h.ClickCircle(i);
    EXPECT_EQ(TBoardReader::RingHoles(h.Board(), h.Center(i)), std::vector<QPoint>{}) << i;
  }
}

// Run at scale 2 only, where a pixel is a whole block of device pixels.
TEST(ScaledScreen, AOnePixelLineIsTwoDevicePixelsWideAndSharp) {
  ASSERT_EQ(Scale(), 2);
  TFormHarness h;
  const QImage& board = h.Board();
  // The frame's left column, logical x = 0: device columns 0 and 1.
  for (int y = 100; y < 700; y += 50) {
    EXPECT_EQ(board.pixel(0, y), qRgb(0, 0, 0));
    EXPECT_EQ(board.pixel(1, y), qRgb(0, 0, 0));
    EXPECT_EQ(board.pixel(2, y), qRgb(255, 255, 255));
  }
  // Line 5-6, logical y = 347 between the circles: device rows 694 and 695.
  for (int x = 2 * 150; x < 2 * 250; x += 10) {
    EXPECT_EQ(board.pixel(x, 693), qRgb(255, 255, 255)) << x;
    EXPECT_EQ(board.pixel(x, 694), qRgb(0, 0, 0)) << x;
    EXPECT_EQ(board.pixel(x, 695), qRgb(0, 0, 0)) << x;
    EXPECT_EQ(board.pixel(x, 696), qRgb(255, 255, 255)) << x;
  }
}

TEST(ScaledScreen, ClicksAreInTheBoardsOwnPixels) {
  TFormHarness h;
  h.ClickBoard(QPoint(394, 200));
  EXPECT_EQ(h.Form().Puzzle->State().Selected, 1);
  h.ClickBoard(QPoint(388, 217));
  EXPECT_EQ(h.Form().Puzzle->State().Selected, 1);
  h.Form().ResetBtn->click();
  h.ClickBoard(QPoint(395, 200));
  h.ClickBoard(QPoint(388, 218));
  EXPECT_EQ(h.Form().Puzzle->State().Selected, 0);
}
}  // namespace
