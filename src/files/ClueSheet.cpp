// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ClueSheet.h"

#include <algorithm>

#include "files/ClueLayout.h"
#include "files/PuzzlePrinting.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qv {

namespace {

// Lays the clues out on a printing surface or turns them into lines for a text file. Both ways
// take even word numbers as inside clues and odd ones as outside clues, and label them by hexagon.
// When printing, PrintClues sets pen and font first, because wrapping and page breaks measure with
// the current font. It then passes one SheetPages object to the headings and clues, while the
// position itself lives in the surface. The file lines are not wrapped, and both WriteCluesFile
// forms write the same list.
constexpr int kSheetPenWidth = 3;
constexpr int kInsideHeadingDown = 700;  // below y0
constexpr int kFirstClueDown = 1000;     // below y0
// Added to the kClueGap of 48 that the last inside clue leaves below itself, so 548 in all.
constexpr int kOutsideHeadingGap = 500;
constexpr int kAfterOutsideHeading = 100;

// The clamp keeps the loops over ClueText within kMaxWord, and a negative WordCount gives no
// clues.
int ClueCount(const BoardModel& board) { return std::clamp(board.WordCount, 0, kMaxWord); }

// "07. " for word number i: the number of its hexagon.
std::string ClueLabel(int i) { return TwoDigit((i + 1) / 2) + ". "; }

// Keeps the printing position on the page: before a line is printed it
// makes sure the line ends above the bottom reserve, starting a new page
// (at the sheet's top) when it would not.
class SheetPages {
 public:
  // The bottom limit is worked out once, so one object serves pages of a single height.
  SheetPages(DrawSurface& surface, double top)
      : surface_(surface), top_(top), bottom_(surface.PageHeight() - kClueSheetBottomReserve) {}

  void MakeRoom() {
    // A surface that reports no page height is treated as one endless page.
    if (surface_.PageHeight() <= 0) return;
    // Measured at each call, so it follows the font in force. A line ending exactly on the limit
    // still fits.
    const double lineHeight = surface_.TextHeight("X");
    // A line at the top of a page is printed there whatever its height.
    if (surface_.CurrentY() + lineHeight <= bottom_ || surface_.CurrentY() <= top_) return;
    surface_.NewPage();
    surface_.SetCurrentY(top_);
  }

 private:
  DrawSurface& surface_;
  double top_;
  double bottom_;
};

void PrintClue(DrawSurface& surface, SheetPages& pages, int x0, const std::string& label,
               const std::string& clue) {
  const double textX = x0 + kClueSheetTextIndent;
  // Wrapped to the space between the text column and the right edge, so a larger x0 gives shorter
  // lines.
  const std::vector<std::string> lines = WrapText(clue, surface, kClueSheetRightEdge - textX);
  // Must come before y is read: a page break moves the position, and label and first line have to
  // share the new one.
  pages.MakeRoom();
  const double y = surface.CurrentY();
  surface.MoveTo(x0, y);
  surface.Print(label);
  surface.SetCurrentY(y);  // the text starts on the label's line
  for (size_t i = 0; i < lines.size(); ++i) {
    // Later lines may each go over to a new page. The first has its room already, and asking again
    // could part it from its label.
    if (i > 0) pages.MakeRoom();
    surface.SetCurrentX(textX);
    surface.Print(lines[i]);
  }
  surface.SetCurrentY(surface.CurrentY() + kClueGap);
}

void PrintHeading(DrawSurface& surface, SheetPages& pages, int x0, const std::string& text) {
  pages.MakeRoom();
  surface.SetCurrentX(x0);
  // Bold covers the heading alone; left on, it would change the widths by which the following
  // clues are wrapped.
  surface.SetFontBold(true);
  surface.Print(text);
  surface.SetFontBold(false);
}

}  // namespace

std::string ClueSheetBanner(const PrintContext& context) { return PuzzleBanner(context); }

void PrintClues(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                int x0, int y0) {
  const int count = ClueCount(board);
  surface.SetPenWidth(kSheetPenWidth);
  surface.SetPenColour(kPrintInk);
  surface.SetFontBold(false);
  surface.SetFont(kClueSheetFont, kClueSheetPoints);
  surface.MoveTo(x0, y0);
  surface.Print(ClueSheetBanner(context));

  // Continuation pages begin at y0, the height of the banner on the first page, but the banner is
  // not repeated.
  SheetPages pages(surface, y0);
  surface.MoveTo(x0, y0 + kInsideHeadingDown);
  PrintHeading(surface, pages, x0, "INSIDE CLUES:");
  // A fixed place below y0, whatever the heading's height; the outside heading is placed relative
  // to the last inside clue instead, as that list varies in length.
  surface.SetCurrentY(y0 + kFirstClueDown);
  for (int i = 2; i <= count; i += 2) PrintClue(surface, pages, x0, ClueLabel(i), board.ClueText[i]);

  surface.SetCurrentY(surface.CurrentY() + kOutsideHeadingGap);
  PrintHeading(surface, pages, x0, "OUTSIDE CLUES:");
  surface.SetCurrentY(surface.CurrentY() + kAfterOutsideHeading);
  for (int i = 1; i <= count; i += 2) PrintClue(surface, pages, x0, ClueLabel(i), board.ClueText[i]);
}

// Each clue stays one list entry, led by a blank like the headings.
std::vector<std::string> CluesFileLines(const BoardModel& board, const PrintContext& context) {
  const int count = ClueCount(board);
  std::vector<std::string> lines{
      " " + context.ProductName + (*WebAddress ? std::string(" - ") + WebAddress : std::string()) +
          " (word letters can be in any order)",
      " Puz#" + BlankLed(context.PuzNo) + ": " + context.PuzFile,
      "",
      " INSIDE CLUES:",
  };
  for (int i = 2; i <= count; i += 2) lines.push_back(" " + ClueLabel(i) + board.ClueText[i]);
  lines.push_back("");
  lines.push_back(" OUTSIDE CLUES:");
  for (int i = 1; i <= count - 1; i += 2) lines.push_back(" " + ClueLabel(i) + board.ClueText[i]);
  return lines;
}

bool WriteCluesFile(const std::string& path, const BoardModel& board, const PrintContext& context,
                    std::string* error) {
  return WriteAllLinesAtomic(path, CluesFileLines(board, context), error);
}

bool WriteCluesFile(const OutputTarget& target, const BoardModel& board, const PrintContext& context,
                    std::string* error) {
  return WriteAllLines(target, CluesFileLines(board, context), error);
}

std::string CluesWrittenMessage(const std::string& path) { return PrintedToFileMessage("Puzzle", path); }

std::string CluesNotWrittenMessage(const std::string& path, const std::string& reason) {
  return "The clues could not be written to:\r\n" + path + "\r\n" + reason;
}

}  // namespace qv
