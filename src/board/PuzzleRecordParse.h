// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle record: one line of text holding a whole puzzle, the only form
// in which puzzles are stored. Fields are separated by ";" and the record is
// closed by ";": the size, the grid with runs of dots shortened to codes,
// then one "WORD,meaning" field per word, outside word of hexagon 1 first.
// Grids and words hold the letters A to Z, dots and the codes only.
//
// This side reads records: taking a line apart, putting it on a board, and
// reading the k-th line of a puzzle file. PuzzleRecordWrite.h writes them.

#include <array>
#include <string>
#include <vector>

#include "board/BoardModel.h"

namespace qv {

// Dot-run codes: 21 dots "#", 5 "%", 4 "^", 3 "&", 2 "*".
std::string ExpandDotRuns(const std::string& text);

// A record taken apart, before anything of the board changes.
struct PuzzleRecord {
  int size = 0;
  std::string grid;  // expanded, one character per grid position
  std::array<std::string, kMaxWord + 1> words{};
  std::array<int, kMaxWord + 1> meaningNo{};
};

// Takes a record line apart, in one pass over the line. False for an
// unsound record: a size other than 22, 17, 10 or 7, too few fields for the
// size, a word field without ",", or a grid or a word with a byte other
// than the letters A to Z, "." and the dot-run codes (a zero byte, a small
// or accented letter). After a failure the record may be partly filled.
bool ParsePuzzleRecord(const std::string& line, PuzzleRecord& record);

// Puts a sound record on the board: lays the board out when the size
// differs, fills the solution letters and words, clears the player's
// letters and the selection. Clue texts are looked up by the caller.
void ApplyPuzzleRecord(BoardModel& board, const PuzzleRecord& record);

// The solution-word lists shown while the solution is held: " WORDS
// INSIDE:" then " 01. WORD" lines, and likewise " WORDS OUTSIDE:".
struct SolutionLists {
  std::vector<std::string> inside;   // List2a
  std::vector<std::string> outside;  // List2b
};
SolutionLists MakeSolutionLists(const BoardModel& board);

// Reads line k (counting from 1) of a puzzle file. False when the file
// cannot be read or has fewer lines.
bool ReadRecordLine(const std::string& file, int k, std::string& line, std::string* error = nullptr);

// "p# 5 of 120".
std::string PositionText(int puzNo, int puzCount);

}  // namespace qv
