// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles round words the player chooses, and the puzzles' difficulty: the
// grade beside the position and a random puzzle of a chosen difficulty.
#include <QAction>
#include <QCursor>
#include <QMenu>

#include "creation/AddedClues.h"
#include "creation/Difficulty.h"
#include "creation/DictionaryFile.h"
#include "creation/ThemeWords.h"
#include "files/PuzzleFiles.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/gui/BusyCursor.h"
#include "platform/gui/controls/BoxControl.h"
#include "ui/FitLabel.h"
#include "ui/Form1.h"
#include "ui/MsgForm.h"

namespace qv {

// Builds puzzles round words the player types and picks puzzles by difficulty. The typed list is
// checked first, then each word without a meaning gets a clue, and only then does
// CreatePuzzleRound run. ShowGrade and RandomOfDifficulty share one grader, which Grader() makes
// on first request and which may be null, so both test it. The difficulty menu hands its level to
// RandomOfDifficulty, which scans the puzzle file and loads one of the matches.
void Form1::CreateWithWordsCommand() {
  if (Busy()) return;
  const QString text = msgForm_->Inputbox(
      "The words to build the puzzle round, separated by commas\r\n"
      "(3 to 6 letters each; inside words have 6):",
      QString::fromLatin1(themeWords_.c_str()), 0);
  // Blank text ends the command with themeWords_ unchanged, so the previous list is offered again
  // next time.
  if (text.trimmed().isEmpty()) return;
  // Stored before the check, so a refused list comes back in the box to be corrected.
  themeWords_ = text.toLatin1().toStdString();
  const std::vector<std::string> words = SplitWordList(themeWords_);
  const int size = static_cast<int>(IntValue(Label3->text().toStdString()));
  const std::string refusal = CheckGivenWords(words, size);
  if (!refusal.empty()) {
    MsgboxA(refusal, "vbok+vbcritical");
    return;
  }
  // Every word of the puzzle has a clue: the player writes one for a given
  // word the meanings do not know, and it is kept for later games.
  if (state_.words.Words3.ListCount() == 0) {
    BusyCursor busy;
    ReadDictionary(state_.words, state_.words.DictFile, *this);
    UpdateDictionaryLabel();
  }
  ReadMeaningsAndAddedClues();
  for (const std::string& word : WordsWithoutMeaning(state_.words, words)) {
    // Asks for the same word until AddClue accepts the clue. A blank answer leaves the whole
    // command; clues accepted for earlier words have already gone through AddClue.
    for (;;) {
      const QString clue = msgForm_->Inputbox(
          QString::fromLatin1((word + " has no meaning in the meanings file.\r\nIts clue:").c_str()),
          QString(), 0);
      if (clue.trimmed().isEmpty()) return;
      std::string message;
      if (AddClue(state_.words, AddedCluesFile(state_.folders.data), word, clue.toLatin1().toStdString(),
                  message))
        break;
      MsgboxA(message, "vbok+vbexclamation");
    }
  }
  CreatePuzzleRound(words);
}

const PuzzleGrader* Form1::Grader() {
  if (!graderTried_) {
    // Set before the attempt, so a failed read is not repeated on each board shown; Grader() then
    // returns null for the rest of the run.
    graderTried_ = true;
    // Graded against the shipped dictionary, as qvtool grade does, whatever
    // dictionary the player creates from.
    WordStore shipped;
    Feedback quiet;
    std::string message;
    if (ReadDictionary(shipped, state_.AppFolder + "english3.txt", quiet)) {
      auto grader = std::make_unique<PuzzleGrader>(shipped);
      // grader_ is filled only after both files were read, so a non-null result is ready to grade.
      if (grader->ReadCommonness(state_.AppFolder + kCommonnessFile, message)) grader_ = std::move(grader);
    }
  }
  return grader_.get();
}

void Form1::ShowGrade() {
  const PuzzleGrader* grader = Grader();
  // A missing grader or a board without hexes gives empty text, which hides the label below.
  const std::string text =
      grader && state_.board.HexCount > 0 ? GradeText(grader->GradeBoard(state_.board)) : std::string();
  LabelGrade->SetFullText(QString::fromLatin1(text.c_str()));
  LabelGrade->setVisible(!text.empty());
  LabelGrade->setAccessibleName(text.empty() ? QString() : "Difficulty " + QString::fromLatin1(text.c_str()));
}

void Form1::RandomOfDifficultyMenu() {
  if (Busy() || state_.puzzle.PuzFile.empty()) return;
  QMenu menu(this);
  menu.setObjectName("mnudifficulty");
  const struct {
    const char* caption;
    int level;
  } entries[] = {{"&Any difficulty", -1},
                 {"&Easy", static_cast<int>(Level::Easy)},
                 {"&Medium", static_cast<int>(Level::Medium)},
                 {"&Hard", static_cast<int>(Level::Hard)}};
  for (const auto& e : entries) {
    QAction* a = menu.addAction(QString::fromLatin1(e.caption));
    const int level = e.level;
    connect(a, &QAction::triggered, this, [this, level] { RandomOfDifficulty(level); });
  }
  // exec returns only when the menu closes, so the local menu outlives its actions' handlers.
  menu.exec(cmdarrow[1]->mapToGlobal(QPoint(0, cmdarrow[1]->height())));
}

void Form1::RandomOfDifficulty(int level) {
  PuzzleState& p = state_.puzzle;
  if (Busy() || p.PuzFile.empty()) return;
  // "Any difficulty" is -1 and takes the same path as a click on the Random button that is not a
  // right click.
  if (level < 0) {
    StepCommand(1, 1);
    return;
  }
  const PuzzleGrader* grader = Grader();
  if (!grader) {
    MsgboxA("The puzzles cannot be graded: the grading data (" + std::string(kCommonnessFile) +
                ") is missing beside the program",
            "vbok+vbexclamation");
    return;
  }
  std::vector<int> matching;
  {
    BusyCursor busy;
    LineReader reader(p.PuzFile);
    std::string line;
    Grade grade;
    for (int k = 1; reader.ReadLine(line); ++k)
      if (!reader.LineTooLong() && grader->GradeRecord(line, grade) && static_cast<int>(grade.level) == level)
        matching.push_back(k);
  }
  if (matching.empty()) {
    MsgboxA("There is no " + std::string(LevelName(static_cast<Level>(level))) + " puzzle in " +
                FileNamePart(p.PuzFile),
            "vbok+vbinformation");
    return;
  }
  state_.random.ReseedFromClock();
  // The list is not empty here, as that case returned above.
  int k = matching[static_cast<size_t>(state_.random.Below(static_cast<int>(matching.size())))];
  p.PuzCount = state_.puzzleLines.Count(p.PuzFile);
  SetStatus("Reading Puzzle ...");
  BusyCursor busy;
  if (LoadPuzzle(p.PuzFile, k) != LoadOutcome::Loaded) {
    SetStatus("Error reading puzzle");
    return;
  }
  SetStatus("Puzzle read");
  DrawBoard(0);
  ShowClues();
  AnnouncePuzzle();
}

}  // namespace qv
