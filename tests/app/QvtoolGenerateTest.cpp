// qvtool generate run as a real program: stopped part-way by a signal.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "board/PuzzleRecord.h"
#include "common/TestFiles.h"
#include "platform/TextFile.h"

namespace {

// Starts qvtool with the arguments, its stderr into `errPath`.
pid_t StartQvtool(const std::vector<std::string>& args, const std::string& errPath) {
  const pid_t pid = fork();
  // The parent leaves here with the child's id, or with -1 if fork failed, which the caller's
  // ASSERT_GT catches. Everything below runs in the child.
  if (pid != 0) return pid;
  if (!std::freopen(errPath.c_str(), "w", stderr) || !std::freopen("/dev/null", "w", stdout)) _exit(127);
  std::vector<std::string> all = {QV_BIN_DIR "/qvtool"};
  all.insert(all.end(), args.begin(), args.end());
  // The pointers lead into the strings of `all`, so they are gathered only after its last
  // insertion, which could move them.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv fails. _exit ends the child without running the test program's exit
  // handlers or flushing its copied buffers.
  _exit(127);
}

std::string ReadText(const std::string& path) {
  std::vector<std::string> lines;
  qv::ReadAllLines(path, lines);
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

TEST(QvtoolGenerate, ASignalLeavesWholeRecordsAndSaysHowMany) {
  for (const int signal : {SIGINT, SIGTERM}) {
    qvtest::TempDir dir;
    const std::string out = dir.File("out.txt"), err = dir.File("err.txt");
    const pid_t pid = StartQvtool({"generate", "--size", "22", "--count", "1000000", "--seed", "5",
                                   "--out", out}, err);
    ASSERT_GT(pid, 0);
    // Records come while the run goes on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Waits for 20000 bytes rather than a fixed time, so the signal arrives while records are
    // being written. The deadline turns a stalled run into a failure.
    while (qv::FileLength(out) < 20000 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_GE(qv::FileLength(out), 20000) << "no records while running";
    kill(pid, signal);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The program must catch the signal and exit by itself: 128 + 2 = 130 for SIGINT, 128 + 15 =
    // 143 for SIGTERM. Death by the signal would fail here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);

    std::vector<std::string> lines;
    ASSERT_TRUE(qv::ReadAllLines(out, lines));
    ASSERT_FALSE(lines.empty());
    // Fewer than asked for proves the run was cut short.
    ASSERT_LT(lines.size(), 1000000u);
    for (size_t i = 0; i < lines.size(); ++i) {
      qv::PuzzleRecord record;
      ASSERT_TRUE(qv::ParsePuzzleRecord(lines[i], record)) << "line " << i + 1;
      ASSERT_EQ(record.size, 22);
    }
    // The last line is whole: ended by CR LF.
    std::vector<char> tail(2);
    // Read as raw bytes, since the lines in the vector do not show how the last one ended.
    std::FILE* f = std::fopen(out.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, -2, SEEK_END);
    ASSERT_EQ(std::fread(tail.data(), 1, 2, f), 2u);
    std::fclose(f);
    EXPECT_EQ(std::string(tail.begin(), tail.end()), "\r\n");
    const std::string said = ReadText(err);
    EXPECT_NE(said.find("stopped by " + std::string(signal == SIGINT ? "SIGINT" : "SIGTERM") + ": " +
                        std::to_string(lines.size()) + " of 1000000 puzzles written to " + out),
              std::string::npos)
        << said;
  }
}

}  // namespace
