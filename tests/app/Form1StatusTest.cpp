// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells the player as play goes on: the hexagon the
// keys reached, a verification's verdict that no longer holds, the puzzle
// number reached when a damaged record is stepped onto, a file with no
// puzzles, and the commands that finish without a window of their own.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest/QTest>
#include <functional>

#include "app/Form1Fixture.h"
#include "creation/Difficulty.h"
#include "common/MenuEvents.h"
#include "settings/Config.h"

namespace {

using namespace qvtest;

class Form1StatusTest : public Form1Fixture {
 protected:
  void StartActive() {
    Start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QWidget* Canvas() { return Child<QWidget>("Picture1"); }
  // A key on the board canvas, which has the focus, as the window system
  // delivers it (shortcuts and all).
  void Key(Qt::Key key) { QTest::keyClick(Canvas(), key); }
  // Every open cell but (row, col) holds its solution letter.
  void SolveAllBut(int row, int col) {
    BoardModel& b = State().board;
    for (int r = 1; r <= b.GridRows; ++r)
      for (int c = 1; c <= b.GridCols; ++c)
        if (b.HexAt[r][c] > 0 && !b.GivenCell[r][c] && (r != row || c != col)) b.UserLetter[r][c] = b.SolLetter[r][c];
  }
  void Verify(bool allDone) {
    if (allDone) {
      ModalAnswer answer({qvtest::Click("Ok")});  // "All done !"
      Press("cmdverify");
      EXPECT_TRUE(answer.Done());
    } else {
      Press("cmdverify");
    }
    Release("cmdverify");
  }
};

struct StatusStep {
  const char* what;
  std::function<void()> act;
  const char* status;  // the status line afterwards
};

TEST_F(Form1StatusTest, KeyMovesNameTheirHexagonAndAVerdictGoesWhenTheLettersChange) {
  WritePuzzles(1);
  StartActive();
  ASSERT_EQ(State().board.BoardSize, 22);
  const BoardModel& b = State().board;
  // The bottom-right cell of hexagon 1, and hexagon 4's bottom-left beside
  // it, both open in the shipped first puzzle.
  ASSERT_EQ(b.HexAt[2][7], 1);
  ASSERT_EQ(b.HexAt[2][8], 4);
  ASSERT_FALSE(b.GivenCell[2][7] || b.GivenCell[2][8]);
  const char solution = b.SolLetter[2][8];
  const char wrong = solution == 'A' ? 'B' : 'A';
  const StatusStep steps[] = {
      {"pointing at hexagon 1", [&] { MouseMove(Canvas(), CellPoint(2, 7)); }, "Hex = 1"},
      {"Right into hexagon 4", [&] { Key(Qt::Key_Right); }, "Hex = 4"},
      {"a refused move keeps it", [&] { Key(Qt::Key_Up); }, "Hex = 4"},
      {"Left back into hexagon 1", [&] { Key(Qt::Key_Left); }, "Hex = 1"},
      {"End at the same cell", [&] { Key(Qt::Key_End); }, "Hex = 1"},
      {"Right again", [&] { Key(Qt::Key_Right); }, "Hex = 4"},
      {"verify, one cell wrong", [&] {
         SolveAllBut(2, 8);
         KeyClicks(Canvas(), QString(QChar(wrong)));
         Verify(false);
       }, "Not done yet"},
      {"the wrong letter typed over", [&] { KeyClicks(Canvas(), QString(QChar(solution))); }, "Hex = 4"},
      {"verify, all right", [&] { Verify(true); }, "All Done ..."},
      {"undo the last letter", [&] { Click("cmdundo"); }, "Hex = 4"},
      {"verify again, not done", [&] { Verify(false); }, "Not done yet"},
      {"undo another", [&] { Click("cmdundo"); }, "Hex = 4"},
      {"verify once more", [&] { Verify(false); }, "Not done yet"},
      {"undo with nothing to undo changes nothing", [&] { Click("cmdundo"); }, "Not done yet"},
      {"a letter typed, the pointer off the board", [&] {
         KeyClicks(Canvas(), QString(QChar(wrong)));
         MouseMove(Canvas(), QPoint(1, 1));
       }, ""},
      {"verify", [&] { Verify(false); }, "Not done yet"},
      {"undo without a selection", [&] { Click("cmdundo"); }, ""},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(Text("Statx").toStdString(), s.status) << s.what;
  }
}

TEST_F(Form1StatusTest, SteppingOverDamagedRecordsShowsTheNumberReachedAndNamesTheRecord) {
  const std::string file = WritePuzzles(5);
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadAllLines(file, lines));
  // Records 2 to 4 damaged three ways: cut short, not a record, empty.
  lines[1] = lines[1].substr(0, lines[1].size() / 2);
  lines[2] = "not a puzzle";
  lines[3] = "";
  WriteLines(file, lines);
  // The grade shows beside the puzzle number.
  std::filesystem::copy_file(kShipped + qv::kCommonnessFile, dir.File(qv::kCommonnessFile));
  StartActive();
  ASSERT_EQ(Text("Label1"), "p# 1 of 5");
  ASSERT_TRUE(Child<QWidget>("LabelGrade")->isVisible());
  // A letter in puzzle 1, to find again after the damaged ones.
  auto [row, col] = OpenCell(3);
  MouseMove(Canvas(), CellPoint(row, col));
  KeyClicks(Canvas(), "q");
  ASSERT_EQ(State().board.UserLetter[row][col], 'Q');

