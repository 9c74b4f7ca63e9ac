// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/PuzzleRecordScan.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/BoardModel.h"
#include "board/PuzzleRecordWrite.h"
#include "board/RecordCodes.h"

namespace qv {

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;

// The written grid of a full board of one size: `codes` holds the codes
// where the grid has codes and 0 where it has a letter, `letters` 0xFF
// where a letter goes and 0 elsewhere.
struct FullGrid {
  std::string codes;
  std::string letters;
};

FullGrid MakeFullGrid(int size) {
  BoardModel board;
  board.BoardSize = size;
  LayoutBoard(board);
  std::string cells;
  for (int row = 1; row <= board.GridRows; ++row)
    for (int col = 1; col <= board.GridCols; ++col) cells.push_back(board.HexAt[row][col] ? 'A' : '.');
  FullGrid grid;
  grid.codes = CompressDotRuns(cells);
  grid.letters.assign(grid.codes.size(), '\0');
  for (size_t i = 0; i < grid.codes.size(); ++i)
    if (grid.codes[i] == 'A') {
      grid.codes[i] = '\0';
      grid.letters[i] = '\xFF';
    }
  return grid;
}

const FullGrid& FullGridOf(int size) {
  static const std::array<FullGrid, 4> grids = {MakeFullGrid(22), MakeFullGrid(17), MakeFullGrid(10),
                                               MakeFullGrid(7)};
  return grids[size == 22 ? 0 : size == 17 ? 1 : size == 10 ? 2 : 3];
}

// Every bit at or above a set bit of x flipped as often as there are set
// bits at or below it: 1 where an odd number of x's bits lie at or below.
uint64_t PrefixXor(uint64_t x) {
  x ^= x << 1;
  x ^= x << 2;
  x ^= x << 4;
  x ^= x << 8;
  x ^= x << 16;
  x ^= x << 32;
  return x;
}

// Bits set in x, counted without a call (the plain build has no
// instruction for it).
int CountBits(uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((x * kOnes) >> 56);
}

#if defined(__SSE2__)
// The characters of 64 bytes that the word fields are made of, one bit
// per byte. A word as written holds the letters A to Z only (a word with
// dots or codes goes to the slower check, which decides).
struct Masks {
  uint64_t comma = 0, semi = 0, digit = 0, zero = 0, letter = 0;
};

// 0xFF in every byte of x that is one of the letters A to Z.
[[gnu::always_inline]] inline __m128i Letters(__m128i x) {
  const __m128i fromA = _mm_sub_epi8(x, _mm_set1_epi8('A'));
  return _mm_cmpeq_epi8(_mm_min_epu8(fromA, _mm_set1_epi8(25)), fromA);
}

[[gnu::always_inline]] inline uint64_t Bits(__m128i flags, int at) {
  return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(flags))) << at;
}

[[gnu::always_inline]] inline Masks MasksOf(const char* p) {
  Masks m;
  for (int k = 0; k < 4; ++k) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const __m128i fromZero = _mm_sub_epi8(x, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero);
    m.comma |= Bits(_mm_cmpeq_epi8(x, _mm_set1_epi8(',')), 16 * k);
    m.semi |= Bits(_mm_cmpeq_epi8(x, _mm_set1_epi8(';')), 16 * k);
    m.digit |= Bits(digit, 16 * k);
    m.zero |= Bits(_mm_cmpeq_epi8(x, _mm_set1_epi8('0')), 16 * k);
    m.letter |= Bits(Letters(x), 16 * k);
  }
  return m;
}
#endif

}  // namespace

bool IsFullGrid(std::string_view field, int size) {
  if (!IsBoardSize(size)) return false;
  const FullGrid& grid = FullGridOf(size);
  const size_t n = grid.codes.size();
  if (field.size() != n) return false;
  // Without a branch, sixteen bytes at a time: a code where the template
  // has a code, and a letter A to Z where it has a letter.
  size_t i = 0;
  bool wrong = false;
#if defined(__SSE2__)
  __m128i wrong16 = _mm_setzero_si128();
  for (; i + 16 <= n; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field.data() + i));
    const __m128i codes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(grid.codes.data() + i));
    const __m128i letters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(grid.letters.data() + i));
    wrong16 = _mm_or_si128(wrong16, _mm_andnot_si128(letters, _mm_xor_si128(x, codes)));
    wrong16 = _mm_or_si128(wrong16, _mm_andnot_si128(Letters(x), letters));
  }
  wrong = _mm_movemask_epi8(_mm_cmpeq_epi8(wrong16, _mm_setzero_si128())) != 0xFFFF;
#endif
  for (; i < n; ++i) {
    const char c = field[i];
    wrong |= grid.letters[i] ? !(c >= 'A' && c <= 'Z') : c != grid.codes[i];
  }
  return !wrong;
}

