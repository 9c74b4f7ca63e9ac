// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clues of the current puzzle on paper and in a text file.
//
// The printed sheet: a banner naming the puzzle and its file, then the
// inside and the outside clues, each with its hexagon's number and its text
// wrapped beside it with a hanging indent, in Arial 9. A sheet longer than
// a page goes on over as many pages as it needs.
//
// The text file: a two-line header (the product and, once it has one, its
// web address, the rule that a word's letters may stand in any order, the
// puzzle number and file), then the clues one per line, unwrapped.

#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "files/PuzzleRender.h"
#include "platform/DrawSurface.h"
#include "platform/OutputTarget.h"

namespace qv {

constexpr const char* kClueSheetFont = "Arial";
constexpr double kClueSheetPoints = 9;
// The sheet's origin when printed from the menu, in twips.
constexpr int kClueSheetX0 = 1200;
constexpr int kClueSheetY0 = 1200;
// Clue texts are wrapped at this x (minus the text's own start).
constexpr int kClueSheetRightEdge = 10000;
constexpr int kClueSheetTextIndent = 400;
// Kept free at the bottom of every page.
constexpr int kClueSheetBottomReserve = 720;

// The sheet's first line, in 9-point type: the banner of the printed
// puzzle, "Quilvane Puzzle - Puz# 12: puzzles.txt".
std::string ClueSheetBanner(const PrintContext& context);

// Prints the sheet from (x0, y0). Clue texts are wrapped with WrapText
// measured in the sheet's own font on the surface, so that no line runs
// past kClueSheetRightEdge. When the surface has a page height, a line that
// would reach into the bottom reserve goes on a new page, continuing at y0.
// The caller ends the document.
void PrintClues(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                int x0, int y0);

// The lines of the clue text file, in order.
std::vector<std::string> CluesFileLines(const BoardModel& board, const PrintContext& context);

// Writes the clue text file: 8-bit text, every line ended by CR LF. The file
// is written beside the target and then takes its place, so an existing
// file is only replaced by a complete new one. False, with the reason in
// `error`, when it could not be written; the old file is then untouched.
bool WriteCluesFile(const std::string& path, const BoardModel& board, const PrintContext& context,
                    std::string* error = nullptr);
// The same for an output already looked at and checked against the files
// in use (platform/OutputTarget.h): through its links, or into a stream.
bool WriteCluesFile(const OutputTarget& target, const BoardModel& board, const PrintContext& context,
                    std::string* error = nullptr);

// "Puzzle printed to file:", CR LF, the path.
std::string CluesWrittenMessage(const std::string& path);
// The report for a clue file that could not be written.
std::string CluesNotWrittenMessage(const std::string& path, const std::string& reason);

}  // namespace qv
