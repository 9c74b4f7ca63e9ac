// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle record taken apart the plain way, step by step as the format
// reads: expand every dot-run code of the whole line, split it at ";",
// then read the fields, whose grid and words hold nothing but the letters A
// to Z and dots once expanded. The game's one-pass reader must agree with
// it.

#include <string>
#include <vector>

#include "board/PuzzleRecord.h"
#include "platform/Numbers.h"

namespace qvtest {

inline std::string PlainExpand(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '#': out += std::string(21, '.'); break;
      case '%': out += std::string(5, '.'); break;
      case '^': out += std::string(4, '.'); break;
      case '&': out += std::string(3, '.'); break;
      case '*': out += std::string(2, '.'); break;
      default: out += c; break;
    }
  }
  return out;
}

inline bool PlainRecordLetters(const std::string& text) {
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || c == '.')) return false;
  return true;
}

inline bool PlainParsePuzzleRecord(const std::string& line, qv::PuzzleRecord& r) {
  const std::string text = PlainExpand(line);
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t p = text.find(';', start);
    fields.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  r = qv::PuzzleRecord{};
  r.size = static_cast<int>(qv::IntValue(fields[0]));
  if (!qv::IsBoardSize(r.size)) return false;
  const size_t words = static_cast<size_t>(2 * r.size);
  if (fields.size() < words + 3) return false;
  r.grid = fields[1];
  if (!PlainRecordLetters(r.grid)) return false;
  for (size_t i = 2; i + 1 < fields.size() && i - 1 <= words; ++i) {
    const std::string& f = fields[i];
    if (f.empty()) continue;
    const size_t comma = f.find(',');
    if (comma == std::string::npos) return false;
    r.words[i - 1] = f.substr(0, comma);
    if (!PlainRecordLetters(r.words[i - 1])) return false;
    r.meaningNo[i - 1] = static_cast<int>(qv::IntValue(f.substr(comma + 1)));
  }
  return true;
}

// True when both records hold the same puzzle.
inline bool SameRecord(const qv::PuzzleRecord& a, const qv::PuzzleRecord& b) {
  return a.size == b.size && a.grid == b.grid && a.words == b.words && a.meaningNo == b.meaningNo;
}

}  // namespace qvtest
