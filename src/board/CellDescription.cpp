// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CellDescription.h"

#include "platform/Numbers.h"

namespace qv {

namespace {

constexpr int kInsideLetters = 6;

bool IsLetterCell(const BoardModel& b, int row, int col) {
  return b.InGrid(row, col) && b.HexAt[row][col] >= 1 && b.HexAt[row][col] <= b.HexCount;
}

// Inside position k (1..6) of a letter cell in its own hexagon, 0 for none.
int InsideK(const BoardModel& b, int row, int col) {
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

}  // namespace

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
  return (b.HexAt[row][col] - 1) * kInsideLetters + (k - 1);
}

std::string ShownLetter(const BoardModel& b, int row, int col) {
  if (!IsLetterCell(b, row, col)) return "";
  return b.GivenCell[row][col] == 1 ? b.Sol(row, col) : b.User(row, col);
}

std::string CellName(const BoardModel& b, int row, int col) {
  if (!IsLetterCell(b, row, col)) return "";
  const std::string letter = ShownLetter(b, row, col);
  std::string name = "Hexagon " + NumText(b.HexAt[row][col]) + ", inside word, letter " +
                     NumText(InsideK(b, row, col)) + " of " + NumText(kInsideLetters) + ": " +
                     (letter.empty() ? "empty" : letter);
  if (b.GivenCell[row][col] == 1) name += ", given";
  const OutsidePlace out = OutsideOf(b, row, col);
  if (out.hex == 0) return name + "; in no outside word";
  return name + "; outside word of hexagon " + NumText(out.hex) + ", letter " + NumText(out.letter) +
         " of " + NumText(out.length);
}

std::string CellClues(const BoardModel& b, int row, int col) {
  if (!IsLetterCell(b, row, col)) return "";
  const int h = b.HexAt[row][col];
  return "Inside clue: " + PlainClueText(b.ClueText[2 * h]) + "\nOutside clue: " +
         PlainClueText(b.ClueText[2 * h - 1]);
}

std::string PlainClueText(const std::string& clue) {
  std::string out;
  for (char c : clue) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\t' || c == '\r' || c == '\n') {
      // A CR LF pair, or a run of breaks, gives one blank.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (u >= 32 && u != 127) {
      out += c;
    }
  }
  const size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

}  // namespace qv
