// SPDX-License-Identifier: MIT
// MainWindowTest.cpp: the main window's controls, texts, key routing, focus
// and activation, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <functional>
#include <vector>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "Application.h"
#include "FormHarness.h"
#include "HomePage.h"

namespace {
struct Control {
  const char* Name;
  QWidget* Widget;
  QRect Geometry;
  int FontPixels;
  bool Bold;
  QString Caption;
};

TEST(MainWindow, ControlsStandWhereTheFormPutsThem) {
  TFormHarness h;
  TForm1& f = h.Form();
  const std::string Credit = CreditLine(CreditSetting, f.HomePage);
  EXPECT_EQ(f.windowTitle(), "Hexlace Puzzle");
  EXPECT_EQ(f.frameGeometry().topLeft(), QPoint(192, 107));
  EXPECT_EQ(f.size(), QSize(784, 564));  // the client area
  EXPECT_EQ(f.palette().color(QPalette::Window), f.palette().color(QPalette::Button));
  EXPECT_EQ(QFontInfo(f.font()).family(), "Liberation Sans");  // Arial's metrics
  // Labels size themselves to their captions; those sizes lie near the
  // designed ones.
  const std::vector<Control> controls = {
      {"Image1", f.Image1, {24, 56, 401, 401}, 13, false, ""},
      {"Label1", f.Label1, {472, 368, 269, 18}, 16, false, "Click a solution below  to display a hint."},
      {"Label2", f.Label2, {8, 24, 419, 18}, 16, false,
       "Click a circle to select, then key a digit 1 through 6 to insert it."},
      {"Label3", f.Label3, {472, 352, 54, 16}, 13, false, "Give up? "},
      {"Memo1", f.Memo1, {456, 24, 297, 313}, 13, false, ""},
      {"SolutionMemo", f.SolutionMemo, {464, 392, 281, 57}, 13, false, ""},
      {"ResetBtn", f.ResetBtn, {24, 472, 75, 25}, 13, false, "Reset"},
      {"StaticText1", f.StaticText1, {0, 544, 784, 20}, 13, true, QString::fromStdString(Credit)},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Widget->pos(), c.Geometry.topLeft());
    if (auto* label = dynamic_cast<TLabel*>(c.Widget)) {
      EXPECT_EQ(label->size(), label->sizeHint());
      EXPECT_NEAR(label->width(), c.Geometry.width(), c.Geometry.width() * 0.05);
      EXPECT_NEAR(label->height(), c.Geometry.height(), 2);
      EXPECT_EQ(label->text(), c.Caption);
    } else {
      EXPECT_EQ(c.Widget->size(), c.Geometry.size());
    }
    EXPECT_EQ(c.Widget->font().pixelSize(), c.FontPixels);
    EXPECT_EQ(c.Widget->font().bold(), c.Bold);
  }
  EXPECT_EQ(f.ResetBtn->text(), "Reset");
  EXPECT_EQ(f.StaticText1->text(), QString::fromStdString(Credit));
  EXPECT_TRUE(f.StaticText1->font().underline());
  EXPECT_EQ(f.StaticText1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(f.StaticText1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(f.StaticText1->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(f.Memo1->palette().color(QPalette::Base), QColor(255, 255, 221));
  EXPECT_FALSE(f.Memo1->isReadOnly());
  EXPECT_TRUE(f.SolutionMemo->isReadOnly());
  EXPECT_EQ(f.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(f.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(f.Memo1->wordWrapMode(), QTextOption::WordWrap);
}

TEST(MainWindow, TheCreditLineNamesTheHomePagesSiteUnlessItIsSet) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"", "https://example.org/hexlace/", "Hexlace Puzzle, by the Hexlace developers, at example.org"},
      {"", "http://games.example.net:8080/x", "Hexlace Puzzle, by the Hexlace developers, at games.example.net"},
      {"", "file:///usr/share/hexlace/index.html",
       "Hexlace Puzzle, by the Hexlace developers: open the game's home page"},
      {"By us", "https://example.org/", "By us"},
  };
  for (const auto& [setting, page, line] : cases) EXPECT_EQ(CreditLine(setting, page), line) << page;
}

// The web address when one is set; else the game's own page, installed
// beside the program or lying in the build tree's share/ beside it.
TEST(MainWindow, TheHomePageIsTheWebAddressOrTheGamesOwnPage) {
  EXPECT_EQ(HomePageFor("https://example.org/hexlace/", "/usr/games"), "https://example.org/hexlace/");
  const QTemporaryDir root;
  const QDir top(root.path());
  for (const char* folder : {"usr/games", "usr/share/hexlace", "build/share/hexlace"}) top.mkpath(folder);
  for (const char* page : {"usr/share/hexlace/index.html", "build/share/hexlace/index.html"})
    QFile(top.filePath(page)).open(QIODevice::WriteOnly);
  EXPECT_EQ(HomePageFor("", top.filePath("usr/games").toStdString()),
            QUrl::fromLocalFile(top.filePath("usr/share/hexlace/index.html")).toString().toStdString());
  EXPECT_EQ(HomePageFor("", top.filePath("build").toStdString()),
            QUrl::fromLocalFile(top.filePath("build/share/hexlace/index.html")).toString().toStdString());
}

// The desktop's opener as a player may have it: missing, failing as
// xdg-open does with no browser to call, or opening the page. Each time the
// game reads the opener's end without waiting for it, and only a page that
// could not be opened brings a box, which gives the address.
TEST(MainWindow, TheCreditLineSaysWhenNoProgramCouldOpenThePage) {
  struct TCase {
    const char* Opener;  // the opener's script after its first line, or none on the path
    bool Box;
  };
  const TCase cases[] = {{nullptr, true}, {"exit 3", true}, {"exit 0", false}};
  const QByteArray path = qgetenv("PATH");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Opener ? c.Opener : "no opener");
    const QTemporaryDir bin;
    const std::filesystem::path folder = bin.path().toStdString(), pidFile = folder / "pid";
    if (c.Opener) {
      // The path holds the opener alone: its script uses nothing but the shell.
      std::ofstream(folder / "xdg-open") << "#!/bin/sh\necho $$ > " << pidFile.string() << "\n" << c.Opener << "\n";
      std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    }
    qputenv("PATH", bin.path().toLocal8Bit());
    TFormHarness h;
    QTest::mouseClick(h.Form().StaticText1, Qt::LeftButton);
    // Done once the box has shown, or the game has reaped the opener: its
    // process is gone, not left a zombie.
    const auto done = [&] {
      if (c.Box) return !h.Boxes.Seen.empty();
      std::ifstream written(pidFile);
      int pid = 0;
      return written >> pid && !std::filesystem::exists("/proc/" + std::to_string(pid));
    };
    for (QDeadlineTimer patience(Patience); !done() && !patience.hasExpired();) QTest::qWait(10);
    qputenv("PATH", path);
    ASSERT_TRUE(done());
    ASSERT_EQ(h.Boxes.Seen.size(), c.Box ? 1u : 0u);
    if (c.Box) {
      EXPECT_EQ(h.Boxes.Seen[0].Title, QString::fromStdString(Application->Title()));
      EXPECT_EQ(h.Boxes.Seen[0].Text,
                QString::fromStdString("The game's home page could not be opened. Its address is:\n" + h.Form().HomePage));
    }
  }
}

