// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/MeaningLookup.h"

#include <algorithm>
#include <array>

#include "creation/Latin1Case.h"
#include "platform/TextFile.h"

namespace qv {

namespace {

// A word has at most this many usable meaning lines after its first.
constexpr int kMaxFurtherMeanings = 1000;

bool BeginsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Lines already in the list end the call at once, with neither the file opened nor the index built
// again.
bool ReadMeanings(WordStore& store, const std::string& meaningsPath, Feedback& feedback) {
  if (store.Meanings.ListCount() > 0) return true;
  feedback.Status("Reading Meanings file ...");
  LineReader reader(meaningsPath);
  if (!reader.IsOpen()) {
    const std::string reason = NotRegularFileReason(meaningsPath);
    feedback.Status(reason.empty() ? "Meanings file not found: " + meaningsPath
                                   : "Meanings file not read: " + meaningsPath + " " + reason);
    return false;
  }
  std::string line;
  while (reader.ReadLine(line)) {
    feedback.Yield();
    // A line over the reader's limit is no meaning; left out, it cannot
    // break the order the look-up relies on.
    if (reader.LineTooLong()) continue;
    store.Meanings.AddItem(line);
  }
  // The index notes the list's length, and Find refuses an index whose length differs, so this
  // comes after the last AddItem. It also runs when reading broke off midway, so the lines kept by
  // then are indexed.
  store.MeaningStarts.Build(store.Meanings, kMaxFurtherMeanings);
  return !reader.Failed();
}

bool LooksLikeMeanings(const clsSimpleArray& meanings) {
  long lines = 0, meaningLines = 0;
  for (int32_t i = 0; i < meanings.ListCount(); ++i) {
    const std::string& line = meanings.list(i);
    if (line.empty()) continue;
    ++lines;
    size_t n = 0;
    while (n < line.size() && line[n] >= 'A' && line[n] <= 'Z') ++n;
    // At least one letter must stand before the colon, so ":clue" and "Cat:clue" do not count,
    // while "CAT:" with nothing after it does.
    if (n > 0 && n < line.size() && line[n] == ':') ++meaningLines;
  }
  // With 3 meaning lines, 6 lines in all pass (6 >= 6) and 7 do not (6 < 7). The first test turns
  // away a list without lines, for which 0 >= 0 would hold.
  return meaningLines > 0 && 2 * meaningLines >= lines;
}

// Each line is placed by its own binary search over the list as grown so far, so the new lines may
// come in any order. Duplicates are kept. As a meaning number is a position among the word's
// lines, a line that sorts ahead of others of its word raises their numbers by one.
int MergeMeaningLines(WordStore& store, const std::vector<std::string>& lines) {
  int added = 0;
  for (const std::string& line : lines) {
    // The first line not below the new one, by character code.
    int low = 0, high = store.Meanings.ListCount();
    // Lines before low are below the new one, and lines from high on are not. For place 2 among 4
    // lines: mid 2 sets high to 2, mid 1 sets low to 2, and the loop ends.
    while (low < high) {
      const int mid = low + (high - low) / 2;
      if (store.Meanings.list(mid) < line) low = mid + 1; else high = mid;
    }
    store.Meanings.AddItem(line, low);
    ++added;
  }
  // One rebuild after all insertions is enough. Until then the length no longer matches, and Find
  // would send every look-up to the slower search.
  if (added > 0) store.MeaningStarts.Build(store.Meanings, kMaxFurtherMeanings);
  return added;
}

int FirstMeaningLine(const WordStore& store, const std::string& key, int n) {
  // The index holds only whole keys up to the colon, so a shorter prefix has to be searched for. A
  // miss in the index is not final either, and falls through to the search.
  if (n == static_cast<int>(key.size())) {
    const int first = store.MeaningStarts.Find(store.Meanings, key).first;
    if (first >= 0) return first;
  }
  return FirstMeaningLine(store.Meanings, key, n);
}

// The step back turns whichever matching line the search lands on into the first one, which relies
// on lines of the same prefix being neighbours. A negative n counts as 0.
int FirstMeaningLine(const clsSimpleArray& meanings, const std::string& key, int n) {
  const std::string prefix = key.substr(0, static_cast<size_t>(std::max(n, 0)));
  int i = meanings.FindWordInDict(prefix);
  if (i < 0) return -1;
  while (i > 0 && BeginsWith(meanings.list(i - 1), prefix)) --i;
  return i;
}

namespace {

// The word's lines counted from its first.
int CountLines(const clsSimpleArray& meanings, const std::string& key, int first) {
  // The line at first is taken as a match and not tested again. A word of three lines fails at k =
  // 3 and gives 3; the count stops at 1001, the same limit the index is built with.
  int count = 1;
  for (int k = 1; k <= kMaxFurtherMeanings && BeginsWith(meanings.list(first + k), key); ++k) ++count;
  return count;
}

// ChooseMeaning once the word's lines are known.
std::pair<int, std::string> MeaningFrom(const clsSimpleArray& meanings, const std::string& key,
                                        int first, int count, RandomSource& random) {
  if (first < 0) return {0, std::string()};
  const int m = count == 1 ? 1 : random.Below(count) + 1;
  return {m, meanings.list(first + m - 1).substr(key.size())};
}

}  // namespace

std::pair<int, std::string> ChooseMeaning(const WordStore& store, const std::string& word,
                                          RandomSource& random) {
  const std::string key = UpperLatin1(word) + ":";
  const MeaningIndex::Lines lines = store.MeaningStarts.Find(store.Meanings, key);
  if (lines.first >= 0) return MeaningFrom(store.Meanings, key, lines.first, lines.count, random);
  return ChooseMeaning(store.Meanings, word, random);
}

// The three passes stay apart because each needs what the one before has requested: the index
// slot, then the string object, then its characters. Joined into one loop, each word would wait
// for its own reads. Words beyond kMaxWord are passed over.
void PrefetchMeanings(const WordStore& store, const std::string* words, int n) {
  constexpr int kMost = kMaxWord;
  n = std::min(n, kMost);
  std::array<std::string, kMost> keys;
  for (int j = 0; j < n; ++j) {
    keys[static_cast<size_t>(j)] = UpperLatin1(words[j]) + ":";
    store.MeaningStarts.Prefetch(keys[static_cast<size_t>(j)]);
  }
  std::array<int, kMost> first{};
  for (int j = 0; j < n; ++j) {
    first[static_cast<size_t>(j)] = store.MeaningStarts.FirstUnchecked(keys[static_cast<size_t>(j)]);
    // The index may stem from an older list, so its line number is checked against the present
    // length before it is used.
    if (first[static_cast<size_t>(j)] >= 0 && first[static_cast<size_t>(j)] < store.Meanings.ListCount())
      __builtin_prefetch(&store.Meanings.list(first[static_cast<size_t>(j)]));
  }
  for (int j = 0; j < n; ++j)
    if (first[static_cast<size_t>(j)] >= 0 && first[static_cast<size_t>(j)] < store.Meanings.ListCount())
      __builtin_prefetch(store.Meanings.list(first[static_cast<size_t>(j)]).data());
}

std::pair<int, std::string> ChooseMeaning(const clsSimpleArray& meanings, const std::string& word,
                                          RandomSource& random) {
  const std::string key = UpperLatin1(word) + ":";
  const int first = FirstMeaningLine(meanings, key, static_cast<int>(key.size()));
  // CountLines needs a real first line, so a word without one gets 0 here, and MeaningFrom returns
  // before drawing.
  return MeaningFrom(meanings, key, first, first < 0 ? 0 : CountLines(meanings, key, first), random);
}

void LookUpClueTexts(BoardModel& board, WordStore& store, const std::string& meaningsPath,
                     Feedback& feedback) {
  if (store.Meanings.ListCount() == 0) ReadMeanings(store, meaningsPath, feedback);
  const int words = std::min(board.WordCount, kMaxWord);
  for (int j = 1; j <= words; ++j) {
    const std::string key = board.Word[j] + ":";
    const int n = static_cast<int>(key.size());
    const int first = FirstMeaningLine(store, key, n);
    // Cleared ahead of the tests, so that a word skipped below does not keep an earlier clue.
    board.ClueText[j].clear();
    if (first < 0 || board.MeaningNo[j] < 1) continue;
    // A meaning number beyond the word's own lines (a puzzle made with
    // another meanings file) gives no clue rather than another word's.
    const long index = static_cast<long>(first) + board.MeaningNo[j] - 1;
    if (index >= store.Meanings.ListCount()) continue;
    const std::string& line = store.Meanings.list(static_cast<int>(index));
    if (BeginsWith(line, key)) board.ClueText[j] = line.substr(static_cast<size_t>(n));
  }
}

}  // namespace qv
