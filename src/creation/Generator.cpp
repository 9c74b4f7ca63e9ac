// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/Generator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "creation/LazyShuffle.h"
#include "creation/Latin1Case.h"
#include "creation/MeaningLookup.h"
#include "creation/ScrambleTable.h"
#include "platform/Numbers.h"

namespace qv {

namespace {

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

void AppendNumber(std::string& text, int n) {
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text.append(digits, end);
}

// True when `word` holds every letter of `letters`, each occurrence
// counted, case-sensitively (FindStringAll's test for six letters).
bool Holds(const std::string& word, const std::string& letters) {
  char rest[8];
  const size_t n = word.size();
  if (n > sizeof rest || letters.size() > n) return false;
  std::copy(word.begin(), word.end(), rest);
  size_t left = n;
  for (const char c : letters) {
    size_t i = 0;
    while (i < left && rest[i] != c) ++i;
    if (i == left) return false;
    rest[i] = rest[--left];
  }
  return true;
}

// True when the key of a six-letter word (WordKeys::Pack) holds every
// letter of `sorted` (sorted by character code), each occurrence counted.
bool SixKeyHolds(uint64_t key, const std::string& sorted) {
  constexpr int kSix = 6;
  if ((key >> (8 * kSix)) != kSix) return false;
  auto letter = [key](int i) { return static_cast<unsigned char>(key >> (8 * (kSix - 1 - i))); };
  int i = 0;  // the key's letters, smallest first
  for (const char c : sorted) {
    const unsigned char want = static_cast<unsigned char>(c);
    while (i < kSix && letter(i) < want) ++i;
    if (i == kSix || letter(i) != want) return false;
    ++i;
  }
  return true;
}

// The order of the six-letter words a pass has not drawn: a random order of
// its own, fixed by one draw per finished pass. A word's place in it is a
// hash of that draw and the word's index.
uint64_t LaterPlace(uint64_t passKey, int item) {
  return MixBits(passKey + kGoldenStep * (static_cast<uint64_t>(item) + 1));
}

class PuzzleSearch {
 public:
  PuzzleSearch(BoardModel& work, const WordStore& store, const SearchTables& tables,
               RandomSource& random, Feedback& feedback)
      : work_(work), store_(store), tables_(tables), random_(random), feedback_(feedback) {
    for (int h = 1; h <= work_.HexCount; ++h) GatherCells(h);
    for (int h = 1; h <= work_.HexCount; ++h) GatherReach(h);
    for (int n = 3; n <= 6; ++n) lists_[n] = store_.WordsOfLength(n);
    for (int n = 1; n <= ScrambleTable::kMaxLetters; ++n)
      scrambles_[static_cast<size_t>(n)] = &ScrambleTable::ForLength(n);
  }

  enum class PassEnd { Complete, Restart, Cancelled };

  PassEnd RunPass() {
    feedback_.Status("Reset ...");
    int attempts = 0;
    feedback_.Yield();
    for (int r = 1; r <= work_.GridRows; ++r)
      for (int c = 1; c <= work_.GridCols; ++c) {
        work_.SolLetter[r][c] = 0;
        missing_[r][c] = 0;
      }
    // Every pass draws from a new uniformly random order of each list (the
    // order ShuffleWordLists would give), fixed only as far as it draws.
    // A list whose last word has been taken ends the pass at the next
    // attempt (an empty list at the first); only a draw can bring it there.
    bool runOut = false;
    for (int n = 3; n <= 6; ++n) {
      order_[n].Start(lists_[n]->ListCount());
      runOut |= order_[n].Count() == 0;
    }

    for (int h = 1; h <= work_.HexCount; ++h) {
      feedback_.Yield();
      const HexCells& hex = hex_[h];
      PrepareChecks(h);
      for (;;) {
        if (feedback_.CancelRequested()) return PassEnd::Cancelled;
        if (runOut) return PassEnd::Restart;
        feedback_.Yield();
        if (++attempts > kMaxAttemptsPerPass) return PassEnd::Restart;
        const int n = hex.outsideCount;
        const int item = order_[n].Next(random_);
        runOut = order_[n].Fixed() >= order_[n].Count();
        const std::string& word = lists_[n]->list(item);
        // A word already on the board is passed over like one that does not
        // fit (only a list holding a word twice can give it twice). The key
        // is read only when it is needed: most attempts fail their check.
        if (tables_.Keys().HasRepeats(n) && Placed(word, tables_.Keys().Key(n, item), h)) continue;
        Place(hex, word);
        const int g = FirstFailingHexagon(h);
        if (g == 0) {
          placed_[h] = &word;
          placedKey_[h] = tables_.Keys().Key(n, item);
          break;
        }
        feedback_.Status(FailureText(h, g));
      }
    }
    feedback_.Yield();
    return NameWords() ? PassEnd::Complete : PassEnd::Restart;
  }

