// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing puzzle records: the record line of a board or of a record taken
// apart, writing it to a puzzle file, and rewriting a line into the form
// the game writes (for tools that check whole puzzle files).

#include <string>

#include "board/BoardModel.h"
#include "board/PuzzleRecordParse.h"
#include "platform/AtomicWrite.h"

namespace qv {

// Dot-run codes: 21 dots "#", 5 "%", 4 "^", 3 "&", 2 "*".
std::string CompressDotRuns(const std::string& text);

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
// The same for an output already looked at (platform/OutputTarget.h).
AppendResult AppendPuzzleRecord(const BoardModel& board, const OutputTarget& target);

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

}  // namespace qv
