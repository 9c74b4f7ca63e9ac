// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes a WordNet definition a fair clue: short enough to read at a
// glance, in plain quotes, and not giving its answer away.

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

// Longest clue text, in characters.
inline constexpr size_t kMaxClueLength = 100;
// Most clues a word keeps (its most frequent senses).
inline constexpr size_t kMaxCluesPerWord = 4;

// WordNet's quotes `like this' turned into "like this"; a backquote
// without its closing quote becomes a plain quote alone.
std::string PlainQuotes(const std::string& text);

// `tag` followed by the first definition parts, joined by "; ", that fit
// in kMaxClueLength characters together. A first part too long alone loses
// its parenthesised asides, the last first, and is cut before a break such
// as ", " or " which " where that is still not enough; "" when no cut keeps
// a sensible part of it.
std::string FitClue(const std::string& tag, const std::vector<std::string>& parts);

// The answer (lower case) and its stems: the answer without one final e,
// y, s, es, ed, ing or er, where at least three letters remain.
std::vector<std::string> AnswerStems(const std::string& answer);

// True when a word of the clue (a run of letters, case ignored) begins
// with the answer or one of its stems: RESIST in "offer resistance", ERR in
// "an error".
bool ClueGivesAway(const std::string& clue, const std::string& answer);

}  // namespace qv
