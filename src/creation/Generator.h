// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle generator: randomized constructive search with restarts.
//
// Hexagon by hexagon a word of the right length, its letters scrambled, goes
// into the hexagon's outside cells; after every placement each hexagon's
// inside letters so far must still be the start of some six-letter word's
// sorted letters, else the next word is tried. When the words or the
// attempts of a pass run out, a new pass starts from an empty board with
// freshly shuffled word lists. A completed pass names the words, fills the
// given cells and chooses the clues.
//
// No word stands twice on a board: a word already placed is passed over
// like one that does not fit, and an inside word is never one that is
// already on the board.
//
// The store is only read. Each pass orders the word lists afresh, as far as
// it draws from them (LazyShuffle), so the lists keep their order and one
// store serves any number of generators at once.

#include <memory>
#include <string>

#include "board/BoardModel.h"
#include "creation/WordStore.h"
#include "platform/Feedback.h"
#include "platform/Random.h"

namespace qv {

// Attempts allowed in one pass (over all its hexagons) before it restarts.
constexpr int kMaxAttemptsPerPass = 500;
// Passes tried before the generator gives up on a dictionary.
constexpr int kMaxPasses = 20000;

// Letters of the hexagon's inside cells, k = 1..6, empty cells skipped.
std::string InsideLetters(const BoardModel& board, int h);
// Letters of the hexagon's present outside cells, k = 1..6, empty cells skipped.
std::string OutsideLetters(const BoardModel& board, int h);
// The word's letters in random order: as many random transpositions as
// letters, each from two separate draws.
std::string ScrambleWord(const std::string& word, RandomSource& random);
// word with the first remaining occurrence of each character of letters
// removed in turn (case-sensitive); characters not present are skipped.
std::string RemoveLetters(const std::string& word, const std::string& letters);
// Chooses a meaning number and clue text for every word of the board.
void AssignClues(BoardModel& board, const clsSimpleArray& meanings, RandomSource& random);
void AssignClues(BoardModel& board, const WordStore& store, RandomSource& random);

// Why the word lists cannot fill the board ("" when they can): every list of
// length 3 to 6 must hold at least one word more than a pass takes from it.
std::string CheckWordLists(const BoardModel& board, const WordStore& store);

struct GenerateResult {
  bool ok = false;
  std::string message;  // why no puzzle was made ("" on success)
};

// The look-up data the generator reads besides the word lists: the store's
// own prefix index and word keys when they are up to date with its lists,
// else copies built here from the lists. Read-only once made, so one serves
// every thread of a batch.
class SearchTables {
 public:
  explicit SearchTables(const WordStore& store);
  const PrefixIndex& Prefixes() const { return *prefixes_; }
  const WordKeys& Keys() const { return *keys_; }

 private:
  std::unique_ptr<PrefixIndex> ownPrefixes_;
  std::unique_ptr<WordKeys> ownKeys_;
  const PrefixIndex* prefixes_ = nullptr;
  const WordKeys* keys_ = nullptr;
};

struct GenerateOptions {
  int maxPasses = kMaxPasses;
  // The meaning lines for the clues; nullptr takes the store's own.
  const clsSimpleArray* meanings = nullptr;
  // Tables made for this store beforehand; nullptr makes them when needed.
  const SearchTables* tables = nullptr;
};

// Fills the board (laid out for its BoardSize) with a new puzzle: letters,
// words, meaning numbers and clue texts. The board changes only when a
// puzzle is complete. The store is not changed.
GenerateResult GeneratePuzzle(BoardModel& board, const WordStore& store, RandomSource& random,
                              Feedback& feedback);
GenerateResult GeneratePuzzle(BoardModel& board, const WordStore& store, RandomSource& random,
                              Feedback& feedback, const GenerateOptions& options);

}  // namespace qv
