// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quick checks that a record line already stands in the form the game
// writes it, for tools that read and rewrite whole puzzle files: nearly
// every line of a file the game wrote is its own written form, and can be
// told so in a few wide steps instead of being taken apart field by field.
//
// A check may say no to a line that is in fact written as the game writes
// it (the caller then takes the line apart, which decides); it never says
// yes to one that is not.

#include <cstddef>
#include <string_view>

namespace qv {

// The grid field of a full board of the size (22, 17, 10 or 7): a letter A
// to Z in every letter cell of the size's layout, and the other positions
// in the codes the writer gives them.
bool IsFullGrid(std::string_view field, int size);

// True when a grid field of `positions` positions stands as the writer
// writes it: exactly that many positions, no zero byte, and every run of
// empty positions in the codes the writer gives it. For a field the record
// reader has found to be made of record letters; letters are passed over
// eight at a time.
bool GridAsWritten(std::string_view field, size_t positions);

// The word fields of a record, `words` of them and nothing after the last:
// each a word of the letters A to Z, ",", the meaning number in one to nine
// digits without a leading zero, and ";".
bool WordFieldsAsWritten(std::string_view fields, int words);

// The whole line: the size ("22", "17", "10" or "7") and ";", a full grid
// (IsFullGrid) and ";", then the word fields (WordFieldsAsWritten).
bool IsWrittenRecord(std::string_view line);

}  // namespace qv