// A close ends the game however the input around it falls: Qt's own quit
// on the last window closed is taken back by any window shown before it is
// delivered, such as the menu of a right-click queued behind the close.
TEST(MainWindow, ACloseEndsTheGameWhetherAMenuOpensBeforeOrAfterIt) {
  for (const bool menuFirst : {true, false}) {
    SCOPED_TRACE(menuFirst ? "the menu open first" : "the menu opened after the close");
    TFormHarness h;
    QTimer::singleShot(0, [&] {
      // Sent from within the menu's own loop, or before the menu opens.
      if (menuFirst)
        QMetaObject::invokeMethod(&h.Form(), [&] { h.Form().close(); }, Qt::QueuedConnection);
      else
        h.Form().close();
      QWidget* list = h.Form().SolutionMemo->viewport();
      QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(list, &rightClick);
    });
    // Only a game that runs on meets this.
    QTimer::singleShot(Patience, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(h.Boxes.Menus.size(), 1u);
  }
}

TEST(MainWindow, InstructionsAreTheSeventeenLinesExactly) {
  TFormHarness h;
  const QStringList lines = h.Form().Memo1->toPlainText().split('\n');
  const std::vector<int> lengths = {43, 34, 0, 47, 49, 44, 46, 41, 47, 4, 0, 45, 47, 43, 0, 42, 47};
  ASSERT_EQ(lines.size(), 17);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(lines[i].size(), lengths[static_cast<std::size_t>(i)]) << "line " << i + 1;
  EXPECT_EQ(lines[1], "several others by straight  lines.");
  EXPECT_EQ(lines[16], "can be displayed by clicking the lines below.  ");
}

TEST(MainWindow, TabCyclesTheThreeTabStops) {
  TFormHarness h;
  TForm1& f = h.Form();
  EXPECT_EQ(QApplication::focusWidget(), f.Memo1);  // the first tab stop on activation
  const std::vector<QWidget*> cycle = {f.SolutionMemo, f.ResetBtn, f.Memo1, f.SolutionMemo};
  for (QWidget* next : cycle) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), f.Memo1);
  for (QWidget* never : std::vector<QWidget*>{f.Image1, f.Label1, f.Label2, f.Label3, f.StaticText1})
    EXPECT_EQ(never->focusPolicy(), Qt::NoFocus);
}

