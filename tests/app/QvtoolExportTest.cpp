// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool's export commands run as a real program: the PDF, the picture and
// the clue file they write are the game's own, and their exit statuses.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <filesystem>

#include "app/Form1Fixture.h"
#include "common/Commands.h"
#include "common/NoPrinters.h"

namespace {

using namespace qvtest;

// Runs the built qvtool as a separate program and checks its exit status, its messages and the
// files it writes. Each test starts from a puzzle file of seven records that SetUp writes. The
// print tests read the PDF back through pdfinfo and text extraction. The picture and clue tests
// also start the game's window in this process, let it export the same puzzle, and compare the two
// results pixel for pixel or byte for byte.
CommandRun Qvtool(const std::string& args) { return RunCommand(QV_BIN_DIR "/qvtool " + args); }

class QvtoolExportTest : public Form1Fixture {
 protected:
  static void SetUpTestSuite() { HideInstalledPrinters(); }
  void SetUp() override {
    // This override replaces the base's SetUp, so the base must be called by hand, and first: the
    // lines and tests after it use what the base prepares.
    Form1Fixture::SetUp();
    file = WritePuzzles(7);
  }
  // Path of the seven-puzzle file. The number seven is built into the tests: a range of 5-10 is
  // cut at 7, and puzzle 8 is the first that does not exist.
  std::string file;
};

TEST_F(QvtoolExportTest, PrintWritesOnePagePerPuzzle) {
  const std::string pdf = dir.File("range.pdf");
  // The range ends past the last puzzle and is cut, not refused: 5 to 7 remain, so 7 - 5 + 1 = 3
  // pages. A range that starts past the end is refused instead, as ExitStatuses checks.
  CommandRun run = Qvtool("print " + Quoted(file) + " --range 5-10 --pdf " + Quoted(pdf));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find(pdf + ": 3 pages (A4), puzzles 5 to 7 of " + file), std::string::npos) << run.out;
  EXPECT_EQ(PdfPages(pdf), 3);
  const std::string text = PdfText(pdf);
  // Puzzle 6 is the second one printed. Its heading keeps its number in the file, while the page
  // count runs over the printed range, hence page 2 of 3.
  EXPECT_NE(text.find("Quilvane Puzzle - Puz# 6: puzzles.txt"), std::string::npos) << text;
  EXPECT_NE(text.find("page 2 of 3"), std::string::npos) << text;

  run = Qvtool("print " + Quoted(file) + " --pdf " + Quoted(dir.File("all.pdf")));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(PdfPages(dir.File("all.pdf")), 7);
}

// The paper named, or the locale's (read from LANG here: the machine has
// only the C locales, whose paper is A4).
TEST_F(QvtoolExportTest, PrintOnThePaperNamedOrTheLocales) {
  const struct {
    const char* env;
    const char* option;
    const char* pageSize;  // as pdfinfo gives it
  } cases[] = {
      {"LANG=C", "", "595 x 842 pts (A4)"},
      {"LANG=en_US.UTF-8", "", "612 x 792 pts (letter)"},
      {"LANG=de_DE.UTF-8", "", "595 x 842 pts (A4)"},
      {"LANG=en_US.UTF-8", "--paper a4", "595 x 842 pts (A4)"},
      {"LANG=C", "--paper Letter", "612 x 792 pts (letter)"},
      {"LANG=C", "--paper legal", "612 x 1008 pts"},
  };
  const std::string pdf = dir.File("paper.pdf");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.env) + " " + c.option);
    // LC_ALL and the separate LC_ categories outrank LANG, so one set on the machine running the
    // test would decide the paper in place of the case's own value. They are removed from the
    // child's environment only.
    const CommandRun run = RunCommand("env -u LC_ALL -u LC_PAPER -u LC_MEASUREMENT " + std::string(c.env) + " " +
                                      QV_BIN_DIR "/qvtool print " + Quoted(file) + " --range 2-3 " + c.option +
                                      " --pdf " + Quoted(pdf));
    ASSERT_EQ(run.status, 0) << run.out;
    const CommandRun info = RunCommand("pdfinfo " + Quoted(pdf));
    // This is a search, not an exact match, so the legal row holds whatever pdfinfo prints after
    // the size. All rows write the same path, so pdfinfo must run before the next row replaces the
    // PDF.
    EXPECT_NE(info.out.find("Page size:       " + std::string(c.pageSize)), std::string::npos) << info.out;
    EXPECT_EQ(PdfPages(pdf), 2);
  }
  // An unknown paper name is an error of the command line: status 2, with no PDF started.
  const CommandRun bad = Qvtool("print " + Quoted(file) + " --paper a3 --pdf " + Quoted(dir.File("a3.pdf")));
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("unknown paper 'a3': give a4, letter or legal"), std::string::npos) << bad.out;
  EXPECT_FALSE(std::filesystem::exists(dir.File("a3.pdf")));
}