 private:
  void GatherCells(int h) {
    HexCells& hex = hex_[h];
    for (int k = 1; k <= 6; ++k) {
      const int in = work_.InsideCell[h][k];
      hex.inside[k - 1] = {work_.CellRow[in], work_.CellCol[in]};
      hex.insideLetter[k - 1] = &work_.SolLetter[work_.CellRow[in]][work_.CellCol[in]];
      const int out = work_.OutsideCell[h][k];
      if (out <= 0) continue;
      const CellPos pos{work_.CellRow[out], work_.CellCol[out]};
      hex.outsideLetter[hex.outsideCount++] = &work_.SolLetter[pos.row][pos.col];
      const int owner = work_.HexAt[pos.row][pos.col];
      if (std::find(hex.affected.begin(), hex.affected.begin() + hex.affectedCount, owner) ==
          hex.affected.begin() + hex.affectedCount)
        hex.affected[hex.affectedCount++] = owner;
    }
    std::sort(hex.affected.begin(), hex.affected.begin() + hex.affectedCount);
  }

  void GatherReach(int h) {
    HexCells& hex = hex_[h];
    const auto written = [&hex](const char* letter) {
      return std::find(hex.outsideLetter.begin(), hex.outsideLetter.begin() + hex.outsideCount,
                       letter) != hex.outsideLetter.begin() + hex.outsideCount;
    };
    for (int i = 0; i < hex.affectedCount; ++i) {
      HexCells::Reach& reach = hex.reach[static_cast<size_t>(i)];
      for (const char* letter : hex_[hex.affected[i]].insideLetter) {
        if (written(letter))
          reach.changing[static_cast<size_t>(reach.changingCount++)] = letter;
        else
          reach.fixed[static_cast<size_t>(reach.fixedCount++)] = letter;
      }
    }
  }

  // True when hexagons 1 .. before - 1 of this pass hold `word` outside;
  // only a word of the same key can be the same word.
  bool Placed(const std::string& word, uint64_t key, int before) const {
    for (int g = 1; g < before; ++g)
      if (placedKey_[g] == key && *placed_[g] == word) return true;
    return false;
  }

  // "Solve hex5 -3 not verified", made once per pair of hexagons.
  const std::string& FailureText(int h, int g) {
    std::string& text = failureTexts_[static_cast<size_t>(h * (kMaxHex + 1) + g)];
    if (text.empty()) {
      text.assign("Solve hex");
      AppendNumber(text, h);
      text += " -";
      AppendNumber(text, g);
      text += " not verified";
    }
    return text;
  }

