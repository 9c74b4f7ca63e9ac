// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WebPage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/Numbers.h"

namespace qv {

namespace {

// The board's own units on the page: a cell is this wide and high.
constexpr double kCellW = 36;
constexpr double kCellH = 60;
constexpr double kMargin = 24;
constexpr double kDiscRadius = 9;

// Rows and columns count from 1. X gives the middle of a column, Y the top edge of a row: X(1) =
// 24 + 18 = 42 and Y(2) = 24 + 60 = 84. Rectangles and lines therefore step back from X or start
// from the column's left edge.
double X(int col) { return kMargin + (col - 1) * kCellW + kCellW / 2; }
double Y(int row) { return kMargin + (row - 1) * kCellH; }

// One decimal is enough for the drawing, and a closing ".0" is cut to keep the page short: 42
// gives "42", 19.5 stays "19.5".
std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  std::string s = text;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

// Pads clue numbers to two digits: 7 gives "07", 12 stays "12".
std::string Two(int n) { return (n < 10 ? "0" : "") + NumText(n); }

// FNV-1a of the record, for the progress key.
std::string Digest(const std::string& text) {
  // The product wraps at 64 bits by design. The start value, the multiplier and the bytes hashed
  // together fix the key under which a browser keeps a player's letters; changing one of them
  // leaves progress saved from earlier pages unfound.
  uint64_t h = 1469598103934665603ULL;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  // Sixteen hex digits with leading zeros and the closing null fit in the 20 characters.
  char hex[20];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

// The hexagon's outline around its 3 x 2 block of cells at (row, col).
std::string HexPoints(int row, int col) {
  const double x = kMargin + (col - 1) * kCellW, y = Y(row);
  const double w = kCellW, h = kCellH;
  // The corners run from the top left down the left side and round. For (1, 1) they are 42,24 6,84
  // 42,144 114,144 150,84 114,24: the side tips reach half a cell beyond the block, which the
  // margin of 24 has room for.
  const double pts[6][2] = {{x + w / 2, y},         {x - w / 2, y + h},     {x + w / 2, y + 2 * h},
                            {x + 2.5 * w, y + 2 * h}, {x + 3.5 * w, y + h}, {x + 2.5 * w, y}};
  std::string s;
  for (const auto& p : pts) s += (s.empty() ? "" : " ") + Num(p[0]) + "," + Num(p[1]);
  return s;
}

// Where the letter of inside position k (1..6) stands: across the middle
// of its column; the middle cells' letters clear of the number disc.
void LetterPlace(int hexRow, int hexCol, int k, double& x, double& y) {
  int r = 0, c = 0;
  InsidePosition(k, hexRow, hexCol, r, c);
  x = X(c);
  const bool upper = r == hexRow, middle = c == hexCol + 1;
  // The result is the text's baseline, not its middle. In the middle column the upper letter sits
  // 25.2 below its row's top and the lower one 46.8, instead of 37.2 and 36 in the outer columns,
  // which moves both away from the disc on the line between the rows.
  y = upper ? Y(r) + kCellH * (middle ? 0.42 : 0.62) : Y(r) + kCellH * (middle ? 0.78 : 0.6);
}

// Latin-1 to UTF-8, with the characters HTML gives meaning escaped.
void AppendHtml(std::string& out, const std::string& latin1) {
  for (const char ch : latin1) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Both kinds of quote are escaped too, so the result also fits inside an attribute value,
    // whichever quote encloses it.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        if (c < 0x80) {
          out.push_back(ch);
        } else {
          // Two bytes are enough for every Latin-1 character above 0x7F: 0xE9 becomes 0xC3 0xA9.
          out.push_back(static_cast<char>(0xC0 | (c >> 6)));
          out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
  }
}

// The hexagon whose outside word holds the cell (row, col), 0 when none.
int OutsideOwner(const BoardModel& b, int row, int col) {
  // Cells are compared by number, and the lowest hexagon that matches wins. The 0 for no match
  // ends up in data-o, where the script reads "0" as having no outside clue to highlight.
  const int cell = b.CellNo[row][col];
  for (int h = 1; h <= b.HexCount; ++h)
    for (int k = 1; k <= 6; ++k)
      if (b.OutsideCell[h][k] == cell) return h;
  return 0;
}

std::string Board(const WebPuzzle& p) {
  const BoardModel& b = p.board;
  // As wide and high as the hexagons reach, and a margin.
  double width = 0, height = 0;
  // The size comes from the farthest right tip and bottom edge. A single hexagon at (1, 1) gives
  // 24 + 3.5 * 36 + 24 = 174 wide and 24 + 120 + 24 = 168 high.
  for (int h = 1; h <= b.HexCount; ++h) {
    width = std::max(width, kMargin + (b.HexCol[h] + 2.5) * kCellW + kMargin);
    height = std::max(height, Y(b.HexRow[h]) + 2 * kCellH + kMargin);
  }
  std::string s = "<svg id=\"board\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Num(width) +
                  " " + Num(height) + "\" role=\"grid\" aria-label=\"Puzzle board\" tabindex=\"0\">\n";
  // The cells, their letters and the crosses over every hexagon, so that no
  // outline drawn later lies over a cell.
  std::string top;
  for (int h = 1; h <= b.HexCount; ++h) {
    const int R = b.HexRow[h], C = b.HexCol[h];
    const double x = kMargin + (C - 1) * kCellW, y = Y(R);
    // The script finds this group as "hex" plus the number and sets the class "linked" on it, so
    // the id has to keep this form.
    s += "<g class=\"hex\" id=\"hex" + NumText(h) + "\" data-h=\"" + NumText(h) + "\">";
    s += "<polygon class=\"outline\" points=\"" + HexPoints(R, C) + "\"/>";
    s += "<line class=\"divider\" x1=\"" + Num(x + kCellW) + "\" y1=\"" + Num(y + 4) + "\" x2=\"" +
         Num(x + kCellW) + "\" y2=\"" + Num(y + 2 * kCellH - 4) + "\"/>";
    s += "<line class=\"divider\" x1=\"" + Num(x + 2 * kCellW) + "\" y1=\"" + Num(y + 4) + "\" x2=\"" +
         Num(x + 2 * kCellW) + "\" y2=\"" + Num(y + 2 * kCellH - 4) + "\"/>";
    // The line between the rows stops a quarter cell short of each side tip, so it stays within
    // the outline.
    s += "<line class=\"divider\" x1=\"" + Num(x - kCellW / 4) + "\" y1=\"" + Num(y + kCellH) +
         "\" x2=\"" + Num(x + 3.25 * kCellW) + "\" y2=\"" + Num(y + kCellH) + "\"/>";
    for (int k = 1; k <= 6; ++k) {
      int r = 0, c = 0;
      InsidePosition(k, R, C, r, c);
      double lx = 0, ly = 0;
      LetterPlace(R, C, k, lx, ly);
      const bool given = b.GivenCell[r][c] != 0;
      // Row and column joined by a hyphen name the cell throughout: "c3-5" is its rectangle,
      // "t3-5" its letter, and "3-5" its key in the saved progress and the hidden solution.
      const std::string id = NumText(r) + "-" + NumText(c);
      // The rectangle lies 1 unit inside the cell at the sides and 2 at top and bottom, so the
      // dividers remain visible around a selected cell. data-h names the hexagon the cell lies in,
      // data-o the one whose outside word uses it.
      top += "<rect class=\"cell" + std::string(given ? " given" : "") + "\" id=\"c" + id +
           "\" data-r=\"" + NumText(r) + "\" data-c=\"" + NumText(c) + "\" data-h=\"" + NumText(h) +
           "\" data-o=\"" + NumText(OutsideOwner(b, r, c)) + "\" x=\"" + Num(lx - kCellW / 2 + 1) +
           "\" y=\"" + Num(Y(r) + 2) + "\" width=\"" + Num(kCellW - 2) + "\" height=\"" +
           Num(kCellH - 4) + "\"/>";
      top += "<text class=\"letter" + std::string(given ? " given" : "") + "\" id=\"t" + id + "\" x=\"" +
           Num(lx) + "\" y=\"" + Num(ly) + "\">";
      // Only given letters are written out. The other text elements stay empty for the script to
      // fill, and they must exist even so, since it looks one up for every open cell.
      if (given && b.SolLetter[r][c]) AppendHtml(top, std::string(1, b.SolLetter[r][c]));
      top += "</text>";
    }
    const double cx = x + 1.5 * kCellW, cy = y + kCellH;
    s += "<circle class=\"disc\" cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(kDiscRadius) + "\"/>";
    // The 4 units lower the baseline so that the small digits stand about the middle of the disc.
    s += "<text class=\"number\" x=\"" + Num(cx) + "\" y=\"" + Num(cy + 4) + "\">" + NumText(h) + "</text>";
    // The verification cross, from the left end of the middle column on the
    // line between the rows.
    const double mx = x + kCellW;
    // The crosses are always on the page; the style hides them until the script adds the class
    // "shown".
    top += "<g class=\"cross\" id=\"x" + NumText(h) + "\"><line x1=\"" + Num(mx) + "\" y1=\"" +
         Num(cy - kCellH / 4) + "\" x2=\"" + Num(mx + kCellW) + "\" y2=\"" + Num(cy + kCellH / 4) +
         "\"/><line x1=\"" + Num(mx) + "\" y1=\"" + Num(cy + kCellH / 4) + "\" x2=\"" +
         Num(mx + kCellW) + "\" y2=\"" + Num(cy - kCellH / 4) + "\"/></g>";
    s += "</g>\n";
  }
  // Later SVG elements are painted over earlier ones and receive the clicks first, so the cells go
  // in after all the hexagon groups.
  s += top + "\n</svg>\n";
  return s;
}

std::string ClueList(const BoardModel& b, bool inside) {
  std::string s = std::string("<h2>") + (inside ? "Inside" : "Outside") + "</h2>\n<ol class=\"clues\">\n";
  for (int h = 1; h <= b.HexCount; ++h) {
    // Words and clues are stored in pairs, outside before inside: hexagon 3 has its outside word
    // at 5 and its inside word at 6.
    const int j = inside ? 2 * h : 2 * h - 1;
    // A hexagon without this word gets no list entry, so the numbering may have gaps. That is why
    // the number is written out rather than left to the list, and why the script checks that a
    // clue exists.
    if (b.Word[j].empty()) continue;
    s += "<li class=\"clue\" id=\"" + std::string(inside ? "ci" : "co") + NumText(h) + "\" data-h=\"" +
         NumText(h) + "\" tabindex=\"0\"><b>" + Two(h) + ".</b> ";
    AppendHtml(s, b.ClueText[j]);
    s += " <span class=\"len\">(" + NumText(static_cast<long>(b.Word[j].size())) + ")</span></li>\n";
  }
  return s + "</ol>\n";
}

// The solution, letter by letter, each cell's code shifted by its place,
// so that it cannot be read off the page's source at a glance.
std::string HiddenSolution(const BoardModel& b) {
  std::string cells;
  for (int r = 1; r <= b.GridRows; ++r)
    for (int c = 1; c <= b.GridCols; ++c) {
      if (b.HexAt[r][c] == 0 || !b.SolLetter[r][c]) continue;
      // The script undoes this very sum, so the two must change together. For 'C' at row 2, column
      // 3: 2 + 14 + 9 = 25 gives 'z', and back, 25 - 14 - 9 = 2 gives 'C'. The second remainder
      // below keeps the result within a to z even when the sum is negative.
      const int shifted = (b.SolLetter[r][c] - 'A' + 7 * r + 3 * c) % 26;
      cells += NumText(r) + "-" + NumText(c) + ":" + std::string(1, static_cast<char>('a' + (shifted + 26) % 26)) + " ";
    }
  return cells;
}

}  // namespace

std::string HtmlText(const std::string& latin1) {
  std::string out;
  AppendHtml(out, latin1);
  return out;
}

std::string SitePageName(int n) { return "puzzle-" + NumText(n) + ".html"; }

std::string PuzzlePage(const WebPuzzle& p) {
  const BoardModel& b = p.board;
  std::string title = "Puzzle " + NumText(p.number) + " of " + p.fileName;
  // The policy starts from 'none' and then lets in what the page carries itself. Its style and
  // script are inline, so without the two 'unsafe-inline' entries the browser would ignore both.
  std::string s =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:; form-action 'none'; "
      "base-uri 'none'\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  AppendHtml(s, title);
  // Style and script go in unescaped, because HTML does not decode entities inside these elements.
  // Neither text may therefore contain its own closing tag.
  s += "</title>\n<style>\n" + std::string(web::kStyle) + "</style>\n</head>\n<body>\n<header><h1>";
  AppendHtml(s, title);
  s += "</h1><p class=\"meta\">" + NumText(b.BoardSize) + " hexagons";
  if (!p.grade.empty()) s += " &middot; <span id=\"grade\">" + HtmlText(p.grade) + "</span>";
  if (!p.indexLink.empty()) s += " &middot; <a href=\"" + HtmlText(p.indexLink) + "\">All puzzles</a>";
  s += "</p></header>\n<main>\n<section class=\"play\">\n" + Board(p);
  s += "<div class=\"controls\">";
  // The script tests whether these two buttons exist, so they can be left out. Clear, Print and
  // the status field are looked up without a test and must be on every puzzle page.
  if (p.solutionCheck)
    s += "<button type=\"button\" id=\"verify\">Verify</button>"
         "<button type=\"button\" id=\"reveal\" aria-pressed=\"false\">Reveal</button>";
  s += "<button type=\"button\" id=\"clear\">Clear</button>"
       "<button type=\"button\" id=\"print\">Print</button>"
       "<span id=\"status\" role=\"status\" aria-live=\"polite\"></span></div>\n"
       "<p class=\"help\">Click a cell and type; the arrow keys move, Backspace or Delete clears. "
       "A word's letters may stand in any order.</p>\n</section>\n<section class=\"cluepanel\">\n";
  s += ClueList(b, true) + ClueList(b, false) + "</section>\n</main>\n";
  // A script element of type text/plain is not run; it only carries the data. It has to precede
  // the real script, which reads the key, the check flag and the solution as soon as it starts.
  s += "<script id=\"puzzle-data\" type=\"text/plain\" data-key=\"quilvane-" + Digest(p.record) +
       "\" data-check=\"" + (p.solutionCheck ? "1" : "0") + "\">";
  if (p.solutionCheck) s += HiddenSolution(b);
  // The script comes last because it runs while the page is being parsed and needs the board, the
  // clues and the buttons to be there already.
  s += "</script>\n<script>\n" + std::string(web::kScript) + "</script>\n</body>\n</html>\n";
  return s;
}

// Shares the puzzle pages' style but carries no script, so its policy admits inline style alone.
// The entries appear in the order given, and their links and grades are escaped here, so callers
// pass plain Latin-1 text.
std::string SiteIndexPage(const std::string& fileName, const std::vector<WebIndexEntry>& entries) {
  std::string s =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
      "<title>Puzzles of " + HtmlText(fileName) + "</title>\n<style>\n" + std::string(web::kStyle) +
      "</style>\n</head>\n<body>\n<header><h1>Puzzles of " + HtmlText(fileName) +
      "</h1></header>\n<main><ol class=\"index\">\n";
  for (const WebIndexEntry& e : entries) {
    s += "<li><a href=\"" + HtmlText(e.link) + "\">Puzzle " + NumText(e.number) + "</a> &middot; " +
         NumText(e.size) + " hexagons";
    if (!e.grade.empty()) s += " &middot; " + HtmlText(e.grade);
    s += "</li>\n";
  }
  return s + "</ol></main>\n</body>\n</html>\n";
}

}  // namespace qv
