// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven by real mouse and key events: start-up, pointing,
// typing, undo, verification, the solution display, zoom and creation.
#include <QAction>
#include <QMenu>
#include <QTimer>

#include <cstring>

#include "app/Form1Fixture.h"
#include "board/PuzzleRecord.h"
#include "common/MenuEvents.h"
#include "creation/DictionaryFile.h"
#include "creation/WordStore.h"

namespace {

using namespace qvtest;
using Form1Test = Form1Fixture;

// Having no puzzle is no obstacle to creating one: the dictionary is read all the same, so its
// name shows and cmdcreate stays enabled. A BoardSize of -1 stands for no board; the refusal test
// further down relies on that value too.
TEST_F(Form1Test, StartsWithoutAPuzzleWhenThereIsNoPuzzleFile) {
  Start();
  EXPECT_EQ(Text("Statx"), "");
  EXPECT_TRUE(Child<BoxControl>("cmdcreate")->isEnabled());
  EXPECT_EQ(State().puzzle.PuzFile, "");
  EXPECT_EQ(State().puzzle.PuzNo, 0);
  EXPECT_EQ(State().board.BoardSize, -1);
  EXPECT_EQ(Text("Label2"), "english3.txt");
  EXPECT_GT(State().words.Words6.ListCount(), 1000);
}

// WritePuzzles has to come before Start, because the file is looked for during start-up. Called
// without a name, it writes puzzles.txt.
TEST_F(Form1Test, StartsWithPuzzle1OfPuzzlesTxt) {
  WritePuzzles(3);
  Start();
  EXPECT_EQ(Text("Statx"), "Ready ...");
  EXPECT_EQ(Text("Label1"), "p# 1 of 3");
  EXPECT_EQ(Text("Label4"), "puzzles.txt");
  EXPECT_EQ(State().puzzle.PuzNo, 1);
  // Label3 shows the size of the board on display, but it is also the control that picks the size
  // of the next creation, so both uses must agree on a plain number.
  EXPECT_EQ(Text("Label3").toInt(), State().board.BoardSize);
  // Clues were looked up for every word.
  for (int j = 1; j <= State().board.WordCount; ++j)
    EXPECT_FALSE(State().board.ClueText[j].empty()) << "word " << j;
  EXPECT_EQ(Child<QGroupBox>("Frame1")->title(), "Clues");
  EXPECT_FALSE(Child<QListWidget>("List2a")->isVisible());
}

TEST_F(Form1Test, EveryLetterTypedOnTheCanvasIsEntered) {
  WritePuzzles(1);
  Start();
  auto [row, col] = OpenCell(1);
  QWidget* canvas = Child<QWidget>("Picture1");
  qvtest::MouseMove(canvas, CellPoint(row, col));
  // Each letter is typed in both cases, 52 entries in all, and both must be stored as the capital.
  // The lower-case one is computed: for 'C', 67 - 65 + 97 gives 99, which is 'c'.
  for (char upper = 'A'; upper <= 'Z'; ++upper) {
    for (char typed : {upper, static_cast<char>(upper - 'A' + 'a')}) {
      // The second case of a letter expects the same result as the first, so an entry left over
      // from the first would satisfy it even if the key were ignored. The dot typed before each
      // letter parts the two.
      qvtest::KeyClicks(canvas, QString("."));
      qvtest::KeyClicks(canvas, QString(QChar(typed)));
      EXPECT_EQ(State().board.UserLetter[row][col], upper) << typed;
    }
  }
}

TEST_F(Form1Test, PointTypeAndUndo) {
  WritePuzzles(1);
  Start();
  auto [row, col] = OpenCell(1);
  // Rows and columns count from 1, and row 0 stands for no cell, so the test stops here if hexagon
  // 1 offers no open cell.
  ASSERT_GT(row, 0);
  QWidget* canvas = Child<QWidget>("Picture1");
  qvtest::MouseMove(canvas, CellPoint(row, col));
  EXPECT_EQ(Text("Statx"), "Hex = 1");
  EXPECT_EQ(State().board.CurRow, row);
  EXPECT_EQ(State().board.CurCol, col);

  qvtest::KeyClicks(canvas, "a");
  EXPECT_EQ(State().board.UserLetter[row][col], 'A');
  // Of these three keys just the b counts. The digit and the question mark neither change the cell
  // nor add an undo step, which is why the list holds two steps afterwards: one for a, one for b.
  qvtest::KeyClicks(canvas, "b1?");
  EXPECT_EQ(State().board.UserLetter[row][col], 'B');
  EXPECT_EQ(State().undo.size(), 2u);

  Click("cmdundo");
  EXPECT_EQ(State().board.UserLetter[row][col], 'A');
  Click("cmdundo");
  EXPECT_EQ(State().board.UserLetter[row][col], 0);
  // A third undo meets an empty list and must leave the empty cell as it is.
  Click("cmdundo");
  EXPECT_EQ(State().board.UserLetter[row][col], 0);

  // Off the board nothing is selected and the status line is cleared.
  qvtest::MouseMove(canvas, QPoint(1, 1));
  EXPECT_EQ(State().board.CurRow, 0);
  EXPECT_EQ(Text("Statx"), "");
}

TEST_F(Form1Test, ArrowKeysMoveWithinLetterCells) {
  WritePuzzles(1);
  Start();
  // The cell coordinates below belong to the layout of this 22-size puzzle. With another first
  // puzzle they would point at other hexagons, so the size is checked before any of them is used.
  ASSERT_EQ(State().board.BoardSize, 22);
  QWidget* canvas = Child<QWidget>("Picture1");
  // From the top-right cell of hexagon 1, Right meets no letter cell.
  qvtest::MouseMove(canvas, CellPoint(1, 7));
  qvtest::KeyClick(canvas, Qt::Key_Right);
  EXPECT_EQ(State().board.CurCol, 7);
  // From its bottom-right cell, Right crosses into hexagon 4.
  qvtest::MouseMove(canvas, CellPoint(2, 7));
  qvtest::KeyClick(canvas, Qt::Key_Right);
  EXPECT_EQ(State().board.CurRow, 2);
  EXPECT_EQ(State().board.CurCol, 8);
  qvtest::KeyClick(canvas, Qt::Key_Left);
  // Left has already gone back from column 8 to column 7, and End pressed there stays put, so the
  // selection ends at (2, 7), inside hexagon 1.
  qvtest::KeyClick(canvas, Qt::Key_End);
  EXPECT_EQ(State().board.CurCol, 7);
  // The status line names the hexagon the keys reached.
  EXPECT_EQ(Text("Statx"), "Hex = 1");
}

TEST_F(Form1Test, VerifyWhileHeldAndAllDone) {
  WritePuzzles(1);
  Start();
  // Press and Release are separate steps because the verdict must already stand while the button
  // is held down, not after a complete click.
  Press("cmdverify");
  EXPECT_EQ(Text("Statx"), "Not done yet");
  Release("cmdverify");

  // The solution is copied straight into the entries, cell by cell over the whole grid, without
  // going through the keyboard. No undo steps arise from it, and given cells receive their own
  // letter too.
  BoardModel& b = State().board;
  for (int r = 1; r <= b.GridRows; ++r)
    for (int c = 1; c <= b.GridCols; ++c) b.UserLetter[r][c] = b.SolLetter[r][c];
  // The answer has to be in place before the press: the message box opens inside the press and
  // holds it up until somebody clicks Ok. Done() then proves that the box really appeared.
  qvtest::ModalAnswer answer({qvtest::Click("Ok")});
  Press("cmdverify");
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(Text("Statx"), "All Done ...");
  Release("cmdverify");
}

TEST_F(Form1Test, SolutionShowsWhileHeld) {
  WritePuzzles(1);
  Start();
  auto* list = Child<QListWidget>("List2a");
  Press("cmdshowsol");
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->item(0)->text(), " WORDS INSIDE:");
  // One row for the heading, then one for each hexagon.
  EXPECT_EQ(list->count(), State().board.HexCount + 1);
  EXPECT_EQ(Child<QGroupBox>("Frame1")->title(), "Solution");
  Release("cmdshowsol");
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(Child<QGroupBox>("Frame1")->title(), "Clues");
}

