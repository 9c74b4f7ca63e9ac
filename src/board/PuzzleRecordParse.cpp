// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/PuzzleRecordParse.h"

#include "board/RecordFields.h"
#include "platform/LineReader.h"
#include "platform/Numbers.h"

namespace qv {

namespace {

using record::AppendExpanded;

// Fills a PuzzleRecord from the fields.
class RecordFilling {
 public:
  explicit RecordFilling(PuzzleRecord& record) : r_(record) {
    // Grid and Word append to what is there, so a reused record has to be emptied first.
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
  // An empty word field keeps the empty text and the 0 set by the constructor.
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

}  // namespace

std::string ExpandDotRuns(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  AppendExpanded(out, text);
  return out;
}

bool ParsePuzzleRecord(const std::string& line, PuzzleRecord& record) {
  RecordFilling filling(record);
  return record::ReadRecordFields(line, filling);
}

void ApplyPuzzleRecord(BoardModel& b, const PuzzleRecord& r) {
  // The row, column and word counts used below come from the layout, so it has to match the size
  // first.
  if (r.size != b.BoardSize) {
    b.BoardSize = r.size;
    LayoutBoard(b);
  }
  // Clears up to kMaxWord, not WordCount: after a change to a smaller board, the larger one's
  // extra words would otherwise stay.
  for (int j = 1; j <= kMaxWord; ++j) {
    b.Word[j].clear();
    b.MeaningNo[j] = 0;
    b.ClueText[j].clear();
  }
  size_t n = 0;
  for (int row = 1; row <= b.GridRows; ++row)
    for (int col = 1; col <= b.GridCols; ++col) {
      // The grid text runs row by row: with 10 columns, row 2 starts at index 10. Positions past
      // its end become empty, and surplus characters are ignored.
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
    // Hexagon h owns words 2h - 1 (outside) and 2h (inside), so hexagon 3 has words 5 and 6. An
    // empty word is left out, but the later ones keep their hexagon's number.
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
  // For k = 3 two lines are skipped and the third is read.
  for (int i = 1; i < k; ++i)
    if (!reader.SkipLine()) {
      // Failed() tells a read error from a file that simply ends too early.
      if (error) *error = reader.Failed() ? reader.Error() : "no such puzzle";
      return false;
    }
  if (!reader.ReadLine(line)) {
    if (error) *error = reader.Failed() ? reader.Error() : "no such puzzle";
    return false;
  }
  // An overlong line counts as a failure although ReadLine succeeded.
  if (reader.LineTooLong()) {
    if (error) *error = reader.TooLongMessage();
    return false;
  }
  return true;
}

std::string PositionText(int puzNo, int puzCount) {
  // BlankLed supplies the blank after "of".
  return "p#" + BlankLed(puzNo) + " of" + BlankLed(puzCount);
}

}  // namespace qv
