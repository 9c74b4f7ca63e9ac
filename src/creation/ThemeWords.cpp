// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/ThemeWords.h"

#include <algorithm>
#include <array>

#include "creation/Latin1Case.h"
#include "creation/MeaningLookup.h"
#include "platform/Numbers.h"

namespace qv {

namespace {

// Turns typed text into words for a themed board, refuses words that could not stand on a board of
// that size, and runs the generator with the rest. The checks compare the words with the layout
// alone, so a list that passes can still fail in the search. When the search gives up, each word
// is tried alone to find one to blame. Words are expected in capitals, as the splitting leaves
// them.
bool LettersAtoZ(const std::string& word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string Quoted(const std::string& word) { return "\"" + word + "\""; }

// Outside words of each length on a board of `size` hexagons.
std::array<int, 7> OutsideLengths(int size) {
  BoardModel board;
  board.BoardSize = size;
  LayoutBoard(board);
  std::array<int, 7> count{};
  for (int h = 1; h <= board.HexCount; ++h) {
    const int n = OutsideCount(board, h);
    // Other lengths are left out, which also keeps the index inside the array.
    if (n >= 3 && n <= 6) ++count[static_cast<size_t>(n)];
  }
  return count;
}

// "3, 4 or 6".
std::string LengthsText(const std::array<int, 7>& count) {
  std::vector<std::string> lengths;
  for (int n = 3; n <= 6; ++n)
    if (count[static_cast<size_t>(n)] > 0) lengths.push_back(NumText(n));
  std::string text;
  for (size_t i = 0; i < lengths.size(); ++i)
    text += (i == 0 ? "" : i + 1 == lengths.size() ? " or " : ", ") + lengths[i];
  return text;
}

}  // namespace

std::vector<std::string> SplitWordList(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // Empty words are dropped, so a run of separators such as ", " counts as one.
  auto flush = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (const char c : text) {
    if (c == ',' || c == ' ' || c == '\t' || c == ';') {
      flush();
    } else {
      word.push_back(UpperLatin1(c));
    }
  }
  // The last word has no separator after it to flush it.
  flush();
  return words;
}

std::string CheckGivenWords(const std::vector<std::string>& words, int size) {
  // Must come first, as the next step lays out a board of this size.
  if (!IsBoardSize(size)) return "There is no board of " + NumText(size) + " hexagons";
  const std::array<int, 7> lengths = OutsideLengths(size);
  std::array<int, 7> wanted{};
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.size() < 3 || w.size() > 6 || !LettersAtoZ(w))
      return Quoted(w) + " is not a word of 3 to 6 letters A to Z";
    // Only the words before this one are searched, so the second copy is the one refused.
    if (std::find(words.begin(), words.begin() + static_cast<long>(i), w) != words.begin() + static_cast<long>(i))
      return Quoted(w) + " is given twice";
    const int n = static_cast<int>(w.size());
    // Six letters are exempt because such a word can also stand inside a hexagon, even when no
    // outside has that length.
    if (n != 6 && lengths[static_cast<size_t>(n)] == 0)
      return Quoted(w) + " cannot be placed on a board of " + NumText(size) +
             " hexagons: its outside words have " + LengthsText(lengths) +
             " letters and its inside words 6";
    ++wanted[static_cast<size_t>(n)];
  }
  for (int n = 3; n <= 6; ++n) {
    // Each hexagon's inside can hold one six-letter word, so with 2 outsides of six letters on a
    // board of 7 there is room for 2 + 7 = 9.
    const int room = lengths[static_cast<size_t>(n)] + (n == 6 ? size : 0);
    if (wanted[static_cast<size_t>(n)] > room)
      return "Too many words of " + NumText(n) + " letters for a board of " + NumText(size) +
             " hexagons: it has places for " + NumText(room);
  }
  return std::string();
}

std::vector<std::string> WordsWithoutMeaning(const WordStore& store,
                                             const std::vector<std::string>& words) {
  std::vector<std::string> missing;
  for (const std::string& w : words) {
    const std::string key = w + ":";
    if (FirstMeaningLine(store, key, static_cast<int>(key.size())) < 0) missing.push_back(w);
  }
  return missing;
}

std::string ExplainThemeFailure(int size, const WordStore& store,
                                const std::vector<std::string>& words, uint64_t seed,
                                Feedback& feedback, int passes) {
  BoardModel layout;
  layout.BoardSize = size;
  LayoutBoard(layout);
  for (const std::string& w : words) {
    // Each word starts from a fresh copy of the layout and the same seed, so its result does not
    // depend on the words tried before it.
    BoardModel board = layout;
    RandomSource random(seed);
    const std::vector<std::string> alone = {w};
    GenerateOptions options;
    options.given = &alone;
    options.maxPasses = passes;
    const GenerateResult result = GeneratePuzzle(board, store, random, feedback, options);
    // Tested before the result, or a cancelled run that came back without a puzzle would be blamed
    // on the word.
    if (feedback.CancelRequested()) return "Puzzle creation cancelled";
    if (!result.ok)
      return Quoted(w) + " cannot be placed: no puzzle of " + NumText(size) +
             " hexagons with it came out of " + NumText(passes) + " tries with this dictionary";
  }
  // Reached only when every word gave a puzzle alone, so the message names the combination.
  std::string list;
  for (const std::string& w : words) list += (list.empty() ? "" : ", ") + w;
  return "The words " + list + " cannot all be placed on one board of " + NumText(size) +
         " hexagons with this dictionary";
}

GenerateResult GenerateThemedPuzzle(BoardModel& board, const WordStore& store,
                                    const std::vector<std::string>& words, RandomSource& random,
                                    Feedback& feedback) {
  const std::string refusal = CheckGivenWords(words, board.BoardSize);
  if (!refusal.empty()) return {false, refusal};
  GenerateOptions options;
  options.given = &words;
  options.maxPasses = kThemedMaxPasses;
  GenerateResult result = GeneratePuzzle(board, store, random, feedback, options);
  // Only a message that starts with "No puzzle" is replaced; other failures and a cancelled run
  // keep theirs. The seed for the single-word trials is drawn here, so a successful run takes no
  // extra number from the source.
  if (!result.ok && !feedback.CancelRequested() && result.message.rfind("No puzzle", 0) == 0)
    result.message = ExplainThemeFailure(board.BoardSize, store, words, random.NextBits(), feedback);
  return result;
}

}  // namespace qv