TEST(MainWindow, NothingTypedReachesEitherMemoButDeleteStillDeletes) {
  TFormHarness h;
  TForm1& f = h.Form();
  QApplication::clipboard()->setText("pasted");
  for (TMemo* memo : {f.Memo1, f.SolutionMemo}) {
    SCOPED_TRACE(memo == f.Memo1 ? "Memo1" : "SolutionMemo");
    memo->setFocus();
    memo->moveCursor(QTextCursor::Start);
    const QString before = memo->toPlainText();
    QTest::keyClicks(memo, "abc 123\t!");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Escape}) QTest::keyClick(memo, key);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QInputMethodEvent composed;
    composed.setCommitString("ü漢4");
    QCoreApplication::sendEvent(memo, &composed);
    EXPECT_EQ(memo->toPlainText(), before);
  }
  f.Memo1->setFocus();
  f.Memo1->moveCursor(QTextCursor::Start);
  QTest::keyClick(f.Memo1, Qt::Key_Delete);
  EXPECT_EQ(f.Memo1->toPlainText().left(10), "ach circle");
  QTest::keyClick(f.Memo1, Qt::Key_End);
  EXPECT_EQ(f.Memo1->textCursor().positionInBlock(), 42);  // the caret keys still move
}

TEST(MainWindow, DigitsReachTheGameWhereverTheFocusIsAndFromAnInputMethod) {
  TFormHarness h;
  TForm1& f = h.Form();
  f.ResetBtn->setFocus();
  h.ClickCircle(2);
  QTest::keyClick(f.ResetBtn, '3');
  h.ClickCircle(5);
  QInputMethodEvent composed;
  composed.setCommitString("6");
  QCoreApplication::sendEvent(f.Memo1, &composed);
  EXPECT_EQ(h.ShownDigits(), "030060");
}

TEST(MainWindow, SpaceStillPressesTheFocusedResetButton) {
  TFormHarness h;
  h.ClickCircle(2);
  h.Type("3");
  h.Form().ResetBtn->setFocus();
  QTest::keyClick(h.Form().ResetBtn, Qt::Key_Space);
  EXPECT_EQ(h.ShownDigits(), "000000");
  EXPECT_EQ(h.Form().Puzzle->State().Digits[2], 0);
}

TEST(MainWindow, StartupRunsOnceAcrossMessageBoxesAndReactivation) {
  TFormHarness h;
  TForm1& f = h.Form();
  h.ClickCircle(1);
  h.Type("2");
  h.ClickCircle(2);
  h.Type("3");  // refused: a message box comes and goes
  ASSERT_EQ(h.Boxes.Seen.size(), 1u);
  QApplication::setActiveWindow(nullptr);
  f.showMinimized();
  f.showNormal();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f, Patience));
  EXPECT_EQ(f.SolutionMemo->toPlainText(), "Solution 1\nSolution 2\n");
  EXPECT_EQ(h.ShownDigits(), "200000");
  EXPECT_EQ(f.Puzzle->State().Selected, 2);
}

// Counts the start-ups (each ends by seeding the hint picks) and notes what
// stood on the window when one ran.
class TStartupWitness final : public TRandomSource {
 public:
  std::function<void()> AtStartup;
  int StartUps = 0;
  void Randomize() override {
    ++StartUps;
    if (AtStartup) AtStartup();
  }
  int PickCircleIndex() override { return 0; }
};

