// SPDX-License-Identifier: MIT
// BoardReader.h: reads the board bitmap back: what each circle shows (no
// digit, which digit, or something else) and whether it carries the ring.
#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Image.h"
#include "BoardGeometry.h"

inline void PrintTo(QPoint point, std::ostream* out) { *out << "(" << point.x() << "," << point.y() << ")"; }

inline bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }
inline bool IsWhite(QRgb pixel) { return pixel == qRgb(255, 255, 255) || (pixel & 0xffffff) == 0xffffff; }

class TBoardReader {
 public:
  static constexpr int Unreadable = -1;

  TBoardReader();
  // 0 for a circle showing no digit, 1..6 for the digit it shows, Unreadable
  // for anything else. center is the circle's centre in the board's pixels.
  int Content(const QImage& board, TPoint center) const;
  bool HasRing(const QImage& board, TPoint center) const;
  // The pixels (device pixels of a scaled bitmap) from the ring's inner edge
  // out to the outline that are not dark: none where the ring is solid.
  static std::vector<QPoint> RingHoles(const QImage& board, TPoint center);
  // What circles 1 to 6 show, one character each: "0" for no digit, the
  // digit, or "?" for anything else.
  std::string Shown(const QImage& board, const std::function<TPoint(int circle)>& center) const;

 private:
  static QImage Patch(const QImage& board, TPoint center);
  std::array<QImage, 7> Glyphs;  // what a circle shows with no digit and with 1..6
};
