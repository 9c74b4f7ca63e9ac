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
  PuzzleSearch(BoardModel& work, const WordStore& store, const SearchTables& tables,
               RandomSource& random, Feedback& feedback);

  enum class PassEnd { Complete, Restart, Cancelled };

  PassEnd RunPass();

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

  // The naming of the words (WordNaming.cpp).
  bool OnBoard(const std::string& word) const;
  int NameInside(const std::string& s, uint64_t passKey) const;
  const std::string* NameOutside(int h);
  bool NameWords();

  BoardModel& work_;
  const WordStore& store_;
  const SearchTables& tables_;
  RandomSource& random_;
  Feedback& feedback_;
  std::array<HexCells, kMaxHex + 1> hex_{};
  std::array<const clsSimpleArray*, 7> lists_{};
  std::array<LazyShuffle, 7> order_{};
  std::array<const ScrambleTable*, ScrambleTable::kMaxLetters + 1> scrambles_{};
  std::array<PreparedCheck, 6> checks_{};  // for the hexagons the current one reaches
  // The outside word placed at each hexagon in this pass.
  std::array<const std::string*, kMaxHex + 1> placed_{};
  std::array<uint64_t, kMaxHex + 1> placedKey_{};
  // While naming: the words on the board.
  std::vector<const std::string*> used_;
  Grid<char> missing_{};
  std::vector<std::string> failureTexts_ =
      std::vector<std::string>(static_cast<size_t>((kMaxHex + 1) * (kMaxHex + 1)));
};

}  // namespace qv::search
