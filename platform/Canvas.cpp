// SPDX-License-Identifier: MIT
// Canvas.cpp: the canvas operations mapped onto QPainter. Qt's boxes include
// their right and bottom edge where ours do not, so each operation shrinks the
// box it is given by one pixel; antialiasing stays off for exact pixels.
// Outlines run through pixel centres, half a pixel in, so that on a scaled
// bitmap a one-pixel line covers exactly its pixel's block of device pixels.
#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstring>

namespace {
constexpr int DesignPixelsPerInch = 96;
constexpr int DefaultFontPoints = 8;

QString ToQString(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

TCanvas::TCanvas(QImage& bitmap, std::function<void()> onChange) : Bitmap(bitmap), OnChange(std::move(onChange)) {
  Font.setFamily(DefaultFace);
  SetFontSize(DefaultFontPoints);
}

void TCanvas::SetFontSize(int points) {
  Font.setPixelSize(static_cast<int>(std::lround(points * DesignPixelsPerInch / 72.0)));
}

void TCanvas::Paint(const std::function<void(QPainter&)>& draw) {
  {
    QPainter painter(&Bitmap);
    painter.setPen(QPen(PenColor, PenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(BrushColor);
    draw(painter);
  }
  OnChange();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  Paint([&](QPainter& p) {
    p.translate(0.5, 0.5);
    p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  });
}

void TCanvas::MoveTo(int x, int y) { PenPos = QPoint(x, y); }

// Qt draws both ends of a line, so the end pixel (its block of device pixels
// on a scaled bitmap) is put back as it was; a clip would do the same, at
// several times the cost of the line.
void TCanvas::LineTo(int x, int y) {
  const QPoint from = PenPos;
  PenPos = QPoint(x, y);
  const qreal ratio = Bitmap.devicePixelRatio();
  const QRect end = QTransform::fromScale(ratio, ratio).mapRect(QRect(PenPos, QSize(1, 1))).intersected(Bitmap.rect());
  // An end pixel off the bitmap has nothing to keep (and copy() would take
  // the whole bitmap for an empty box).
  const QImage kept = end.isEmpty() ? QImage() : Bitmap.copy(end);
  Paint([&](QPainter& p) {
    QPen pen = p.pen();
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.translate(0.5, 0.5);
    p.drawLine(from, PenPos);
    p.end();  // the line is on the bitmap: its pixels can be written now
    for (int row = 0; row < kept.height(); ++row)
      std::memcpy(Bitmap.scanLine(end.top() + row) + end.left() * 4, kept.constScanLine(row),
                  static_cast<std::size_t>(kept.width()) * 4);
  });
}

// Qt's wide outlines leave single pixels out along the curve, as does a fill
// of the band between two ellipses (Qt flattens each into chords inside it).
// So a wide outline is filled as that band, its outer edge taken half a pixel
// further out: solid, and meeting a one-pixel outline drawn around it.
void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  Paint([&](QPainter& p) {
    p.translate(0.5, 0.5);
    const QRectF box(left, top, right - left - 1, bottom - top - 1);
    if (PenWidth <= 1) {
      p.drawEllipse(box);
      return;
    }
    const qreal half = PenWidth / 2.0;
    const QRectF inside = box.adjusted(half, half, -half, -half);
    p.setPen(Qt::NoPen);
    p.drawEllipse(inside);
    QPainterPath band;
    const qreal outer = half + 0.5;
    band.addEllipse(box.adjusted(-outer, -outer, outer, outer));
    band.addEllipse(inside);
    p.fillPath(band, PenColor);
  });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QString qtext = ToQString(text);
  Paint([&](QPainter& p) {
    p.setFont(Font);
    const QFontMetrics metrics(Font);
    p.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()), BrushColor);
    p.setPen(FontColor);
    p.drawText(QPoint(x, y + metrics.ascent()), qtext);
  });
}

int TCanvas::TextWidth(const std::string& text) const { return QFontMetrics(Font).horizontalAdvance(ToQString(text)); }

// A single line of text is as high as its font, whatever the characters.
int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(Font).height(); }
