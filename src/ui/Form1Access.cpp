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
#include "platform/gui/controls/BoxControl.h"

namespace qv {

namespace {

QString Latin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }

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
  List2a->setAccessibleName("Solution: inside words");
  List2b->setAccessibleName("Solution: outside words");
}

void Form1::TellPuzzlePosition() {
  const PuzzleState& p = state_.puzzle;
  Label1->setAccessibleName(p.PuzNo > 0 ? "Puzzle " + QString::number(p.PuzNo) + " of " +
                                              QString::number(p.PuzCount)
                                        : QStringLiteral("No puzzle"));
}

void Form1::TellBoard() {
  const BoardModel& b = state_.board;
  std::vector<CanvasItem> items;
  if (b.BoardSize > 0) {
    const double tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
    for (const CellPlace& c : LetterCells(b)) {
      const QRect rect(qRound(b.CellX[c.row][c.col] / tx), qRound(b.CellY[c.row][c.col] / ty),
                       qRound(b.CellW / tx), qRound(b.CellH / ty));
      items.push_back({Latin1(CellName(b, c.row, c.col)), Latin1(CellClues(b, c.row, c.col)),
                       Latin1(ShownLetter(b, c.row, c.col)), rect});
    }
  }
  Picture1->SetItems(std::move(items));
  TellSelection();
}

void Form1::TellSelection() {
  const BoardModel& b = state_.board;
  Picture1->SetCurrentItem(b.CurRow > 0 ? LetterCellIndex(b, b.CurRow, b.CurCol) : -1);
}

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
