// SPDX-License-Identifier: MIT
// BoardAccessible.cpp: the circles have no widget of their own, so each is an
// interface registered with Qt's accessibility and owned by the board's.
#include "BoardAccessible.h"

#include <QAccessible>
#include <QWidget>

#include "CircleName.h"

namespace {
// Describes the puzzle board to assistive technology as a group of six pressable circles.
// InstallBoardAccessible notes the board and its data and registers a factory; when Qt asks about
// that widget, the factory makes a TBoardAccessible, which creates and registers one object for
// each circle. The circles hold no copy of the game: name, place and selection are read through
// the board at each request, so the state and geometry must outlive these objects. A press travels
// the other way, from the circle through the board to the select callback.
class TCircleAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TCircleAccessible(const TBoardAccessible& board, int circle) : Board(board), Circle(circle) {}

  bool isValid() const override { return true; }
  // With no QObject behind it, Qt cannot find a circle by its object, which is why the board
  // registers each one explicitly and window() asks the board.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return Board.window(); }
  QAccessibleInterface* parent() const override { return const_cast<TBoardAccessible*>(&Board); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? Board.CircleName(Circle) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    // The board's rectangle is in screen coordinates and the centre in the board's own. With the
    // board at (100, 50), a centre at (370, 200) lies at (470, 250) on the screen.
    const QRect board = Board.rect();
    const TPoint center = Center();
    return {board.x() + center.x - CircleRadius, board.y() + center.y - CircleRadius, 2 * CircleRadius,
            2 * CircleRadius};
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    // Circles are numbered from 1, so a Selected of 0 matches none of them.
    state.selected = Board.PuzzleState().Selected == Circle;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Qt finds the press action only through this call. The cast matters because the action base
    // sits at another address than the object's first base, and void* would lose that.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) Board.Select(Circle);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Centers is indexed by the circle's number itself, unlike the Circles array, where circle 1 is
  // at index 0.
  TPoint Center() const { return Board.Geometry().Centers[Circle]; }
  const TBoardAccessible& Board;
  const int Circle;
};

// Qt's factories are plain functions: the one board they describe.
QWidget* Board = nullptr;
const TPuzzleState* BoardState = nullptr;
const TBoardGeometry* BoardGeometry = nullptr;
std::function<void(int)> BoardSelect;

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  // Qt asks the factory about other objects too; null leaves those to Qt's other descriptions.
  if (!Board || object != Board) return nullptr;
  // Qt owns the new interface. It gets its own copy of the callback, but only references to the
  // state and geometry.
  return new TBoardAccessible(Board, *BoardState, *BoardGeometry, BoardSelect);
}
}  // namespace

TBoardAccessible::TBoardAccessible(QWidget* board, const TPuzzleState& state, const TBoardGeometry& geometry,
                                   std::function<void(int)> select)
    : QAccessibleWidget(board, QAccessible::Grouping), State(state), Places(geometry), SelectCircle(std::move(select)) {
  for (int i = 0; i < CircleCount; ++i) {
    Circles[static_cast<std::size_t>(i)] = new TCircleAccessible(*this, i + 1);
    // Registering hands the circle to Qt and gives it the id by which events name it and the
    // destructor removes it.
    QAccessible::registerAccessibleInterface(Circles[static_cast<std::size_t>(i)]);
  }
}

TBoardAccessible::~TBoardAccessible() {
  // Removed through Qt rather than with delete, which would leave Qt's table pointing at freed
  // circles. They refer to this board, so they must go with it.
  for (QAccessibleInterface* circle : Circles) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(circle));
}

int TBoardAccessible::childCount() const { return CircleCount; }

QAccessibleInterface* TBoardAccessible::child(int index) const {
  return index >= 0 && index < CircleCount ? Circles[static_cast<std::size_t>(index)] : nullptr;
}

int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < CircleCount; ++i)
    if (Circles[static_cast<std::size_t>(i)] == child) return i;
  return -1;
}

// The leading :: picks the free function; without it the name would mean this method.
QString TBoardAccessible::CircleName(int circle) const { return QString::fromStdString(::CircleName(State, circle)); }

void TBoardAccessible::AnnounceCircles() const {
  // Sends the event for all six, without working out which name changed.
  for (QAccessibleInterface* circle : Circles) {
    QAccessibleEvent changed(circle, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void InstallBoardAccessible(QWidget* board, const TPuzzleState& state, const TBoardGeometry& geometry,
                            std::function<void(int)> select) {
  static bool installed = false;
  if (!installed) QAccessible::installFactory(BoardFactory);
  installed = true;
  // These are set before the query below, because that query may already run BoardFactory, which
  // reads them.
  Board = board;
  BoardState = &state;
  BoardGeometry = &geometry;
  BoardSelect = std::move(select);
  // A screen reader may have had the widget described already, as any
  // widget, while it was being made: that description gives way to ours.
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(board);
  // An interface of our own type stays. Any other is dropped, so that the next query goes to
  // BoardFactory.
  if (described && !dynamic_cast<TBoardAccessible*>(described))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
}

void AnnounceBoard(QWidget* board) {
  // The cast gives null for a widget described in another way, and then nothing is announced.
  if (auto* described = dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(board)))
    described->AnnounceCircles();
}