TEST_F(Form1Test, ZoomStepsAndReset) {
  WritePuzzles(1);
  Start();
  BoardModel& b = State().board;
  // The sizes are kept before the first step, since the reset must restore exactly these and not a
  // value reached by stepping back through rounded ones.
  const int w0 = b.CellW, h0 = b.CellH;
  Click("cmdzoom0");
  // A step out takes nine tenths of the cell size, with halves rounded to the even neighbour: a
  // width of 25 gives 22.5 and so 22, while 35 gives 31.5 and so 32. The font goes by a fixed 1.5
  // instead: 10 to 8.5, then two steps in to 11.5.
  EXPECT_EQ(b.CellW, qv::RoundHalfEven(w0 * 0.9));
  EXPECT_EQ(b.CellH, qv::RoundHalfEven(h0 * 0.9));
  EXPECT_DOUBLE_EQ(State().canvasFontSize, 8.5);
  Click("cmdzoom1");
  Click("cmdzoom1");
  EXPECT_DOUBLE_EQ(State().canvasFontSize, 11.5);
  QWidget* canvas = Child<QWidget>("Picture1");
  // The canvas is pushed away from its place so that the reset has a position to restore as well
  // as a size.
  canvas->move(canvas->x() + 40, canvas->y() + 30);
  Click("cmdzoom2");
  EXPECT_EQ(b.CellW, w0);
  EXPECT_EQ(b.CellH, h0);
  EXPECT_DOUBLE_EQ(State().canvasFontSize, 10);
  // The home position is 64 units of 1/1440 inch from each edge, converted with the canvas's own
  // resolution. At 96 dots per inch a pixel is 15 units, so 64 / 15 = 4.27 becomes 4 pixels.
  EXPECT_EQ(canvas->pos(), QPoint(qv::RoundHalfEven(64 / (1440.0 / canvas->logicalDpiX())),
                                  qv::RoundHalfEven(64 / (1440.0 / canvas->logicalDpiY()))));
}

