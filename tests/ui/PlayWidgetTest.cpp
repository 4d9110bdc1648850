// SPDX-License-Identifier: MIT
// PlayWidgetTest.cpp: playing in the real window: clicks on the board, typed
// digits, the message boxes and the hints, read back from the board's pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <set>

#include "Application.h"
#include "FormHarness.h"
#include "TableCenters.h"

namespace {
// Plays the game through the real form and compares three views of the result: the puzzle's state,
// the digits and selection rings read back from the board's pixels, and the message boxes noted
// while they were open. A fresh window in each test keeps selections, digits and hint counts from
// carrying over. Most tests click a circle first and type second, because a digit goes to the
// selected circle. Hint tests also fix the random picks and usually cut the pause to nothing, and
// the error tests make handlers throw and then play on.
TEST(PlayWidget, StartupFillsTheListAndDrawsAnEmptyBoard) {
  TFormHarness h;
  EXPECT_EQ(h.Form().SolutionMemo->toPlainText(), "Solution 1\nSolution 2\n");
  EXPECT_EQ(h.ShownDigits(), "000000");
  EXPECT_EQ(h.Form().Board->Geometry().Centers, TableCenters);
}

TEST(PlayWidget, ClickSelectsKeyPlacesAndTheBoardShowsIt) {
  TFormHarness h;
  h.ClickCircle(3);
  EXPECT_EQ(h.Form().Puzzle->State().Selected, 3);
  EXPECT_TRUE(h.Reader.HasRing(h.Board(), h.Center(3)));
  // The key goes to Memo1 and still has to land in circle 3. Placing the digit ends the selection,
  // so the state goes back to 0 and the ring disappears.
  h.Type("4", h.Form().Memo1);
  EXPECT_EQ(h.Form().Puzzle->State().Selected, 0);
  EXPECT_EQ(h.ShownDigits(), "004000");
  EXPECT_FALSE(h.Reader.HasRing(h.Board(), h.Center(3)));
  // The click position decides, to the pixel: 24 pixels off the centre
  // selects, 25 does not.
  h.ClickBoard(QPoint(394, 200));
  EXPECT_EQ(h.Form().Puzzle->State().Selected, 1);
  // Placing the 1 empties the selection again. The 0 expected after the next two clicks therefore
  // shows that neither of them selected a circle.
  h.Type("1");
  h.ClickBoard(QPoint(395, 200));
  h.ClickBoard(QPoint(200, 200));
  EXPECT_EQ(h.Form().Puzzle->State().Selected, 0);
  EXPECT_EQ(h.ShownDigits(), "104000");
  EXPECT_TRUE(h.Boxes.Seen.empty());
}

TEST(PlayWidget, RefusalShowsTheMessageBoxAndKeepsTheSelection) {
  TFormHarness h;
  h.ClickCircle(2);
  h.Type("5");
  h.ClickCircle(3);
  h.Type("3");
  h.ClickCircle(1);
  h.Type("4");
  // An assertion that stops the test, because the next line takes element 0 and must not do so on
  // an empty list.
  ASSERT_EQ(h.Boxes.Seen.size(), 1u);
  const TSeenBox& box = h.Boxes.Seen[0];
  EXPECT_EQ(box.Text, "4 cannot connect to 5.");
  EXPECT_EQ(box.Title.toStdString(), Application->Title());
  EXPECT_EQ(box.Icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.Buttons, 1);
  const QRect screen = QApplication::primaryScreen()->geometry();
  // Halving an odd width gives half pixels, hence the tolerance: a box 301 wide at x = 249 has its
  // middle at 399.5, against 400 on a screen 800 wide.
  EXPECT_NEAR(box.Geometry.x() + box.Geometry.width() / 2.0, screen.width() / 2.0, 1.0);
  EXPECT_NEAR(box.Geometry.y() + box.Geometry.height() / 2.0, screen.height() / 2.0, 1.0);
  EXPECT_EQ(h.Form().Puzzle->State().Selected, 1);
  EXPECT_EQ(h.ShownDigits(), "053000");
  EXPECT_TRUE(h.Reader.HasRing(h.Board(), h.Center(1)));
  // No new click comes before this digit: it reaches circle 1 only because the refused 4 left that
  // circle selected.
  h.Type("1");
  EXPECT_EQ(h.ShownDigits(), "153000");
}

TEST(PlayWidget, SolvingBringsTheCongratulationAfterTheBoardIsDrawn) {
  TFormHarness h;
  std::string shownWhileOpen;
  // Reads the board while the box is still open. If the box came before the last drawing, the
  // sixth digit would be missing from this string.
  h.Boxes.WhileOpen = [&] { shownWhileOpen = h.ShownDigits(); };
  const std::string solution = "631425";
  for (int circle = 1; circle <= 6; ++circle) {
    h.ClickCircle(circle);
    // Circles count from 1 and the string from 0, so circle 6 gets solution[5], the 5.
    h.Type(std::string(1, solution[circle - 1]).c_str());
  }
  ASSERT_EQ(h.Boxes.Seen.size(), 1u);
  EXPECT_EQ(h.Boxes.Seen[0].Text, "Congratulations\nYou solved it!!!");
  EXPECT_EQ(shownWhileOpen, solution);
}

TEST(PlayWidget, HintShowsTheSolutionDuringThePauseThenThePlayersBoard) {
  TFormHarness h;
  h.ClickCircle(1);
  h.Type("2");
  h.ClickCircle(4);  // selected, with its ring
  // The first two hints only bring solution 1's count to 2, so they need no real pause. The
  // override is taken away before the third, which is the one timed.
  h.PauseOverride = 0;
  h.ClickSolutionLine(0);
  h.ClickSolutionLine(0);
  h.PauseOverride.reset();
  // Set after the first two hints, so that they cannot use up these picks.
  h.Random.Picks = {2, 5, 2};
  // Filled by the timer while the click below is still waiting. It stays empty, and the comparison
  // fails, if no events are handled during the pause.
  std::string during;
  QElapsedTimer clock;
  // Timers still run during the pause: read the board halfway through it.
  QTimer::singleShot(500, [&] { during = h.ShownDigits(); });
  clock.start();
  h.ClickSolutionLine(0);
  EXPECT_GE(clock.elapsed(), 1000);
  EXPECT_EQ(h.Form().Puzzle->State().HintCounts[0], 3);
  // Picks 2, 5, 2 are circles 3, 6, 3: solution 1's digits 6 and 2 there.
  EXPECT_EQ(during, "006002");
  // The player's 2 in circle 1 was hidden during the hint, and both it and the selection of circle
  // 4 must come back.
  EXPECT_EQ(h.ShownDigits(), "200000");
  EXPECT_TRUE(h.Reader.HasRing(h.Board(), h.Center(4)));
}

TEST(PlayWidget, HintCountersFollowTheLinesClicked) {
  TFormHarness h;
  h.PauseOverride = 0;
  h.ClickSolutionLine(0);
  h.ClickSolutionLine(1);
  h.ClickSolutionLine(1);
  h.ClickSolutionLine(2);  // the empty line after the last solution
  h.ClickBelowSolutionText();
  EXPECT_EQ(h.Form().Puzzle->State().HintCounts[0], 1);
  EXPECT_EQ(h.Form().Puzzle->State().HintCounts[1], 4);
  // The pauses asked for are noted at their full length even though the override lets none of them
  // be waited out.
  EXPECT_EQ(h.Pauses, (std::vector<int>{1000, 1000, 1000, 1000, 1000}));
  h.Form().ResetBtn->click();
  EXPECT_EQ(h.Form().Puzzle->State().HintCounts[1], 0);
}

TEST(PlayWidget, AnErrorInAHandlerShowsTheErrorBoxAndTheGameGoesOn) {
  TFormHarness h;
  h.PauseOverride = 0;
  h.Random.Picks = {6};  // circle 7 does not exist
  h.ClickSolutionLine(0);
  ASSERT_EQ(h.Boxes.Seen.size(), 1u);
  EXPECT_EQ(h.Boxes.Seen[0].Text, "Range check error");
  EXPECT_EQ(h.Boxes.Seen[0].Title.toStdString(), Application->Title());
  // The icon sets an error apart from a refused digit, whose box has none.
  EXPECT_EQ(h.Boxes.Seen[0].Icon, QMessageBox::Critical);
  h.ClickCircle(2);
  h.Type("6");
  EXPECT_EQ(h.ShownDigits(), "060000");
}

// Every bound event runs its handler through the application object: an
// error escaping any of them shows the error box, and the game goes on.
TEST(PlayWidget, AnErrorEscapingAnyBoundHandlerShowsTheErrorBox) {
  struct Event {
    const char* Name;
    std::function<void(TFormHarness&)> Bind;  // wraps the handler so that it throws after running
    std::function<void(TFormHarness&)> Raise;
  };
  // Wraps the handler already bound, so its normal work is done before the error escapes.
  auto throwing = [](TNotifyEvent& handler) {
    // The old handler is copied into the lambda before the assignment replaces it. Held by
    // reference, it would be the wrapper itself and call itself without end.
    handler = [real = handler](TObject* sender) {
      real(sender);
      throw EIntOverflow();
    };
  };
  const std::vector<Event> events = {
      {"board click", [&](TFormHarness& h) { throwing(h.Form().Image1->OnClick); },
       [](TFormHarness& h) { h.ClickCircle(1); }},
      {"solution list click", [&](TFormHarness& h) { throwing(h.Form().SolutionMemo->OnClick); },
       [](TFormHarness& h) { h.ClickSolutionLine(0); }},
      {"Reset", [&](TFormHarness& h) { throwing(h.Form().ResetBtn->OnClick); },
       [](TFormHarness& h) { h.Form().ResetBtn->click(); }},
      {"credit line", [](TFormHarness& h) { h.Form().StaticText1->OnClick = [](TObject*) { throw EIntOverflow(); }; },
       [](TFormHarness& h) { QTest::mouseClick(h.Form().StaticText1, Qt::LeftButton); }},
      {"key press",
       [](TFormHarness& h) {
         // This event also passes the key by reference, so the wrapper above does not fit. It
         // calls the form's KeyPress directly and then throws.
         h.Form().OnKeyPress = [&h](TObject* sender, char& key) {
           h.Form().KeyPress(sender, key);
           throw EIntOverflow();
         };
       },
       [](TFormHarness& h) { h.Type("7"); }},
  };
  for (const Event& event : events) {
    SCOPED_TRACE(event.Name);
    // A new window for each event, so one throwing handler is bound at a time and the box count
    // starts at none.
    TFormHarness h;
    h.PauseOverride = 0;
    event.Bind(h);
    event.Raise(h);
    ASSERT_EQ(h.Boxes.Seen.size(), 1u);
    EXPECT_EQ(h.Boxes.Seen[0].Text, "Integer overflow");
    EXPECT_EQ(h.Boxes.Seen[0].Icon, QMessageBox::Critical);
    // In the board click case this click throws once more, but only after the real handler has
    // selected circle 5, and the boxes were counted before it.
    h.ClickCircle(5);
    EXPECT_EQ(h.Form().Puzzle->State().Selected, 5);
  }
}

TEST(PlayWidget, AnErrorInTheStartUpShowsTheErrorBoxAndTheWindowGoesOn) {
  // Made before the form, so that it is already there to close the box that opens during start-up.
  TBoxCloser boxes;
  TRandomGenerator random;
  TForm1 form(random);
  // Has to be replaced before show(), since activation follows from showing the window.
  form.OnActivate = [](TObject*) { throw ERangeError(); };
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, Patience));
  ASSERT_EQ(boxes.Seen.size(), 1u);
  EXPECT_EQ(boxes.Seen[0].Text, "Range check error");
  form.ResetBtn->click();
  EXPECT_TRUE(form.Image1->HasPicture());
}
}  // namespace