  auto expectUnreadable = [&](int k) {
    SCOPED_TRACE("record " + std::to_string(k));
    EXPECT_EQ(Text("Label1").toStdString(), "p# " + std::to_string(k) + " of 5");
    EXPECT_EQ(Text("Statx").toStdString(), "Error reading puzzle " + std::to_string(k));
    EXPECT_EQ(State().puzzle.PuzNo, k);
    // No board, no clues, nothing to select, type, check or reset.
    EXPECT_LT(State().board.BoardSize, 0);
    EXPECT_EQ(Child<qv::BoardCanvas>("Picture1")->Items().size(), 0u);
    EXPECT_FALSE(Child<qv::BoardCanvas>("picinner")->PageText().contains("01."));
    EXPECT_FALSE(Child<QWidget>("picinner")->isVisible());
    EXPECT_FALSE(Child<QWidget>("LabelGrade")->isVisible()) << "no grade of another puzzle";
    MouseMove(Canvas(), CellPoint(row, col));
    EXPECT_EQ(State().board.CurRow, 0);
    Press("cmdverify");
    Release("cmdverify");
    EXPECT_EQ(Text("Statx").toStdString(), "Error reading puzzle " + std::to_string(k));
    window->findChild<QAction*>("mnureset")->trigger();  // asks nothing
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  };
  for (int k : {2, 3, 4}) {
    Key(Qt::Key_PageDown);
    expectUnreadable(k);
  }
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Text("Label1"), "p# 5 of 5");
  EXPECT_EQ(Text("Statx"), "Puzzle read");
  EXPECT_GT(State().board.BoardSize, 0);
  EXPECT_TRUE(Child<qv::BoardCanvas>("picinner")->PageText().contains("01."));
  EXPECT_TRUE(Child<QWidget>("picinner")->isVisible());

  for (int k : {4, 3, 2}) {
    Key(Qt::Key_PageUp);
    expectUnreadable(k);
  }
  Key(Qt::Key_PageUp);
  EXPECT_EQ(Text("Label1"), "p# 1 of 5");
  EXPECT_EQ(Text("Statx"), "Puzzle read");
  EXPECT_EQ(State().board.UserLetter[row][col], 'Q') << "the letter typed into puzzle 1 is kept";
}

TEST_F(Form1StatusTest, AFileWithoutPuzzlesIsToldInTheStatusLine) {
  WritePuzzles(2);
  StartActive();
  const std::string shown = State().puzzle.PuzFile;
  WriteLines(dir.File("empty.txt"), {});
  {
    ModalAnswer answer({TypeFileName(dir.File("empty.txt"))});  // and no message after it
    window->LoadPuzzleFileCommand();
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Text("Statx"), "empty.txt holds no puzzles");
  // The puzzle on the board stays, and its file.
  EXPECT_EQ(State().puzzle.PuzFile, shown);
  EXPECT_EQ(Text("Label1"), "p# 1 of 2");
  EXPECT_EQ(State().board.BoardSize, 22);
}

TEST_F(Form1StatusTest, CopiesAndSavedOptionsAreTold) {
  // Without a puzzle there is nothing to copy.
  StartActive();
  QGuiApplication::clipboard()->clear();
  window->findChild<QAction*>("mnucopy2clip")->trigger();
  EXPECT_EQ(Text("Statx"), "There is no puzzle to copy");
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

  WritePuzzles(1);
  StartActive();
  window->findChild<QAction*>("mnucopy2clip")->trigger();
  EXPECT_EQ(Text("Statx"), "Puzzle copied to the clipboard");
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
  window->findChild<QAction*>("mnucopyclipsol")->trigger();
  EXPECT_EQ(Text("Statx"), "Solution copied to the clipboard");

  const std::string cfg = qv::ConfigFilePath(dir.Path() + "/");
  std::filesystem::remove(cfg);
  window->findChild<QAction*>("mnusaveopts")->trigger();
  EXPECT_EQ(Text("Statx"), "Options saved");
  EXPECT_TRUE(std::filesystem::exists(cfg));
}

}  // namespace
