// SPDX-License-Identifier: GPL-3.0-or-later
// Kept progress on the main window, driven by real mouse and key events:
// letters typed into a puzzle come back when the player returns to it, in
// the same run and in the next, and only into the very puzzle they were
// typed into.
#include <QAction>
#include <QLabel>
#include <filesystem>

#include "app/Form1Fixture.h"
#include "files/Progress.h"
#include "platform/UserFolders.h"

namespace {

using namespace qvtest;

class Form1ProgressTest : public Form1Fixture {
 protected:
  std::string ProgressPath() const {
    return qv::ProgressFilePath(qv::FindWritableFolders(dir.Path() + "/").data);
  }
  // Points at an open cell of hexagon h and types the letter there.
  std::pair<int, int> TypeInto(int h, char letter) {
    auto cell = OpenCell(h);
    QWidget* canvas = Child<QWidget>("Picture1");
    MouseMove(canvas, CellPoint(cell.first, cell.second));
    KeyClicks(canvas, QString(QChar(letter)));
    EXPECT_EQ(State().board.UserLetter[cell.first][cell.second], std::toupper(letter));
    return cell;
  }
  char At(std::pair<int, int> cell) { return State().board.UserLetter[cell.first][cell.second]; }
  bool NoLetters() { return qv::PlayerLetters(State().board).empty(); }
  // The letters a fresh reader of the progress file finds for puzzle k of
  // the scratch folder's puzzles.txt, as it now is.
  std::string KeptFor(int k) {
    std::string line;
    if (!qv::ReadRecordLine(dir.File("puzzles.txt"), k, line)) return {};
    return qv::ProgressFile(ProgressPath()).Find(qv::MakePuzzleKey(dir.File("puzzles.txt"), k, line));
  }
  void Restart() {
    window->close();
    Start();
  }
  void Answer(const char* caption, const std::function<void()>& command) {
    ModalAnswer answer({qvtest::Click(caption)});
    command();
    EXPECT_TRUE(answer.Done());
  }
};

TEST_F(Form1ProgressTest, LettersComeBackAfterSteppingAwayAndInTheNextRun) {
  WritePuzzles(3);
  Start();
  ASSERT_EQ(Text("Label1"), "p# 1 of 3");
  const auto first = TypeInto(1, 'q');
  const auto second = TypeInto(2, 'w');

  Click("cmdarrow2");
  EXPECT_EQ(Text("Label1"), "p# 2 of 3");
  EXPECT_TRUE(NoLetters()) << "puzzle 2 was never played";
  const auto other = TypeInto(3, 'e');
  Click("cmdarrow0");
  EXPECT_EQ(Text("Label1"), "p# 1 of 3");
  EXPECT_EQ(At(first), 'Q');
  EXPECT_EQ(At(second), 'W');
  // As after any load: nothing to undo, and the board is verified as it is.
  EXPECT_TRUE(State().undo.empty());
  Click("cmdundo");
  EXPECT_EQ(At(first), 'Q');
  Press("cmdverify");
  EXPECT_EQ(Text("Statx"), "Not done yet");
  Release("cmdverify");

  // The close box keeps the letters too, though not the settings.
  Restart();
  EXPECT_EQ(Text("Label1"), "p# 1 of 3");
  EXPECT_EQ(At(first), 'Q');
  EXPECT_EQ(At(second), 'W');
  EXPECT_TRUE(State().undo.empty());
  Click("cmdarrow2");
  EXPECT_EQ(At(other), 'E');
  EXPECT_EQ(KeptFor(3), "");
}

TEST_F(Form1ProgressTest, EveryWayOfLeavingKeepsTheLetters) {
  WritePuzzles(4);
  WritePuzzles(2, "other.txt");
  Start();
  auto cell = TypeInto(1, 'a');
  // Last, by the right button on Next.
  Click("cmdarrow2", Qt::RightButton);
  EXPECT_NE(KeptFor(1).find('A'), std::string::npos);
  // Random may draw any puzzle; whichever it is, puzzle 4's letters are kept.
  TypeInto(2, 'b');
  Click("cmdarrow1");
  EXPECT_NE(KeptFor(4), "");
  // Another file through the open dialog, and back by the recent-files menu.
  Click("cmdarrow0", Qt::RightButton);
  EXPECT_EQ(At(cell), 'A');
  TypeInto(3, 'c');
  {
    ModalAnswer answer({TypeFileName(dir.File("other.txt"))});
    Click("cmdload");
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(Text("Label4"), "other.txt");
  EXPECT_TRUE(NoLetters());
  EXPECT_NE(KeptFor(1).find('C'), std::string::npos);
  {
    ModalAnswer answer({TypeFileName(dir.File("puzzles.txt"))});
    Click("cmdload");
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(At(cell), 'A');
  // Exit, answered with Yes.
  TypeInto(4, 'd');
  Answer("Yes", [&] { window->ExitCommand(); });
  EXPECT_NE(KeptFor(1).find('D'), std::string::npos);
}

TEST_F(Form1ProgressTest, AChangedRecordAtTheSameNumberGetsNoLetters) {
  const std::string file = WritePuzzles(2);
  Start();
  const auto cell = TypeInto(1, 'z');
  Click("cmdarrow2");
  // The file is edited: its two puzzles change places.
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadAllLines(file, lines));
  std::swap(lines[0], lines[1]);
  WriteLines(file, lines);

  Click("cmdarrow0");
  EXPECT_EQ(Text("Label1"), "p# 1 of 2");
  EXPECT_TRUE(NoLetters()) << "another puzzle stands at number 1 now";
  // Nor does the puzzle that was played, now at number 2.
  Click("cmdarrow2");
  EXPECT_TRUE(NoLetters());
  // Put back as it was, the file gives the letters back.
  std::swap(lines[0], lines[1]);
  WriteLines(file, lines);
  Click("cmdarrow0");
  EXPECT_EQ(At(cell), 'Z');
}

TEST_F(Form1ProgressTest, ResetForgetsTheLetters) {
  WritePuzzles(2);
  Start();
  const auto cell = TypeInto(1, 'r');
  Click("cmdarrow2");
  Click("cmdarrow0");
  ASSERT_EQ(At(cell), 'R');
  Answer("Yes", [&] { window->findChild<QAction*>("mnureset")->trigger(); });
  EXPECT_TRUE(NoLetters());
  EXPECT_EQ(KeptFor(1), "");
  Click("cmdarrow2");
  Click("cmdarrow0");
  EXPECT_TRUE(NoLetters());
  Restart();
  EXPECT_TRUE(NoLetters());
}

TEST_F(Form1ProgressTest, ADamagedProgressFileIsIgnored) {
  WritePuzzles(2);
  WriteBytes(ProgressPath(), std::string("\x01\x02garbage\r\n", 11) + std::string(5000, '\xff'));
  Start();
  EXPECT_EQ(Text("Statx"), "Ready ...");
  EXPECT_TRUE(NoLetters());
  const auto cell = TypeInto(1, 'k');
  Click("cmdarrow2");
  Click("cmdarrow0");
  EXPECT_EQ(At(cell), 'K');
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadAllLines(ProgressPath(), lines));
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], qv::kProgressHeader);
}

