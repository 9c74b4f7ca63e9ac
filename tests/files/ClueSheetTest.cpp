// SPDX-License-Identifier: GPL-3.0-or-later
// The clue sheet on a recording surface and the clue text file byte for
// byte, including files that cannot be written.
#include "files/ClueSheet.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "board/BoardFixture.h"
#include "common/Mounts.h"
#include "common/TestFiles.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;
using qv::RecordingSurface;

qv::PrintContext Context(int puzNo = 12) {
  qv::PrintContext c;
  c.PuzFile = "/home/p/puz.txt";
  c.PuzNo = puzNo;
  return c;
}

// A 7-hexagon board whose clue of word i reads "clue i".
qv::BoardModel SevenClues() {
  // Seven hexagons have 14 words, two each, which the expected counts in the tests below rely on.
  qvtest::LaidOutBoard b(7);
  for (int i = 1; i <= b.board.WordCount; ++i) b.board.ClueText[i] = "clue " + std::to_string(i);
  // The board model is returned by value, so a test can change its clues without affecting another
  // test.
  return b.board;
}

// The last line gets its line end too, so a file that stops without one does not match.
std::string Crlf(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\r\n";
  return all;
}

TEST(CluesFile, SevenHexagonsGiveTwentyLines) {
  qvtest::TempDir dir;
  const std::string path = dir.File("clues.txt");
  ASSERT_TRUE(qv::WriteCluesFile(path, SevenClues(), Context()));
  // The text file names the puzzle file with its full path, whereas the printed sheet shows only
  // the file name.
  std::vector<std::string> expected{
      " Quilvane (word letters can be in any order)",
      " Puz# 12: /home/p/puz.txt",
      "",
      " INSIDE CLUES:",
  };
  // The k-th inside clue is word 2k and the k-th outside clue word 2k - 1. The literal "0" is
  // enough here because k stays below ten.
  for (int k = 1; k <= 7; ++k) expected.push_back(" 0" + std::to_string(k) + ". clue " + std::to_string(2 * k));
  expected.push_back("");
  expected.push_back(" OUTSIDE CLUES:");
  for (int k = 1; k <= 7; ++k) expected.push_back(" 0" + std::to_string(k) + ". clue " + std::to_string(2 * k - 1));
  // Four lines of heading, seven clues, a blank line and a heading, seven clues. This checks the
  // expectation before it is compared with the file.
  ASSERT_EQ(expected.size(), 20u);
  EXPECT_EQ(qvtest::ReadBytes(path), Crlf(expected));
}

TEST(CluesFile, NoWordsGiveTheSixLineFile) {
  qvtest::TempDir dir;
  qv::BoardModel board;
  board.WordCount = 0;
  ASSERT_TRUE(qv::WriteCluesFile(dir.File("c.txt"), board, Context(3)));
  // Without clues both headings and the blank line between them are still written.
  EXPECT_EQ(qvtest::ReadBytes(dir.File("c.txt")),
            Crlf({" Quilvane (word letters can be in any order)",
                  " Puz# 3: /home/p/puz.txt", "", " INSIDE CLUES:", "", " OUTSIDE CLUES:"}));
}

TEST(CluesFile, ClueTextsAreWrittenUnchangedAndUnwrapped) {
  qvtest::TempDir dir;
  qv::BoardModel board = SevenClues();
  const std::string longClue(300, 'w');
  board.ClueText[2] = longClue;
  board.ClueText[4] = "";
  // The line break within the clue is kept, unlike in the page text for assistive technology, and
  // the bytes above 127 are not converted to another encoding.
  board.ClueText[6] = "first\r\nsecond \xe9t\xe9";  // 8-bit text passes as it is
  ASSERT_TRUE(qv::WriteCluesFile(dir.File("c.txt"), board, Context()));
  const std::string bytes = qvtest::ReadBytes(dir.File("c.txt"));
  EXPECT_NE(bytes.find("\r\n 01. " + longClue + "\r\n"), std::string::npos);
  // An empty clue keeps its label and the blank after it, so the numbering of the following clues
  // does not shift.
  EXPECT_NE(bytes.find("\r\n 02. \r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n 03. first\r\nsecond \xe9t\xe9\r\n"), std::string::npos);
}

