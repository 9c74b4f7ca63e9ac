// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meanings file and the look-up of clue texts.
//
// The meanings file holds lines of an upper-case word, ":" and a clue text,
// a word's lines next to each other, the whole file sorted by character
// code. Meaning number m of a word is its m-th line.

#include <string>
#include <utility>

#include "board/BoardModel.h"
#include "creation/WordStore.h"
#include "platform/Feedback.h"
#include "platform/Random.h"

namespace qv {

// Reads every line of the meanings file into Meanings, only when Meanings is
// still empty. Reports "Reading Meanings file ..." and yields once per line;
// a file that cannot be opened reports "Meanings file not found: " and the
// path and gives false. True when the lines are there.
bool ReadMeanings(WordStore& store, const std::string& meaningsPath, Feedback& feedback);

// True when the lines read look like a meanings file: at least one, and at
// least half of the lines that are not empty, a word of the letters A to Z,
// ":" and a clue. A word list, a puzzle file or a picture does not.
bool LooksLikeMeanings(const clsSimpleArray& meanings);

// Puts more "WORD:clue" lines into Meanings, each where the order wants it,
// and brings the index up to date. Returns how many were added.
int MergeMeaningLines(WordStore& store, const std::vector<std::string>& lines);

// Index in Meanings of the first line whose first n characters equal the
// first n characters of key; -1 when there is none.
int FirstMeaningLine(const WordStore& store, const std::string& key, int n);
int FirstMeaningLine(const clsSimpleArray& meanings, const std::string& key, int n);

// One of the word's meaning lines picked at random: (meaning number, clue
// text); (0, "") for a word without meaning lines.
std::pair<int, std::string> ChooseMeaning(const WordStore& store, const std::string& word,
                                          RandomSource& random);
std::pair<int, std::string> ChooseMeaning(const clsSimpleArray& meanings, const std::string& word,
                                          RandomSource& random);

// Starts reading, all at once, what ChooseMeaning will read for each of the
// n words (their places in the meaning index, then their first lines), so
// that a board's clues do not wait for memory word by word. Changes nothing.
void PrefetchMeanings(const WordStore& store, const std::string* words, int n);

// Sets the clue text of every word of the board from its word (as stored,
// case kept) and meaning number, reading the meanings file first when
// Meanings is empty. A word without that meaning line gets an empty clue.
void LookUpClueTexts(BoardModel& board, WordStore& store, const std::string& meaningsPath,
                     Feedback& feedback);

}  // namespace qv