TEST_F(Form1Test, SizeLabelCyclesAndCreateMakesAPuzzleOfThatSize) {
  Start();
  auto* label = Child<QLabel>("Label3");
  QStringList seen;
  // Four clicks run through all the sizes up to 22; the fifth, after the loop, must wrap round to
  // 7, which the board created next confirms.
  for (int i = 0; i < 4; ++i) {
    qvtest::MouseClick(label);
    seen << label->text();
  }
  EXPECT_EQ(seen, (QStringList{"7", "10", "17", "22"}));
  qvtest::MouseClick(label);  // 7
  Click("cmdcreate");
  EXPECT_EQ(Text("Statx"), "Puzzle created ...");
  EXPECT_EQ(State().board.BoardSize, 7);
  EXPECT_EQ(Text("Label1"), "p# 1 of 1");
  EXPECT_EQ(Text("Label4"), "tempquilvanepuzzle.txt");
  EXPECT_TRUE(Child<BoxControl>("cmdcreate")->isEnabled());
  // A second creation replaces the temporary file's only record.
  Click("cmdcreate");
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadAllLines(dir.File("tempquilvanepuzzle.txt"), lines));
  // A single line after two creations shows that the file is written anew, not appended to, and
  // the comparison below shows that the line belongs to the board now on display.
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], qv::FormatPuzzleRecord(State().board));
}

