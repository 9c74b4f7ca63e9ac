// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and screen-reader use of the main window: the Tab order along
// the two rows of buttons and onto the board, what the labels and the
// canvases are called, and the board's cells as assistive technology reads
// them (see BoardCanvas.h and CanvasAccessible.h).
#include <QListWidget>
#include <QWidget>

#include "board/CellDescription.h"
#include "board/Play.h"
#include "platform/Numbers.h"
#include "platform/gui/ScreenUnits.h"
#include "ui/BoardCanvas.h"
#include "ui/FitLabel.h"
#include "ui/Form1.h"
#include "platform/gui/controls/Announce.h"
#include "platform/gui/controls/BoxControl.h"

namespace qv {

namespace {

// Reasons the focus comes by from the keyboard.
bool FromKeyboard(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

}  // namespace

void Form1::BuildAccessibility() {
  // Top row left to right, bottom row left to right, then the board; Tab
  // from the board goes round to the first button again.
  const std::initializer_list<QWidget*> chain{
      cmdload,    cmdarrow[0], cmdarrow[1], cmdarrow[2], Label3,     cmdcreate, cmdshowsol,
      cmdloaddict, cmdverify,  cmdzoom[2],  cmdzoom[1],  cmdzoom[0], cmdundo,   Picture1};
  QWidget* previous = nullptr;
  for (QWidget* w : chain) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
  // The right button means something of its own on these.
  for (BoxControl* b : {cmdarrow[0], cmdarrow[2], cmdundo}) b->SetRightClickAction(true);

  Label3->SetSpokenFormat("Puzzle size %1");
  Label3->setAccessibleDescription("Click to change the size of the next created puzzle");
  Label4->SetSpokenFormat("Puzzle file: %1");
  Label2->SetSpokenFormat("Dictionary: %1");
  Statx->SetSpokenFormat("Status: %1");
  TellPuzzlePosition();

  Picture1->setAccessibleName("Board");
  Picture1->setAccessibleDescription(
      "Arrow keys move between the cells, a letter fills the selected cell, full stop or Escape "
      "clears it");
  picinner->setAccessibleName("Clues");
  UpdateRecentMenu();  // no hidden entries in the menu
  List2a->setAccessibleName("Solution: inside words");
  List2b->setAccessibleName("Solution: outside words");
}

void Form1::TellPuzzlePosition() {
  const PuzzleState& p = state_.puzzle;
  Label1->setAccessibleName(p.PuzNo > 0 ? "Puzzle " + QString::number(p.PuzNo) + " of " +
                                              QString::number(p.PuzCount)
                                        : QStringLiteral("No puzzle"));
}

void Form1::AnnouncePuzzle(const std::string& what) {
  const PuzzleState& p = state_.puzzle;
  const QString lead = what.empty() ? "Puzzle " + QString::number(p.PuzNo) + " of " + QString::number(p.PuzCount)
                                    : QString::fromStdString(what);
  Announce(this, lead + ", " + QString::number(state_.board.BoardSize) + " hexagons");
}

void Form1::AnnounceSize() {
  Announce(this, Label3->SpokenName());
}

void Form1::TellUndone(const BoardModel& before, int row, int col) {
  const BoardModel& b = state_.board;
  if (!b.InGrid(row, col) || b.HexAt[row][col] < 1) return;
  const bool toldByBoard = Picture1->hasFocus() && row == b.CurRow && col == b.CurCol &&
                           before.UserLetter[row][col] != b.UserLetter[row][col];
  if (!toldByBoard) Announce(this, "Undone: " + QString::fromLatin1(CellName(b, row, col).c_str()));
}

void Form1::TellBoard(bool solutionShown) {
  solutionShown_ = solutionShown;
  BoardSpeech::Told told =
      speech_.Tell(state_.board, solutionShown, ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY());
  Picture1->SetItems(std::move(told.items), told.current);
}

void Form1::TellSelection() { TellBoard(solutionShown_); }

bool Form1::SelectForKeys() {
  if (Busy() || state_.board.BoardSize < 0) return false;
  if (!SelectFirstOpenCell(state_.board)) return false;
  SetStatus("Hex =" + BlankLed(SelectedHex()));
  UpdateMarker();
  HighlightClues(SelectedHex());
  return true;
}

void Form1::CanvasFocused(Qt::FocusReason reason) {
  if (FromKeyboard(reason) && state_.board.CurRow == 0) SelectForKeys();
}

}  // namespace qv
