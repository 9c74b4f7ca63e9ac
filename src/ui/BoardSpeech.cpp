// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardSpeech.h"

#include <QRect>
#include <QtMath>

#include "board/CellDescription.h"

namespace qv {

namespace {

// Turns the board model into the list of items a screen reader is told, one per letter cell, with
// rectangles scaled from twips to pixels. The cell and name last told as selected are kept between
// calls, and they decide how many clues the current item carries. Calls therefore need to follow
// the board's changes in order.
QString Latin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }

}  // namespace

BoardSpeech::Told BoardSpeech::Tell(const BoardModel& shown, bool solutionShown, double twipsPerPixelX,
                                    double twipsPerPixelY) {
  Told told;
  if (shown.BoardSize <= 0) {
    heardRow_ = heardCol_ = 0;
    return told;
  }
  BoardModel solved;
  if (solutionShown) {
    solved = shown;
    // Name and letter are read from the copy, so the caller's model keeps the player's letters.
    solved.UserLetter = solved.SolLetter;
  }
  const BoardModel& b = solutionShown ? solved : shown;
  told.current = b.CurRow > 0 ? LetterCellIndex(b, b.CurRow, b.CurCol) : -1;
  const std::vector<CellPlace> cells = LetterCells(b);
  told.items.reserve(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    const CellPlace& c = cells[i];
    const QRect rect(qRound(b.CellX[c.row][c.col] / twipsPerPixelX), qRound(b.CellY[c.row][c.col] / twipsPerPixelY),
                     qRound(b.CellW / twipsPerPixelX), qRound(b.CellH / twipsPerPixelY));
    const std::string name = CellName(b, c.row, c.col);
    std::string clues;
    if (static_cast<int>(i) != told.current) {
      clues = CellClues(b, c.row, c.col);
    } else if (c.row != heardRow_ || c.col != heardCol_) {
      clues = NewCellClues(b, heardRow_, heardCol_, c.row, c.col);
      heardRow_ = c.row;
      heardCol_ = c.col;
      heardName_ = name;
      heardClues_ = clues;
    } else if (name != heardName_) {
      // Its letter changed: the clues were heard on arrival.
      heardName_ = name;
      heardClues_.clear();
    } else {
      // Nothing changed since the last call: repeating the same clues keeps the item's description
      // steady.
      clues = heardClues_;
    }
    told.items.push_back({Latin1(name), Latin1(clues), Latin1(ShownLetter(b, c.row, c.col)), rect});
  }
  // Row 0 stands for no cell, so the next selection counts as a fresh arrival.
  if (told.current < 0) heardRow_ = heardCol_ = 0;
  return told;
}

}  // namespace qv
