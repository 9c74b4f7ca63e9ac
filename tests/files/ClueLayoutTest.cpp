// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ClueLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;

// A colour unlike the white and dark blue used for highlights, so a Clear with the wrong colour is
// noticed.
constexpr qv::Colour kPageColour = 0x00E0F0F0;
constexpr double kPageWidth = 3345;

// Positions are compared exactly, without a tolerance. That works because ShowClues is expected to
// place labels on whole twips, and the unrounded expectations are computed from the same line
// height.
struct Placed {
  std::string text;
  double x, y;
  bool operator==(const Placed&) const = default;
};

// Lets a failed comparison print text and position instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Placed& p) {
  return os << "\"" << p.text << "\" at (" << p.x << ", " << p.y << ")";
}

std::vector<Placed> TextsOf(const qv::RecordingSurface& page) {
  std::vector<Placed> out;
  for (const auto& op : page.OpsOf(DrawOp::Kind::Text)) out.push_back({op.text, op.x1, op.y1});
  return out;
}

TEST(ShowClues, NoWordsGivesOnlyHeadingsAndSeparators) {
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 0;
  const double height = qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);

  // Measured after ShowClues, so it uses the font the call left set. Measured before, it would
  // give the height for another font size and the expected rows would be wrong.
  const double line = page.TextHeight("X");
  EXPECT_EQ(TextsOf(page), (std::vector<Placed>{{"--", 100, 0},
                                                {" INSIDE CLUES:", 0, line},
                                                {"--", 100, 2 * line},
                                                {" OUTSIDE CLUES:", 0, 3 * line},
                                                {"--", 100, 4 * line}}));
  // The height is 400 although the last separator stands at 4 x 168 = 672. It is counted from the
  // end of the last clue, and without clues only the fixed 400 remains.
  EXPECT_EQ(height, 400);
}

TEST(ShowClues, ClearsToThePageColourAndSetsTheFont) {
  qv::RecordingSurface page;
  // A different font beforehand, so that the checks below prove that ShowClues sets both name and
  // size.
  page.SetFont("Times", 12);
  qv::BoardModel board;
  qv::ShowClues(page, board, kPageWidth, "Verdana", 10, kPageColour);
  ASSERT_FALSE(page.Ops().empty());
  EXPECT_EQ(page.Ops().front().kind, DrawOp::Kind::Clear);
  EXPECT_EQ(page.Ops().front().colour, kPageColour);
  EXPECT_EQ(page.FontName(), "Verdana");
  // The clue page draws at 0.7 of the size it is given: 10 becomes 7.
  EXPECT_DOUBLE_EQ(page.FontSize(), 7);
}

TEST(ShowClues, InsideCluesFirstAndBothWordsOfAHexagonShareItsNumber) {
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 6;
  // Even words are inside clues and odd words outside clues. Words 2k - 1 and 2k belong to one
  // hexagon and both get number k, so words 3 and 4 are both "02. ".
  for (int i = 1; i <= 6; ++i) board.ClueText[i] = "clue " + std::to_string(i);
  qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);
  EXPECT_EQ(page.Texts(),
            (std::vector<std::string>{"--", " INSIDE CLUES:", "01. ", "clue 2", "02. ", "clue 4",
                                      "03. ", "clue 6", "--", " OUTSIDE CLUES:", "01. ", "clue 1",
                                      "02. ", "clue 3", "03. ", "clue 5", "--"}));
}

// What assistive technology reads of the page: the same clues in the same
// order, each on one line of plain text.
TEST(CluePageText, BothListsInPageOrderOneLineEach) {
  qv::BoardModel board;
  board.WordCount = 6;
  for (int i = 1; i <= 6; ++i) board.ClueText[i] = "clue " + std::to_string(i);
  // The page text must keep one line per clue, so the line break inside the clue becomes a single
  // blank and the blanks at both ends are dropped.
  board.ClueText[4] = " two\r\nlines\t";
  EXPECT_EQ(qv::CluePageText(board),
            "INSIDE CLUES:\n01. clue 2\n02. two lines\n03. clue 6\n"
            "OUTSIDE CLUES:\n01. clue 1\n02. clue 3\n03. clue 5\n");
  board.WordCount = 0;
  EXPECT_EQ(qv::CluePageText(board), "INSIDE CLUES:\nOUTSIDE CLUES:\n");
}

