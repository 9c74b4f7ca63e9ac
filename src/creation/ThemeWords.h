// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puzzles built round words the puzzle maker chooses: the words read from
// a list, checked against the board, and a clear message when they cannot
// be placed.

#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "creation/Generator.h"
#include "creation/WordStore.h"
#include "platform/Feedback.h"
#include "platform/Random.h"

namespace qv {

// Passes a themed puzzle is given before the words are said not to fit.
constexpr int kThemedMaxPasses = 4000;

// The words of "cat, Dog,OWL": split at commas and blanks, upper-cased,
// empty parts left out.
std::vector<std::string> SplitWordList(const std::string& text);

// Why the words cannot stand on a board of `size` hexagons ("" when they
// can), naming the word: not 3 to 6 letters A to Z, given twice, of a
// length no word of the board has, or more of one length than the board
// has places for.
std::string CheckGivenWords(const std::vector<std::string>& words, int size);

// The given words that have no meaning line in the store, in their order.
std::vector<std::string> WordsWithoutMeaning(const WordStore& store,
                                             const std::vector<std::string>& words);

// Why no puzzle round the words could be made, once a generation with
// them has failed: the first word with which alone no puzzle comes out of
// `passes` tries is named, else the words are said not to fit together.
std::string ExplainThemeFailure(int size, const WordStore& store,
                                const std::vector<std::string>& words, uint64_t seed,
                                Feedback& feedback, int passes = kThemedMaxPasses / 2);

// Fills the board (laid out for its size) with a puzzle round the given
// words: CheckGivenWords, then the generator with the words, and on a
// failure ExplainThemeFailure's message.
GenerateResult GenerateThemedPuzzle(BoardModel& board, const WordStore& store,
                                    const std::vector<std::string>& words, RandomSource& random,
                                    Feedback& feedback);

}  // namespace qv
