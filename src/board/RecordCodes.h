// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The characters of a puzzle record and the small steps every reader and
// writer of records shares: the dot-run codes, the characters a grid or a
// word may hold, numbers, and the wide scan for the next stop character.
// For the record's own source files; others use PuzzleRecord.h.

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qv::record {

struct DotCode {
  int dots;
  char code;
};
// Longest runs first, as the writer replaces them.
constexpr DotCode kDotCodes[] = {{21, '#'}, {5, '%'}, {4, '^'}, {3, '&'}, {2, '*'}};
// The most dots one code stands for.
constexpr size_t kMostDots = 21;

// Dots a code character stands for, 0 for every other character.
constexpr std::array<unsigned char, 256> kDotsOf = [] {
  std::array<unsigned char, 256> t{};
  for (const auto& c : kDotCodes) t[static_cast<unsigned char>(c.code)] = static_cast<unsigned char>(c.dots);
  return t;
}();

inline int DotsOf(char c) { return kDotsOf[static_cast<unsigned char>(c)]; }

// The characters a grid or a word of a sound record is made of: the
// letters A to Z, the dot of a position without a letter, and the codes
// that stand for runs of dots. Any other byte (a zero byte, a small or an
// accented letter, a blank, a digit) makes the record unsound.
constexpr std::array<bool, 256> kRecordLetters = [] {
  std::array<bool, 256> t{};
  for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<size_t>(c)] = true;
  t[static_cast<unsigned char>('.')] = true;
  for (const auto& c : kDotCodes) t[static_cast<unsigned char>(c.code)] = true;
  return t;
}();

// True when every byte of the text is one of kRecordLetters.
inline bool AllRecordLetters(std::string_view text) {
  bool ok = true;
  for (const char c : text) ok &= kRecordLetters[static_cast<unsigned char>(c)];
  return ok;
}

// Appends `text` with every code expanded, in one pass. The text goes
// through a buffer in slices short enough that even a slice of nothing but
// codes fits it expanded, so each slice costs one append.
inline void AppendExpanded(std::string& out, std::string_view text) {
  constexpr size_t kSlice = 192;
  char buffer[kSlice * kMostDots];
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    const char* const stop = end - p > static_cast<std::ptrdiff_t>(kSlice) ? p + kSlice : end;
    char* o = buffer;
    for (; p != stop; ++p) {
      const int dots = DotsOf(*p);
      if (!dots) {
        *o++ = *p;
        continue;
      }
      std::memset(o, '.', static_cast<size_t>(dots));
      o += dots;
    }
    out.append(buffer, static_cast<size_t>(o - buffer));
  }
}

// Characters that stop the scan of a word: "," (the word ends), ";" (the
// field ends), a code, and the zero byte that follows every string's text
// (the line may end there, or hold a zero byte of its own).
constexpr std::array<bool, 256> kWordStops = [] {
  std::array<bool, 256> t{};
  for (unsigned char c : {',', ';', '\0'}) t[c] = true;
  for (const auto& c : kDotCodes) t[static_cast<unsigned char>(c.code)] = true;
  return t;
}();
// Characters that stop the scan of a meaning number: ";" and the zero byte.
constexpr std::array<bool, 256> kFieldStops = [] {
  std::array<bool, 256> t{};
  for (unsigned char c : {';', '\0'}) t[c] = true;
  return t;
}();

inline const char* SkipTo(const std::array<bool, 256>& stops, const char* p) {
  while (!stops[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// Characters that stand for empty grid positions: "." and the codes, and
// the zero byte (which a sound grid does not hold).
constexpr std::array<bool, 256> kEmptyCells = [] {
  std::array<bool, 256> t{};
  for (unsigned char c : {'.', '\0'}) t[c] = true;
  for (const auto& c : kDotCodes) t[static_cast<unsigned char>(c.code)] = true;
  return t;
}();

// The first character of `stops` at or after p (end when there is none
// before it), for a set of characters that all lie below 0x40 but for "^"
// (the word stops and the empty cells do). Eight bytes are looked at
// together where eight remain: every letter lies above 0x40, so a test for
// "below 0x40 or ^" finds the stop without a branch per letter; a byte it
// finds that is no stop (a digit, say) is stepped over.
// Called for every word: kept inline, the call would cost more than the scan.
[[gnu::always_inline]] inline const char* FindStop(const std::array<bool, 256>& stops, const char* p,
                                                   const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    while (end - p >= 8) {
      uint64_t x;
      std::memcpy(&x, p, 8);
      const uint64_t low = ~((x & ~kHigh) + 0x40 * kOnes) & ~x & kHigh;  // bytes below 0x40
      const uint64_t caret = x ^ ('^' * kOnes);
      const uint64_t carets = (caret - kOnes) & ~caret & kHigh;          // lowest one exact
      const uint64_t found = low | carets;
      if (!found) {
        p += 8;
        continue;
      }
      const char* q = p + std::countr_zero(found) / 8;
      if (stops[static_cast<unsigned char>(*q)]) return q;
      p = q + 1;
    }
  }
  while (p != end && !stops[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// The first word stop at or after p (end when there is none before it).
[[gnu::always_inline]] inline const char* FindWordStop(const char* p, const char* end) {
  return FindStop(kWordStops, p, end);
}

// Writes the codes for a run of `run` dots at o: replacing 21, then 5, 4,
// 3, 2 dots over the whole text, left to right, splits each run greedily
// into those pieces; one dot stays a dot.
inline char* WriteDotRun(char* o, size_t run) {
  for (; run >= 21; run -= 21) *o++ = '#';
  for (; run >= 5; run -= 5) *o++ = '%';
  static constexpr char kRest[] = {0, '.', '*', '&', '^'};
  if (run) *o++ = kRest[run];
  return o;
}

// Most characters a code piece list for `run` dots takes.
inline size_t DotRunBound(size_t run) { return run / 5 + 1; }

inline char* WriteNumber(char* o, long n) {
  if (static_cast<unsigned long>(n) < 10) {
    *o = static_cast<char>('0' + n);
    return o + 1;
  }
  return std::to_chars(o, o + 24, n).ptr;
}

}  // namespace qv::record