TEST(ShowClues, TwoDigitNumbersAboveNine) {
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 24;
  qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);
  const auto texts = page.Texts();
  // 24 words make 12 hexagons, and each list numbers them from 1 to 12, so a label occurs once in
  // each list. Numbers below ten keep their leading zero.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "12. "), 2);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "09. "), 2);
}

TEST(ShowClues, PositionsOfLabelsWrappedLinesAndGaps) {
  // Font 10 x 0.7 = 7: characters 70 twips wide, lines 168 high. The wrap
  // width is 3345 - 20 - 450 = 2875, room for 41 characters.
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 2;
  board.ClueText[2] = "inside";
  // Three groups with their blanks take 32 characters and a fourth would make 43, more than the 41
  // that fit, so the clue breaks after the third group into two equal lines.
  board.ClueText[1] = "abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij";
  const double height = qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);

  // The rows follow from one another: the inside clue ends at 336 + 168 = 504, the separator comes
  // 48 lower at 552, the next heading one line below at 720 and its first label at 888. The
  // wrapped second line keeps the x of 450, so it hangs beside the label.
  EXPECT_EQ(TextsOf(page),
            (std::vector<Placed>{{"--", 100, 0},
                                 {" INSIDE CLUES:", 0, 168},
                                 {"01. ", 100, 336},
                                 {"inside", 450, 336},
                                 {"--", 100, 336 + 168 + 48},
                                 {" OUTSIDE CLUES:", 0, 720},
                                 {"01. ", 100, 888},
                                 {"abcdefghij abcdefghij abcdefghij", 450, 888},
                                 {"abcdefghij abcdefghij abcdefghij", 450, 888 + 168},
                                 {"--", 100, 888 + 2 * 168 + 48}}));
  // The 400 is added to the end of the last clue, 888 + 336 = 1224, without the 48-twip gap, which
  // gives 1624.
  EXPECT_EQ(height, 888 + 2 * 168 + 400);
}

TEST(ShowClues, EmptyClueTakesOneLine) {
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 2;
  qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);
  const auto placed = TextsOf(page);
  // Five fixed texts and a label and a text for each of the two words. The later indexes rely on
  // this count, so it is an ASSERT.
  ASSERT_EQ(placed.size(), 9u);
  // An empty clue still draws an empty text beside its label and takes a full line and the gap;
  // otherwise the next label would land on the same row.
  EXPECT_EQ(placed[3], (Placed{"", 450, placed[2].y}));
  EXPECT_EQ(placed[4].y, placed[2].y + page.TextHeight("X") + 48);
}

TEST(ShowClues, LabelPositionsAreRoundedToWholeTwips) {
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 2;
  board.ClueText[1] = board.ClueText[2] = "x";
  const double height = qv::ShowClues(page, board, kPageWidth, "Arial", 10.5, kPageColour);
  const double line = page.TextHeight("X");  // 176.4 at 7.35 points
  // Guards the test itself: with a whole line height the rounding checked below would never show.
  ASSERT_NE(line, std::floor(line));
  const auto placed = TextsOf(page);
  ASSERT_EQ(placed.size(), 9u);
  // The label's row is rounded once, from the full sum: 2 x 176.4 = 352.8 gives 353. Rounding
  // after the heading as well would give 176 + 176.4 = 352.4 and so 352.
  EXPECT_EQ(placed[2].y, std::nearbyint(2 * line));
  // Index 6 is the label of the outside clue and 8 the last separator. The end of a clue is
  // rounded again before the gap or the closing 400 is added, so the fraction of a line does not
  // build up down the page.
  const double lastOutside = std::nearbyint(placed[6].y + line);
  EXPECT_EQ(placed[8].y, lastOutside + 48);
  EXPECT_EQ(height, lastOutside + 400);
}