// Notes when the window was shown and when it got its first control.
class TMappingOrder : public QObject {
 public:
  std::vector<QEvent::Type> Seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (dynamic_cast<TForm1*>(watched) && (event->type() == QEvent::Show || event->type() == QEvent::ChildAdded))
      Seen.push_back(event->type());
    return false;
  }
};

// The window is mapped before its controls are made, so that the window
// manager works while they are; the start-up runs once, from the event loop,
// when every control is there and shown.
TEST(MainWindow, IsShownBeforeItsControlsAndStartsUpOnceWhenAllAreThere) {
  TMappingOrder order;
  qApp->installEventFilter(&order);
  TStartupWitness witness;
  TForm1 f(witness);
  qApp->removeEventFilter(&order);
  ASSERT_FALSE(order.Seen.empty());
  EXPECT_EQ(order.Seen.front(), QEvent::Show);
  EXPECT_GT(std::count(order.Seen.begin(), order.Seen.end(), QEvent::ChildAdded), 7);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(witness.StartUps, 0);  // nothing ran while the window was being made

  const std::vector<QWidget*> controls = {f.Image1, f.Label1, f.Label2,   f.Label3,
                                          f.Memo1,  f.SolutionMemo, f.ResetBtn, f.StaticText1};
  std::vector<bool> shownAtStartup;
  witness.AtStartup = [&] {
    for (QWidget* control : controls) shownAtStartup.push_back(control->isVisible());
  };
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, Patience));
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f, Patience));
  EXPECT_EQ(witness.StartUps, 1);
  EXPECT_EQ(shownAtStartup, std::vector<bool>(controls.size(), true));
  f.hide();
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, Patience));
  EXPECT_EQ(witness.StartUps, 1);
}

TEST(MainWindow, UnderADarkThemeTheBoardAndTheInstructionsStayReadable) {
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) dark.setColor(role, QColor(32, 32, 32));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) dark.setColor(role, Qt::white);
  QApplication::setPalette(dark);
  {
    TFormHarness h;
    h.ClickCircle(2);
    h.Type("5");
    EXPECT_EQ(h.ShownDigits(), "050000");  // the glyph as on a light desktop: black on white
    int darkPixels = 0;
    for (int y = -12; y <= 12; ++y)
      for (int x = -7; x <= 7; ++x) darkPixels += IsDark(h.Board().pixel(h.Center(2).x + x, h.Center(2).y + y));
    EXPECT_GT(darkPixels, 20);
    EXPECT_EQ(h.Form().Memo1->palette().color(QPalette::Base), QColor(255, 255, 221));
    EXPECT_LT(h.Form().Memo1->palette().color(QPalette::Text).lightness(), 64);
    EXPECT_EQ(h.Form().palette().color(QPalette::Window), QColor(32, 32, 32));  // the rest follows the theme
  }
  QApplication::setPalette(light);
}

TEST(MainWindow, CreditLineSticksToTheBottomAcrossTheFullWidthOnResize) {
  TFormHarness h;
  TForm1& f = h.Form();
  f.resize(900, 700);
  EXPECT_EQ(f.StaticText1->geometry(), QRect(0, 680, 900, 20));
  f.resize(500, 300);
  EXPECT_EQ(f.StaticText1->geometry(), QRect(0, 280, 500, 20));
  EXPECT_EQ(f.Image1->geometry(), QRect(24, 56, 401, 401));
  EXPECT_EQ(f.Memo1->geometry(), QRect(456, 24, 297, 313));
  EXPECT_EQ(f.ResetBtn->geometry(), QRect(24, 472, 75, 25));
  EXPECT_EQ(f.Image1->Picture().size(), QSize(401, 401));
}

TEST(Icon, TheInstalledPictureIsTheWindowsIcon) {
  TRandomGenerator random;
  const auto form = CreateMainWindow(random);
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.hexlace.Hexlace");
  const QImage installed(HEXLACE_SOURCE_DIR "/data/icons/32/org.hexlace.Hexlace.png");
  const QImage window = form->windowIcon().pixmap(32, 32).toImage();
  ASSERT_EQ(installed.size(), QSize(32, 32));
  ASSERT_EQ(window.size(), QSize(32, 32));
  QSet<QRgb> colours;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      EXPECT_EQ(installed.pixel(x, y), window.pixel(x, y)) << x << "," << y;
      colours.insert(installed.pixel(x, y));
    }
  EXPECT_LE(colours.size(), 16);
}
}  // namespace
