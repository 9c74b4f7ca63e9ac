// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, through the real program: help and version
// answered without a window system (none is reachable here), bad usage
// said with status 2 before any window opens.
#include <gtest/gtest.h>

#include <string>

#include "common/Commands.h"
#include "platform/Version.h"

namespace {

// The game with no display at all: were it to start its window system, it
// would abort rather than answer.
// `redirect` says where its output goes ("2>/dev/null": standard output alone).
qvtest::CommandRun Game(const std::string& args, const std::string& redirect,
                        const std::string& platform = "xcb") {
  return qvtest::RunCommand("{ env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=" + platform +
                            " timeout 60 " QV_BIN_DIR "/quilvane " + args + " " + redirect + "; }");
}

TEST(GameCommandLine, HelpAndVersionNeedNoWindow) {
  for (const char* ask : {"--help", "-h", "-style fusion --help"}) {
    const qvtest::CommandRun run = Game(ask, "2>/dev/null");
    EXPECT_EQ(run.status, 0) << ask << ": " << run.out;
    EXPECT_EQ(run.out.rfind("Usage: quilvane [OPTION]... [FILE]\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("--version"), std::string::npos);
  }
  const qvtest::CommandRun version = Game("--version", "2>/dev/null");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("quilvane ") + qv::kVersion + "\n");
}

TEST(GameCommandLine, BadUsageIsSaidWithStatusTwo) {
  // The headless platform: a game that wrongly went on would open a window
  // there and wait (until the time-out).
  const std::pair<std::string, std::string> cases[] = {
      {"--frobnicate", "unknown option '--frobnicate'"},
      {"one.txt two.txt", "one puzzle file at a time"},
  };
  for (const auto& [args, said] : cases) {
    const qvtest::CommandRun run = Game(args, "2>&1 >/dev/null", "offscreen");
    EXPECT_EQ(run.status, 2) << args << ": " << run.out;
    EXPECT_NE(run.out.find(said), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("quilvane --help"), std::string::npos) << run.out;
  }
}

}  // namespace
