// SPDX-License-Identifier: MIT
// PasteE2ETest.cpp: pasting into the instructions on a fresh X session, where
// nobody owns the clipboard or the selection yet, and with an owner that
// serves text.
#include <gtest/gtest.h>

#include <fstream>

#include "GameOnScreen.h"

namespace {
class PasteE2E : public TGameOnScreen {
 protected:
  PasteE2E() : TGameOnScreen(TXSession::TDesktop::WithWindowManager) {}
  void SetUp() override {
    Start();
    ASSERT_TRUE(ShowsEventually("000000"));
  }
  // The lower part of the instructions, away from the blinking caret, moves
  // when lines are pasted above it.
  QImage LowerInstructions() { return X.Screenshot(QRect(WindowPos + QPoint(460, 200), QSize(270, 130))); }
  void Paste(const std::string& selection) {
    if (selection == "clipboard")
      Key("shift+Insert");  // the focus starts in the instructions
    else
      ClickAt(WindowPos + QPoint(600, 40), 2);
  }
  // The game still plays and ends normally.
  void ExpectPlayable() {
    ClickCircle(1);
    Key("3");
    EXPECT_TRUE(ShowsEventually("300000"));
    X.RequestClose(Window);
    EXPECT_EQ(X.WaitForExit(), 0);
  }
};

const char* const Selections[] = {"clipboard", "primary"};

TEST_F(PasteE2E, PastingWhatNobodyOwnsInsertsNothing) {
  const QImage before = LowerInstructions();
  for (const char* selection : Selections) Paste(selection);
  ClickCircle(2);  // the game has handled both pastes when it has handled this
  ASSERT_TRUE(Eventually([&] { return Ringed(2); }, "the ring on circle 2"));
  EXPECT_TRUE(LowerInstructions() == before);
  ExpectPlayable();
}

TEST_F(PasteE2E, PastingServedTextInsertsIt) {
  const auto text = X.Folder() / "pasted.txt";
  std::ofstream(text) << std::string(12, '\n');
  for (const char* selection : Selections) {
    SCOPED_TRACE(selection);
    X.StartHelper({"xclip", "-quiet", "-selection", selection, text.string()});
    ASSERT_TRUE(Eventually([&] { return X.Run({"xclip", "-o", "-selection", selection}).first == 0; }, "xclip to serve the " + std::string(selection) + " selection"));
    const QImage before = LowerInstructions();
    Paste(selection);
    EXPECT_TRUE(Eventually([&] { return !(LowerInstructions() == before); }, "the pasted text in the instructions"));
  }
  ExpectPlayable();
}
}  // namespace
