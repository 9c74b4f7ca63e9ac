#include "creation/Generator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "creation/Latin1Case.h"
#include "creation/MeaningLookup.h"
#include "platform/Numbers.h"

namespace qv {

namespace {

struct CellPos {
  int row = 0;
  int col = 0;
};

// The cells one hexagon reads and writes, gathered once per run.
struct HexCells {
  std::array<CellPos, 6> inside{};
  int outsideCount = 0;
  std::array<CellPos, 6> outside{};  // present directions, k order
  // Hexagons whose inside holds one of this hexagon's outside cells, ascending.
  int affectedCount = 0;
  std::array<int, 6> affected{};
};

// Longest word the placement scrambles without going through ScrambleWord.
constexpr int kShortWord = 16;

void AppendNumber(std::string& text, int n) {
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text.append(digits, end);
}

void SortCodes(char* letters, int n) {
  for (int i = 1; i < n; ++i) {
    const char c = letters[i];
    int j = i;
    while (j > 0 && static_cast<unsigned char>(letters[j - 1]) > static_cast<unsigned char>(c)) {
      letters[j] = letters[j - 1];
      --j;
    }
    letters[j] = c;
  }
}

class PuzzleSearch {
 public:
  PuzzleSearch(BoardModel& work, WordStore& store, RandomSource& random, Feedback& feedback)
      : work_(work), store_(store), random_(random), feedback_(feedback) {
    for (int h = 1; h <= work_.HexCount; ++h) GatherCells(h);
    for (int n = 3; n <= 6; ++n) lists_[n] = store_.WordsOfLength(n);
    statusText_.reserve(40);
  }

  enum class PassEnd { Complete, Restart, Cancelled };

  PassEnd RunPass() {
    feedback_.Status("Reset ...");
    int attempts = 0;
    feedback_.Yield();
    std::array<int, 7> taken;
    taken.fill(-1);
    for (int r = 1; r <= work_.GridRows; ++r)
      for (int c = 1; c <= work_.GridCols; ++c) {
        work_.SolLetter[r][c] = 0;
        missing_[r][c] = 0;
      }
    // The word lists are shuffled as they are drawn from: a pass takes words
    // only from the front of each list, so the shuffle fixes one place at a
    // time and completes the order only when the pass is through (a forward
    // Fisher-Yates shuffle, the same uniform order as ShuffleWordLists).
    fixed_.fill(0);

    for (int h = 1; h <= work_.HexCount; ++h) {
      feedback_.Yield();
      const HexCells& hex = hex_[h];
      for (;;) {
        if (feedback_.CancelRequested()) return PassEnd::Cancelled;
        for (int n = 3; n <= 6; ++n)
          if (taken[n] >= lists_[n]->ListCount() - 1) return PassEnd::Restart;
        feedback_.Yield();
        if (++attempts > kMaxAttemptsPerPass) return PassEnd::Restart;
        const int n = hex.outsideCount;
        ShuffleUpTo(n, ++taken[n]);
        Place(hex, lists_[n]->list(taken[n]));
        const int g = FirstFailingHexagon(h);
        if (g == 0) break;
        statusText_.assign("Solve hex");
        AppendNumber(statusText_, h);
        statusText_ += " -";
        AppendNumber(statusText_, g);
        statusText_ += " not verified";
        feedback_.Status(statusText_);
      }
    }
    for (int n = 3; n <= 6; ++n) {
      ShuffleUpTo(n, lists_[n]->ListCount() - 1);
      feedback_.Yield();
    }
    return NameWords() ? PassEnd::Complete : PassEnd::Restart;
  }

 private:
  // Fixes the shuffled order of list n up to and including place t.
  void ShuffleUpTo(int n, int t) {
    clsSimpleArray& words = *lists_[n];
    const int count = words.ListCount();
    while (fixed_[n] <= t) {
      const int i = fixed_[n]++;
      if (i + 1 < count) words.SwapItems(i, i + random_.Below(count - i));
    }
  }

  void GatherCells(int h) {
    HexCells& hex = hex_[h];
    for (int k = 1; k <= 6; ++k) {
      const int in = work_.InsideCell[h][k];
      hex.inside[k - 1] = {work_.CellRow[in], work_.CellCol[in]};
      const int out = work_.OutsideCell[h][k];
      if (out <= 0) continue;
      const CellPos pos{work_.CellRow[out], work_.CellCol[out]};
      hex.outside[hex.outsideCount++] = pos;
      const int owner = work_.HexAt[pos.row][pos.col];
      if (std::find(hex.affected.begin(), hex.affected.begin() + hex.affectedCount, owner) ==
          hex.affected.begin() + hex.affectedCount)
        hex.affected[hex.affectedCount++] = owner;
    }
    std::sort(hex.affected.begin(), hex.affected.begin() + hex.affectedCount);
  }

  // Scrambles the word and puts it into the outside cells: its last letter
  // into the first present direction, its first letter into the last.
  void Place(const HexCells& hex, const std::string& word) {
    const int length = static_cast<int>(word.size());
    char scrambled[kShortWord];
    const char* letters = scrambled;
    std::string longWord;
    if (length <= kShortWord) {
      int order[kShortWord];
      for (int i = 0; i < length; ++i) order[i] = i;
      for (int t = 0; t < length; ++t) {
        const int i = random_.Below(length);
        const int j = random_.Below(length);
        std::swap(order[i], order[j]);
      }
      for (int i = 0; i < length; ++i) scrambled[i] = word[order[i]];
    } else {
      longWord = ScrambleWord(word, random_);
      letters = longWord.data();
    }
    int n = hex.outsideCount;
    for (int idx = 0; idx < hex.outsideCount; ++idx, --n) {
      const CellPos pos = hex.outside[idx];
      work_.SolLetter[pos.row][pos.col] = n <= length ? letters[n - 1] : 0;
    }
  }

