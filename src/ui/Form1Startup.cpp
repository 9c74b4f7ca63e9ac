// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, configuration and shutdown of the main window.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "creation/DictionaryFile.h"
#include "files/PuzzleFiles.h"
#include "platform/AtomicWrite.h"
#include "platform/DisplayText.h"
#include "platform/Numbers.h"
#include "platform/gui/BusyCursor.h"
#include "platform/gui/ScreenUnits.h"
#include "ui/BoardCanvas.h"
#include "platform/gui/controls/BoxControl.h"
#include "ui/FitLabel.h"
#include "ui/Form1.h"
#include "ui/MsgForm.h"

namespace qv {

namespace {
// The deferred start-up step runs this long after the window opens.
constexpr int kStartUpDelay = 500;
}  // namespace

void Form1::LoadEvent() {
  CreatePrinting();
  BuildWindow();
  state_.settings = DefaultSettings(state_.AppFolder);
  PrepareAppearance();

  PlaceSolutionLists();
  ShowSolutionLists(false);

  msgForm_->SetCaption(QString::fromStdString(state_.ProductName));
  msgForm_->SetBoxFont(QFont("Arial", 9));

  state_.TextColour = Rgb(2, 2, 2);
  state_.board.CellW = 225;
  state_.board.CellH = 375;
  state_.board.BoardSize = -1;

  // The program's folder, or the player's own folders when it is read-only.
  state_.folders = FindWritableFolders(state_.AppFolder);
  // A configuration save stopped before its rename leaves its temporary
  // file behind; nothing else would ever remove it.
  RemoveStaleTemporaryFiles(ConfigFilePath(state_.AppFolder));
  // The letters kept per puzzle, with the program's other data.
  state_.progress = ProgressFile(ProgressFilePath(state_.folders.data));
  RemoveStaleTemporaryFiles(state_.progress.Path());

  // The remembered settings, files and recent list.
  RecentLines recentLines;
  ConfigReadResult read = ReadcfgFile(state_.AppFolder, state_.settings, recentLines);
  // Told once the window is up: what could not be used and was reset.
  configMessage_ = ConfigReadMessage(read, ConfigFilePath(state_.AppFolder));
  if (read.read) {
    state_.recent.ApplyConfigLines(recentLines);
  } else {
    state_.recent.HideAll();
  }
  state_.puzzle.PuzFile = state_.settings.PuzFile;
  state_.puzzle.PuzNo = state_.settings.PuzNo;
  state_.words.DictFile = state_.settings.DictFile;
  state_.canvasFontSize = state_.settings.FontSize;
  UpdateRecentMenu();
  StartAppearance();
  // The design size, unless the screen is smaller.
  FitToScreen();

  Timer1.setSingleShot(true);
  Timer1.setInterval(kStartUpDelay);
  connect(&Timer1, &QTimer::timeout, this, &Form1::DeferredStartUp);
  Timer1.start();
}

void Form1::ApplyConfiguration() {
  const Settings& s = state_.settings;
  Picture1->Surface().SetFont(s.FontName, state_.canvasFontSize);
  picinner->Surface().SetFont(s.FontName, s.FontSize * 0.7);
  QFont labels(QString::fromLatin1(s.FontName.c_str()), 9);
  for (QLabel* l : {Label1, Label2, Label4, Statx, Label3}) l->setFont(labels);
  ShowMarkerColours();
}

void Form1::CaptureConfiguration() {
  state_.settings.PuzFile = state_.puzzle.PuzFile;
  state_.settings.PuzNo = state_.puzzle.PuzNo;
  state_.settings.DictFile = state_.words.DictFile;
  state_.settings.ButtonColour = state_.SchemeColours[kSavedButtonEntry];
}

void Form1::DeferredStartUp() {
  if (startUpDone_) return;
  startUpDone_ = true;
  Timer1.stop();
  {
    BusyCursor busy;
    SetBusy(true);
    ReadDictionary(state_.words, state_.words.DictFile, *this);
    UpdateDictionaryLabel();
    PuzzleState& p = state_.puzzle;
    const bool startFileOpened = TakeStartFile();
    if (p.PuzFile.empty() || !FileExists(p.PuzFile)) {
      // The shipped puzzles: in the current folder, else beside the program.
      // Kept as a full path, so the configuration names a file that can be
      // found again from any folder.
      p.PuzFile = QFileInfo("puzzles.txt").absoluteFilePath().toStdString();
      if (!FileExists(p.PuzFile)) p.PuzFile = state_.AppFolder + "puzzles.txt";
      p.PuzNo = 1;
    }
    if (!FileExists(p.PuzFile)) {
      p.PuzFile.clear();
      p.PuzNo = 0;
      SetStatus("");
    } else {
      p.PuzCount = state_.puzzleLines.Count(p.PuzFile);
      if (p.PuzNo < 1) p.PuzNo = 1;
      int k = p.PuzNo;
      const LoadOutcome outcome = LoadPuzzle(p.PuzFile, k);
      if (outcome == LoadOutcome::NoPuzzles) {
        p.PuzNo = 0;
        p.PuzFile.clear();
        SetStatus("");
      } else if (outcome != LoadOutcome::Loaded) {
        // The file and the number stay for the next save, and stepping
        // goes on from there; the player is told why nothing is shown.
        ShowUnreadablePuzzle(p.PuzNo);
        SetStatus(RememberedPuzzleNotShown(p.PuzFile, p.PuzNo, p.PuzCount));
      } else {
        DrawBoard(0);
        ShowClues();
        SetStatus("Ready ...");
        AnnouncePuzzle();
        if (startFileOpened) AddRecentFile(p.PuzFile);
      }
    }
    SetBusy(false);
  }
  if (!configMessage_.empty()) QTimer::singleShot(0, this, &Form1::ReportConfigRead);
  emit StartUpFinished();
  LeaveIfAsked();
}

std::string Form1::RememberedPuzzleNotShown(const std::string& file, int number, int count) {
  std::string why;
  std::string line;
  if (number > count) {
    why = "the file holds" + BlankLed(count) + (count == 1 ? " puzzle" : " puzzles");
  } else if (!state_.puzzleLines.ReadLine(file, number, line, &why)) {
    if (why.empty()) why = "it cannot be read";
  } else {
    why = "its line is not a sound puzzle record";
  }
  return "Puzzle" + BlankLed(number) + " of " + FileNamePart(file) + " cannot be shown: " + why;
}

bool Form1::TakeStartFile() {
  if (startFile_.empty()) return false;
  PuzzleState& p = state_.puzzle;
  if (!FileExists(startFile_)) {
    MsgboxA("File does not exist:\r\n" + startFile_, "vbok+vbcritical");
    return false;
  }
  if (startFile_ != p.PuzFile) p.PuzNo = 1;
  p.PuzFile = startFile_;
  return true;
}

void Form1::SaveOptionsCommand() {
  if (Busy()) return;
  CaptureConfiguration();
  std::string error;
  const std::string path = ConfigFilePath(state_.AppFolder);
  const std::string clash = OwnFileClash(path, true);
  if (!clash.empty() || !SavecfgFile(state_.AppFolder, state_.settings, state_.recent.Captions(), &error)) {
    MsgboxA(ConfigSaveErrorMessage(path) + "\r\n" + (clash.empty() ? error : clash), "vbcritical+vbok");
    return;
  }
  SetStatus("Options saved");
}

void Form1::LeaveIfAsked() {
  if (closePending_) {
    close();
  } else if (exitPending_) {
    exitPending_ = false;
    ExitCommand();
  }
}

void Form1::ExitCommand() {
  if (Busy()) {
    // A long operation runs inside a handler: ask it to stop; it asks
    // "Exit?" once it has.
    cancelRequested_ = true;
    exitPending_ = true;
    return;
  }
  if (MsgboxA("Exit?", "vbQuestion + vbYesNo") != 6) return;
  SaveOptionsCommand();
  close();
}

}  // namespace qv
