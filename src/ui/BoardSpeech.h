// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as a screen reader tells it: every letter cell as an item of
// the board canvas (see BoardCanvas.h), named by CellName, with its letter
// as value and its two clues as description.
//
// The selected cell is the current item. What it says is what the player
// has not just heard: arriving from another hexagon, both clues; from a
// cell of the same hexagon, only the outside clue (the inside word is the
// same); after a letter typed, cleared or undone in it, no clue at all, so
// that the reader speaks the cell with its new letter and nothing else.
// Every other cell describes both its clues.

#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "ui/BoardCanvas.h"

namespace qv {

class BoardSpeech {
 public:
  struct Told {
    std::vector<CanvasItem> items;
    int current = -1;  // the selected cell's item, -1 for none
  };

  // The items for the board as it is; with solutionShown every cell holds
  // its solution letter, as the board shows while the solution is held.
  // The twips per pixel turn the board's places into canvas pixels.
  Told Tell(const BoardModel& board, bool solutionShown, double twipsPerPixelX, double twipsPerPixelY);

 private:
  int heardRow_ = 0;  // the cell the player was last told about as selected
  int heardCol_ = 0;
  std::string heardName_;
  std::string heardClues_;
};

}  // namespace qv
