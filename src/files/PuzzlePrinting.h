// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing puzzles: the current puzzle with its solution on one page, and a
// range of puzzles of a puzzle file, one page each.

#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "files/PuzzleRender.h"
#include "platform/DrawSurface.h"
#include "platform/Feedback.h"

namespace qv {

// The puzzle of the board and its solution on one page, then the document
// is ended. False (with the reason in `error`) when the printer failed.
bool PrintPuzzleAndSolution(DrawSurface& printer, const BoardModel& board,
                            const PrintContext& context, std::string* error = nullptr);

struct RangePrintResult {
  int printed = 0;              // puzzles put on pages
  std::vector<int> unreadable;  // numbers of the range that could not be read
  bool ok = true;               // false: the printer failed
  std::string error;            // why
};

// Prints puzzles first to last of context.PuzFile (a file of puzCount
// puzzles), stopping at the end of the file: each puzzle and its solution
// on a page of its own, then the document is ended. A puzzle that cannot be
// read is skipped and not counted. The puzzles are laid out on a copy of
// `board`, so the board itself (the puzzle on screen, the player's letters,
// the cell size) is left as it is; the banners take their x from its
// on-screen cell width. The feedback is given a yield after every page.
// When the printer fails, printing stops and nothing counts as printed.
RangePrintResult PrintPuzzleRange(DrawSurface& printer, const BoardModel& board,
                                  const PrintContext& context, int first, int last, int puzCount,
                                  Feedback& feedback);

// " 3 puzzles printed".
std::string PuzzlesPrintedMessage(int printed);

// The reports of a print run. `what` names what was printed ("Puzzle",
// "Clues"); pdfFile is the PDF file the printout went to, "" for a printer.
// "Puzzle printed to file:", CR LF, the path.
std::string PrintedToFileMessage(const std::string& what, const std::string& pdfFile);
// " 3 puzzles printed", and on a further line the PDF file when there is one.
std::string RangePrintedMessage(int printed, const std::string& pdfFile);
// "The puzzles could not be printed:", CR LF, the reason.
std::string PrintFailedMessage(const std::string& what, const std::string& reason);

}  // namespace qv
