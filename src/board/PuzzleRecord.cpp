// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/PuzzleRecord.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "board/PuzzleRecordScan.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qv {

namespace {

struct DotCode {
  int dots;
  char code;
};
// Longest runs first, as the writer replaces them.
constexpr DotCode kDotCodes[] = {{21, '#'}, {5, '%'}, {4, '^'}, {3, '&'}, {2, '*'}};

// Dots a code character stands for, 0 for every other character.
constexpr std::array<unsigned char, 256> kDotsOf = [] {
  std::array<unsigned char, 256> t{};
  for (const auto& c : kDotCodes) t[static_cast<unsigned char>(c.code)] = static_cast<unsigned char>(c.dots);
  return t;
}();

int DotsOf(char c) { return kDotsOf[static_cast<unsigned char>(c)]; }

// Appends `text` with every code expanded, in one pass. The text goes
// through a buffer in slices short enough that even a slice of nothing but
// codes fits it expanded, so each slice costs one append.
void AppendExpanded(std::string& out, std::string_view text) {
  constexpr size_t kMostDots = 21;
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

const char* SkipTo(const std::array<bool, 256>& stops, const char* p) {
  while (!stops[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// Characters that stand for empty grid positions: "." and the codes, and
// the zero byte (a position without a letter).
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
char* WriteDotRun(char* o, size_t run) {
  for (; run >= 21; run -= 21) *o++ = '#';
  for (; run >= 5; run -= 5) *o++ = '%';
  static constexpr char kRest[] = {0, '.', '*', '&', '^'};
  if (run) *o++ = kRest[run];
  return o;
}

// Most characters a code piece list for `run` dots takes.
size_t DotRunBound(size_t run) { return run / 5 + 1; }

char* WriteNumber(char* o, long n) {
  if (static_cast<unsigned long>(n) < 10) {
    *o = static_cast<char>('0' + n);
    return o + 1;
  }
  return std::to_chars(o, o + 24, n).ptr;
}

// The record line from its parts: `cells` holds the grid positions row by
// row (`have` of the `positions`; the rest are empty), 0 or "." for an
// empty position. Runs of empty positions are written in codes as they are
// met, which is what compressing the whole size-and-grid text gives (the
// size holds no dots).
template <typename WordAt, typename MeaningAt>
void RecordText(std::string& t, int size, const char* cells, size_t have, size_t positions,
                int wordCount, WordAt word, MeaningAt meaning) {
  wordCount = wordCount < kMaxWord ? wordCount : kMaxWord;
  size_t bound = 24 + 2 + DotRunBound(positions) + positions;
  for (int j = 1; j <= wordCount; ++j) bound += word(j).size() + 26;
  t.resize(bound);
  char* o = t.data();
  o = WriteNumber(o, size);
  *o++ = ';';
  size_t run = 0;
  const size_t filled = have < positions ? have : positions;
  for (size_t n = 0; n < filled; ++n) {
    const char c = cells[n];
    if (c == '.' || c == '\0') {
      ++run;
      continue;
    }
    if (run) o = WriteDotRun(o, run);
    run = 0;
    *o++ = c;
  }
  o = WriteDotRun(o, run + (positions - filled));
  *o++ = ';';
  for (int j = 1; j <= wordCount; ++j) {
    // Words are a few letters: copied in place rather than by a call.
    for (char c : word(j)) *o++ = c;
    *o++ = ',';
    o = WriteNumber(o, meaning(j));
    *o++ = ';';
  }
  t.resize(static_cast<size_t>(o - t.data()));
}

// Takes a record line apart, field by field, and hands the fields to a
// sink: Size(size, raw) (false refuses the size), Grid(field, raw),
// Word(j, text, coded, meaning, plainNumber, raw) and NoWord(j, raw) for an
// empty word field. Fields come as they stand in the line, codes and all
// ("coded" says a word holds one; "plainNumber" that the meaning number is
// written as the writer writes it: digits, no leading zero). `raw` is the
// whole field as it stands, its closing ";" included.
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
  sink.Grid(std::string_view(p, static_cast<size_t>(semi - p)), raw(p, semi + 1));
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
      coded = coded || *p != '\0';
      ++p;
    }
    if (*p == ';') {
      if (p != start) return false;  // a word field without ","
      ++p;
      sink.NoWord(j, raw(start, p));
      continue;
    }
    const std::string_view text(start, static_cast<size_t>(p - start));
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

// Fills a PuzzleRecord from the fields.
class RecordFilling {
 public:
  explicit RecordFilling(PuzzleRecord& record) : r_(record) {
    r_.size = 0;
    r_.grid.clear();
    for (auto& w : r_.words) w.clear();
    r_.meaningNo.fill(0);
  }
  bool Size(int size, std::string_view) {
    r_.size = size;
    return true;
  }
  void Grid(std::string_view field, std::string_view) { AppendExpanded(r_.grid, field); }
  void NoWord(int, std::string_view) {}
  void Word(int j, std::string_view text, bool coded, int meaning, bool, std::string_view) {
    std::string& word = r_.words[static_cast<size_t>(j)];
    if (coded)
      AppendExpanded(word, text);
    else
      word.append(text.data(), text.size());
    r_.meaningNo[static_cast<size_t>(j)] = meaning;
  }

 private:
  PuzzleRecord& r_;
};

// True when a grid field of `positions` positions stands as the writer
// writes it: exactly that many positions, no zero byte, and every run of
// empty positions in the codes the writer gives it. Letters are passed
// over eight at a time.
bool GridAsWritten(std::string_view field, size_t positions) {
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

// Writes the record's written form straight from the fields, as putting
// them on a board and writing its puzzle would: the grid cut or filled to
// the size's positions, its empty positions in codes, each word with its
// meaning number. A field that already stands as it would be written is
// not written at all: it joins the stretch of the line kept as it stands,
// which goes out in one copy before the next field that needs writing, or
// not at all when the whole line stands as written. The text's storage is
// used again from line to line.
class RecordWriting {
 public:
  RecordWriting(const std::string& line, std::string& text) : line_(line), t_(text) {}
  bool Size(int size, std::string_view raw) {
    int rows = 0, cols = 0;
    if (!GridShape(size, rows, cols)) return false;
    positions_ = static_cast<size_t>(rows * cols);
    size_ = size;
    char digits[24];
    const char* const stop = WriteNumber(digits, size);
    if (raw.size() == static_cast<size_t>(stop - digits) + 1 &&
        std::memcmp(raw.data(), digits, raw.size() - 1) == 0)
      return Keep(raw), true;
    Write(24);
    o_ = WriteNumber(o_, size);
    *o_++ = ';';
    return true;
  }
  void Grid(std::string_view field, std::string_view raw) {
    if (IsFullGrid(field, size_) || GridAsWritten(field, positions_)) return Keep(raw);
    Write(positions_ + 1);  // a letter or a code per position at most
    // The pointer is kept in a local: the characters written through it
    // could otherwise be taken to change it.
    char* o = o_;
    size_t n = 0, run = 0;
    for (const char c : field) {
      if (n == positions_) break;  // beyond the grid: no place on the board
      const size_t dots = static_cast<size_t>(DotsOf(c));
      if (dots) {
        const size_t take = dots < positions_ - n ? dots : positions_ - n;
        run += take;
        n += take;
      } else if (c == '.' || c == '\0') {
        ++run;
        ++n;
      } else {
        if (run) o = WriteDotRun(o, run);
        run = 0;
        *o++ = c;
        ++n;
      }
    }
    o = WriteDotRun(o, run + (positions_ - n));
    *o++ = ';';
    o_ = o;
  }
  void NoWord(int, std::string_view) {
    Write(3);
    *o_++ = ',';
    *o_++ = '0';
    *o_++ = ';';
  }
  void Word(int, std::string_view text, bool coded, int meaning, bool plainNumber, std::string_view raw) {
    if (!coded && plainNumber) return Keep(raw);
    Write(text.size() * (coded ? kMostDots : 1) + 26);
    char* o = o_;
    if (!coded) {
      // Words are a few letters: copied in place rather than by a call.
      for (const char c : text) *o++ = c;
    } else {
      for (const char c : text) {
        const int dots = DotsOf(c);
        if (!dots) {
          *o++ = c;
          continue;
        }
        std::memset(o, '.', static_cast<size_t>(dots));
        o += dots;
      }
    }
    *o++ = ',';
    o = WriteNumber(o, meaning);
    *o++ = ';';
    o_ = o;
  }
  // Ends the text; true when it is the whole line as it stands, in which
  // case the text has not been touched.
  bool Finish() {
    if (!o_ && kept_.data() == line_.data() && kept_.size() == line_.size()) return true;
    Flush();
    if (o_) t_.resize(static_cast<size_t>(o_ - t_.data()));
    else t_.clear();
    return false;
  }

 private:
  static constexpr size_t kStart = 512;
  static constexpr size_t kMostDots = 21;

  // A field as it stands: it joins the kept stretch (fields follow one
  // another, so the stretch goes on where the last kept field ended).
  void Keep(std::string_view raw) {
    if (kept_.empty() || kept_.data() + kept_.size() != raw.data()) {
      Flush();
      kept_ = raw;
      return;
    }
    kept_ = std::string_view(kept_.data(), kept_.size() + raw.size());
  }
  // The kept stretch goes into the text.
  void Flush() {
    if (kept_.empty()) return;
    const std::string_view kept = kept_;
    kept_ = std::string_view();
    Write(kept.size());
    std::memcpy(o_, kept.data(), kept.size());
    o_ += kept.size();
  }
  // Room for n more characters in the text, after the kept stretch.
  void Write(size_t n) {
    if (!o_) {
      t_.resize(t_.capacity() > kStart ? t_.capacity() : kStart);
      o_ = t_.data();
    }
    Flush();
    const size_t used = static_cast<size_t>(o_ - t_.data());
    if (t_.size() - used < n) Grow(used, n);
  }
  void Grow(size_t used, size_t n) {
    t_.resize(2 * t_.size() > used + n ? 2 * t_.size() : used + n);
    o_ = t_.data() + used;
  }

  const std::string& line_;
  std::string& t_;
  char* o_ = nullptr;  // where the text goes on; nullptr until anything is written
  std::string_view kept_;
  size_t positions_ = 0;
  int size_ = 0;
};

}  // namespace

std::string CompressDotRuns(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '.') {
      out += text[i++];
      continue;
    }
    size_t run = 0;
    while (i + run < text.size() && text[i + run] == '.') ++run;
    i += run;
    char pieces[64];
    while (run > 0) {
      // Long runs in slices of 21 dots, each written whole as "#".
      const size_t slice = run > 21 * 32 ? 21 * 32 : run;
      out.append(pieces, static_cast<size_t>(WriteDotRun(pieces, slice) - pieces));
      run -= slice;
    }
  }
  return out;
}

std::string ExpandDotRuns(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  AppendExpanded(out, text);
  return out;
}

std::string FormatPuzzleRecord(const BoardModel& b) {
  // The grid positions row by row, a letter cell holding "." written as
  // an empty one.
  std::array<char, (kGridRowLimit + 1) * (kGridColLimit + 1)> cells{};
  size_t n = 0;
  const int rows = b.GridRows < kGridRowLimit ? b.GridRows : kGridRowLimit;
  const int cols = b.GridCols < kGridColLimit ? b.GridCols : kGridColLimit;
  for (int row = 1; row <= rows; ++row)
    for (int col = 1; col <= cols; ++col) cells[n++] = b.SolLetter[row][col];
  std::string t;
  RecordText(
      t, b.BoardSize, cells.data(), n, n, b.WordCount,
      [&](int j) -> const std::string& { return b.Word[j]; }, [&](int j) { return b.MeaningNo[j]; });
  return t;
}

std::string FormatPuzzleRecord(const PuzzleRecord& r) {
  std::string line;
  int rows = 0, cols = 0;
  if (!GridShape(r.size, rows, cols)) return line;
  RecordText(
      line, r.size, r.grid.data(), r.grid.size(), static_cast<size_t>(rows * cols), 2 * r.size,
      [&](int j) -> const std::string& { return r.words[static_cast<size_t>(j)]; },
      [&](int j) { return r.meaningNo[static_cast<size_t>(j)]; });
  return line;
}

bool WritePuzzleRecord(const BoardModel& board, const std::string& file, int mode,
                       std::string* error) {
  if (mode == 1) {
    const AppendResult result = AppendPuzzleRecord(board, file);
    if (!result.ok && error) *error = result.error;
    return result.ok;
  }
  return WriteAllLinesAtomic(file, {FormatPuzzleRecord(board)}, error);
}

AppendResult AppendPuzzleRecord(const BoardModel& board, const std::string& file) {
  return AppendLineWhole(file, FormatPuzzleRecord(board));
}

bool ParsePuzzleRecord(const std::string& line, PuzzleRecord& record) {
  RecordFilling filling(record);
  return ReadRecordFields(line, filling);
}

RecordRewrite RewritePuzzleRecordUnlessWritten(const std::string& line, std::string& written) {
  // Most lines the game wrote, told at once; any other line is taken apart.
  if (IsWrittenRecord(line)) return RecordRewrite::AsWritten;
  RecordWriting writing(line, written);
  if (!ReadRecordFields(line, writing)) {
    writing.Finish();
    return RecordRewrite::Unsound;
  }
  return writing.Finish() ? RecordRewrite::AsWritten : RecordRewrite::Rewritten;
}

bool RewritePuzzleRecord(const std::string& line, std::string& written) {
  switch (RewritePuzzleRecordUnlessWritten(line, written)) {
    case RecordRewrite::Unsound:
      return false;
    case RecordRewrite::AsWritten:
      written.assign(line);
      return true;
    case RecordRewrite::Rewritten:
      return true;
  }
  return false;
}

void ApplyPuzzleRecord(BoardModel& b, const PuzzleRecord& r) {
  if (r.size != b.BoardSize) {
    b.BoardSize = r.size;
    LayoutBoard(b);
  }
  for (int j = 1; j <= kMaxWord; ++j) {
    b.Word[j].clear();
    b.MeaningNo[j] = 0;
    b.ClueText[j].clear();
  }
  size_t n = 0;
  for (int row = 1; row <= b.GridRows; ++row)
    for (int col = 1; col <= b.GridCols; ++col) {
      char c = n < r.grid.size() ? r.grid[n] : 0;
      ++n;
      b.SolLetter[row][col] = c == '.' ? 0 : c;
      b.UserLetter[row][col] = 0;
    }
  for (int j = 1; j <= b.WordCount; ++j) {
    b.Word[j] = r.words[j];
    b.MeaningNo[j] = r.meaningNo[j];
  }
  b.CurRow = 0;
  b.CurCol = 0;
}

SolutionLists MakeSolutionLists(const BoardModel& b) {
  SolutionLists lists;
  lists.inside.push_back(" WORDS INSIDE:");
  lists.outside.push_back(" WORDS OUTSIDE:");
  for (int h = 1; h <= b.HexCount; ++h) {
    if (!b.Word[2 * h].empty()) lists.inside.push_back(" " + TwoDigit(h) + ". " + b.Word[2 * h]);
    if (!b.Word[2 * h - 1].empty())
      lists.outside.push_back(" " + TwoDigit(h) + ". " + b.Word[2 * h - 1]);
  }
  return lists;
}

bool ReadRecordLine(const std::string& file, int k, std::string& line, std::string* error) {
  line.clear();
  LineReader reader(file);
  if (!reader.IsOpen()) {
    if (error) *error = reader.Error();
    return false;
  }
  if (k < 1) {
    if (error) *error = "no such puzzle";
    return false;
  }
  for (int i = 1; i < k; ++i)
    if (!reader.SkipLine()) {
      if (error) *error = reader.Failed() ? reader.Error() : "no such puzzle";
      return false;
    }
  if (!reader.ReadLine(line)) {
    if (error) *error = reader.Failed() ? reader.Error() : "no such puzzle";
    return false;
  }
  if (reader.LineTooLong()) {
    if (error) *error = reader.TooLongMessage();
    return false;
  }
  return true;
}

std::string PositionText(int puzNo, int puzCount) {
  return "p#" + BlankLed(puzNo) + " of" + BlankLed(puzCount);
}

}  // namespace qv
