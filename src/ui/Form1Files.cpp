// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle files: opening, stepping, the recent-files menu, saving and the
// shuffled copy.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "files/PuzzleFiles.h"
#include "files/ShuffleTool.h"
#include "platform/DisplayText.h"
#include "platform/FileFacts.h"
#include "platform/Numbers.h"
#include "platform/gui/BusyCursor.h"
#include "platform/gui/controls/BoxControl.h"
#include "ui/CaptionFeedback.h"
#include "ui/Form1.h"

namespace qv {

namespace {

void PlainMessage(QWidget* parent, const std::string& text) {
  QMessageBox::information(parent, QStringLiteral("Quilvane"), DisplayText(text));
}

}  // namespace

void Form1::UpdateRecentMenu() {
  for (int i = 0; i < RecentFiles::kCount; ++i) {
    // A path is shown as it is: an "&" in it marks no access key.
    QString caption = DisplayText(state_.recent.Caption(i));
    mnuoldfiles[i]->setText(caption.replace('&', QStringLiteral("&&")));
    mnuoldfiles[i]->setVisible(state_.recent.Shown(i));
  }
  mnuoldfiles[5]->setVisible(state_.recent.SeparatorShown());
  // Only the entries shown stand in the menu: a screen reader lists every
  // entry of a menu, hidden or not.
  for (QAction* a : mnuoldfiles) {
    mnumain->removeAction(a);
    if (a->isVisible()) mnumain->insertAction(mnuhelp, a);
  }
}

void Form1::AddRecentFile(const std::string& path) {
  state_.recent.Add(path);
  UpdateRecentMenu();
}

void Form1::LoadPuzzleFileCommand() {
  if (Busy()) return;
  std::string path = ChooseFile("Select a saved game file to load", "*.txt", "OPEN");
  if (path.empty()) return;
  int n = state_.puzzleLines.Count(path);
  if (n == 0) {
    // No message box: the status line tells why nothing changed.
    ReportNoPuzzlesToOpen(path);
    return;
  }
  {
    BusyCursor busy;
    SetStatus("Loading puzzle ...");
    state_.puzzle.PuzCount = n;
    int k = 1;
    if (LoadPuzzle(path, k) != LoadOutcome::Loaded) {
      SetStatus("Error loading puzzle file");
    } else {
      DrawBoard(0);
      ShowClues();
      SetStatus("Puzzle file read");
      AnnouncePuzzle();
    }
  }
  AddRecentFile(path);
}

void Form1::ReportNoPuzzlesToOpen(const std::string& path) {
  // A FIFO or a device is never waited on: it is said what it is.
  const std::string notRegular = NotRegularFileReason(path);
  const bool empty = QFileInfo(QString::fromStdString(path)).size() == 0;
  SetStatus(FileNamePart(path) + (!notRegular.empty() ? " " + notRegular
                                                      : empty ? " holds no puzzles" : " cannot be read"));
}

void Form1::StepCommand(int index, int button) {
  PuzzleState& p = state_.puzzle;
  if (Busy() || p.PuzFile.empty()) return;
  // Counted through the index: the file is read again only when it changed.
  p.PuzCount = state_.puzzleLines.Count(p.PuzFile);
  if (p.PuzCount == 1) return;
  switch (index) {
    case 0:
      p.PuzNo = button == 2 ? 1 : (p.PuzNo - 1 < 1 ? p.PuzCount : p.PuzNo - 1);
      break;
    case 2:
      p.PuzNo = button == 2 ? p.PuzCount : (p.PuzNo + 1 > p.PuzCount ? 1 : p.PuzNo + 1);
      break;
    default:
      state_.random.ReseedFromClock();
      p.PuzNo = static_cast<int>(state_.random.Next() * p.PuzCount) + 1;
      break;
  }
  SetStatus("Reading Puzzle ...");
  BusyCursor busy;
  int k = p.PuzNo;
  const LoadOutcome outcome = LoadPuzzle(p.PuzFile, k);
  if (outcome != LoadOutcome::Loaded) {
    // The number reached shows, and the damaged record is named, so that
    // the next step is seen to go on from there.
    if (outcome == LoadOutcome::Failed) ShowUnreadablePuzzle(p.PuzNo);
    SetStatus("Error reading puzzle" + BlankLed(p.PuzNo));
  } else {
    SetStatus("Puzzle read");
    DrawBoard(0);
    ShowClues();
    AnnouncePuzzle();
  }
}

void Form1::OpenRecentFile(int index) {
  if (Busy()) {
    MsgboxA(busyNotice_.empty() ? "Cancel puzzle creation" : busyNotice_, "vbok+vbexclamation");
    return;
  }
  const std::string path = state_.recent.Caption(index);
  if (path.find_first_not_of(' ') == std::string::npos) return;
  if (!FileExists(path)) {
    const std::string notRegular = NotRegularFileReason(path);
    MsgboxA("File does not exist:\r\n" + path + (notRegular.empty() ? "" : "\r\n(it " + notRegular + ")"),
            "vbok+vbcritical");
    return;
  }
  {
    BusyCursor busy;
    int n = state_.puzzleLines.Count(path);
    if (n == 0) {
      ReportNoPuzzlesToOpen(path);
      return;
    }
    state_.puzzle.PuzCount = n;
    int k = 1;
    const bool loaded = LoadPuzzle(path, k) == LoadOutcome::Loaded;
    SetStatus(loaded ? "Puzzle file read" : "Error loading puzzle file");
    DrawBoard(0);
    ShowClues();
    if (loaded) AnnouncePuzzle();
  }
  AddRecentFile(path);
}

void Form1::SavePuzzleCommand() {
  if (Busy()) return;
  if (state_.board.BoardSize < 0 || state_.puzzle.PuzFile.empty()) {
    MsgboxA("There is no puzzle to save", "vbok+vbexclamation");
    return;
  }
  std::string path = ChooseFile("Select a file to save current puzzle", "*.txt", "SAVE");
  if (path.empty()) return;
  AddExtension(path, "txt");
  // Saving appends to a puzzle file, the open one too; it never goes into
  // the dictionary, the meanings or the game's own files.
  OutputTarget target;
  if (!CheckPlayerOutput(path, false, target, "The puzzle could not be saved to:")) return;
  const AppendResult saved = AppendPuzzleRecord(state_.board, target);
  if (!saved.ok) {
    MsgboxA("The puzzle could not be saved to:\r\n" + path + "\r\n" + saved.error + "\r\n" +
                (saved.unchanged ? "Nothing was saved."
                                 : "The file could not be cut back and may end in part of the puzzle."),
            "vbok+vbcritical");
    return;
  }
  // Counted from the file as it now is.
  int n = CountPuzzles(path);
  PlainMessage(this, "Puzzle appended to file:\r\n" + path + "\r\n" + BlankLed(n) + " puzzles");
  eventYield_.Now();
}

void Form1::ShufflePuzzleFileCommand() {
  if (Busy()) return;
  if (state_.puzzle.PuzFile.empty()) {
    MsgboxA("Open a puzzle file first", "vbok+vbexclamation");
    return;
  }
  BusyCursor busy;
  SetBusy(true);
  CaptionFeedback progress(this, eventYield_, cancelRequested_);
  // A copy of a file in a folder the player cannot write, or of the
  // installed game's own puzzles, goes to the player's data folder.
  const std::string& source = state_.puzzle.PuzFile;
  const std::string outputFolder = CopyFolderFor(state_.folders, source);
  ShuffleResult r = ShufflePuzzleFile(source, state_.random, progress, outputFolder, FilesInUse(true, true));
  progress.Finish();
  SetBusy(false);
  if (!r.ok) {
    if (!LeaveAsked()) MsgboxA("The puzzle file could not be shuffled:\r\n" + r.error, "vbok+vbcritical");
  } else {
    PlainMessage(this, ShuffleDoneMessage(r.outputPath));
  }
  LeaveIfAsked();
}

}  // namespace qv
