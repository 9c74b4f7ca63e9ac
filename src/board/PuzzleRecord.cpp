#include "board/PuzzleRecord.h"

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

std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t p = text.find(';', start);
    if (p == std::string::npos) {
      fields.push_back(text.substr(start));
      return fields;
    }
    fields.push_back(text.substr(start, p - start));
    start = p + 1;
  }
}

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
    // Replacing 21, then 5, 4, 3, 2 over the whole text, left to right,
    // splits each run greedily into those pieces; one dot stays a dot.
    for (const auto& c : kDotCodes)
      while (run >= static_cast<size_t>(c.dots)) {
        out += c.code;
        run -= c.dots;
      }
    if (run == 1) out += '.';
  }
  return out;
}

std::string ExpandDotRuns(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) {
    int dots = 0;
    for (const auto& c : kDotCodes)
      if (c.code == ch) dots = c.dots;
    if (dots)
      out.append(static_cast<size_t>(dots), '.');
    else
      out += ch;
  }
  return out;
}

std::string FormatPuzzleRecord(const BoardModel& b) {
  std::string t = NumText(b.BoardSize) + ";";
  for (int row = 1; row <= b.GridRows; ++row)
    for (int col = 1; col <= b.GridCols; ++col) {
      char c = b.SolLetter[row][col];
      t += c ? c : '.';
    }
  t = CompressDotRuns(t) + ";";
  for (int j = 1; j <= b.WordCount && j <= kMaxWord; ++j)
    t += b.Word[j] + "," + NumText(b.MeaningNo[j]) + ";";
  return t;
}

bool WritePuzzleRecord(const BoardModel& board, const std::string& file, int mode,
                       std::string* error) {
  LineWriter writer(file, mode == 1 ? LineWriter::Mode::Append : LineWriter::Mode::Replace);
  if (!writer.IsOpen()) {
    if (error) *error = writer.Error();
    return false;
  }
  writer.WriteLine(FormatPuzzleRecord(board));
  if (!writer.Close()) {
    if (error) *error = writer.Error();
    return false;
  }
  return true;
}

bool ParsePuzzleRecord(const std::string& line, PuzzleRecord& record) {
  std::vector<std::string> fields = SplitFields(ExpandDotRuns(line));
  PuzzleRecord r;
  r.size = static_cast<int>(IntValue(fields[0]));
  if (!IsBoardSize(r.size)) return false;
  const size_t wordCount = static_cast<size_t>(2 * r.size);
  if (fields.size() < wordCount + 3) return false;
  r.grid = fields[1];
  // Fields 2 .. F - 2 hold words 1 .. F - 3; words beyond the board's count
  // have no place and are ignored.
  for (size_t i = 2; i + 1 < fields.size() && i - 1 <= wordCount; ++i) {
    const std::string& f = fields[i];
    if (f.empty()) continue;
    size_t comma = f.find(',');
    if (comma == std::string::npos) return false;
    r.words[i - 1] = f.substr(0, comma);
    r.meaningNo[i - 1] = static_cast<int>(IntValue(f.substr(comma + 1)));
  }
  record = std::move(r);
  return true;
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
  return true;
}

std::string PositionText(int puzNo, int puzCount) {
  return "p#" + BlankLed(puzNo) + " of" + BlankLed(puzCount);
}

}  // namespace qv