TEST_F(QvtoolExportTest, PrintSkipsAnUnreadablePuzzleAndSaysSo) {
  std::vector<std::string> lines = ShippedPuzzles(3);
  // Index 1 is puzzle 2 in the messages, which count from 1. The line opens with a size as a
  // record does, but what follows cannot be read as a puzzle.
  lines[1] = "22;broken";
  WriteLines(file, lines);
  const std::string pdf = dir.File("out.pdf");
  const CommandRun run = Qvtool("print " + Quoted(file) + " --pdf " + Quoted(pdf));
  // Status 1 does not mean that nothing was written: puzzles 1 and 3 are still printed, which
  // gives the two pages checked below.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("puzzle 2 of " + file + " could not be read"), std::string::npos) << run.out;
  EXPECT_EQ(PdfPages(pdf), 2);
}

TEST_F(QvtoolExportTest, ExitStatuses) {
  const std::string pdf = Quoted(dir.File("x.pdf"));
  const std::string png = Quoted(dir.File("x.png"));
  const std::string txt = Quoted(dir.File("x.txt"));
  const std::string f = Quoted(file);
  const std::string missing = Quoted(dir.File("missing.txt"));
  // This folder is never created, so writing into it must fail. It is kept unquoted because a file
  // name is added before the whole path is quoted.
  const std::string noFolder = dir.File("no-such-folder/");
  // Status 2 is for arguments that cannot be accepted, 1 for a well-formed command that fails on
  // its files. Numbers past the end differ by command: a range of 8-9 gives 2, but a single puzzle
  // 8 or 9 gives 1. Puzzle 0 is never a valid number, so it gives 2.
  const std::pair<std::string, int> cases[] = {
      {"print " + f, 2},                                        // no --pdf
      {"print " + f + " --range 8-9 --pdf " + pdf, 2},          // beyond the file
      {"print " + f + " --range 10-5 --pdf " + pdf, 2},
      {"print " + f + " --pdf " + Quoted(noFolder + "x.pdf"), 1},
      {"print " + missing + " --pdf " + pdf, 1},
      {"print " + f + " --colour red --pdf " + pdf, 2},
      {"picture " + f + " 0 --png " + png, 2},
      {"picture " + f + " one --png " + png, 2},
      {"picture " + f + " 8 --png " + png, 1},
      {"picture " + f + " 1 --png " + Quoted(noFolder + "x.png"), 1},
      {"picture " + f + " 1", 2},
      {"clues " + f + " 9 --out " + txt, 1},
      {"clues " + f + " 1 --out " + Quoted(noFolder + "x.txt"), 1},
      {"clues " + f + " 1 --out " + txt + " --meanings " + missing, 1},
      {"clues " + f + " --out " + txt, 2},
  };
  for (const auto& [args, status] : cases) {
    const CommandRun run = Qvtool(args);
    EXPECT_EQ(run.status, status) << args << "\n" << run.out;
    EXPECT_FALSE(run.out.empty()) << args;  // it says why
    // In its own words: none of Qt's warnings.
    EXPECT_EQ(run.out.find("QPainter"), std::string::npos) << args << "\n" << run.out;
    EXPECT_EQ(run.out.find("XDG_RUNTIME_DIR"), std::string::npos) << args << "\n" << run.out;
  }
  // The loop only asks that something is said; this pins the wording for a range beyond the file.
  EXPECT_NE(Qvtool("print " + f + " --range 8-9 --pdf " + pdf).out.find("Print range not correct"), std::string::npos);
}