TEST(ShowClues, WordCountBeyondTheTableIsCut) {
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 60;
  qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);
  // Five fixed texts, then a label and a text for each word. Of the 60 words claimed only 50 are
  // drawn, because the count is limited before the clue table is read.
  EXPECT_EQ(page.Texts().size(), 5u + 2u * 50u);
}

// Tops are measured from the viewport's upper edge, so 0 is a page not scrolled and negative
// values are scrolled up. The proposed value is a new top, not a distance.
struct DragCase {
  const char* name;
  int top, pageHeight, viewportHeight, proposed, expected;
};

class ClueDragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(ClueDragTest, NewTop) {
  const auto& c = GetParam();
  // A drag is taken whole or refused whole, never shortened. Moving up is allowed while the page's
  // bottom is not yet above the viewport's: from -3000 it is at 7000, below 6750, so even -3600 is
  // accepted. From there the bottom is at 6400 and a further step up is refused, while a step down
  // still works. A top above 0 is refused and the old one kept.
  EXPECT_EQ(qv::ClueDragTop(c.top, c.pageHeight, c.viewportHeight, c.proposed), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ClueDragTest,
    ::testing::Values(DragCase{"DownAtTheTopStays", 0, 10000, 6750, 120, 0},
                      DragCase{"UpScrolls", 0, 10000, 6750, -500, -500},
                      DragCase{"ToExactlyZero", -300, 10000, 6750, 0, 0},
                      DragCase{"PastZeroIgnoredWhole", -100, 10000, 6750, 50, -100},
                      DragCase{"LastUpStepMayOvershoot", -3000, 10000, 6750, -3600, -3600},
                      DragCase{"UpRefusedOnceBottomIsAbove", -3600, 10000, 6750, -3700, -3600},
                      DragCase{"DownAllowedWhenBottomIsAbove", -3600, 10000, 6750, -3500, -3500},
                      DragCase{"ShortPageCannotGoUp", 0, 3000, 6750, -10, 0},
                      DragCase{"BottomLevelWithViewportStillMoves", -3250, 10000, 6750, -3300,
                               -3300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClueWheelTop, ThePageStaysBetweenItsTopAndItsEnd) {
  struct WheelCase {
    const char* name;
    // Here delta is a distance added to the top, unlike the proposed top of a drag.
    int top, pageHeight, viewportHeight, delta, expected;
  };
  // A page 10000 high in a viewport 6750 high: its top runs from 0 to -3250.
  const WheelCase cases[] = {
      {"UpAtTheTopStays", 0, 10000, 6750, 120, 0},
      {"DownScrolls", 0, 10000, 6750, -500, -500},
      {"UpToExactlyTheTop", -300, 10000, 6750, 300, 0},
      {"UpPastTheTopStopsThere", -300, 10000, 6750, 301, 0},
      {"DownToExactlyTheEnd", -3000, 10000, 6750, -250, -3250},
      {"DownPastTheEndStopsThere", -3000, 10000, 6750, -251, -3250},
      {"UpFromTheEnd", -3250, 10000, 6750, 1, -3249},
      {"ShortPageCannotGoUp", 0, 3000, 6750, -10, 0},
      {"ShortPageCannotGoDown", 0, 3000, 6750, 10, 0},
      {"PageAsLongAsItsViewportStays", 0, 6750, 6750, -1, 0},
  };
  for (const WheelCase& c : cases)
    EXPECT_EQ(qv::ClueWheelTop(c.top, c.pageHeight, c.viewportHeight, c.delta), c.expected) << c.name;
}

TEST(ClueGrabOffset, PointerMinusTopRoundedHalfEven) {
  // 1000.5 + 200 = 1200.5 lies halfway and goes to the even 1200, while 1001.5 goes to 1002.
  // Rounding halves up would give 1201 in the first case.
  EXPECT_EQ(qv::ClueGrabOffset(1000.5, -200), 1200);
  EXPECT_EQ(qv::ClueGrabOffset(1001.5, 0), 1002);
  EXPECT_EQ(qv::ClueGrabOffset(15, -4000), 4015);
}

TEST(ShowClues, SpansAndHighlightedCluesOverABand) {
  // Lines 168 twips high at 15 twips a pixel; clue 1 wraps to two lines.
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 4;
  board.ClueText[1] = "abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij";
  board.ClueText[2] = "inside one";
  board.ClueText[3] = "outside two";
  board.ClueText[4] = "inside two";
  // Words 4 and 3 are the inside and outside clue of hexagon 2, so one highlight falls in each
  // list.
  const qv::ClueMarks marks{{4, 3}, qv::Rgb(0, 0, 128), qv::Rgb(255, 255, 255), qv::Rgb(2, 2, 2)};
  // Gives the page a known text colour before drawing, against which the texts that are not
  // highlighted are compared.
  page.SetPenColour(marks.plainText);
  std::vector<qv::ClueSpan> spans;
  const double height = qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour, &marks, &spans);

  // Every clue's place, inside clues first.
  ASSERT_EQ(spans.size(), 4u);
  // The spans come in drawing order, not word order: the even words, then the odd ones. So index 1
  // is word 4 and index 3 is word 3, the two highlighted clues.
  const int words[] = {2, 4, 1, 3};
  for (size_t i = 0; i < spans.size(); ++i) EXPECT_EQ(spans[i].word, words[i]);
  EXPECT_EQ(spans[0].top, 336);
  EXPECT_EQ(spans[0].bottom, 336 + 168);
  EXPECT_EQ(spans[1].top, 336 + 168 + 48);
  EXPECT_EQ(spans[2].bottom - spans[2].top, 2 * 168);
  // The returned height and the last span must agree, because scrolling to a clue uses both.
  EXPECT_EQ(height, spans[3].bottom + 400);

  // A band behind each highlighted clue, half a gap beyond its lines.
  const auto bands = page.OpsOf(DrawOp::Kind::Polygon);
  ASSERT_EQ(bands.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const qv::ClueSpan& s = spans[i == 0 ? 1 : 3];
    EXPECT_EQ(bands[i].fill, marks.ground);
    // The band is given in pixels at 15 twips each. For word 4 its top is (552 - 24) / 15, pixel
    // 35, and its right edge 3345 / 15 = 223. Corner 0 is the upper left and corner 2 the lower
    // right.
    EXPECT_EQ(bands[i].points.front(), (qv::PixelPoint{0, static_cast<int>(std::lround((s.top - 24) / 15))}));
    EXPECT_EQ(bands[i].points[2], (qv::PixelPoint{static_cast<int>(std::lround(kPageWidth / 15)),
                                                   static_cast<int>(std::lround((s.bottom + 24) / 15))}));
  }
  // Their texts in the highlight's text colour, every other text as before.
  for (const auto& op : page.OpsOf(DrawOp::Kind::Text)) {
    // A label does not tell its list: "02. " is drawn once inside and once outside. It is
    // therefore recognised by its height, the first between the spans of word 4 and word 1, the
    // second from the span of word 3 on.
    const bool marked = op.text == "inside two" || op.text == "outside two" ||
                        (op.text == "02. " && op.y1 >= spans[1].top - 1 && op.y1 < spans[2].top) ||
                        (op.text == "02. " && op.y1 >= spans[3].top - 1);
    EXPECT_EQ(op.colour, marked ? marks.text : marks.plainText) << op.text << " at " << op.y1;
  }

  // Without marks the page is drawn exactly as before.
  qv::RecordingSurface plain;
  plain.SetPenColour(marks.plainText);
  qv::ShowClues(plain, board, kPageWidth, "Arial", 10, kPageColour);
  EXPECT_TRUE(plain.OpsOf(DrawOp::Kind::Polygon).empty());
  // Highlighting may add bands and change colours but must not move a text; otherwise the page
  // would jump when another clue is selected.
  EXPECT_EQ(TextsOf(plain), TextsOf(page));
}

TEST(ClueWordAt, EveryPointOfAClueAndItsHalfGapsAndNothingElse) {
  const std::vector<qv::ClueSpan> spans = {{2, 336, 504}, {4, 552, 720}, {1, 1104, 1440}};
  struct Case {
    double y;
    int word;
  };
  // A gap of 48 is split in the middle, with the upper end of a clue's range included and the
  // lower end left out. Between 504 and 552 the border is 528: 527 still gives word 2, 528 gives
  // word 4. Beyond the half gaps the answer is 0, as at 744.
  const Case cases[] = {{0, 0},      {311, 0},   {312, 2},    {504, 2},    {527, 2}, {528, 4},
                        {719.5, 4},  {743, 4},   {744, 0},    {1080, 1},   {1463, 1}, {1464, 0}};
  for (const Case& c : cases) EXPECT_EQ(qv::ClueWordAt(spans, c.y), c.word) << c.y;
  EXPECT_EQ(qv::SpanOfWord(spans, 4).top, 552);
  // A word without a span yields one whose word is 0, so callers can tell it from a real place.
  EXPECT_EQ(qv::SpanOfWord(spans, 3).word, 0);
}

// The clue edges are measured from the top of the page, while top is the page's place in the
// viewport. An edge is therefore seen at edge + top.
struct RevealCase {
  const char* name;
  int top, pageHeight, viewportHeight, firstTop, firstBottom, secondTop, secondBottom, expected;
};

class ClueRevealTest : public ::testing::TestWithParam<RevealCase> {};

TEST_P(ClueRevealTest, NewTop) {
  const auto& c = GetParam();
  // The page moves by the least that brings both clues into view. With the lower one ending at 950
  // in a viewport of 500 the top becomes 500 - 950 = -450; coming from below, it becomes -600, the
  // first clue's edge. If both cannot fit, as from 100 to 1550, the page stays when either is in
  // view and otherwise goes to the first.
  EXPECT_EQ(qv::ClueRevealTop(c.top, c.pageHeight, c.viewportHeight, c.firstTop, c.firstBottom,
                              c.secondTop, c.secondBottom),
            c.expected);
}

// In ToTheLastClueAndNoFurther the top stops at 500 - 1990 = -1490, not at the page's end, -1500:
// the move ends as soon as the clue is whole.
INSTANTIATE_TEST_SUITE_P(
    Rules, ClueRevealTest,
    ::testing::Values(RevealCase{"BothInViewStays", -100, 2000, 500, 150, 200, 400, 450, -100},
                      RevealCase{"BelowComesUpToTheBottom", 0, 2000, 500, 600, 650, 900, 950, -450},
                      RevealCase{"AboveComesDownToTheTop", -1500, 2000, 500, 600, 650, 900, 950, -600},
                      RevealCase{"PartlyHiddenComesWhole", -100, 2000, 500, 80, 130, 300, 350, -80},
                      RevealCase{"ToTheLastClueAndNoFurther", 0, 2000, 500, 1900, 1950, 1960, 1990, -1490},
                      RevealCase{"TooFarApartOneInViewStays", 0, 2000, 500, 100, 150, 1500, 1550, 0},
                      RevealCase{"TooFarApartSecondInViewStays", -1300, 2000, 500, 100, 150, 1500, 1550,
                                 -1300},
                      RevealCase{"TooFarApartNeitherInViewShowsTheFirst", -700, 2000, 500, 100, 150, 1500,
                                 1550, -100},
                      RevealCase{"ShortPageNeverMoves", 0, 300, 500, 100, 150, 200, 250, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

