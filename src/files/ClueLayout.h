// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clue page: the line breaker shared with the printed clue sheet, the
// layout of the inside and outside clues, and the rule for dragging the
// page inside its viewport.

#include <array>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "platform/Colour.h"
#include "platform/DrawSurface.h"

namespace qv {

// Page layout, in twips.
constexpr double kClueNumberX = 100;        // clue numbers and "--" lines
constexpr double kClueTextX = 450;          // every line of clue text, at least
constexpr double kClueRightReserve = 20;    // kept free at the right edge
constexpr double kClueGap = 48;             // below the last line of a clue
constexpr double kClueBottomReserve = 400;  // below the last clue
constexpr double kClueDrawingHeight = 80000;  // page height while drawing
constexpr double kClueFontFactor = 0.7;     // page font size / FontSize

// Breaks a text into lines no wider than `width` on the surface's current
// font. A text without carriage return that fits comes back unchanged as
// the one line. Otherwise words (runs of characters above the blank) are
// laid out in turn: a word that does not fit after what the line holds
// opens a new line; a blank or tab adds one blank, a carriage return starts
// a new line, a line feed and other control characters are dropped; every
// line is trimmed of blanks at both ends. Words are never split: a word
// wider than the width stands on a line of its own. When such a word comes
// first on its line (at the start of the text or after a carriage return)
// it goes on that line, so no empty line is left above it. Always at least
// one line.
std::vector<std::string> WrapText(const std::string& text, const DrawSurface& surface,
                                  double width);

// The x of every line of clue text on a page in its current font: the
// text indent, or further right where the widest number label of the
// first `hexagons` hexagons ("07. ", its blank included) would reach
// beyond it, so that numbers and text keep their own columns at every
// font size.
double ClueTextIndent(const DrawSurface& page, int hexagons);

// Where a clue stands on the page, in twips: from the top of its first line
// to the bottom of its last.
struct ClueSpan {
  int word = 0;  // 2h - 1 the outside, 2h the inside clue of hexagon h
  double top = 0;
  double bottom = 0;
};

// Clues shown highlighted: a band of `ground` across the page behind each,
// from half the gap above it (from its own top for the first clue under a
// heading, which the band leaves alone) to half the gap below, its text in
// `text`.
// Clues that are not highlighted are printed in `plainText`.
struct ClueMarks {
  std::array<int, 2> words{};  // word numbers; 0 for none
  Colour ground = 0;
  Colour text = 0;
  Colour plainText = 0;
};

// Clears the page to `background` and prints the clues of `board` on it:
// "--", " INSIDE CLUES:", the inside clues of hexagons 1, 2, ..., "--",
// " OUTSIDE CLUES:", the outside clues, "--". Each clue carries its hexagon
// number ("07. ") at the number column and its wrapped text at the text
// indent (ClueTextIndent), for a page `pageWidth` wide. The font is `fontName` at 0.7 x
// `fontSize`. Returns the height the page should then have: the y below the
// last clue plus the bottom reserve. The caller sizes the page to
// kClueDrawingHeight before and to the result after.
// With marks, the clues they name are highlighted; with spans, the place of
// every clue is added to it, inside clues first.
double ShowClues(DrawSurface& page, const BoardModel& board, double pageWidth,
                 const std::string& fontName, double fontSize, Colour background,
                 const ClueMarks* marks = nullptr, std::vector<ClueSpan>* spans = nullptr);

// The clue page as plain text, for assistive technology: "INSIDE CLUES:",
// the inside clues of hexagons 1, 2, ..., "OUTSIDE CLUES:", the outside
// clues, one line each ("07. " and the clue on one line), lines ended by
// "\n".
std::string CluePageText(const BoardModel& board);

// The word number of the clue at y on the page (its span widened by half
// the gap each way), 0 where there is none.
int ClueWordAt(const std::vector<ClueSpan>& spans, double y);

// The span of a word's clue; word 0 when the page has no such clue.
ClueSpan SpanOfWord(const std::vector<ClueSpan>& spans, int word);

// New page top (pixels, 0 or less) that brings clues into view: both
// spans, from first.top to second.bottom in page pixels, when they fit the
// viewport together; else the page stays where it is while one of them is
// wholly in view, and otherwise moves so that `first` is. The page moves
// no further than it needs, and no further than the wheel may take it.
int ClueRevealTop(int currentTop, int pageHeight, int viewportHeight, int firstTop, int firstBottom,
                  int secondTop, int secondBottom);

// Grab offset at a left-button press: pointer y minus page top, rounded.
int ClueGrabOffset(double pointerY, int pageTop);

// New page top for a drag to `proposedTop` (pointer y minus grab offset).
// An upward drag is refused once the page's bottom is above the viewport's
// bottom; a top above 0 is refused as a whole; anything else moves.
int ClueDragTop(int currentTop, int pageHeight, int viewportHeight, int proposedTop);

// New page top when the mouse wheel moves the page by `delta` (positive
// down): the page's top stays at or above the viewport's top, and its
// bottom at or below the viewport's bottom while the page is the longer.
int ClueWheelTop(int currentTop, int pageHeight, int viewportHeight, int delta);

}  // namespace qv