TEST_F(QvtoolExportTest, PictureIsTheGamesClipboardPicture) {
  Start();
  for (bool solution : {false, true}) {
    const std::string png = dir.File(solution ? "solution.png" : "puzzle.png");
    const CommandRun run = Qvtool("picture " + Quoted(file) + " 1 " + (solution ? "--solution " : "") + "--png " +
                                  Quoted(png));
    ASSERT_EQ(run.status, 0) << run.out;
    // The clipboard is filled anew on each pass, so this must come before the image is read from
    // it, with the same choice of solution as the tool was given.
    window->CopyToClipboardCommand(solution);
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    // Both images are brought to RGB32, so a different stored format or an alpha channel cannot
    // make two equal drawings compare as different.
    const QImage written = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(written.size(), copied.size());
    EXPECT_EQ(written, copied) << "the same drawing, pixel for pixel";
    EXPECT_NE(run.out.find(std::to_string(written.width()) + " x " + std::to_string(written.height()) + " pixels"),
              std::string::npos) << run.out;
  }
}

TEST_F(QvtoolExportTest, CluesAreTheGamesClueFile) {
  Start();
  Click("cmdarrow2");  // puzzle 2
  const std::string fromGame = dir.File("game.txt");
  // The answer has to be ready before the command runs, because the command opens a dialog that
  // waits for a file name and Ok. Done then confirms that the steps were used.
  ModalAnswer answer({TypeFileName(fromGame), qvtest::Click("Ok")});
  window->CluesToFileCommand();
  ASSERT_TRUE(answer.Done());
  const std::string fromTool = dir.File("tool.txt");
  const CommandRun run = Qvtool("clues " + Quoted(file) + " 2 --out " + Quoted(fromTool));
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string bytes = ReadBytes(fromTool);
  EXPECT_EQ(bytes, ReadBytes(fromGame));
  size_t lines = 0;
  // Counts the CR LF pairs, stepping over both bytes of each one found. A line without its ending
  // is not counted.
  for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
  // The word count comes from the board on show, so the window must still be on puzzle 2. A board
  // of 20 words must give 4 + 20 + 2 = 26 lines.
  EXPECT_EQ(lines, 4u + State().board.WordCount + 2u);
  EXPECT_NE(run.out.find(fromTool + ": " + std::to_string(lines) + " lines, the clues of puzzle 2 of " + file),
            std::string::npos) << run.out;
}

// Each problem with a file given to an export command is said in words of
// its own: missing, a folder, not a puzzle file, an output that cannot be
// written; a file that is no puzzle file leaves no PDF behind.
TEST_F(QvtoolExportTest, FileProblemsAreSaidAsTheyAre) {
  // No case may create this file. As the path is shared, one left behind by a case would also fail
  // those after it.
  const std::string pdf = dir.File("x.pdf");
  const std::string text = dir.File("notes.txt");
  // The first line holds a semicolon, as puzzle records do, so the separator alone must not pass
  // for a puzzle file.
  WriteLines(text, {"Shopping: eggs; milk", "call the plumber"});
  const std::string empty = dir.File("empty.txt");
  WriteLines(empty, {});
  WriteLines(dir.File("locked.txt"), {});
  // The temporary folder itself serves once as input and once as output, and the message differs:
  // only the output case begins with "cannot write".
  const std::pair<std::string, std::string> cases[] = {
      {"print " + Quoted(dir.File("gone.txt")) + " --pdf " + Quoted(pdf), dir.File("gone.txt") + " does not exist"},
      {"print " + Quoted(dir.Path()) + " --pdf " + Quoted(pdf), dir.Path() + " is a folder, not a file"},
      {"print " + Quoted(text) + " --pdf " + Quoted(pdf), text + " is not a puzzle file"},
      {"print " + Quoted(empty) + " --pdf " + Quoted(pdf), empty + " is empty"},
      {"picture " + Quoted(text) + " 1 --png " + Quoted(dir.File("x.png")), text + " is not a puzzle file"},
      {"clues " + Quoted(dir.File("gone.txt")) + " 1 --out " + Quoted(dir.File("c.txt")),
       dir.File("gone.txt") + " does not exist"},
      {"print " + Quoted(file) + " --pdf " + Quoted(dir.Path()), "cannot write " + dir.Path() + ": is a folder, not a file"},
  };
  for (const auto& [args, said] : cases) {
    const CommandRun run = Qvtool(args);
    EXPECT_EQ(run.status, 1) << args << "\n" << run.out;
    EXPECT_NE(run.out.find(said), std::string::npos) << args << "\n" << run.out;
    EXPECT_EQ(run.out.find("pages, puzzles"), std::string::npos) << "no report of pages: " << run.out;
    EXPECT_EQ(run.out.find("QPainter"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(pdf)) << args;
  }
}

}  // namespace
