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
#include <vector>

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
//
// With `subsets`, also every set of letters that some six-letter word
// holds, sorted (the check of a themed board, whose given words put
// letters anywhere before the rest is filled in): the store's own when it
// is up to date, else made here and kept in the store for the next.
class SearchTables {
 public:
  explicit SearchTables(const WordStore& store, bool subsets = false);
  const PrefixIndex& Prefixes() const { return *prefixes_; }
  const WordKeys& Keys() const { return *keys_; }
  // nullptr unless made with subsets.
  const PrefixIndex* Subsets() const { return subsets_.get(); }

 private:
  std::shared_ptr<const PrefixIndex> subsets_;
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
  // Words the puzzle is built round (upper-case, 3 to 6 letters, no two
  // alike; see CheckGivenWords): each stands on the board as an inside or
  // an outside word, wherever it fits, before the dictionary fills the
  // rest. None of them stands twice, and no other word is one of them.
  const std::vector<std::string>* given = nullptr;
};

namespace search {
class PuzzleSearch;
}

// Makes puzzle after puzzle on one layout, keeping what the search gathers
// of the layout and its working data from one puzzle to the next (a batch
// makes many); GeneratePuzzle makes one with a maker of its own. The store
// and the tables must outlive it; neither is changed.
class PuzzleMaker {
 public:
  // `layout`: a board laid out for its BoardSize; options as for
  // GeneratePuzzle (options.tables, when given, is used as it is).
  PuzzleMaker(const BoardModel& layout, const WordStore& store, const GenerateOptions& options);
  ~PuzzleMaker();
  PuzzleMaker(const PuzzleMaker&) = delete;
  PuzzleMaker& operator=(const PuzzleMaker&) = delete;
  // A new puzzle on the maker's own board; when not ok the board holds no
  // complete puzzle.
  GenerateResult Make(RandomSource& random, Feedback& feedback);
  const BoardModel& Board() const { return work_; }

 private:
  const WordStore& store_;
  GenerateOptions options_;
  std::string refusal_;
  std::unique_ptr<SearchTables> ownTables_;
  BoardModel work_;
  std::unique_ptr<search::PuzzleSearch> search_;
};

// Fills the board (laid out for its BoardSize) with a new puzzle: letters,
// words, meaning numbers and clue texts. The board changes only when a
// puzzle is complete. The store's words are not changed; a themed puzzle
// without tables made beforehand may leave the store's List6Subsets made,
// so several threads share one store only with tables made beforehand.
GenerateResult GeneratePuzzle(BoardModel& board, const WordStore& store, RandomSource& random,
                              Feedback& feedback);
GenerateResult GeneratePuzzle(BoardModel& board, const WordStore& store, RandomSource& random,
                              Feedback& feedback, const GenerateOptions& options);

}  // namespace qv