  // The hexagons a placement for h can have changed are the only ones that
  // can fail: every other inside passed after the last accepted placement
  // and still holds the same letters. The plain check tests them all.
  int FirstFailingHexagon(int h) const {
    if (store_.Check == InsideCheck::Literal) {
      for (int g = 1; g <= work_.HexCount; ++g)
        if (!InsideFits(g)) return g;
      return 0;
    }
    const HexCells& hex = hex_[h];
    for (int i = 0; i < hex.affectedCount; ++i)
      if (!InsideFits(hex.affected[i])) return hex.affected[i];
    return 0;
  }

  bool InsideFits(int g) const {
    char key[6];
    int n = 0;
    for (const CellPos& pos : hex_[g].inside) {
      const char c = work_.SolLetter[pos.row][pos.col];
      if (c) key[n++] = c;
    }
    if (n == 0) return true;
    SortCodes(key, n);
    if (store_.Check == InsideCheck::Indexed) return store_.List6Prefixes.Contains(key, n);
    for (const std::string& entry : store_.List6) {
      if (entry.size() < static_cast<size_t>(n)) continue;
      int i = 0;
      while (i < n && UpperLatin1(entry[i]) == UpperLatin1(key[i])) ++i;
      if (i == n) return true;
    }
    return false;
  }

  // Names the inside and outside words, fills the given cells and stores
  // the words. False when a hexagon cannot be named (no six-letter word
  // holds its letters in their own case), which would leave cells empty.
  bool NameWords() {
    std::array<std::string, kMaxHex + 1> inside, outside;
    for (int h = 1; h <= work_.HexCount; ++h) {
      const std::string s = InsideLetters(work_, h);
      const int i = store_.Words6.FindStringAll(s, 6);
      if (i < 0) return false;
      inside[h] = store_.Words6.list(i);
      if (s.size() < 6) {
        const std::string m = RemoveLetters(inside[h], s);
        size_t c = 0;
        for (const CellPos& pos : hex_[h].inside)
          if (!work_.SolLetter[pos.row][pos.col]) missing_[pos.row][pos.col] = c < m.size() ? m[c++] : 0;
      }
    }
    for (int h = 1; h <= work_.HexCount; ++h) {
      const std::string s = OutsideLetters(work_, h);
      const clsSimpleArray* words = store_.WordsOfLength(static_cast<int>(s.size()));
      const int i = words ? words->FindStringAll(s, static_cast<int>(s.size())) : -1;
      if (i < 0) return false;
      outside[h] = words->list(i);
    }
    for (int h = 1; h <= work_.HexCount; ++h)
      for (const CellPos& pos : hex_[h].inside) {
        char& letter = work_.SolLetter[pos.row][pos.col];
        if (!letter) letter = missing_[pos.row][pos.col];
        if (!letter) return false;
      }
    for (int h = 1; h <= work_.HexCount; ++h) {
      work_.Word[2 * h - 1] = outside[h];
      work_.Word[2 * h] = inside[h];
    }
    return true;
  }

  BoardModel& work_;
  WordStore& store_;
  RandomSource& random_;
  Feedback& feedback_;
  std::array<HexCells, kMaxHex + 1> hex_{};
  std::array<clsSimpleArray*, 7> lists_{};
  std::array<int, 7> fixed_{};  // places of each list already shuffled in this pass
  Grid<char> missing_{};
  std::string statusText_;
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

void AssignClues(BoardModel& board, const clsSimpleArray& meanings, RandomSource& random) {
  const int words = std::min(board.WordCount, kMaxWord);
  for (int j = 1; j <= words; ++j) {
    auto [number, clue] = ChooseMeaning(meanings, board.Word[j], random);
    board.MeaningNo[j] = number;
    board.ClueText[j] = std::move(clue);
  }
}

void AssignClues(BoardModel& board, const WordStore& store, RandomSource& random) {
  AssignClues(board, store.Meanings, random);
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

GenerateResult GeneratePuzzle(BoardModel& board, WordStore& store, RandomSource& random,
                              Feedback& feedback) {
  return GeneratePuzzle(board, store, random, feedback, GenerateOptions{});
}

GenerateResult GeneratePuzzle(BoardModel& board, WordStore& store, RandomSource& random,
                              Feedback& feedback, const GenerateOptions& options) {
  const std::string refusal = CheckWordLists(board, store);
  if (!refusal.empty()) return {false, refusal};
  if (store.List6Prefixes.SourceCount() != store.List6.size()) IndexSixLetterWords(store);

  BoardModel work = board;
  PuzzleSearch search(work, store, random, feedback);
  for (int pass = 1; pass <= options.maxPasses; ++pass) {
    switch (search.RunPass()) {
      case PuzzleSearch::PassEnd::Cancelled:
        return {false, "Puzzle creation cancelled"};
      case PuzzleSearch::PassEnd::Restart:
        continue;
      case PuzzleSearch::PassEnd::Complete:
        AssignClues(work, options.meanings ? *options.meanings : store.Meanings, random);
        board = std::move(work);
        return {true, std::string()};
    }
  }
  return {false, "No puzzle could be made: the dictionary did not fill this board in " +
                     NumText(options.maxPasses) + " tries"};
}

}  // namespace qv
