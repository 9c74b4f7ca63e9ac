// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ClueLayout.h"

#include <algorithm>

#include "board/CellDescription.h"
#include "platform/Numbers.h"

namespace qv {

namespace {

bool IsWordChar(char c) { return static_cast<unsigned char>(c) > ' '; }
// Blanks, tabs and carriage returns part words; the other control
// characters are dropped.
bool PartsWords(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void TrimBlanks(std::string& line) {
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) {
    line.clear();
    return;
  }
  line.erase(line.find_last_not_of(' ') + 1);
  line.erase(0, first);
}

// The height Print gives the lines.
double LinesHeight(const DrawSurface& page, const std::vector<std::string>& lines) {
  double height = 0;
  for (const auto& line : lines) height += page.TextHeight(line.empty() ? std::string("X") : line);
  return height;
}

// A band across the page from top to bottom (twips), in one colour.
void FillBand(DrawSurface& page, double width, double top, double bottom, Colour colour) {
  const double tx = page.TwipsPerPixelX(), ty = page.TwipsPerPixelY();
  const int left = 0, right = static_cast<int>(RoundHalfEven(width / tx));
  const int y1 = static_cast<int>(RoundHalfEven(top / ty)), y2 = static_cast<int>(RoundHalfEven(bottom / ty));
  page.SetPenWidth(1);
  page.SetPenColour(colour);
  page.SetFillColour(colour);
  page.Polygon({{left, y1}, {right, y1}, {right, y2}, {left, y2}});
}

// A clue's number label: "07. ".
std::string NumberLabel(int number) { return TwoDigit(number) + ". "; }

// Prints one clue: its number label, then its wrapped lines beside it at
// the indent, over a band when it is highlighted (from its own top when it
// stands right under a heading). Returns the y below its last line,
// rounded, and adds its place to spans.
long PrintClue(DrawSurface& page, int word, const std::string& clue, double pageWidth, double indent,
               bool underHeading, const ClueMarks* marks, std::vector<ClueSpan>* spans) {
  const double wrapWidth = pageWidth - kClueRightReserve - indent;
  const int number = (word + 1) / 2;
  const long y = RoundHalfEven(page.CurrentY());
  const std::vector<std::string> lines = WrapText(clue, page, wrapWidth);
  const bool marked = marks && (marks->words[0] == word || marks->words[1] == word);
  if (marked) {
    const double top = static_cast<double>(y);
    FillBand(page, pageWidth, underHeading ? top : top - kClueGap / 2,
             top + LinesHeight(page, lines) + kClueGap / 2, marks->ground);
    page.SetPenColour(marks->text);
  }
  page.MoveTo(kClueNumberX, static_cast<double>(y));
  page.Print(NumberLabel(number));
  page.SetCurrentY(static_cast<double>(y));  // the text starts on the label's line
  for (const auto& line : lines) {
    page.SetCurrentX(indent);
    page.Print(line);
  }
  if (marked) page.SetPenColour(marks->plainText);
  const long lastY = RoundHalfEven(page.CurrentY());
  if (spans) spans->push_back({word, static_cast<double>(y), static_cast<double>(lastY)});
  page.SetCurrentY(static_cast<double>(lastY) + kClueGap);
  return lastY;
}

void PrintSeparator(DrawSurface& page) {
  page.SetCurrentX(kClueNumberX);
  page.Print("--");
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, const DrawSurface& surface,
                                  double width) {
  if (text.find('\r') == std::string::npos && surface.TextWidth(text) <= width) return {text};

  std::vector<std::string> lines(1);
  double w = 0;              // measured width of the current line
  bool lineHasWord = false;  // the current line holds more than blanks
  const size_t end = text.size();
  size_t i = 0;
  while (i < end) {
    // A word runs on over a dropped control character: it is never split there.
    std::string word;
    for (; i < end && !PartsWords(text[i]); ++i)
      if (IsWordChar(text[i])) word += text[i];
    if (!word.empty()) {
      if (lineHasWord && w + surface.TextWidth(word) > width) {
        lines.emplace_back();
      }
      lines.back() += word;
      lineHasWord = true;
      w = surface.TextWidth(lines.back());
    }
    while (i < end && !IsWordChar(text[i])) {
      const char c = text[i++];
      if (c == ' ' || c == '\t') {
        lines.back() += ' ';
        // Once over the width the line stays over it: no need to measure on.
        if (w <= width) w = surface.TextWidth(lines.back());
      } else if (c == '\r') {
        lines.emplace_back();
        lineHasWord = false;
        w = 0;
      }
    }
  }
  for (auto& line : lines) TrimBlanks(line);
  return lines;
}

double ClueTextIndent(const DrawSurface& page, int hexagons) {
  double widest = 0;
  for (int k = 1; k <= hexagons; ++k) widest = std::max(widest, page.TextWidth(NumberLabel(k)));
  return std::max(kClueTextX, kClueNumberX + widest);
}

double ShowClues(DrawSurface& page, const BoardModel& board, double pageWidth,
                 const std::string& fontName, double fontSize, Colour background,
                 const ClueMarks* marks, std::vector<ClueSpan>* spans) {
  const int count = std::clamp(board.WordCount, 0, kMaxWord);

  page.Clear(background);
  page.SetFont(fontName, kClueFontFactor * fontSize);

  const double indent = ClueTextIndent(page, count / 2);

  page.MoveTo(kClueNumberX, 0);
  page.Print("--");
  page.Print(" INSIDE CLUES:");
  for (int i = 2; i <= count; i += 2)
    PrintClue(page, i, board.ClueText[i], pageWidth, indent, i == 2, marks, spans);

  PrintSeparator(page);
  page.Print(" OUTSIDE CLUES:");
  long lastY = 0;
  for (int i = 1; i <= count - 1; i += 2)
    lastY = PrintClue(page, i, board.ClueText[i], pageWidth, indent, i == 1, marks, spans);

  PrintSeparator(page);
  return static_cast<double>(lastY) + kClueBottomReserve;
}

std::string CluePageText(const BoardModel& board) {
  const int count = std::clamp(board.WordCount, 0, kMaxWord);
  auto line = [&](int word) {
    return TwoDigit((word + 1) / 2) + ". " + PlainClueText(board.ClueText[word]) + "\n";
  };
  std::string text = "INSIDE CLUES:\n";
  for (int i = 2; i <= count; i += 2) text += line(i);
  text += "OUTSIDE CLUES:\n";
  for (int i = 1; i <= count - 1; i += 2) text += line(i);
  return text;
}

int ClueWordAt(const std::vector<ClueSpan>& spans, double y) {
  for (const ClueSpan& s : spans)
    if (y >= s.top - kClueGap / 2 && y < s.bottom + kClueGap / 2) return s.word;
  return 0;
}

ClueSpan SpanOfWord(const std::vector<ClueSpan>& spans, int word) {
  for (const ClueSpan& s : spans)
    if (s.word == word) return s;
  return {};
}

int ClueRevealTop(int currentTop, int pageHeight, int viewportHeight, int firstTop, int firstBottom,
                  int secondTop, int secondBottom) {
  // The part of the page in view is -top to -top + viewportHeight.
  auto inView = [&](int top, int bottom) {
    return top >= -currentTop && bottom <= -currentTop + viewportHeight;
  };
  // The nearest top that shows top..bottom, or its beginning when it is
  // taller than the viewport.
  auto reveal = [&](int top, int bottom) {
    if (bottom - top > viewportHeight || top < -currentTop) return -top;
    if (bottom > -currentTop + viewportHeight) return viewportHeight - bottom;
    return currentTop;
  };
  const int unionTop = std::min(firstTop, secondTop), unionBottom = std::max(firstBottom, secondBottom);
  int top = currentTop;
  if (unionBottom - unionTop <= viewportHeight) {
    top = reveal(unionTop, unionBottom);
  } else if (!inView(firstTop, firstBottom) && !inView(secondTop, secondBottom)) {
    top = reveal(firstTop, firstBottom);
  }
  return std::clamp(top, std::min(0, viewportHeight - pageHeight), 0);
}

int ClueGrabOffset(double pointerY, int pageTop) {
  return static_cast<int>(RoundHalfEven(pointerY - pageTop));
}

int ClueDragTop(int currentTop, int pageHeight, int viewportHeight, int proposedTop) {
  const bool bottomAboveViewport = currentTop + pageHeight < viewportHeight;
  if (bottomAboveViewport && proposedTop < currentTop) return currentTop;
  return proposedTop <= 0 ? proposedTop : currentTop;
}

int ClueWheelTop(int currentTop, int pageHeight, int viewportHeight, int delta) {
  const int lowest = std::min(0, viewportHeight - pageHeight);
  return std::clamp(currentTop + delta, lowest, 0);
}

}  // namespace qv