TEST_F(Form1ProgressTest, TheFileKeepsTheNewestThousandPuzzles) {
  WritePuzzles(2);
  // A thousand puzzles played before, of a file that is gone.
  std::vector<std::string> lines{qv::kProgressHeader};
  const std::string letters(11 * 17, '.');
  for (int i = 1; i <= 1000; ++i)
    lines.push_back(qv::RecordDigest("old") + " " + std::to_string(i) + " A" + letters.substr(1) +
                    " /gone/old.txt");
  WriteLines(ProgressPath(), lines);
  Start();
  TypeInto(1, 'n');
  Click("cmdarrow2");
  ASSERT_TRUE(qv::ReadAllLines(ProgressPath(), lines));
  ASSERT_EQ(lines.size(), 1001u);
  EXPECT_EQ(lines[1].find(qv::RecordDigest("old") + " 2 "), 0u) << "the oldest is dropped";
  EXPECT_NE(lines.back().find(" " + dir.File("puzzles.txt")), std::string::npos);
  EXPECT_NE(KeptFor(1), "");
}

TEST_F(Form1ProgressTest, ACreatedPuzzleKeepsItsLettersIntoTheNextRun) {
  Start();
  auto* size = Child<QLabel>("Label3");
  while (size->text() != "7") MouseClick(size);
  Click("cmdcreate");
  ASSERT_EQ(Text("Statx"), "Puzzle created ...");
  const std::string record = qv::FormatPuzzleRecord(State().board);
  const auto cell = TypeInto(1, 'm');
  Answer("Yes", [&] { window->ExitCommand(); });
  Start();
  EXPECT_EQ(Text("Label4"), "tempquilvanepuzzle.txt");
  EXPECT_EQ(qv::FormatPuzzleRecord(State().board), record);
  EXPECT_EQ(At(cell), 'M');
  // The next created puzzle is another record of the same file: it starts empty.
  Click("cmdcreate");
  EXPECT_TRUE(NoLetters());
}

}  // namespace
