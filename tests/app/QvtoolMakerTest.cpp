// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle maker's commands run as a real program: generate stopped
// part-way by a signal, themed and of one difficulty, grade, and html.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "board/PuzzleRecord.h"
#include "common/Commands.h"
#include "common/TestFiles.h"
#include "common/UserHome.h"
#include "creation/Difficulty.h"
#include "platform/TextFile.h"

namespace {

// Starts qvtool with the arguments, its stderr into `errPath`.
pid_t StartQvtool(const std::vector<std::string>& args, const std::string& errPath) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (!std::freopen(errPath.c_str(), "w", stderr) || !std::freopen("/dev/null", "w", stdout)) _exit(127);
  // The redirected streams carry over into the new program. execv does not search PATH, so the
  // full path is given, and the same string becomes the program's own argv[0].
  std::vector<std::string> all = {QV_BIN_DIR "/qvtool"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  // execv finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

std::string ReadText(const std::string& path) {
  std::vector<std::string> lines;
  qv::ReadAllLines(path, lines);
  // Line ends are rebuilt as a plain newline, so the text suits searching for messages, not checks
  // of CR LF.
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

TEST(QvtoolMaker, ASignalLeavesWholeRecordsAndSaysHowMany) {
  for (const int signal : {SIGINT, SIGTERM}) {
    qvtest::TempDir dir;
    const std::string out = dir.File("out.txt"), err = dir.File("err.txt");
    // A million puzzles is far more than can be finished before the signal, so the run is always
    // caught in the middle.
    const pid_t pid = StartQvtool({"generate", "--size", "22", "--count", "1000000", "--seed", "5",
                                   "--out", out}, err);
    ASSERT_GT(pid, 0);
    // Records come while the run goes on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (qv::FileLength(out) < 20000 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_GE(qv::FileLength(out), 20000) << "no records while running";
    kill(pid, signal);
    int status = 0;
    // Waiting for the child's end comes before the file is read: until then it may still be adding
    // records.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);

    std::vector<std::string> lines;
    ASSERT_TRUE(qv::ReadAllLines(out, lines));
    ASSERT_FALSE(lines.empty());
    ASSERT_LT(lines.size(), 1000000u);
    for (size_t i = 0; i < lines.size(); ++i) {
      qv::PuzzleRecord record;
      ASSERT_TRUE(qv::ParsePuzzleRecord(lines[i], record)) << "line " << i + 1;
      ASSERT_EQ(record.size, 22);
    }
    // The last line is whole: ended by CR LF.
    std::vector<char> tail(2);
    std::FILE* f = std::fopen(out.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, -2, SEEK_END);
    ASSERT_EQ(std::fread(tail.data(), 1, 2, f), 2u);
    std::fclose(f);
    EXPECT_EQ(std::string(tail.begin(), tail.end()), "\r\n");
    const std::string said = ReadText(err);
    // The number reported must equal the lines really in the file, so a record counted but not
    // written, or written but not counted, fails the test.
    EXPECT_NE(said.find("stopped by " + std::string(signal == SIGINT ? "SIGINT" : "SIGTERM") + ": " +
                        std::to_string(lines.size()) + " of 1000000 puzzles written to " + out),
              std::string::npos)
        << said;
  }
}

// A program folder of the test's own, so that what qvtool keeps beside
// itself (the added clues) lands there.
std::string CopyOfProgram(const qvtest::TempDir& dir) {
  namespace fs = std::filesystem;
  const std::string app = dir.File("app");
  fs::create_directory(app);
  // The program is copied together with the data it looks for beside itself, so a run from this
  // folder does not depend on the build folder.
  for (const char* name : {"qvtool", "english3.txt", "mean3456.txt", qv::kCommonnessFile})
    fs::copy_file(QV_BIN_DIR "/" + std::string(name), app + "/" + name);
  return app;
}

TEST(QvtoolMaker, ThemedRecordsHoldTheWordsAndBadWordsAreNamed) {
  qvtest::TempDir dir;
  const std::string app = CopyOfProgram(dir);
  qvtest::UserHome home(dir.File("home"));
  const std::string tool = qvtest::Quoted(app + "/qvtool");
  const std::string out = dir.File("themed.txt");
  qvtest::CommandRun run = qvtest::RunCommand(
      tool + " generate --size 22 --count 4 --seed 2 --with planet,moon,stars --out " + qvtest::Quoted(out));
  ASSERT_EQ(run.status, 0) << run.out;
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadAllLines(out, lines));
  ASSERT_EQ(lines.size(), 4u);
  // The semicolon before and the comma after pin the whole word: PLANETS would not pass for
  // PLANET. Words given in lower case are stored in capitals.
  for (const std::string& line : lines)
    for (const char* w : {";PLANET,", ";MOON,", ";STARS,"}) EXPECT_NE(line.find(w), std::string::npos) << line;

  // Each row breaks a different rule. FOURS is refused on 7 hexagons although the longer GLORPS is
  // placed on that size further down, so length alone does not decide. In the last row neither
  // lower case nor the underscore hides the word inside its own clue.
  const struct {
    const char* args;
    int status;
    const char* said;
  } cases[] = {
      {"--size 7 --with ab", 2, "\"AB\" is not a word of 3 to 6 letters A to Z"},
      {"--size 7 --with fours", 2, "\"FOURS\" cannot be placed on a board of 7 hexagons"},
      {"--size 7 --with glorps", 2, "GLORPS has no meaning in " },
      {"--size 7 --with cat --clue 'dog=a pet'", 2, "DOG is not one of the --with words"},
      {"--size 7 --with glorps --clue glorps=made-up_glorps", 2, "The clue of GLORPS gives the word away"},
  };
  // These rows must run before a clue for GLORPS is kept: afterwards the word would have a
  // meaning, and the row that expects none would no longer fail.
  for (const auto& c : cases) {
    run = qvtest::RunCommand(tool + " generate " + c.args);
    EXPECT_EQ(run.status, c.status) << c.args << ": " << run.out;
    EXPECT_NE(run.out.find(c.said), std::string::npos) << c.args << ": " << run.out;
  }
  // A clue given once is kept beside the program for later runs.
  run = qvtest::RunCommand(tool + " generate --size 7 --seed 1 --with glorps --clue 'glorps=creatures made up' --out " +
                           qvtest::Quoted(dir.File("g.txt")));
  EXPECT_EQ(run.status, 0) << run.out;
  std::vector<std::string> kept;
  ASSERT_TRUE(qv::ReadAllLines(app + "/added-clues.txt", kept));
  // The word is kept in capitals with a colon before the clue, and the clue stays as typed.
  // Comparing the whole vector also shows that the refused clues above left nothing in the file.
  EXPECT_EQ(kept, std::vector<std::string>{"GLORPS:creatures made up"});
  // No --clue this time: the run can succeed only by reading the clue kept by the run before.
  run = qvtest::RunCommand(tool + " generate --size 7 --seed 3 --with glorps --out " + qvtest::Quoted(dir.File("g.txt")));
  EXPECT_EQ(run.status, 0) << run.out;
  ASSERT_TRUE(qv::ReadAllLines(dir.File("g.txt"), lines));
  // `lines` still held the four themed records, so the count of two also relies on ReadAllLines
  // replacing the old contents.
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_NE(line.find(";GLORPS,1;"), std::string::npos) << line;
}

TEST(QvtoolMaker, GradeAndDifficulty) {
  qvtest::TempDir dir;
  const std::string tool = QV_BIN_DIR "/qvtool";
  qvtest::WriteLines(dir.File("some.txt"), qvtest::ShippedPuzzles(30));
  qvtest::CommandRun run = qvtest::RunCommand(tool + " grade " + qvtest::Quoted(dir.File("some.txt")));
  EXPECT_EQ(run.status, 0) << run.out;
  // Each puzzle gets a line that starts with its number; the summary after them counts all 30.
  EXPECT_NE(run.out.find("1: "), std::string::npos);
  EXPECT_NE(run.out.find("30 puzzles: easy "), std::string::npos) << run.out;
  for (const char* level : {"easy", "hard"}) {
    const std::string out = dir.File(std::string(level) + ".txt");
    run = qvtest::RunCommand(tool + " generate --size 10 --count 6 --seed 4 --difficulty " + level +
                             " --out " + qvtest::Quoted(out));
    ASSERT_EQ(run.status, 0) << run.out;
    run = qvtest::RunCommand(tool + " grade " + qvtest::Quoted(out));
    // The puzzles made are graded again by a separate run, so generate and grade must agree on
    // what is easy. For "easy" all six must be; for "hard" none may be, though a grade in between
    // would pass this check as well.
    EXPECT_NE(run.out.find(std::string("6 puzzles: easy ") + (level[0] == 'e' ? "6 (100%)" : "0 (0%)")),
              std::string::npos) << run.out;
  }
  // An unknown level is an error of the command line, like the unknown paper of print.
  run = qvtest::RunCommand(tool + " generate --size 10 --difficulty tricky");
  EXPECT_EQ(run.status, 2);
}

TEST(QvtoolMaker, HtmlWritesSelfContainedPagesAndASite) {
  qvtest::TempDir dir;
  const std::string tool = QV_BIN_DIR "/qvtool";
  const std::string puzzles = dir.File("p.txt");
  qvtest::WriteLines(puzzles, qvtest::ShippedPuzzles(4));
  // With a range, --out names a folder that gets an index and one page per puzzle. Of the four
  // puzzles, 2 to 4 are asked for.
  qvtest::CommandRun run = qvtest::RunCommand(tool + " html " + qvtest::Quoted(puzzles) +
                                              " --range 2-4 --solution-check --out " +
                                              qvtest::Quoted(dir.File("site")));
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string index = qvtest::ReadBytes(dir.File("site/index.html"));
  for (int n = 2; n <= 4; ++n) {
    // Pages keep the puzzle's number in the file, so the range starts at puzzle-2.html and
    // puzzle-1.html must not exist.
    const std::string name = "puzzle-" + std::to_string(n) + ".html";
    EXPECT_NE(index.find("href=\"" + name + "\""), std::string::npos) << name;
    const std::string page = qvtest::ReadBytes(dir.File("site/" + name));
    // With this policy a browser loads nothing that the page does not expressly allow, which keeps
    // it self-contained even where a text search would miss something.
    EXPECT_NE(page.find("Content-Security-Policy\" content=\"default-src 'none'"), std::string::npos);
    EXPECT_NE(page.find("<svg id=\"board\""), std::string::npos);
    EXPECT_NE(page.find("id=\"verify\""), std::string::npos);
    EXPECT_NE(page.find("href=\"index.html\""), std::string::npos);
    // Nothing from elsewhere: the only address is the SVG namespace's name.
    size_t at = 0, links = 0;
    while ((at = page.find("http", at)) != std::string::npos) ++links, ++at;
    // Each search starts one character past the last hit, so every "http" is counted once. A link
    // or script address added to the page would raise the count above two.
    EXPECT_EQ(links, 2u) << "http-equiv and the SVG namespace only";
    EXPECT_EQ(page.find("src=\""), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("site/puzzle-1.html")));
  // Without the check, no solution in the page and no Verify.
  run = qvtest::RunCommand(tool + " html " + qvtest::Quoted(puzzles) + " 1 --out " + qvtest::Quoted(dir.File("one.html")));
  // A single puzzle number makes --out the page's own file name, not a folder.
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string page = qvtest::ReadBytes(dir.File("one.html"));
  EXPECT_EQ(page.find("id=\"verify\""), std::string::npos);
  // The page carries its setting as data: without --solution-check it must be 0, and the Verify
  // button is absent too.
  EXPECT_NE(page.find("data-check=\"0\"></script>"), std::string::npos);
  // Puzzle 9 of 4 is a failure with the file, status 1, while leaving out --out is a wrong command
  // line, status 2.
  EXPECT_EQ(qvtest::RunCommand(tool + " html " + qvtest::Quoted(puzzles) + " 9 --out " +
                               qvtest::Quoted(dir.File("nine.html"))).status, 1);
  EXPECT_EQ(qvtest::RunCommand(tool + " html " + qvtest::Quoted(puzzles) + " 1").status, 2);
}

}  // namespace
