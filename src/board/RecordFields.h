// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Taking a record line apart field by field, for the record's own source
// files: the reader (PuzzleRecordParse.cpp) and the rewriter
// (PuzzleRecordWrite.cpp) hand the fields to sinks of their own.

#include <cstring>
#include <string>
#include <string_view>

#include "board/BoardModel.h"
#include "board/RecordCodes.h"
#include "platform/Numbers.h"

namespace qv::record {

// Takes a record line apart and hands the fields to a sink: Size(size, raw)
// (false refuses the size), Grid(field, raw), Word(j, text, coded, meaning,
// plainNumber, raw) and NoWord(j, raw) for an empty word field. Fields come
// as they stand in the line, codes and all ("coded" says a word holds one;
// "plainNumber" that the meaning number is written as the writer writes it:
// digits, no leading zero). `raw` is the whole field as it stands, its
// closing ";" included. False for an unsound record: a size other than 22,
// 17, 10 or 7, too few fields, a word field without ",", or a grid or word
// holding a byte that is none of kRecordLetters.
//
// The codes expand to dots only, never to ";" or ",", so taking the line
// apart at ";" first and expanding field by field gives the fields that
// expanding the whole line and then splitting it gives. Numbers need no
// expanding at all: a dot stops the integer value just as the code does.
template <typename Sink>
bool ReadRecordFields(const std::string& line, Sink& sink) {
  const char* p = line.data();
  const char* const end = p + line.size();  // *end is the string's zero byte
  auto raw = [](const char* from, const char* to) {
    return std::string_view(from, static_cast<size_t>(to - from));
  };

  // Field 0, the size, and field 1, the grid, each closed by ";".
  const char* semi = static_cast<const char*>(std::memchr(p, ';', line.size()));
  if (!semi) return false;
  const int size = static_cast<int>(IntValue(std::string_view(p, static_cast<size_t>(semi - p))));
  if (!IsBoardSize(size) || !sink.Size(size, raw(p, semi + 1))) return false;
  const int wordCount = 2 * size;
  p = semi + 1;
  semi = static_cast<const char*>(std::memchr(p, ';', static_cast<size_t>(end - p)));
  if (!semi) return false;
  const std::string_view grid(p, static_cast<size_t>(semi - p));
  if (!AllRecordLetters(grid)) return false;
  sink.Grid(grid, raw(p, semi + 1));
  p = semi + 1;

  // Fields 2 .. F - 2 hold words 1 .. F - 3: only fields closed by ";"
  // count (the last field, after the closing ";", is never a word), and a
  // record needs all 2 x size of them. Words beyond the board's count have
  // no place and are ignored.
  for (int j = 1; j <= wordCount; ++j) {
    const char* start = p;
    bool coded = false;
    for (;;) {
      p = FindWordStop(p, end);
      if (p == end) return false;  // too few fields for the size
      if (*p == ',' || *p == ';') break;
      if (*p == '\0') return false;  // a zero byte in a word
      coded = true;
      ++p;
    }
    if (*p == ';') {
      if (p != start) return false;  // a word field without ","
      ++p;
      sink.NoWord(j, raw(start, p));
      continue;
    }
    const std::string_view text(start, static_cast<size_t>(p - start));
    if (!AllRecordLetters(text)) return false;
    const char* number = ++p;
    // The usual meaning number: a few digits right before the ";".
    int value = 0;
    while (static_cast<unsigned>(*p - '0') < 10 && p - number < 9) value = value * 10 + (*p++ - '0');
    bool plain = *p == ';' && p != number && (*number != '0' || p - number == 1);
    if (*p != ';') {
      for (;;) {
        p = SkipTo(kFieldStops, p);
        if (p == end) return false;
        if (*p == ';') break;
        ++p;
      }
      value = static_cast<int>(IntValue(std::string_view(number, static_cast<size_t>(p - number))));
    }
    ++p;
    sink.Word(j, text, coded, value, plain, raw(start, p));
  }
  return true;
}

}  // namespace qv::record
