// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reviewed decisions on single words where the word lists and WordNet
// disagree (data/word-decisions.txt): a word kept although a list or
// WordNet's main sense would leave it out, or left out although none does.
//
// One decision a line: the word in small letters, "keep" or "drop", and
// the reason, separated by blanks:
//
//   taco  keep  the food; the slur WordNet lists first is rare
//
// A phrase, its words joined by "_" as WordNet writes them, may only be
// kept: a word left out of clues may stand in a clue inside it
// ("either_sex"). Blank lines and lines starting with "#" are comments.

#include <string>
#include <vector>

namespace qv {

enum class Decision { Keep, Drop };

struct WordDecision {
  std::string word;
  Decision decision = Decision::Drop;
  std::string reason;
  int line = 0;  // line number in the file, from 1
};

// The decisions of the file's lines. False, with "line N: what is wrong",
// for a line without a word of small letters a-z (or a phrase of them), a
// decision other than keep or drop, a dropped phrase, a line without a
// reason, and for a word decided twice.
bool ParseWordDecisions(const std::vector<std::string>& fileLines,
                        std::vector<WordDecision>& decisions, std::string* error);

// The name a word list gives itself in its header ("# Package: NAME" and
// "# Version: V" give "NAME V"); `fallback` when it names none.
// True for a phrase of the table: words joined by "_".
bool IsPhrase(const std::string& entry);

std::string WordListName(const std::vector<std::string>& fileLines, const std::string& fallback);

}  // namespace qv