  // Scrambles the word and puts it into the outside cells: its last letter
  // into the first present direction, its first letter into the last. A
  // word of the lists' lengths takes its order from the table of
  // ScrambleWord's orders in one draw; a longer one goes through
  // ScrambleWord itself.
  void Place(const HexCells& hex, const std::string& word) {
    const int length = static_cast<int>(word.size());
    int n = hex.outsideCount;
    if (length == n && length <= ScrambleTable::kMaxLetters) {
      // The usual case: a letter for every cell.
      const uint8_t* order = scrambles_[static_cast<size_t>(length)]->Draw(random_);
      // Gathered first and kept in locals, so that no store into a cell
      // makes the compiler read the order or the cells again.
      char scrambled[ScrambleTable::kMaxLetters];
      for (int idx = 0; idx < n; ++idx) scrambled[idx] = word[order[n - 1 - idx]];
      const std::array<char*, 6> cells = hex.outsideLetter;
      for (int idx = 0; idx < n; ++idx) *cells[static_cast<size_t>(idx)] = scrambled[idx];
      return;
    }
    if (length >= 1 && length <= ScrambleTable::kMaxLetters) {
      const uint8_t* order = scrambles_[static_cast<size_t>(length)]->Draw(random_);
      const char* letters = word.data();
      for (int idx = 0; idx < hex.outsideCount; ++idx, --n)
        *hex.outsideLetter[idx] = n <= length ? letters[order[n - 1]] : 0;
      return;
    }
    const std::string scrambled = ScrambleWord(word, random_);
    for (int idx = 0; idx < hex.outsideCount; ++idx, --n)
      *hex.outsideLetter[idx] = n <= length ? scrambled[static_cast<size_t>(n - 1)] : 0;
  }

  // The hexagons a placement for h can have changed are the only ones that
  // can fail: every other inside passed after the last accepted placement
  // and still holds the same letters. The plain check tests them all.
  int FirstFailingHexagon(int h) const {
    if (store_.Check == InsideCheck::Literal) {
      for (int g = 1; g <= work_.HexCount; ++g)
        if (!ScannedInsideFits(g)) return g;
      return 0;
    }
    const HexCells& hex = hex_[h];
    for (int i = 0; i < hex.affectedCount; ++i)
      if (!PreparedFits(checks_[static_cast<size_t>(i)])) return hex.affected[i];
    return 0;
  }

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

  void PrepareChecks(int h) {
    const HexCells& hex = hex_[h];
    for (int i = 0; i < hex.affectedCount; ++i) {
      PreparedCheck& check = checks_[static_cast<size_t>(i)];
      const HexCells::Reach& reach = hex.reach[static_cast<size_t>(i)];
      check.fixedCount = 0;
      for (int k = 0; k < reach.fixedCount; ++k)
        if (const char letter = *reach.fixed[static_cast<size_t>(k)]) check.fixed[check.fixedCount++] = letter;
      check.changingCount = reach.changingCount;
      for (int k = 0; k < reach.changingCount; ++k) check.changing[k] = reach.changing[static_cast<size_t>(k)];
      WordKeys::SortLetters(check.fixed, check.fixedCount);
      check.fixedPacked = 0;
      for (int k = 0; k < check.fixedCount; ++k)
        check.fixedPacked = (check.fixedPacked << 8) | PrefixIndex::Upper(check.fixed[k]);
    }
  }

  bool PreparedFits(const PreparedCheck& check) const {
    const int m = check.fixedCount;
    if (check.changingCount == 1 && *check.changing[0]) {
      // The new letter goes after the fixed letters up to its own code.
      const char letter = *check.changing[0];
      int after = 0;
      for (int i = 0; i < m; ++i)
        after += static_cast<unsigned char>(check.fixed[i]) > static_cast<unsigned char>(letter);
      const int low = 8 * after;
      const uint64_t lowBytes = check.fixedPacked & ((uint64_t{1} << low) - 1);
      const uint64_t packed = (static_cast<uint64_t>(m + 1) << (8 * (m + 1))) |
                              ((check.fixedPacked >> low) << (low + 8)) |
                              (PrefixIndex::Upper(letter) << low) | lowBytes;
      return tables_.Prefixes().ContainsPacked(packed, m + 1);
    }
    char key[6];
    int n = m;
    for (int i = 0; i < n; ++i) key[i] = check.fixed[i];
    for (int c = 0; c < check.changingCount; ++c) {
      const char letter = *check.changing[c];
      if (!letter) continue;
      int j = n++;
      for (; j > 0 && static_cast<unsigned char>(key[j - 1]) > static_cast<unsigned char>(letter); --j)
        key[j] = key[j - 1];
      key[j] = letter;
    }
    return n == 0 || tables_.Prefixes().Contains(key, n);
  }

