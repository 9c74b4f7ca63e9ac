// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CellDescription.h"

#include <array>

#include "board/BoardDrawing.h"
#include "platform/Numbers.h"

namespace qv {

namespace {

constexpr int kInsideLetters = 6;

// InGrid comes first so that HexAt is not read for a position off the grid. The range check makes
// the hexagon number fit for indexing the per-hexagon arrays.
bool IsLetterCell(const BoardModel& b, int row, int col) {
  return b.InGrid(row, col) && b.HexAt[row][col] >= 1 && b.HexAt[row][col] <= b.HexCount;
}

// Inside position k (1..6) of a letter cell in its own hexagon, 0 for none.
int InsideK(const BoardModel& b, int row, int col) {
  // Callers check IsLetterCell first, since a cell in no hexagon would search the empty entry 0.
  const int h = b.HexAt[row][col];
  for (int k = 1; k <= kInsideLetters; ++k)
    if (b.InsideCell[h][k] == b.CellNo[row][col]) return k;
  return 0;
}

// Which hexagon's outside word a cell is a letter of, and which letter of
// that word; hexagon 0 when none.
struct OutsidePlace {
  int hex = 0;
  int letter = 0;
  int length = 0;
};

// The first hexagon that has the cell among its outside cells is taken. Letters are counted over
// present places only, so if positions 1 and 2 are missing, a cell at position 4 is letter 2.
OutsidePlace OutsideOf(const BoardModel& b, int row, int col) {
  const int cell = b.CellNo[row][col];
  for (int h = 1; h <= b.HexCount; ++h) {
    int letter = 0;
    for (int k = 1; k <= kInsideLetters; ++k) {
      if (b.OutsideCell[h][k] == 0) continue;
      ++letter;
      if (b.OutsideCell[h][k] == cell) return {h, letter, OutsideCount(b, h)};
    }
  }
  return {};
}

// "given N, D and E" for the given cells of a word (cell numbers, 0 for an
// empty place), in their order; "" when none is given.
std::string GivenLetters(const BoardModel& b, const std::array<int, 7>& cells) {
  std::vector<std::string> letters;
  for (int k = 1; k <= kInsideLetters; ++k) {
    const int cell = cells[k];
    // The test for 0 comes before the look-up, because 0 marks a missing place and not a cell.
    if (cell == 0 || b.GivenCell[b.CellRow[cell]][b.CellCol[cell]] != 1) continue;
    letters.push_back(std::string(1, b.SolOfCell(cell)));
  }
  if (letters.empty()) return "";
  std::string text = "given " + letters[0];
  for (size_t i = 1; i < letters.size(); ++i) text += (i + 1 == letters.size() ? " and " : ", ") + letters[i];
  return text;
}

// Inside words have the even numbers and outside words the odd ones: hexagon 3 has its inside clue
// at 6 and its outside clue at 5.
std::string InsideClueLine(const BoardModel& b, int h) { return "Inside clue: " + PlainClueText(b.ClueText[2 * h]); }

std::string OutsideClueLine(const BoardModel& b, int outsideHex) {
  return outsideHex == 0 ? "" : "Outside clue: " + PlainClueText(b.ClueText[2 * outsideHex - 1]);
}

std::string Lines(const std::string& first, const std::string& second) {
  // With one part empty, the other is returned alone, without a stray line break.
  if (first.empty() || second.empty()) return first + second;
  return first + "\n" + second;
}

}  // namespace

// The order, hexagon by hexagon and then by inside position, is the one LetterCellIndex computes,
// so the two must change together.
std::vector<CellPlace> LetterCells(const BoardModel& b) {
  std::vector<CellPlace> cells;
  for (int h = 1; h <= b.HexCount && h <= kMaxHex; ++h)
    for (int k = 1; k <= kInsideLetters; ++k) {
      const int cell = b.InsideCell[h][k];
      cells.push_back({b.CellRow[cell], b.CellCol[cell]});
    }
  return cells;
}

int LetterCellIndex(const BoardModel& b, int row, int col) {
  if (!IsLetterCell(b, row, col)) return -1;
  const int k = InsideK(b, row, col);
  if (k == 0) return -1;
  // Six entries for each earlier hexagon, then the place within this one: hexagon 3, position 2
  // gives 2 * 6 + 1 = 13, counted from 0.
  return (b.HexAt[row][col] - 1) * kInsideLetters + (k - 1);
}

std::string ShownLetter(const BoardModel& b, int row, int col) {
  if (!IsLetterCell(b, row, col)) return "";
  // A given cell shows its solution letter even if a player letter is stored there, as on the
  // drawn board.
  return b.GivenCell[row][col] == 1 ? b.Sol(row, col) : b.User(row, col);
}

// Builds the inside part first, then the outside part. An empty cell may read "Hexagon 3, inside
// word, letter 2 of 6: empty, given N; outside word of hexagon 5, letter 1 of 4".
std::string CellName(const BoardModel& b, int row, int col) {
  if (!IsLetterCell(b, row, col)) return "";
  const std::string letter = ShownLetter(b, row, col);
  const int h = b.HexAt[row][col];
  const bool given = b.GivenCell[row][col] == 1;
  std::string name = "Hexagon " + NumText(h) + ", inside word, letter " + NumText(InsideK(b, row, col)) +
                     " of " + NumText(kInsideLetters) + ": " + (letter.empty() ? "empty" : letter);
  // A given cell is one of the given letters itself.
  const std::string insideGiven = given ? "given" : GivenLetters(b, b.InsideCell[h]);
  if (!insideGiven.empty()) name += ", " + insideGiven;
  const OutsidePlace out = OutsideOf(b, row, col);
  if (out.hex == 0) return name + "; in no outside word";
  name += "; outside word of hexagon " + NumText(out.hex) + ", letter " + NumText(out.letter) + " of " +
          NumText(out.length);
  // For a given cell the inside part already says "given", so the outside word's given letters are
  // left out.
  const std::string outsideGiven = given ? "" : GivenLetters(b, b.OutsideCell[out.hex]);
  return outsideGiven.empty() ? name : name + ", " + outsideGiven;
}

std::string CellClues(const BoardModel& b, int row, int col) {
  if (!IsLetterCell(b, row, col)) return "";
  return Lines(InsideClueLine(b, b.HexAt[row][col]), OutsideClueLine(b, OutsideOf(b, row, col).hex));
}

// Tells only what changes with the move. Within one hexagon the inside clue stays the same, so
// just the outside clue is returned, which is empty for a cell in no outside word. Coming from
// another hexagon, or from no letter cell, gives both clues.
std::string NewCellClues(const BoardModel& b, int fromRow, int fromCol, int row, int col) {
  if (!IsLetterCell(b, row, col)) return "";
  if (!IsLetterCell(b, fromRow, fromCol) || b.HexAt[fromRow][fromCol] != b.HexAt[row][col])
    return CellClues(b, row, col);
  if (fromRow == row && fromCol == col) return "";
  return OutsideClueLine(b, OutsideOf(b, row, col).hex);
}

std::string NotRightText(const BoardModel& b) {
  const auto right = HexagonsRight(b);
  std::vector<std::string> parts;  // single hexagons and runs
  int wrong = 0;
  for (int h = 1; h <= b.HexCount; ++h) {
    if (right[h]) continue;
    int last = h;
    while (last + 1 <= b.HexCount && !right[last + 1]) ++last;
    wrong += last - h + 1;
    // Runs of three or more are shortened and a pair is listed singly. Hexagons 2, 3, 4 and 7 give
    // "hexagons 2 to 4 and 7 are not right".
    if (last - h >= 2) {
      parts.push_back(NumText(h) + " to " + NumText(last));
    } else {
      for (int i = h; i <= last; ++i) parts.push_back(NumText(i));
    }
    // Continues after the run, so its hexagons are not counted twice.
    h = last;
  }
  // This also covers a board without hexagons, and it ensures that parts has a first entry below.
  if (wrong == 0) return "";
  if (wrong == b.HexCount) return "Not done yet: no hexagon is right";
  std::string list = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) list += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return "Not done yet: " + std::string(wrong == 1 ? "hexagon " : "hexagons ") + list +
         (wrong == 1 ? " is" : " are") + " not right";
}

std::string PlainClueText(const std::string& clue) {
  std::string out;
  for (char c : clue) {
    // Plain char may be signed, and then bytes from 128 up would be negative and fail the test for
    // 32, losing accented letters.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\t' || c == '\r' || c == '\n') {
      // A CR LF pair, or a run of breaks, gives one blank.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (u >= 32 && u != 127) {
      out += c;
    }
  }
  // Blanks at both ends are cut off, and a clue of nothing but blanks becomes "".
  const size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

}  // namespace qv
