// SPDX-License-Identifier: GPL-3.0-or-later
// Kept progress: the letters of every puzzle the player typed in, saved
// when the puzzle is left and put back when it is loaded again.
#include <QTimer>

#include "settings/Config.h"
#include "ui/Form1.h"

namespace qv {

namespace {
// How often a report waits for the program to be no longer busy, in ms.
constexpr int kReportRetry = 100;
}  // namespace

void Form1::KeepProgress() { KeepLetters(PlayerLetters(state_.board)); }

void Form1::KeepLetters(const std::string& letters) {
  if (!state_.shownPuzzle.Valid()) return;
  std::string error = OwnFileClash(state_.progress.Path(), true);
  if (error.empty() && state_.progress.Keep(state_.shownPuzzle, letters, &error)) return;
  if (progressReported_ || closing_) return;
  progressReported_ = true;
  progressError_ = error;
  QTimer::singleShot(0, this, &Form1::ReportProgressNotKept);
}

void Form1::ReportProgressNotKept() {
  // Told once the command that left the puzzle is done, like any report
  // that comes up in the middle of a load.
  if (closing_) return;
  if (Busy()) {
    QTimer::singleShot(kReportRetry, this, &Form1::ReportProgressNotKept);
    return;
  }
  MsgboxA("The letters you typed cannot be kept for your next visit:\r\n" + state_.progress.Path() +
              "\r\n" + progressError_,
          "vbok+vbexclamation");
}

void Form1::AfterPuzzleLoaded(const std::string& file, int k, const std::string& record) {
  state_.shownPuzzle = MakePuzzleKey(file, k, record);
  // Letters that do not fit the puzzle's layout are not put back.
  PutPlayerLetters(state_.board, state_.progress.Find(state_.shownPuzzle));
  ClearClueLinks();
}

void Form1::ForgetProgress() {
  KeepLetters("");
  // The reload that follows keeps nothing of the letters it clears.
  state_.shownPuzzle = {};
}

}  // namespace qv
