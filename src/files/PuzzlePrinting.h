// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing puzzles: the current puzzle with its solution on one page, and a
// range of puzzles of a puzzle file, one page each. Every page is laid out
// by DrawPuzzlePage for the printer's paper and carries its number.

#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "files/PuzzleRender.h"
#include "platform/DrawSurface.h"
#include "platform/Feedback.h"

namespace qv {

// The puzzle of the board and its solution on one page ("page 1 of 1"),
// then the document is ended. False (with the reason in `error`) when the
// printer failed.
bool PrintPuzzleAndSolution(DrawSurface& printer, const BoardModel& board,
                            const PrintContext& context, std::string* error = nullptr);

struct RangePrintResult {
  int printed = 0;              // puzzles put on pages
  int pages = 0;                // the pages the range makes: its readable puzzles
  bool stopped = false;         // the player stopped the printing before the end
  std::vector<int> unreadable;  // numbers of the range that could not be read
  bool ok = true;               // false: the printer failed
  std::string error;            // why
};

// Prints puzzles first to last of context.PuzFile (a file of puzCount
// puzzles), stopping at the end of the file: each puzzle and its solution
// on a page of its own, "page N of M" at its foot, then the document is
// ended. A puzzle that cannot be read is skipped and not counted (the
// range is read through once beforehand, so M counts the pages there will
// be). The puzzles are laid out on a copy of `board`, so the board itself
// (the puzzle on screen, the player's letters, the cell size) is left as it
// is. The feedback is told of each page and given a yield after it; when it
// asks to stop, printing stops between pages and the pages made so far are
// ended as a complete document. When the printer fails, printing stops and
// nothing counts as printed.
RangePrintResult PrintPuzzleRange(DrawSurface& printer, const BoardModel& board,
                                  const PrintContext& context, int first, int last, int puzCount,
                                  Feedback& feedback);

// " 3 puzzles printed".
std::string PuzzlesPrintedMessage(int printed);
// " 3 of 10 puzzles printed": a run that was stopped.
std::string PuzzlesPrintedOfMessage(int printed, int pages);
// What the status line says while a range prints.
std::string RangeProgressText(int puzzle, int page, int pages);

// The reports of a print run. `what` names what was printed ("Puzzle",
// "Clues"); pdfFile is the PDF file the printout went to, "" for a printer.
// "Puzzle printed to file:", CR LF, the path.
std::string PrintedToFileMessage(const std::string& what, const std::string& pdfFile);
// " 3 puzzles printed" (" 3 of 10 puzzles printed" when it was stopped),
// and on a further line the PDF file when there is one.
std::string RangePrintedMessage(const RangePrintResult& result, const std::string& pdfFile);
// "The puzzles could not be printed:", CR LF, the reason.
std::string PrintFailedMessage(const std::string& what, const std::string& reason);

}  // namespace qv
