// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/PuzzleRecordWrite.h"

#include <array>
#include <cstring>
#include <string_view>

#include "board/PuzzleRecordScan.h"
#include "board/RecordFields.h"

namespace qv {

namespace {

using record::DotRunBound;
using record::DotsOf;
using record::kMostDots;
using record::WriteDotRun;
using record::WriteNumber;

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

AppendResult AppendPuzzleRecord(const BoardModel& board, const OutputTarget& target) {
  return AppendLineWhole(target, FormatPuzzleRecord(board));
}

RecordRewrite RewritePuzzleRecordUnlessWritten(const std::string& line, std::string& written) {
  // Most lines the game wrote, told at once; any other line is taken apart.
  if (IsWrittenRecord(line)) return RecordRewrite::AsWritten;
  RecordWriting writing(line, written);
  if (!record::ReadRecordFields(line, writing)) {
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

}  // namespace qv