TEST_F(Form1Test, ACreatedPuzzleThatWouldNotReadBackIsNotKept) {
  Start();
  Child<QLabel>("Label3")->setText("7");
  Click("cmdcreate");
  ASSERT_EQ(Text("Statx"), "Puzzle created ...");
  // This is a copy, not a reference, because State().board is the object the failed creation works
  // towards. A reference would compare the board with itself.
  const BoardModel before = State().board;
  std::vector<std::string> tempBefore;
  ASSERT_TRUE(qv::ReadAllLines(dir.File("tempquilvanepuzzle.txt"), tempBefore));
  // Words the dictionary reader would have refused, put in by hand: every
  // vowel (every word has one) becomes "#", which a record reads back as a
  // run of 21 empty cells.
  qv::WordStore& words = State().words;
  // The six-letter words are held twice, in their own list and in List6, so List6 is emptied here
  // and refilled in the loop. Otherwise the old, sound words would still be on offer.
  words.List6.clear();
  for (int n = 3; n <= 6; ++n) {
    qv::clsSimpleArray& list = *words.WordsOfLength(n);
    for (int i = 0; i < list.ListCount(); ++i) {
      std::string w = list.list(i);
      for (char& c : w)
        if (std::strchr("AEIOUY", c)) c = '#';
      // Words are replaced in place, so each list keeps its length and a creation is not turned
      // down for want of words. PLANET, for example, becomes PL#N#T.
      list.SetList(i, w);
      // An entry of List6 is twelve characters long: the six letters in sorted order, then the
      // word itself.
      if (n == 6) words.List6.push_back(qv::SortedLetters(6, w) + w);
    }
  }
  // The index was built for the former contents of List6, so it must be rebuilt once the loop has
  // finished, before the next creation uses it.
  qv::IndexSixLetterWords(words);
  QString shown;
  ModalAnswer answer({ReadAndClick(shown, "Ok")});
  Click("cmdcreate");
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(shown.contains("cannot be stored")) << shown.toStdString();
  EXPECT_NE(Text("Statx"), "Puzzle created ...");
  // The refused board must leave no trace: letters and words are those of the puzzle created
  // before, which the player can go on solving.
  EXPECT_EQ(State().board.SolLetter, before.SolLetter);
  EXPECT_EQ(State().board.Word, before.Word);
  EXPECT_EQ(Text("Label1"), "p# 1 of 1");
  EXPECT_TRUE(Child<BoxControl>("cmdcreate")->isEnabled());
  std::vector<std::string> tempAfter;
  ASSERT_TRUE(qv::ReadAllLines(dir.File("tempquilvanepuzzle.txt"), tempAfter));
  EXPECT_EQ(tempAfter, tempBefore) << "the last sound record stays in the file";
}

TEST_F(Form1Test, LargeBoardRefusedWithEnglish1Dictionary) {
  Start();
  // Just the recorded file name changes; the word lists read at start-up stay loaded. The refusal
  // therefore depends on the name, not on a shortage of words.
  State().words.DictFile = dir.File("ENGLISH1.TXT");
  Child<QLabel>("Label3")->setText("22");
  qvtest::ModalAnswer answer({qvtest::Click("Ok")});
  Click("cmdcreate");
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(State().board.BoardSize, -1);
  EXPECT_EQ(Text("Statx"), "");
}

