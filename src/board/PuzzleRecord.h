// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle record: one line of text holding a whole puzzle, the only form
// in which puzzles are stored. Fields are separated by ";" and the record is
// closed by ";": the size, the grid with runs of dots shortened to codes,
// then one "WORD,meaning" field per word, outside word of hexagon 1 first.

#include <array>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "platform/TextFile.h"

namespace qv {

// Dot-run codes: 21 dots "#", 5 "%", 4 "^", 3 "&", 2 "*".
std::string CompressDotRuns(const std::string& text);
std::string ExpandDotRuns(const std::string& text);

// A record taken apart, before anything of the board changes.
struct PuzzleRecord {
  int size = 0;
  std::string grid;  // expanded, one character per grid position
  std::array<std::string, kMaxWord + 1> words{};
  std::array<int, kMaxWord + 1> meaningNo{};
};

// The record line of the board's current puzzle (without line terminator).
std::string FormatPuzzleRecord(const BoardModel& board);
// The line that putting a sound record on a board and writing the board's
// puzzle gives, made without a board.
std::string FormatPuzzleRecord(const PuzzleRecord& record);

// Writes the record: mode 0 replaces the file by this one record (through a
// temporary file), mode 1 appends it as a new last line (creating the file,
// see AppendPuzzleRecord). False with a reason when the file cannot be
// opened or written.
bool WritePuzzleRecord(const BoardModel& board, const std::string& file, int mode,
                       std::string* error = nullptr);

// Appends the record as a new last line, so that it can always be reached:
// an unterminated last line is ended first, the line goes out in one write,
// and a failed write is taken back (see AppendLineWhole).
AppendResult AppendPuzzleRecord(const BoardModel& board, const std::string& file);

// Takes a record line apart, in one pass over the line. False for an
// unsound record: a size other than 22, 17, 10 or 7, too few fields for the
// size, or a word field without ",". After a failure the record may be
// partly filled.
bool ParsePuzzleRecord(const std::string& line, PuzzleRecord& record);

// The written form of a record line, made in one pass without a record or
// a board: the line that taking it apart, putting it on a board and writing
// the board's puzzle gives. False (and `written` of no use) for an unsound
// record. The storage of `written` is used again.
bool RewritePuzzleRecord(const std::string& line, std::string& written);

// The same, for callers that can use the line itself when it already is
// in the written form (most lines of a file the game wrote): `written` is
// then left alone. The fields that stand as written are not written again
// but copied in stretches.
enum class RecordRewrite {
  Unsound,    // not a sound record; `written` of no use
  AsWritten,  // the line is its own written form; `written` untouched
  Rewritten,  // the written form is in `written`
};
RecordRewrite RewritePuzzleRecordUnlessWritten(const std::string& line, std::string& written);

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