bool WordFieldsAsWritten(std::string_view fields, int words) {
#if defined(__SSE2__)
  const size_t n = fields.size();
  if (n == 0 || fields.back() != ';' || words <= 0) return false;
  // 64 bytes at a time, each character class a bit mask. Between a field's
  // "," and its ";" lies its number: counting the separators from the
  // start, a byte lies in a number when an odd count of them lie at or
  // before it (the prefix parity), and the fields are sound when the
  // separators take turns, "," first.
  uint64_t inNumber = 0;  // all ones when the block before ended inside a number
  uint64_t commaBefore = 0, leadBefore = 0, numberBefore = 0;  // the block before's masks
  uint64_t wrong = 0;
  long semis = 0;
  for (size_t at = 0; at < n; at += 64) {
    const size_t left = n - at;
    Masks m;
    if (left >= 64) {
      m = MasksOf(fields.data() + at);
    } else {
      char tail[64] = {};
      std::memcpy(tail, fields.data() + at, left);
      m = MasksOf(tail);
    }
    const uint64_t valid = left >= 64 ? ~uint64_t{0} : (uint64_t{1} << left) - 1;
    const uint64_t comma = m.comma & valid;
    const uint64_t semi = m.semi & valid;
    const uint64_t parity = PrefixXor(comma | semi) ^ inNumber;
    inNumber = uint64_t{0} - (parity >> 63);
    wrong |= comma & ~parity;  // a second "," in a field
    wrong |= semi & parity;    // a ";" that closes no number: a field without ","
    const uint64_t number = parity & ~comma & valid;
    const uint64_t word = ~parity & ~semi & valid;
    wrong |= number & ~m.digit;  // a number of anything but digits
    wrong |= word & ~m.letter;   // a word of anything but the letters A to Z
    // The first byte of each number: a digit (no empty number), and a
    // leading zero only as the whole number.
    const uint64_t first = (comma << 1) | (commaBefore >> 63);
    wrong |= first & semi;
    const uint64_t lead = first & m.zero;
    wrong |= ((lead << 1) | (leadBefore >> 63)) & number;
    // At most nine digits: no ten number bytes in a row, counted on from
    // the block before.
    const unsigned __int128 both = (static_cast<unsigned __int128>(number) << 64) | numberBefore;
    const unsigned __int128 two = both & (both << 1);
    const unsigned __int128 four = two & (two << 2);
    const unsigned __int128 eight = four & (four << 4);
    wrong |= static_cast<uint64_t>((eight & (two << 8)) >> 64);
    semis += CountBits(semi);
    commaBefore = comma;
    leadBefore = lead;
    numberBefore = number;
  }
  // The last field closes the text, so a ";" ends it and no number is open.
  return wrong == 0 && inNumber == 0 && semis == words;
#else
  (void)fields;
  (void)words;
  return false;
#endif
}

bool GridAsWritten(std::string_view field, size_t positions) {
  using namespace record;
  const char* p = field.data();
  const char* const end = p + field.size();
  size_t n = 0;
  while (p != end) {
    const char* const empty = FindStop(kEmptyCells, p, end);
    n += static_cast<size_t>(empty - p);
    p = empty;
    if (p == end) break;
    size_t run = 0;
    const char* r = p;
    for (; r != end && kEmptyCells[static_cast<unsigned char>(*r)]; ++r) {
      if (*r == '\0') return false;  // written as a dot
      const int dots = DotsOf(*r);
      run += dots ? static_cast<size_t>(dots) : 1;
    }
    n += run;
    if (n > positions) return false;  // the writer cuts the grid
    char codes[64];
    if (DotRunBound(run) > sizeof codes) return false;  // no grid is that long
    const char* const written = WriteDotRun(codes, run);
    // A code or two, compared in place (a call would cost more).
    if (written - codes != r - p) return false;
    for (const char* c = codes; c != written; ++c, ++p)
      if (*c != *p) return false;
  }
  return n == positions;
}

bool IsWrittenRecord(std::string_view line) {
  int size = 0;
  size_t grid = 0;
  if (line.size() >= 2 && line[0] == '7' && line[1] == ';') {
    size = 7;
    grid = 2;
  } else if (line.size() >= 3 && line[2] == ';') {
    const std::string_view digits = line.substr(0, 2);
    size = digits == "22" ? 22 : digits == "17" ? 17 : digits == "10" ? 10 : 0;
    grid = 3;
  }
  if (size == 0) return false;
  const size_t semi = line.find(';', grid);
  if (semi == std::string_view::npos) return false;
  return IsFullGrid(line.substr(grid, semi - grid), size) &&
         WordFieldsAsWritten(line.substr(semi + 1), 2 * size);
}

}  // namespace qv
