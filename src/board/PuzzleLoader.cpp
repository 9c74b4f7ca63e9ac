// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/PuzzleLoader.h"

namespace qv {

// Fetches the requested line and parses it into a local record before touching any of the caller's
// data, so a load that fails on the way leaves k, the board, the lists and the puzzle state as
// they were.
LoadOutcome LoadPuzzleRecord(BoardModel& board, PuzzleState& puzzle, SolutionLists& lists,
                             const std::string& file, int& k,
                             const std::function<void(BoardModel&)>& lookUpClues,
                             LineIndex* index, std::string* recordLine) {
  if (puzzle.PuzCount == 0) return LoadOutcome::NoPuzzles;
  if (k > puzzle.PuzCount) return LoadOutcome::Failed;
  int wanted = k == -1 ? puzzle.PuzCount : k;
  std::string line;
  PuzzleRecord record;
  const bool read = index ? index->ReadLine(file, wanted, line) : ReadRecordLine(file, wanted, line);
  if (!read || !ParsePuzzleRecord(line, record))
    return LoadOutcome::Failed;
  k = wanted;
  ApplyPuzzleRecord(board, record);
  lists = MakeSolutionLists(board);
  // Has to follow ApplyPuzzleRecord, which clears every clue text.
  if (lookUpClues) lookUpClues(board);
  puzzle.PuzNo = k;
  puzzle.PuzFile = file;
  if (recordLine) *recordLine = std::move(line);
  return LoadOutcome::Loaded;
}

std::string NoPuzzlesMessage(const std::string& file) {
  return file + " does not appear to have any puzzles";
}

}  // namespace qv
