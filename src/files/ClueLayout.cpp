#include "files/ClueLayout.h"

#include <algorithm>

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

// Prints one clue: its number label, then its wrapped lines beside it.
// Returns the y below its last line, rounded.
long PrintClue(DrawSurface& page, int number, const std::string& clue, double wrapWidth) {
  const long y = RoundHalfEven(page.CurrentY());
  page.MoveTo(kClueNumberX, static_cast<double>(y));
  page.Print(TwoDigit(number) + ". ");
  page.SetCurrentY(static_cast<double>(y));  // the text starts on the label's line
  for (const auto& line : WrapText(clue, page, wrapWidth)) {
    page.SetCurrentX(kClueTextX);
    page.Print(line);
  }
  const long lastY = RoundHalfEven(page.CurrentY());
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

double ShowClues(DrawSurface& page, const BoardModel& board, double pageWidth,
                 const std::string& fontName, double fontSize, Colour background) {
  const double wrapWidth = pageWidth - kClueRightReserve - kClueTextX;
  const int count = std::clamp(board.WordCount, 0, kMaxWord);

  page.Clear(background);
  page.SetFont(fontName, kClueFontFactor * fontSize);

  page.MoveTo(kClueNumberX, 0);
  page.Print("--");
  page.Print(" INSIDE CLUES:");
  for (int i = 2; i <= count; i += 2) PrintClue(page, i / 2, board.ClueText[i], wrapWidth);

  PrintSeparator(page);
  page.Print(" OUTSIDE CLUES:");
  long lastY = 0;
  for (int i = 1; i <= count - 1; i += 2)
    lastY = PrintClue(page, (i + 1) / 2, board.ClueText[i], wrapWidth);

  PrintSeparator(page);
  return static_cast<double>(lastY) + kClueBottomReserve;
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