TEST(CluesFile, FolderInTheWayIsReportedWithItsReason) {
  qvtest::TempDir dir;
  const std::string path = dir.File("clues.txt");
  // A folder at the target path cannot be replaced by a file even by root, so the failure does not
  // depend on who runs the test.
  std::filesystem::create_directory(path);
  std::string error;
  EXPECT_FALSE(qv::WriteCluesFile(path, SevenClues(), Context(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(qv::CluesNotWrittenMessage(path, error),
            "The clues could not be written to:\r\n" + path + "\r\n" + error);
  // Nothing is left behind beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(CluesFile, FailedWriteLeavesTheOldFileIntact) {
  // A file size limit stops the writing half-way for every user, root
  // included, as a full disk would.
  qvtest::TempDir dir;
  const std::string path = dir.File("clues.txt");
  qvtest::WriteBytes(path, "old clues\r\n");
  struct rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  struct rlimit small = before;
  // The first line takes 46 bytes and the second 27, so 64 bytes are used up within the second
  // line. Only the soft limit is lowered: it can be raised again without special rights as long as
  // the hard limit is untouched.
  small.rlim_cur = 64;
  // Writing beyond the limit raises SIGXFSZ, which ends the process by default. While it is
  // ignored, the write returns an error instead, and that is what WriteCluesFile must report. It
  // has to be set before the limit is lowered.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = qv::WriteCluesFile(path, SevenClues(), Context(), &error);
  // The limit applies to the whole process, so it is lifted right after the call, ahead of the
  // checks, whose output may go to a file as well.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.empty());
  // The old contents must survive, which rules out emptying or overwriting the file before the new
  // text is completely written.
  EXPECT_EQ(qvtest::ReadBytes(path), "old clues\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(CluesFile, ReadOnlyFolderIsReported) {
  qvtest::TempDir dir;
  const std::string folder = dir.File("locked");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/clues.txt";
  // The old file has to be written first; once the folder is locked, it could no longer be
  // created.
  qvtest::WriteBytes(path, "old clues\r\n");
  qvtest::ReadOnlyFolder locked(folder);
  // Where the folder cannot be made read-only the write would succeed, so the test is skipped with
  // the reason rather than failed.
  if (!locked.Ok()) GTEST_SKIP() << "no read-only folder here: " << locked.Why();
  std::string error;
  EXPECT_FALSE(qv::WriteCluesFile(path, SevenClues(), Context(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(qvtest::ReadBytes(path), "old clues\r\n");
}

// ---- the printed sheet -----------------------------------------------------

struct Placed {
  std::string text;
  double x, y, points;
  bool bold;
};

// Keeps drawing order, so the tests can find a clue by its index: the title, the heading, then
// label and text in turn.
std::vector<Placed> Placements(const RecordingSurface& s) {
  std::vector<Placed> out;
  for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text)) out.push_back({op.text, op.x1, op.y1, op.fontSize, op.bold});
  return out;
}

TEST(PrintClues, HeadingsLabelsAndClues) {
  RecordingSurface s;
  qv::PrintClues(s, SevenClues(), Context(), 1200, 1200);
  EXPECT_EQ(s.FontName(), "Arial");
  const std::vector<Placed> p = Placements(s);
  // Title and two headings, then label and text for 14 words: 31 at least. It is an ASSERT because
  // fixed indexes are read below.
  ASSERT_GE(p.size(), 3u + 2 * 14);
  // One line names the puzzle, its number given once, and no web address.
  EXPECT_EQ(p[0].text, "Quilvane Puzzle - Puz# 12: puz.txt");
  EXPECT_EQ(p[0].x, 1200);
  EXPECT_EQ(p[0].y, 1200);
  EXPECT_EQ(p[0].points, 9);
  for (const Placed& placed : p) EXPECT_EQ(placed.text.find("example.org"), std::string::npos) << placed.text;
  EXPECT_EQ(p[1].text, "INSIDE CLUES:");
  EXPECT_EQ(p[1].y, 1900);
  EXPECT_TRUE(p[1].bold);
  // The first inside clue: its label at x0, its text beside it at x0 + 400.
  EXPECT_EQ(p[2].text, "01. ");
  EXPECT_EQ(p[2].x, 1200);
  EXPECT_EQ(p[2].y, 2200);
  EXPECT_EQ(p[3].text, "clue 2");
  EXPECT_EQ(p[3].x, 1600);
  EXPECT_EQ(p[3].y, 2200);
  EXPECT_FALSE(p[3].bold);
  EXPECT_EQ(p[3].points, 9);
  // Next clue: one line and the 48-twip gap further down.
  EXPECT_EQ(p[5].y, 2200 + s.TextHeight("X") + 48);

  auto outside = std::find_if(p.begin(), p.end(), [](const Placed& x) { return x.text == "OUTSIDE CLUES:"; });
  ASSERT_NE(outside, p.end());
  EXPECT_TRUE(outside->bold);
  // The text just before the heading is the last inside clue, which holds as long as nothing is
  // drawn between the lists.
  const Placed& lastInside = *(outside - 1);
  EXPECT_EQ(lastInside.text, "clue 14");
  // The usual line and 48-twip gap are followed by another 500 twips that set the second list
  // apart.
  EXPECT_EQ(outside->y, lastInside.y + s.TextHeight("X") + 48 + 500);
  EXPECT_EQ((outside + 1)->text, "01. ");
  EXPECT_EQ((outside + 1)->y, outside->y + s.TextHeight("X") + 100);
  EXPECT_EQ((outside + 2)->text, "clue 1");
  EXPECT_EQ(p.back().text, "clue 13");
  EXPECT_TRUE(s.OpsOf(DrawOp::Kind::NewPage).empty());
}

TEST(PrintClues, LongCluesWrapWithinTheSheetWithAHangingIndent) {
  qv::BoardModel board = SevenClues();
  std::string longClue;
  for (int i = 0; i < 60; ++i) longClue += "word" + std::to_string(i) + " ";
  board.ClueText[2] = longClue;
  RecordingSurface s;
  qv::PrintClues(s, board, Context(), 1200, 1200);
  int lines = 0;
  for (const Placed& p : Placements(s)) {
    // Finds "word" at position 0 only, so it picks the wrapped lines of the long clue and skips
    // labels, headings and the other clues.
    if (p.text.rfind("word", 0) != 0) continue;
    ++lines;
    EXPECT_EQ(p.x, 1600);
    // TextWidth measures in the font currently set, which after printing need not be the one this
    // line was drawn in.
    s.SetFont("Arial", p.points);
    EXPECT_LE(p.x + s.TextWidth(p.text), 10000) << p.text;
  }
  EXPECT_GT(lines, 1);
}

TEST(PrintClues, SheetLongerThanAPageGoesOnOverPages) {
  qv::BoardModel board = SevenClues();
  // A lone carriage return also breaks a line, so each clue takes two lines and the 14 clues need
  // more than one page.
  for (int i = 1; i <= board.WordCount; ++i) board.ClueText[i] = std::string(40, 'x') + "\r" + std::string(40, 'y');
  RecordingSurface s;
  const double pageHeight = 6000;
  // The page height must be set before printing, since the page breaks are decided while the lines
  // are drawn.
  s.SetPageHeight(pageHeight);
  qv::PrintClues(s, board, Context(), 1200, 1200);
  ASSERT_GE(s.OpsOf(DrawOp::Kind::NewPage).size(), 1u);
  int pageTexts = 0, page = 0;
  bool continuedAtTop = false;
  for (const DrawOp& op : s.Ops()) {
    if (op.kind == DrawOp::Kind::NewPage) {
      ++page;
      pageTexts = 0;
    }
    if (op.kind != DrawOp::Kind::Text) continue;
    // The whole line must end above the bottom reserve, so its height is added to its upper edge.
    EXPECT_LE(op.y1 + s.TextHeight("X"), pageHeight - qv::kClueSheetBottomReserve) << op.text;
    // Looks at the first text after each page break only. A continued page starts at the same 1200
    // as the first one; the count is not advanced on page 0.
    if (page > 0 && pageTexts++ == 0) continuedAtTop = continuedAtTop || op.y1 == 1200;
  }
  EXPECT_TRUE(continuedAtTop);
  // Every clue line is there, none cut off.
  int xs = 0, ys = 0;
  for (const auto& t : s.Texts()) {
    // The comparison adds 1 for a match and 0 otherwise. Both halves must be counted 14 times, so
    // a clue split by a page break loses neither.
    xs += t == std::string(40, 'x');
    ys += t == std::string(40, 'y');
  }
  EXPECT_EQ(xs, 14);
  EXPECT_EQ(ys, 14);
}

TEST(PrintClues, ALineEndingExactlyAtTheBottomReserveStaysOnItsPage) {
  // Inside clue k (0, 1, ...) stands at 2200 + k x (216 + 48) in 9 points:
  // the fourth, "clue 8", ends at 2992 + 216 = 3208.
  const struct {
    double bottom;  // where the bottom reserve begins
    int page;
    // With the limit at 3208 the line just fits and stays at 2992. One twip less and it moves as a
    // whole to the top of the next page.
    double y;
  } cases[] = {{3208, 0, 2992}, {3207, 1, 1200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bottom);
    RecordingSurface s;
    // The reserve is added to the limit, so that lines may reach exactly c.bottom whatever the
    // reserve is.
    s.SetPageHeight(c.bottom + qv::kClueSheetBottomReserve);
    qv::PrintClues(s, SevenClues(), Context(), 1200, 1200);
    // Starts at -1, which is no page, so a clue that was never drawn fails the check instead of
    // passing as page 0.
    int page = 0, pageOfClue8 = -1;
    double yOfClue8 = 0;
    for (const DrawOp& op : s.Ops()) {
      if (op.kind == DrawOp::Kind::NewPage) ++page;
      if (op.kind == DrawOp::Kind::Text && op.text == "clue 8") {
        pageOfClue8 = page;
        yOfClue8 = op.y1;
      }
    }
    EXPECT_EQ(pageOfClue8, c.page);
    EXPECT_EQ(yOfClue8, c.y);
  }
}

}  // namespace