TEST_F(Form1Test, ResetAsksAndClearsEntries) {
  WritePuzzles(1);
  Start();
  auto [row, col] = OpenCell(2);
  QWidget* canvas = Child<QWidget>("Picture1");
  qvtest::MouseMove(canvas, CellPoint(row, col));
  qvtest::KeyClicks(canvas, "q");
  {
    // Right click on undo asks; No keeps the entries but empties the undo list.
    qvtest::ModalAnswer answer({qvtest::Click("No")});
    Click("cmdundo", Qt::RightButton);
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(State().board.UserLetter[row][col], 'Q');
  EXPECT_TRUE(State().undo.empty());
  // The undo list is empty after the No, so a new letter is typed over the Q to give the second
  // question an entry to clear.
  qvtest::KeyClicks(canvas, "r");
  {
    qvtest::ModalAnswer answer({qvtest::Click("Yes")});
    Click("cmdundo", Qt::RightButton);
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(State().board.UserLetter[row][col], 0);
  EXPECT_EQ(Text("Statx"), "Puzzle reset");
}

TEST_F(Form1Test, EscapeAnswersNoToResetAndExitAndResetStartsOnNo) {
  WritePuzzles(1);
  Start();
  auto [row, col] = OpenCell(2);
  QWidget* canvas = Child<QWidget>("Picture1");
  qvtest::MouseMove(canvas, CellPoint(row, col));
  qvtest::KeyClicks(canvas, "q");
  QString focused;
  {
    // Reset clears the player's work: the keyboard starts on No, and Escape answers No.
    qvtest::ModalAnswer answer({[&](QWidget* modal) {
      // The focus is read before Escape is sent, because the key closes the box and the focused
      // button goes with it.
      focused = qvtest::CaptionOf(modal->focusWidget());
      qvtest::Key(Qt::Key_Escape)(modal);
    }});
    Click("cmdundo", Qt::RightButton);
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(focused, "No");
  EXPECT_EQ(State().board.UserLetter[row][col], 'Q');
  EXPECT_NE(Text("Statx"), "Puzzle reset");
  {
    QString question;
    qvtest::ModalAnswer answer({[&](QWidget* modal) {
      // The texts of all labels in the box are joined, so the check does not depend on which label
      // carries the question.
      for (auto* l : modal->findChildren<QLabel*>()) question += l->text();
      qvtest::Key(Qt::Key_Escape)(modal);
    }});
    window->ExitCommand();
    EXPECT_TRUE(answer.Done());
    EXPECT_TRUE(question.contains("Exit?")) << question.toStdString();
  }
  EXPECT_TRUE(window->isVisible());  // answered No
}

TEST_F(Form1Test, DraggingMovesTheBoardAndTheCluePage) {
  WritePuzzles(1);
  Start();
  QWidget* canvas = Child<QWidget>("Picture1");
  const QPoint start = canvas->pos();
  MousePress(canvas, Qt::LeftButton, {}, QPoint(50, 50));
  SendMouse(canvas, QEvent::MouseMove, Qt::NoButton, {}, QPoint(70, 40));
  MouseRelease(canvas, Qt::LeftButton, {}, QPoint(70, 40));
  // The board follows the pointer by the distance from the press: from (50, 50) to (70, 40) is 20
  // to the right and 10 up.
  EXPECT_EQ(canvas->pos(), start + QPoint(20, -10));

  // The clue page: down from the top is refused, up scrolls; the right
  // button does nothing.
  QWidget* page = Child<QWidget>("picinner");
  QWidget* viewport = Child<QWidget>("picouter");
  // A page that fits its viewport would have nothing to scroll, and the checks below would mean
  // nothing.
  ASSERT_GT(page->height(), viewport->height());
  MousePress(page, Qt::LeftButton, {}, QPoint(20, 100));
  SendMouse(page, QEvent::MouseMove, Qt::NoButton, {}, QPoint(20, 130));
  EXPECT_EQ(page->y(), 0);
  // The distance counts from the press at 100, not from the refused position at 130: 60 - 100
  // gives -40, where counting from the last move would give -70.
  SendMouse(page, QEvent::MouseMove, Qt::NoButton, {}, QPoint(20, 60));
  EXPECT_EQ(page->y(), -40);
  MouseRelease(page, Qt::LeftButton, {}, QPoint(20, 60));
  MousePress(page, Qt::RightButton, {}, QPoint(20, 100));
  SendMouse(page, QEvent::MouseMove, Qt::NoButton, {}, QPoint(20, 20));
  MouseRelease(page, Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_EQ(page->y(), -40);
  // A new puzzle puts the page back at the top.
  Click("cmdarrow2");
  // The file holds one puzzle, so Next has no other to go to. ShowClues is called directly to lay
  // out the page again, and that must undo the scroll of -40.
  window->ShowClues();
  EXPECT_EQ(page->y(), 0);
}

TEST_F(Form1Test, ButtonsAndMenusAsDesigned) {
  Start();
  EXPECT_EQ(window->windowTitle(), "  Quilvane");
  const std::pair<const char*, const char*> tips[] = {
      {"cmdload", "Load a puzzle file"},
      {"cmdarrow0", "Previous puzzle; rightclick for first"},
      {"cmdarrow1", "Random puzzle"},
      {"cmdarrow2", "Next puzzle; rightclick for last"},
      {"Label3", "Puzzle size; click to change"},
      {"cmdcreate", "Create a new puzzle"},
      {"cmdshowsol", "Show Solution"},
      {"cmdloaddict", "Load a Dictionary file"},
      {"cmdverify", "Verify solution"},
      {"cmdzoom2", "Reset zoom"},
      {"cmdzoom1", "Zoom in"},
      {"cmdzoom0", "Zoom out"},
      {"cmdundo", "Undo user entry, rightclick to reset"},
  };
  for (const auto& [name, tip] : tips) {
    QWidget* w = Child<QWidget>(name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->toolTip(), tip) << name;
    // Label3 is in the list for its tip but is a plain label, so the cast gives null and the
    // picture check is skipped for it.
    if (auto* b = qobject_cast<BoxControl*>(w)) {
      EXPECT_FALSE(b->Picture().isNull()) << name;
    }
  }
  // Hidden actions are not filtered out here. A recent-file entry that was merely invisible would
  // still be listed, so the comparison below proves that such entries are really taken out of the
  // menu.
  auto captions = [&](const char* menu) {
    QStringList out;
    for (QAction* a : window->findChild<QMenu*>(menu)->actions())
      out << (a->isSeparator() ? QString("-") : qvtest::ShownText(a->text()));
    return out;
  };
  // The five recent-file entries and their separator stand in the menu
  // only while they are shown (before Help): none yet.
  EXPECT_EQ(captions("mnumain"),
            (QStringList{"Load a Dictionary", "Load Puzzle file", "-", "Edit Options",
                         "Save Options", "-", "Print Puzzle File", "Shuffle Puzzle File", "-",
                         "Help", "About", "Exit", "-", "Cancel"}));
  // Though absent from the menu, the six actions must still exist under the window, where
  // findChild reaches them by name, ready to be put back when a file is opened.
  for (int i = 0; i <= 5; ++i) {
    auto* recent = window->findChild<QAction*>(QString("mnuoldfiles%1").arg(i));
    ASSERT_NE(recent, nullptr) << i;
    EXPECT_FALSE(recent->isVisible()) << i;
  }
  EXPECT_EQ(captions("mnudictx"), (QStringList{"Create", "Create with words...", "Save", "Reset", "-",
                                               "Copy to Clipboard", "Print", "-", "Cancel"}));
  EXPECT_EQ(captions("mnucopyclip"), (QStringList{"Puzzle", "Solution", "-", "Cancel"}));
  EXPECT_EQ(captions("mnuprintx"), (QStringList{"Puzzle and Solution", "Clues to Printer",
                                                "Clues to File", "-", "Cancel"}));
}

TEST_F(Form1Test, EscapeStopsACreationThatCannotSucceed) {
  // Word lists that pass every check before the start but never fill a
  // board: the three-letter words' letters are in no six-letter word. So
  // many of them that every pass makes its 500 attempts: the generator
  // would take seconds to give up, long after the Escape.
  std::vector<std::string> words(3000, "XYZ");
  words.push_back("ABCD");
  words.push_back("ABCDE");
  words.insert(words.end(), 60, "ABCDEF");
  // The list takes the place of the usual dictionary and must be written before Start, which reads
  // it.
  qvtest::WriteLines(dir.File("english3.txt"), words);
  Start();
  const BoardModel before = State().board;
  Child<QLabel>("Label3")->setText("7");
  // The timer is set before the click because the creation runs inside the click, which does not
  // return until it is over. The Escape can arrive in between just because the creation lets
  // events through while it works.
  QTimer::singleShot(150, window.get(), [this] { KeyClick(window.get(), Qt::Key_Escape); });
  QString shown;
  ModalAnswer answer({ReadAndClick(shown, "Ok")});
  Click("cmdcreate");
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(shown.contains("cancelled")) << shown.toStdString();
  EXPECT_TRUE(Child<BoxControl>("cmdcreate")->isEnabled());
  EXPECT_EQ(State().board.BoardSize, before.BoardSize);  // nothing half-made on the board
  EXPECT_EQ(State().puzzle.PuzFile, "");
}

TEST_F(Form1Test, ChoosingADictionaryReadsItAndCancellingKeepsTheOld) {
  Start();
  const int sixes = State().words.Words6.ListCount();
  {
    // Escape closes the file dialog without a choice; the name and the number of six-letter words
    // must then be the same as before.
    ModalAnswer answer({qvtest::Key(Qt::Key_Escape)});
    Click("cmdloaddict");
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(Text("Label2"), "english3.txt");
  EXPECT_EQ(State().words.Words6.ListCount(), sixes);

  // One word each of three, four and six letters and none of five: enough to be read as a
  // dictionary, with PLANET as the single six-letter word counted below, but too few for a board.
  qvtest::WriteLines(dir.File("small.dic"), {"CAT", "PLANET", "MOON"});
  {
    ModalAnswer answer({TypeFileName(dir.File("small.dic"))});
    Click("cmdloaddict");
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(Text("Label2"), "small.dic");
  EXPECT_EQ(State().words.DictFile, dir.File("small.dic"));
  EXPECT_EQ(State().words.Words6.ListCount(), 1);
  EXPECT_EQ(Text("Statx"), "Dictionary read");
  // Too small to make a puzzle: the player is told why.
  QString shown;
  ModalAnswer answer({ReadAndClick(shown, "Ok")});
  Click("cmdcreate");
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(shown.contains("letters")) << shown.toStdString();
}

}  // namespace
