// SPDX-License-Identifier: GPL-3.0-or-later
// The search for one board: hexagon by hexagon a scrambled word into the
// outside cells, every placement checked against the six-letter words.
#include "creation/PuzzleSearch.h"

#include <algorithm>
#include <charconv>

#include "creation/Latin1Case.h"

namespace qv::search {

namespace {

void AppendNumber(std::string& text, int n) {
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text.append(digits, end);
}

}  // namespace

PuzzleSearch::PuzzleSearch(BoardModel& work, const WordStore& store, const SearchTables& tables,
                           const std::vector<std::string>* given)
    : work_(work), store_(store), tables_(tables) {
  fits_ = &tables_.Prefixes();
  if (given && !given->empty()) {
    given_ = given;
    if (tables_.Subsets()) fits_ = tables_.Subsets();
    for (const std::string& w : *given) {
      std::string sorted = w;
      WordKeys::SortLetters(sorted.data(), static_cast<int>(sorted.size()));
      givenKeys_.push_back(WordKeys::Pack(sorted.data(), static_cast<int>(sorted.size())));
    }
  }
  for (int h = 1; h <= work_.HexCount; ++h) GatherCells(h);
  for (int h = 1; h <= work_.HexCount; ++h) GatherReach(h);
  for (int n = 3; n <= 6; ++n) lists_[n] = store_.WordsOfLength(n);
  for (int n = 1; n <= ScrambleTable::kMaxLetters; ++n)
    scrambles_[static_cast<size_t>(n)] = &ScrambleTable::ForLength(n);
}

PuzzleSearch::PassEnd PuzzleSearch::RunPass(RandomSource& random, Feedback& feedback) {
  random_ = &random;
  feedback_ = &feedback;
  feedback_->Status("Reset ...");
  int attempts = 0;
  feedback_->Yield();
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
  if (Themed() && !PlaceGivenWords()) return PassEnd::Restart;

  for (int h = 1; h <= work_.HexCount; ++h) {
    feedback_->Yield();
    if (givenOutside_[h]) continue;  // a given word stands there already
    const HexCells& hex = hex_[h];
    PrepareChecks(h);
    for (;;) {
      if (feedback_->CancelRequested()) return PassEnd::Cancelled;
      if (runOut) return PassEnd::Restart;
      feedback_->Yield();
      if (++attempts > kMaxAttemptsPerPass) return PassEnd::Restart;
      const int n = hex.outsideCount;
      const int item = order_[n].Next(*random_);
      runOut = order_[n].Fixed() >= order_[n].Count();
      const std::string& word = lists_[n]->list(item);
      // A word already on the board is passed over like one that does not
      // fit (only a list holding a word twice can give it twice). The key
      // is read only when it is needed: most attempts fail their check.
      if (tables_.Keys().HasRepeats(n) && Placed(word, tables_.Keys().Key(n, item), h)) continue;
      if (Themed() && IsGiven(word, tables_.Keys().Key(n, item))) continue;
      Place(hex, word);
      const int g = FirstFailingHexagon(h);
      if (g == 0) {
        placed_[h] = &word;
        placedKey_[h] = tables_.Keys().Key(n, item);
        break;
      }
      feedback_->Status(FailureText(h, g));
    }
  }
  feedback_->Yield();
  return NameWords() ? PassEnd::Complete : PassEnd::Restart;
}

void PuzzleSearch::GatherCells(int h) {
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

void PuzzleSearch::GatherReach(int h) {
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
bool PuzzleSearch::Placed(const std::string& word, uint64_t key, int before) const {
  for (int g = 1; g < before; ++g)
    if (placedKey_[g] == key && *placed_[g] == word) return true;
  return false;
}

// "Solve hex5 -3 not verified", made once per pair of hexagons.
const std::string& PuzzleSearch::FailureText(int h, int g) {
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
void PuzzleSearch::Place(const HexCells& hex, const std::string& word) {
  const int length = static_cast<int>(word.size());
  int n = hex.outsideCount;
  if (length == n && length <= ScrambleTable::kMaxLetters) {
    // The usual case: a letter for every cell.
    const uint8_t* order = scrambles_[static_cast<size_t>(length)]->Draw(*random_);
    // Gathered first and kept in locals, so that no store into a cell
    // makes the compiler read the order or the cells again.
    char scrambled[ScrambleTable::kMaxLetters];
    for (int idx = 0; idx < n; ++idx) scrambled[idx] = word[order[n - 1 - idx]];
    const std::array<char*, 6> cells = hex.outsideLetter;
    for (int idx = 0; idx < n; ++idx) *cells[static_cast<size_t>(idx)] = scrambled[idx];
    return;
  }
  if (length >= 1 && length <= ScrambleTable::kMaxLetters) {
    const uint8_t* order = scrambles_[static_cast<size_t>(length)]->Draw(*random_);
    const char* letters = word.data();
    for (int idx = 0; idx < hex.outsideCount; ++idx, --n)
      *hex.outsideLetter[idx] = n <= length ? letters[order[n - 1]] : 0;
    return;
  }
  const std::string scrambled = ScrambleWord(word, *random_);
  for (int idx = 0; idx < hex.outsideCount; ++idx, --n)
    *hex.outsideLetter[idx] = n <= length ? scrambled[static_cast<size_t>(n - 1)] : 0;
}

// The hexagons a placement for h can have changed are the only ones that
// can fail: every other inside passed after the last accepted placement
// and still holds the same letters. The plain check tests them all.
int PuzzleSearch::FirstFailingHexagon(int h) const {
  if (store_.Check == InsideCheck::Literal) {
    for (int g = 1; g <= work_.HexCount; ++g)
      if (!InsideFitsNow(g)) return g;
    return 0;
  }
  const HexCells& hex = hex_[h];
  for (int i = 0; i < hex.affectedCount; ++i) {
    const int g = hex.affected[i];
    if ((Themed() && givenInside_[g]) ? !GivenInsideFits(g)
                                        : !PreparedFits(checks_[static_cast<size_t>(i)]))
      return g;
  }
  return 0;
}

void PuzzleSearch::PrepareChecks(int h) {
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

bool PuzzleSearch::PreparedFits(const PreparedCheck& check) const {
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
    return fits_->ContainsPacked(packed, m + 1);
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
  return n == 0 || fits_->Contains(key, n);
}

// The plain check: hexagon g's inside letters, sorted, against every
// entry of List6 in turn.
bool PuzzleSearch::ScannedInsideFits(int g) const {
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

}  // namespace qv::search
