// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of WordNet's database files for small test lexicons.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qvtest {

// A synset line of a data file: offset, file number, type, lemma count in
// hex, lemma/lex-id pairs, the pointer count and pointers, and the gloss.
inline std::string Synset(char type, const std::vector<std::string>& lemmas, const std::string& gloss,
                          const std::string& offset = "00001740",
                          const std::vector<std::string>& pointers = {}) {
  char count[8];
  std::snprintf(count, sizeof count, "%02zx", lemmas.size());
  char pointerCount[8];
  std::snprintf(pointerCount, sizeof pointerCount, "%03zu", pointers.size());
  std::string line = offset + " 03 ";
  line += type;
  line += ' ';
  line += count;
  for (const auto& l : lemmas) line += " " + l + " 0";
  line += " ";
  line += pointerCount;
  for (const auto& p : pointers) line += " " + p;
  line += " | " + gloss + "  ";
  return line;
}

// An index file line: the lemma, its class letter, its synsets most
// frequent first, the first `tagged` of them counted as tagged.
inline std::string IndexLine(const std::string& lemma, char type,
                             const std::vector<std::string>& offsets, int tagged) {
  std::string line = lemma + " " + type + " " + std::to_string(offsets.size()) + " 1 @ " +
                     std::to_string(offsets.size()) + " " + std::to_string(tagged);
  for (const auto& o : offsets) line += " " + o;
  return line + "  ";
}

// A cntlist.rev line: the sense key (lemma % class number : ...), the
// sense's number and its tag count.
inline std::string TagCountLine(const std::string& lemma, int classNumber, int sense, int count) {
  return lemma + "%" + std::to_string(classNumber) + ":00:00:: " + std::to_string(sense) + " " +
         std::to_string(count);
}

}  // namespace qvtest
