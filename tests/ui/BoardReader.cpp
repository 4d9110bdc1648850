// BoardReader.cpp: each circle is compared with the inside of a reference
// circle drawn by the game's own drawing on a board of its own.
#include "BoardReader.h"

#include "BoardDrawing.h"

namespace {
constexpr int PatchHalf = 14;  // inside the selection ring, around the digit's cell
}

TBoardReader::TBoardReader() {
  TImage reference(nullptr);
  reference.resize(401, 401);
  TPuzzleState state;
  DrawBoard(reference, state);
  for (int digit = 0; digit <= 6; ++digit) {
    state.Digits[1] = digit;
    DrawCircle(reference, state, 1);
    Glyphs[static_cast<std::size_t>(digit)] = Patch(reference.Picture(), state.Centers[1]);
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
bool TBoardReader::HasRing(const QImage& board, TPoint center) const {
  return IsDark(board.pixel(center.x - 23, center.y)) && IsDark(board.pixel(center.x + 22, center.y)) &&
         IsDark(board.pixel(center.x, center.y - 23)) && IsDark(board.pixel(center.x, center.y + 22));
}

std::string TBoardReader::Shown(const QImage& board, const std::function<TPoint(int)>& center) const {
  std::string shown;
  for (int i = 1; i <= CircleCount; ++i) {
    const int content = Content(board, center(i));
    shown += content == Unreadable ? '?' : static_cast<char>('0' + content);
  }
  return shown;
}
