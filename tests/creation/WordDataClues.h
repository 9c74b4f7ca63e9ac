// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clues derived word data holds for one word.

#include <string>
#include <vector>

#include "creation/DataBuilder.h"

namespace qvtest {

// The clue texts of the word's meaning lines ("WORD:clue"), in file order.
inline std::vector<std::string> CluesOf(const qv::WordData& data, const std::string& word) {
  std::vector<std::string> clues;
  const std::string key = word + ":";
  for (const auto& line : data.meanings)
    if (line.compare(0, key.size(), key) == 0) clues.push_back(line.substr(key.size()));
  return clues;
}

}  // namespace qvtest