  // The plain check: hexagon g's inside letters, sorted, against every
  // entry of List6 in turn.
  bool ScannedInsideFits(int g) const {
    char key[6];
    int n = 0;
    for (const char* letter : hex_[g].insideLetter)
      if (*letter) key[n++] = *letter;
    if (n == 0) return true;
    WordKeys::SortLetters(key, n);
    for (const std::string& entry : store_.List6) {
      if (entry.size() < static_cast<size_t>(n)) continue;
      int i = 0;
      while (i < n && UpperLatin1(entry[i]) == UpperLatin1(key[i])) ++i;
      if (i == n) return true;
    }
    return false;
  }

  bool OnBoard(const std::string& word) const {
    return std::any_of(used_.begin(), used_.end(), [&](const std::string* u) { return *u == word; });
  }

  // The inside word for the letters s: the first six-letter word, in this
  // pass's order of the list, that holds them and is not on the board yet;
  // -1 when there is none. The pass fixed the order only as far as it drew,
  // so the words it drew come first, in their places; after them come the
  // rest, in the order of their LaterPlace, of which only the words the key
  // index offers can hold the letters. A word is checked only when it would
  // come before the best one found so far. (A drawn word that holds the
  // letters and is passed over in the first search is on the board, so the
  // second passes it over too.)
  int NameInside(const std::string& s, uint64_t passKey) const {
    std::string sorted = s;
    WordKeys::SortLetters(sorted.data(), static_cast<int>(sorted.size()));
    const clsSimpleArray& words = *lists_[6];
    const WordKeys& keys = tables_.Keys();
    const uint32_t mask = WordKeys::LetterMask(s.data(), s.size());
    auto fits = [&](int item) {
      if (!SixKeyHolds(keys.Key(6, item), sorted)) return false;
      const std::string& w = words.list(item);
      return w.size() == 6 && Holds(w, s) && !OnBoard(w);
    };
    const LazyShuffle& order = order_[6];
    // The letter masks pass over most words in a step or two.
    const int drawn = order.Fixed();
    for (int p = 0; p < drawn; ++p) {
      const int item = order.At(p);
      if ((mask & ~keys.Mask6(item)) == 0 && fits(item)) return item;
    }
    int best = -1;
    uint64_t bestPlace = 0;
    keys.ForEachCandidate(sorted, [&](int item) {
      if (mask & ~keys.Mask6(item)) return;
      const uint64_t place = LaterPlace(passKey, item);
      if (best >= 0 && (place > bestPlace || (place == bestPlace && item > best))) return;
      if (!fits(item)) return;
      best = item;
      bestPlace = place;
    });
    return best;
  }

  // The outside word for hexagon h: the first word of its length, in this
  // pass's order, made of exactly its letters and not on the board; the
  // word placed there always is such a word, and nothing after it is
  // looked at. Another word found replaces the placed one in used_.
  const std::string* NameOutside(int h) {
    const std::string s = OutsideLetters(work_, h);
    const int n = static_cast<int>(s.size());
    const clsSimpleArray* words = store_.WordsOfLength(n);
    const std::string* placed = placed_[h];
    if (!words || placed->size() != s.size()) return placed;
    std::string sorted = s;
    WordKeys::SortLetters(sorted.data(), n);
    const uint64_t key = WordKeys::Pack(sorted.data(), n);
    const LazyShuffle& order = order_[n];
    for (int p = 0; p < order.Fixed(); ++p) {
      const int item = order.At(p);
      const std::string& w = words->list(item);
      if (&w == placed) return placed;
      if (tables_.Keys().Key(n, item) != key || w.size() != s.size() || !Holds(w, s) ||
          OnBoard(w))
        continue;
      std::replace(used_.begin(), used_.end(), placed, &w);
      return &w;
    }
    return placed;
  }

