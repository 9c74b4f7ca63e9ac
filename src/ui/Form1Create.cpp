// SPDX-License-Identifier: GPL-3.0-or-later
// Creating puzzles, choosing a dictionary, the size label, and loading a
// puzzle record into the window.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include "board/PuzzleRecord.h"
#include "board/RecordReadBack.h"
#include "creation/AddedClues.h"
#include "creation/DictionaryFile.h"
#include "creation/Generator.h"
#include "creation/MeaningLookup.h"
#include "creation/ThemeWords.h"
#include "files/PuzzleFiles.h"
#include "platform/DisplayText.h"
#include "platform/Numbers.h"
#include "platform/gui/BusyCursor.h"
#include "ui/BoardCanvas.h"
#include "platform/gui/controls/BoxControl.h"
#include "ui/FNDialog.h"
#include "ui/FitLabel.h"
#include "ui/Form1.h"

namespace qv {

namespace {

constexpr const char* kTempPuzzleName = "tempquilvanepuzzle.txt";
// How often a report waits for the program to be no longer busy, in ms.
constexpr int kReportRetry = 100;
constexpr const char* kRecordUnsound =
    "The new puzzle cannot be stored: some of its words hold characters\r\n"
    "other than the letters A to Z, which are all a puzzle file can hold.\r\n"
    "The puzzle on the board is kept.";

// Writes the new puzzle as the only record of the temporary file and makes
// sure it reads back as this puzzle; "" when it does, else what went wrong.
// A record that cannot stand for the puzzle is not written at all.
std::string StoreCreatedPuzzle(const BoardModel& board, const std::string& temp) {
  const std::string record = FormatPuzzleRecord(board);
  if (!RecordReadsBackAs(record, board)) return kRecordUnsound;
  std::string error;
  if (!WritePuzzleRecord(board, temp, 0, &error))
    return "The new puzzle could not be written to " + temp + ": " + error;
  std::string line;
  if (!ReadRecordLine(temp, 1, line, &error) || line != record)
    return "The new puzzle did not read back from " + temp + (error.empty() ? "" : ": " + error) +
           ".\r\nThe puzzle on the board is kept.";
  return std::string();
}

bool ContainsNoCase(const std::string& text, const std::string& part) {
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper.find(part) != std::string::npos;
}

}  // namespace

void Form1::ReadMeaningsAndAddedClues() {
  if (state_.words.Meanings.ListCount() > 0) return;
  ReadMeanings(state_.words, state_.MeaningsFile(), *this);
  ReadAddedClues(state_.words, AddedCluesFile(state_.folders.data));
}

void Form1::LookUpClues(BoardModel& board) {
  ReadMeaningsAndAddedClues();
  LookUpClueTexts(board, state_.words, state_.MeaningsFile(), *this);
  CheckMeaningsRead();
}

void Form1::CheckMeaningsRead() {
  if (meaningsReported_ || state_.words.Meanings.ListCount() > 0) return;
  meaningsReported_ = true;
  QTimer::singleShot(0, this, &Form1::ReportMissingMeanings);
}

void Form1::ReportMissingMeanings() {
  // Shown once the command that needed the meanings has finished, so it
  // interrupts neither a load nor a start-up that is still under way.
  if (Busy()) {
    QTimer::singleShot(kReportRetry, this, &Form1::ReportMissingMeanings);
    return;
  }
  MsgboxA("The meanings file is missing or cannot be read:\r\n" + state_.MeaningsFile() +
              "\r\nThe clues will be empty.",
          "vbok+vbexclamation");
}

LoadOutcome Form1::LoadPuzzle(const std::string& file, int& k) {
  HideMarker();
  KeepProgress();  // the letters of the puzzle being left
  const int sizeBefore = state_.board.BoardSize;
  std::string record;
  LoadOutcome outcome =
      LoadPuzzleRecord(state_.board, state_.puzzle, state_.solution, file, k,
                       [this](BoardModel& b) { LookUpClues(b); }, &state_.puzzleLines, &record);
  if (outcome == LoadOutcome::NoPuzzles) {
    ReportNoPuzzles(file);
    return outcome;
  }
  if (outcome != LoadOutcome::Loaded) return outcome;
  // A record of another size was laid out by the loader.
  ShowWholeBoard(state_.board.BoardSize != sizeBefore);
  state_.undo.Clear();
  AfterPuzzleLoaded(file, k, record);
  UpdatePuzzleLabels();
  ShowGrade();
  Label3->SetFullText(QString::fromStdString(NumText(state_.board.BoardSize)));
  // The board takes the keyboard, at start-up and after a creation (both
  // busy), and unless the player works the window's other controls from
  // the keyboard (the step buttons, say: a click takes no focus).
  const QWidget* focus = QApplication::focusWidget();
  if (Busy() || !focus || !centralWidget()->isAncestorOf(focus)) Picture1->setFocus();
  return outcome;
}

void Form1::ReportNoPuzzles(const std::string& file) {
  MsgboxA(NoPuzzlesMessage(file), "vbok+vbcritical");
}

void Form1::UpdatePuzzleLabels() {
  const PuzzleState& p = state_.puzzle;
  Label1->SetFullText(QString::fromStdString(PositionText(p.PuzNo, p.PuzCount)));
  TellPuzzlePosition();
  // File names as the system encodes them.
  Label4->SetOwnToolTip(DisplayText(p.PuzFile));
  Label4->SetFullText(DisplayText(FileNamePart(p.PuzFile)));
}

void Form1::UpdateDictionaryLabel() {
  Label2->SetOwnToolTip(DisplayText(state_.words.DictFile));
  Label2->SetFullText(DisplayText(FileNamePart(state_.words.DictFile)));
}

void Form1::AdvanceSizeLabel() {
  long n = IntValue(Label3->text().toStdString());
  switch (n) {
    case 7: n = 10; break;
    case 10: n = 17; break;
    case 17: n = 22; break;
    case 22: n = 7; break;
    case 0: n = 7; break;
    default: break;
  }
  Label3->SetFullText(QString::fromStdString(NumText(n)));
  AnnounceSize();
}

std::string Form1::TempPuzzleFile() const {
  // Beside the player's other files when the program's folder is
  // read-only; else the current folder when it can be written to. The
  // system's temporary folder when neither can.
  const WritableFolders& folders = state_.folders;
  if (folders.perUser) {
    if (QFileInfo(QString::fromStdString(folders.data)).isWritable()) return folders.data + kTempPuzzleName;
  } else if (QFileInfo(QDir::currentPath()).isWritable()) {
    return kTempPuzzleName;
  }
  return QDir(QDir::tempPath()).filePath(kTempPuzzleName).toStdString();
}

void Form1::CreatePuzzle() { CreatePuzzleRound({}); }

void Form1::CreatePuzzleRound(const std::vector<std::string>& words) {
  if (Busy()) return;
  const int size = static_cast<int>(IntValue(Label3->text().toStdString()));
  if (!IsBoardSize(size)) return;
  if (size == 22 && (ContainsNoCase(state_.words.DictFile, "ENGLISH2") ||
                     ContainsNoCase(state_.words.DictFile, "ENGLISH1"))) {
    MsgboxA("Creating a large puzzle with english1/2 dictionaries will take long time",
            "vbcritical+vbok");
    return;
  }
  BusyCursor busy;
  SetBusy(true);
  HideMarker();
  SetStatus("Creating a puzzle ...");
  if (state_.words.Words3.ListCount() == 0) {
    ReadDictionary(state_.words, state_.words.DictFile, *this);
    UpdateDictionaryLabel();
  }
  ReadMeaningsAndAddedClues();
  CheckMeaningsRead();

  // The generator works on its own copy; the board on screen stays as it
  // is until the new puzzle is complete.
  BoardModel fresh = state_.board;
  fresh.BoardSize = size;
  LayoutBoard(fresh);
  GenerateResult result = cancelRequested_
                              ? GenerateResult{false, "Puzzle creation cancelled"}
                              : words.empty()
                                    ? GeneratePuzzle(fresh, state_.words, state_.random, *this)
                                    : GenerateThemedPuzzle(fresh, state_.words, words, state_.random, *this);
  const std::string temp = TempPuzzleFile();
  if (result.ok) {
    // The temporary file is the game's own: never the dictionary, the
    // meanings or the schemes, whatever link leads there.
    std::string problem = OwnFileClash(temp, false);
    if (problem.empty()) problem = StoreCreatedPuzzle(fresh, temp);
    if (!problem.empty()) result = {false, problem};
  }
  if (!result.ok) {
    SetStatus("");
    SetBusy(false);
    if (!LeaveAsked()) MsgboxA(result.message, "vbok+vbcritical");
    LeaveIfAsked();
    return;
  }
  state_.puzzle.PuzCount = 1;
  int k = 1;
  LoadPuzzle(temp, k);
  DrawBoard(0);
  ShowClues();
  SetStatus("Puzzle created ...");
  SetBusy(false);
  AnnouncePuzzle("Puzzle created");
  LeaveIfAsked();
}

void Form1::LoadDictionaryCommand() {
  if (Busy()) return;
  std::string path = ChooseFile("Select a Dictionary file", "*.txt;*.dic", "OPEN");
  if (path.empty()) return;
  state_.words.DictFile = path;
  BusyCursor busy;
  SetBusy(true);
  ReadDictionary(state_.words, path, *this);
  UpdateDictionaryLabel();
  SetBusy(false);
  LeaveIfAsked();
}

std::string Form1::ChooseFile(const std::string& title, const std::string& types,
                              const std::string& mode) {
  const QString here = QDir::currentPath();
  gf1->SetTitle(QString::fromLatin1(title.c_str()));
  gf1->SetFileTypes(QString::fromLatin1(types.c_str()));
  gf1->SetFileTypesName(QString::fromStdString(state_.ProductName + " Files"));
  // The program's folder, or the player's documents when it is read-only.
  gf1->SetDefaultDir(QString::fromStdString(state_.folders.documents));
  QString chosen = gf1->GetFileName(QString::fromLatin1(mode.c_str()));
  eventYield_.Now();
  QDir::setCurrent(here);
  return chosen.toStdString();
}

}  // namespace qv
