// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/Generator.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "creation/MeaningLookup.h"
#include "creation/PuzzleSearch.h"
#include "platform/Numbers.h"

namespace qv {

// Creates puzzles: checks that the dictionary can fill the board, gathers the look-up tables, runs
// search passes until one completes and then chooses clues. GeneratePuzzle does this through a
// PuzzleMaker, which works on its own copy of the layout, so the caller's board is overwritten
// only on success. The word list check comes first in the maker's constructor; if it refuses, no
// search is built and Make just returns the reason. The letter helpers read a hexagon's cells or
// rearrange a word.
std::string InsideLetters(const BoardModel& board, int h) {
  std::string letters;
  if (h < 1 || h > kMaxHex) return letters;
  for (int k = 1; k <= 6; ++k) {
    const int cell = board.InsideCell[h][k];
    if (cell > 0 && board.SolOfCell(cell)) letters.push_back(board.SolOfCell(cell));
  }
  return letters;
}

std::string OutsideLetters(const BoardModel& board, int h) {
  std::string letters;
  if (h < 1 || h > kMaxHex) return letters;
  for (int k = 1; k <= 6; ++k) {
    const int cell = board.OutsideCell[h][k];
    if (cell > 0 && board.SolOfCell(cell)) letters.push_back(board.SolOfCell(cell));
  }
  return letters;
}

std::string ScrambleWord(const std::string& word, RandomSource& random) {
  const int n = static_cast<int>(word.size());
  std::vector<int> order(word.size());
  for (int i = 0; i < n; ++i) order[i] = i;
  // Positions are swapped, not letters, so repeated letters need no special care. Both draws may
  // hit the same position, and the word can come out unchanged.
  for (int t = 0; t < n; ++t) {
    const int i = random.Below(n);
    const int j = random.Below(n);
    std::swap(order[i], order[j]);
  }
  std::string scrambled(word.size(), '\0');
  for (int i = 0; i < n; ++i) scrambled[i] = word[order[i]];
  return scrambled;
}

std::string RemoveLetters(const std::string& word, const std::string& letters) {
  std::string rest = word;
  // Each letter takes away one occurrence only: "BANANA" without "NAB" goes through "BAANA" and
  // "BANA" to "ANA".
  for (char c : letters) {
    const size_t at = rest.find(c);
    if (at != std::string::npos) rest.erase(at, 1);
  }
  return rest;
}

namespace {

// A template so that one loop serves both a plain list of meaning lines and a whole WordStore.
template <typename Meanings>
void AssignCluesFrom(BoardModel& board, const Meanings& meanings, RandomSource& random) {
  const int words = std::min(board.WordCount, kMaxWord);
  for (int j = 1; j <= words; ++j) {
    auto [number, clue] = ChooseMeaning(meanings, board.Word[j], random);
    board.MeaningNo[j] = number;
    board.ClueText[j] = std::move(clue);
  }
}

}  // namespace

void AssignClues(BoardModel& board, const clsSimpleArray& meanings, RandomSource& random) {
  AssignCluesFrom(board, meanings, random);
}

void AssignClues(BoardModel& board, const WordStore& store, RandomSource& random) {
  PrefetchMeanings(store, &board.Word[1], std::min(board.WordCount, kMaxWord));
  AssignCluesFrom(board, store, random);
}

std::string CheckWordLists(const BoardModel& board, const WordStore& store) {
  if (!IsBoardSize(board.BoardSize) || board.HexCount != board.BoardSize ||
      board.InsideCell[1][1] == 0)
    return "The board has not been laid out";
  std::array<int, 7> needed{};
  for (int h = 1; h <= board.HexCount; ++h) {
    const int n = OutsideCount(board, h);
    if (n < 3 || n > 6) return "The board has not been laid out";
    // Counts the outside words per length; the inside words are not part of this tally.
    ++needed[n];
  }
  for (int n = 3; n <= 6; ++n) {
    const int count = store.WordsOfLength(n)->ListCount();
    if (count == 0) return "The dictionary has no words of " + NumText(n) + " letters";
    // Four hexagons with 3 outside cells need at least five words of 3 letters.
    if (count < needed[n] + 1)
      return "The dictionary has too few words of " + NumText(n) + " letters for this board";
  }
  return std::string();
}

SearchTables::SearchTables(const WordStore& store, bool subsets) {
  if (subsets) {
    // The cached subsets are taken as current when they were built from as many words as List6 now
    // holds.
    if (!store.List6Subsets || store.List6Subsets->SourceCount() != store.List6.size()) {
      auto made = std::make_shared<PrefixIndex>();
      made->BuildSubsets(store.List6);
      store.List6Subsets = std::move(made);
    }
    // Sharing ownership keeps this set alive even if the store later replaces its own.
    subsets_ = store.List6Subsets;
  }
  // The raw pointers refer either to the store's index or to a copy owned here, so the store must
  // outlive these tables.
  if (store.List6Prefixes.SourceCount() == store.List6.size()) {
    prefixes_ = &store.List6Prefixes;
  } else {
    ownPrefixes_ = std::make_unique<PrefixIndex>();
    ownPrefixes_->Build(store.List6);
    prefixes_ = ownPrefixes_.get();
  }
  if (store.Keys.BuiltFor(store.Lists())) {
    keys_ = &store.Keys;
  } else {
    ownKeys_ = std::make_unique<WordKeys>();
    ownKeys_->Build(store.Lists());
    keys_ = ownKeys_.get();
  }
}

GenerateResult GeneratePuzzle(BoardModel& board, const WordStore& store, RandomSource& random,
                              Feedback& feedback) {
  return GeneratePuzzle(board, store, random, feedback, GenerateOptions{});
}

// The search is built on work_, not on the caller's layout. It is declared as the last member, so
// it is destroyed before the board and the tables it was given.
PuzzleMaker::PuzzleMaker(const BoardModel& layout, const WordStore& store,
                         const GenerateOptions& options)
    : store_(store), options_(options), work_(layout) {
  refusal_ = CheckWordLists(layout, store);
  if (!refusal_.empty()) return;
  const bool themed = options.given && !options.given->empty();
  // Tables passed in without subsets cannot serve given words, so a themed puzzle replaces them
  // with its own.
  if (!options.tables || (themed && !options.tables->Subsets())) {
    ownTables_ = std::make_unique<SearchTables>(store, themed);
    options_.tables = ownTables_.get();
  }
  search_ = std::make_unique<search::PuzzleSearch>(work_, store, *options_.tables, options.given);
}

// Defined here because the header only forward-declares PuzzleSearch, and unique_ptr needs the
// complete type to delete it.
PuzzleMaker::~PuzzleMaker() = default;

GenerateResult PuzzleMaker::Make(RandomSource& random, Feedback& feedback) {
  if (!refusal_.empty()) return {false, refusal_};
  for (int pass = 1; pass <= options_.maxPasses; ++pass) {
    switch (search_->RunPass(random, feedback)) {
      case search::PuzzleSearch::PassEnd::Cancelled:
        return {false, "Puzzle creation cancelled"};
      case search::PuzzleSearch::PassEnd::Restart:
        // Continues the for loop, not the switch, so a restart uses up one of the allowed passes.
        continue;
      case search::PuzzleSearch::PassEnd::Complete:
        if (options_.meanings)
          AssignClues(work_, *options_.meanings, random);
        else
          AssignClues(work_, store_, random);
        return {true, std::string()};
    }
  }
  return {false, "No puzzle could be made: the dictionary did not fill this board in " +
                     NumText(options_.maxPasses) + " tries"};
}

GenerateResult GeneratePuzzle(BoardModel& board, const WordStore& store, RandomSource& random,
                              Feedback& feedback, const GenerateOptions& options) {
  PuzzleMaker maker(board, store, options);
  const GenerateResult result = maker.Make(random, feedback);
  if (result.ok) board = maker.Board();
  return result;
}

}  // namespace qv