  // Names the inside and outside words, fills the given cells and stores
  // the words. False when a hexagon cannot be named (no six-letter word
  // off the board holds its letters in their own case), which would leave
  // cells empty or repeat a word.
  bool NameWords() {
    used_.assign(placed_.begin() + 1, placed_.begin() + 1 + work_.HexCount);
    const uint64_t passKey = random_.NextBits();

    std::array<const std::string*, kMaxHex + 1> inside{}, outside{};
    for (int h = 1; h <= work_.HexCount; ++h) {
      const std::string s = InsideLetters(work_, h);
      const int i = NameInside(s, passKey);
      if (i < 0) return false;
      inside[h] = &lists_[6]->list(i);
      used_.push_back(inside[h]);
      if (s.size() < 6) {
        const std::string m = RemoveLetters(*inside[h], s);
        size_t c = 0;
        for (const CellPos& pos : hex_[h].inside)
          if (!work_.SolLetter[pos.row][pos.col]) missing_[pos.row][pos.col] = c < m.size() ? m[c++] : 0;
      }
    }
    for (int h = 1; h <= work_.HexCount; ++h) outside[h] = NameOutside(h);
    for (int h = 1; h <= work_.HexCount; ++h)
      for (const CellPos& pos : hex_[h].inside) {
        char& letter = work_.SolLetter[pos.row][pos.col];
        if (!letter) letter = missing_[pos.row][pos.col];
        if (!letter) return false;
      }
    for (int h = 1; h <= work_.HexCount; ++h) {
      work_.Word[2 * h - 1] = *outside[h];
      work_.Word[2 * h] = *inside[h];
    }
    return true;
  }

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

}  // namespace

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
  for (char c : letters) {
    const size_t at = rest.find(c);
    if (at != std::string::npos) rest.erase(at, 1);
  }
  return rest;
}

namespace {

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
    ++needed[n];
  }
  for (int n = 3; n <= 6; ++n) {
    const int count = store.WordsOfLength(n)->ListCount();
    if (count == 0) return "The dictionary has no words of " + NumText(n) + " letters";
    if (count < needed[n] + 1)
      return "The dictionary has too few words of " + NumText(n) + " letters for this board";
  }
  return std::string();
}

SearchTables::SearchTables(const WordStore& store) {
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

GenerateResult GeneratePuzzle(BoardModel& board, const WordStore& store, RandomSource& random,
                              Feedback& feedback, const GenerateOptions& options) {
  const std::string refusal = CheckWordLists(board, store);
  if (!refusal.empty()) return {false, refusal};
  std::unique_ptr<SearchTables> ownTables;
  if (!options.tables) ownTables = std::make_unique<SearchTables>(store);
  const SearchTables& tables = options.tables ? *options.tables : *ownTables;

  BoardModel work = board;
  PuzzleSearch search(work, store, tables, random, feedback);
  for (int pass = 1; pass <= options.maxPasses; ++pass) {
    switch (search.RunPass()) {
      case PuzzleSearch::PassEnd::Cancelled:
        return {false, "Puzzle creation cancelled"};
      case PuzzleSearch::PassEnd::Restart:
        continue;
      case PuzzleSearch::PassEnd::Complete:
        if (options.meanings)
          AssignClues(work, *options.meanings, random);
        else
          AssignClues(work, store, random);
        board = std::move(work);
        return {true, std::string()};
    }
  }
  return {false, "No puzzle could be made: the dictionary did not fill this board in " +
                     NumText(options.maxPasses) + " tries"};
}

}  // namespace qv
