// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generator's search, for the generator's own files only: one board
// filled pass by pass (PuzzleSearch.cpp), and the words of a finished pass
// named (WordNaming.cpp).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "creation/Generator.h"
#include "creation/LazyShuffle.h"
#include "creation/ScrambleTable.h"
#include "creation/WordStore.h"
#include "platform/Feedback.h"
#include "platform/Random.h"

namespace qv::search {

struct CellPos {
  int row = 0;
  int col = 0;
};

// The cells one hexagon reads and writes, gathered once per run, with
// pointers to their letters on the search's board.
struct HexCells {
  std::array<CellPos, 6> inside{};
  std::array<const char*, 6> insideLetter{};
  int outsideCount = 0;
  std::array<char*, 6> outsideLetter{};  // present directions, k order
  // Hexagons whose inside holds one of this hexagon's outside cells, ascending.
  int affectedCount = 0;
  std::array<int, 6> affected{};
  // For each of them, its inside cells this hexagon does not write (their
  // letters stay put while it is placed) and those it writes.
  struct Reach {
    int fixedCount = 0;
    std::array<const char*, 6> fixed{};
    int changingCount = 0;
    std::array<const char*, 6> changing{};
  };
  std::array<Reach, 6> reach{};
};

class PuzzleSearch {
 public:
  // `given`: the words to build the board round (nullptr: none). The
  // search keeps what it gathers of the layout for any number of puzzles.
  PuzzleSearch(BoardModel& work, const WordStore& store, const SearchTables& tables,
               const std::vector<std::string>* given);

  enum class PassEnd { Complete, Restart, Cancelled };

  // One pass, drawing from `random` and telling `feedback`.
  PassEnd RunPass(RandomSource& random, Feedback& feedback);

 private:
  // While hexagon h is being placed only its own outside cells change, so
  // the other letters inside each hexagon it reaches are sorted once, and
  // every attempt only slots the new letters in. Each outside cell lies
  // inside another hexagon, so a hexagon reached usually gets one new
  // letter: its key is then made from the sorted letters, packed ahead, in
  // a few steps.
  struct PreparedCheck {
    int fixedCount = 0;
    char fixed[6];  // sorted letters of the inside cells h does not write
    uint64_t fixedPacked = 0;  // the same upper-cased, as PrefixIndex packs them
    int changingCount = 0;
    const char* changing[6];  // the inside cells h writes
  };

  // The search (PuzzleSearch.cpp).
  void GatherCells(int h);
  void GatherReach(int h);
  bool Placed(const std::string& word, uint64_t key, int before) const;
  const std::string& FailureText(int h, int g);
  void Place(const HexCells& hex, const std::string& word);
  int FirstFailingHexagon(int h) const;
  void PrepareChecks(int h);
  bool PreparedFits(const PreparedCheck& check) const;
  bool ScannedInsideFits(int g) const;

  // The given words of a themed board (ThemeSearch.cpp). At the start of a
  // pass each given word is given a place at random among those it fits
  // (the outside of a hexagon with as many outside cells as it has
  // letters, or the inside of any hexagon for a six-letter word), the
  // outside ones are put in, and every inside must still fit; false when
  // this time they do not.
  bool Themed() const { return given_ != nullptr; }
  bool PlaceGivenWords();
  // True when a drawn word is one of the given words.
  bool IsGiven(const std::string& word, uint64_t key) const;
  // A hexagon whose inside is a given word fits while its letters are
  // some of that word's letters.
  bool GivenInsideFits(int g) const;
  // Hexagon g's inside as it is now, checked the way its kind requires.
  bool InsideFitsNow(int g) const;

  // The naming of the words (WordNaming.cpp).
  bool OnBoard(const std::string& word) const;
  int NameInside(const std::string& s, uint64_t passKey) const;
  const std::string* NameOutside(int h);
  bool NameWords();

  BoardModel& work_;
  const WordStore& store_;
  const SearchTables& tables_;
  RandomSource* random_ = nullptr;
  Feedback* feedback_ = nullptr;
  std::array<HexCells, kMaxHex + 1> hex_{};
  std::array<const clsSimpleArray*, 7> lists_{};
  std::array<LazyShuffle, 7> order_{};
  std::array<const ScrambleTable*, ScrambleTable::kMaxLetters + 1> scrambles_{};
  std::array<PreparedCheck, 6> checks_{};  // for the hexagons the current one reaches
  // The outside word placed at each hexagon in this pass.
  std::array<const std::string*, kMaxHex + 1> placed_{};
  std::array<uint64_t, kMaxHex + 1> placedKey_{};
  // Given words: the words, their keys, and where this pass put them
  // (the word's index + 1; 0 where none stands).
  const std::vector<std::string>* given_ = nullptr;
  // The index an inside is checked against: the prefixes of the words'
  // sorted letters, or on a themed board the sets of letters they hold.
  const PrefixIndex* fits_ = nullptr;
  std::vector<uint64_t> givenKeys_;
  std::array<int, kMaxHex + 1> givenOutside_{};
  std::array<int, kMaxHex + 1> givenInside_{};
  // While naming: the words on the board.
  std::vector<const std::string*> used_;
  Grid<char> missing_{};
  std::vector<std::string> failureTexts_ =
      std::vector<std::string>(static_cast<size_t>((kMaxHex + 1) * (kMaxHex + 1)));
};

}  // namespace qv::search
