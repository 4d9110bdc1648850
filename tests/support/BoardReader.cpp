// SPDX-License-Identifier: MIT
// BoardReader.cpp: each circle is compared with the inside of a reference
// circle drawn by the game's own drawing on a board of its own.
#include "BoardReader.h"

#include <cmath>

#include "BoardDrawing.h"
#include "BoardGeometry.h"
#include "Image.h"

namespace {
constexpr int PatchHalf = 14;  // inside the selection ring, around the digit's cell
}

TBoardReader::TBoardReader() {
  TImage reference(nullptr);
  reference.resize(401, 401);
  TBoardGeometry geometry;
  DrawBoard(reference.Canvas(), reference.width(), reference.height(), geometry);
  for (int digit = 0; digit <= 6; ++digit) {
    DrawCircle(reference.Canvas(), geometry, 1, digit);
    Glyphs[static_cast<std::size_t>(digit)] = Patch(reference.Picture(), geometry.Centers[1]);
  }
}

QImage TBoardReader::Patch(const QImage& board, TPoint center) {
  return board.copy(center.x - PatchHalf, center.y - PatchHalf, 2 * PatchHalf, 2 * PatchHalf)
      .convertToFormat(QImage::Format_RGB32);
}

int TBoardReader::Content(const QImage& board, TPoint center) const {
  const QImage patch = Patch(board, center);
  for (int digit = 0; digit <= 6; ++digit)
    if (patch == Glyphs[static_cast<std::size_t>(digit)]) return digit;
  return Unreadable;
}

// The ring is three pixels wide around radius 23; the outline lies at 25.
// On a scaled bitmap each of those pixels is a block of device pixels.
bool TBoardReader::HasRing(const QImage& board, TPoint center) const {
  const double scale = board.devicePixelRatio();
  auto dark = [&](int x, int y) { return IsDark(board.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale))); };
  return dark(center.x - 23, center.y) && dark(center.x + 22, center.y) && dark(center.x, center.y - 23) &&
         dark(center.x, center.y + 22);
}

std::vector<QPoint> TBoardReader::RingHoles(const QImage& board, TPoint center) {
  // Outlines run through pixel centres: the circles' centre lies on a pixel
  // corner, and a pixel is judged by its own centre.
  constexpr double Inner = SelectionRingRadius - 0.5 - 1.5, Outer = CircleRadius - 0.5;
  const double scale = board.devicePixelRatio();
  std::vector<QPoint> holes;
  for (int y = static_cast<int>((center.y - Outer - 1) * scale); y <= (center.y + Outer + 1) * scale; ++y)
    for (int x = static_cast<int>((center.x - Outer - 1) * scale); x <= (center.x + Outer + 1) * scale; ++x) {
      const double distance = std::hypot((x + 0.5) / scale - center.x, (y + 0.5) / scale - center.y);
      if (distance >= Inner && distance <= Outer && !IsDark(board.pixel(x, y))) holes.emplace_back(x, y);
    }
  return holes;
}

std::string TBoardReader::Shown(const QImage& board, const std::function<TPoint(int)>& center) const {
  std::string shown;
  for (int i = 1; i <= CircleCount; ++i) {
    const int content = Content(board, center(i));
    shown += content == Unreadable ? '?' : static_cast<char>('0' + content);
  }
  return shown;
}
