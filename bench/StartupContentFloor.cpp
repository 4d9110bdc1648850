// SPDX-License-Identifier: MIT
// StartupContentFloor.cpp: the floor that the game's start-up is measured
// against: the game's first frame written plainly in Qt, with the same widget
// classes, texts, fonts, places and colours (two QPlainTextEdit, four labels,
// a button, the board drawn into a 401 x 401 picture), nothing tuned. It
// reports its first paint.
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "BoardGeometry.h"
#include "Connections.h"
#include "HomePage.h"
#include "FormTexts.h"
#include "StartupProbe.h"

namespace {
// Builds a window with the game's look from stock Qt widgets and runs it until its first paint is
// reported. main makes the widgets as children of one stack window, which owns them, and places
// each by fixed pixel coordinates without layouts. Board paints the whole picture once into an
// image, so later repaints only copy a pixmap. The application object has to come first, since
// fonts, pixmaps and widgets depend on it.
QFont Arial(int pixelHeight) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelHeight);
  return font;
}

// The label is sized only after its font is set, because adjustSize measures the text in the
// current font.
QLabel* Text(QWidget* window, const char* text, int left, int top, int pixelHeight) {
  auto* label = new QLabel(QString::fromLatin1(text), window);
  label->setFont(Arial(pixelHeight));
  label->move(left, top);
  label->adjustSize();
  return label;
}

// For a width of 401 the centre is 200 and the ring radius 170, so circle 1 lies at (370, 200) and
// circle 2 at (285, 53).
QImage Board() {
  TBoardGeometry geometry;
  ComputeCenters(401, geometry);
  QImage board(401, 401, QImage::Format_RGB32);
  board.fill(Qt::white);
  QPainter painter(&board);
  // Qt's one-pixel outline reaches one pixel past the given width and height, so 400 frames pixels
  // 0 to 400.
  painter.drawRect(0, 0, 400, 400);
  for (const TConnection& line : Connections)
    painter.drawLine(geometry.Centers[line.From].x, geometry.Centers[line.From].y, geometry.Centers[line.To].x,
                     geometry.Centers[line.To].y);
  // Filled circles come after the lines and must hide the line ends inside them only if a brush is
  // set; here the painter has none, so the lines stay visible.
  for (int i = 1; i <= CircleCount; ++i)
    painter.drawEllipse(QPoint(geometry.Centers[i].x, geometry.Centers[i].y), CircleRadius, CircleRadius);
  return board;
}
}  // namespace

int main(int, char** argv) {
  // QApplication keeps a reference to count, so it must outlive the application; with 1, Qt sees
  // the program name and no options.
  int count = 1;
  QApplication application(count, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Hexlace Puzzle"));
  window.move(192, 107);
  window.resize(784, 564);
  window.setFont(Arial(13));

  auto* board = new QLabel(&window);
  board->setGeometry(24, 56, 401, 401);
  board->setPixmap(QPixmap::fromImage(Board()));
  Text(&window, "Click a solution below  to display a hint.", 472, 368, 16);
  Text(&window, "Click a circle to select, then key a digit 1 through 6 to insert it.", 8, 24, 16);
  Text(&window, "Give up? ", 472, 352, 13);

  auto* instructions = new QPlainTextEdit(&window);
  instructions->setGeometry(456, 24, 297, 313);
  QPalette yellow = instructions->palette();
  yellow.setColor(QPalette::Base, QColor(255, 255, 221));
  instructions->setPalette(yellow);
  instructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QStringList lines;
  for (const std::string& line : InstructionLines) lines << QString::fromStdString(line);
  instructions->setPlainText(lines.join(QLatin1Char('\n')));

  auto* solutions = new QPlainTextEdit(&window);
  solutions->setGeometry(464, 392, 281, 57);
  solutions->setReadOnly(true);
  solutions->setPlainText(QStringLiteral("Solution 1\nSolution 2\n"));

  auto* reset = new QPushButton(QStringLiteral("Reset"), &window);
  reset->setGeometry(24, 472, 75, 25);

  const std::string homePage = HomePageFor(WebHomePage, QCoreApplication::applicationDirPath().toStdString());
  auto* credit = new QLabel(QString::fromStdString(CreditLine(CreditSetting, homePage)), &window);
  credit->setGeometry(0, 544, 784, 20);
  credit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont creditFont = Arial(13);
  creditFont.setBold(true);
  creditFont.setUnderline(true);
  credit->setFont(creditFont);

  // Installed before show so that the first paint cannot be missed. The picture is already set, so
  // any paint of the board counts; the process then exits from inside exec.
  ReportFirstPaint(board, [] { return true; });
  window.show();
  return QApplication::exec();
}
