// SPDX-License-Identifier: MIT
// ScreenReaderE2ETest.cpp: a real AT-SPI client (Debian's pyatspi) reads and
// presses the board of the running game, on a session bus of the test's own.
#include <gtest/gtest.h>

#include "XSession.h"

namespace {
TEST(ScreenReaderE2E, AnAtSpiClientReadsAndPressesTheCircles) {
  TXSession x;
  const auto [status, output] = x.Run({"dbus-run-session", "--", "/usr/bin/python3",
                                       HEXLACE_SOURCE_DIR "/tests/a11y/atspi_session.py", HEXLACE_BINARY});
  if (status == 77) GTEST_SKIP() << "no accessibility bus could be started: " << output;
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("after the press: Circle 3: empty, selected"), std::string::npos) << output;
}
}  // namespace
