// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clues the puzzle maker writes for given words that the meanings file does
// not know. They are kept in a file of the maker's own beside the other
// files the programs write (added-clues.txt, lines "WORD:clue" as in the
// meanings file), and both programs read them after the meanings file, so
// a themed puzzle's record names its clue like any other.

#include <string>

#include "creation/WordStore.h"

namespace qv {

// The added clues' file in a folder (given with or without a trailing "/").
std::string AddedCluesFile(const std::string& folder);

// Adds the lines of the added clues' file to the store's meanings, for
// words the meanings do not know yet; a missing file adds nothing. Returns
// how many lines were added.
int ReadAddedClues(WordStore& store, const std::string& path);

// Why `text` cannot be the clue of `word` ("" when it can): empty, longer
// than a clue may be, holding a line break or control character, or
// giving the word away.
std::string CheckClueText(const std::string& word, const std::string& text);

// Checks the clue, appends "WORD:text" to the file (creating it) and adds
// it to the store's meanings; false with a message when it cannot be kept.
bool AddClue(WordStore& store, const std::string& path, const std::string& word,
             const std::string& text, std::string& message);

}  // namespace qv
