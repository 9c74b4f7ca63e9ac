#include "files/ClueLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;

constexpr qv::Colour kPageColour = 0x00E0F0F0;
constexpr double kPageWidth = 3345;

struct Placed {
  std::string text;
  double x, y;
  bool operator==(const Placed&) const = default;
};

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

  const double line = page.TextHeight("X");
  EXPECT_EQ(TextsOf(page), (std::vector<Placed>{{"--", 100, 0},
                                                {" INSIDE CLUES:", 0, line},
                                                {"--", 100, 2 * line},
                                                {" OUTSIDE CLUES:", 0, 3 * line},
                                                {"--", 100, 4 * line}}));
  EXPECT_EQ(height, 400);
}

TEST(ShowClues, ClearsToThePageColourAndSetsTheFont) {
  qv::RecordingSurface page;
  page.SetFont("Times", 12);
  qv::BoardModel board;
  qv::ShowClues(page, board, kPageWidth, "Verdana", 10, kPageColour);
  ASSERT_FALSE(page.Ops().empty());
  EXPECT_EQ(page.Ops().front().kind, DrawOp::Kind::Clear);
  EXPECT_EQ(page.Ops().front().colour, kPageColour);
  EXPECT_EQ(page.FontName(), "Verdana");
  EXPECT_DOUBLE_EQ(page.FontSize(), 7);
}

TEST(ShowClues, InsideCluesFirstAndBothWordsOfAHexagonShareItsNumber) {
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 6;
  for (int i = 1; i <= 6; ++i) board.ClueText[i] = "clue " + std::to_string(i);
  qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);
  EXPECT_EQ(page.Texts(),
            (std::vector<std::string>{"--", " INSIDE CLUES:", "01. ", "clue 2", "02. ", "clue 4",
                                      "03. ", "clue 6", "--", " OUTSIDE CLUES:", "01. ", "clue 1",
                                      "02. ", "clue 3", "03. ", "clue 5", "--"}));
}

TEST(ShowClues, TwoDigitNumbersAboveNine) {
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 24;
  qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);
  const auto texts = page.Texts();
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
  board.ClueText[1] = "abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij";
  const double height = qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);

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
  EXPECT_EQ(height, 888 + 2 * 168 + 400);
}

TEST(ShowClues, EmptyClueTakesOneLine) {
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 2;
  qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);
  const auto placed = TextsOf(page);
  ASSERT_EQ(placed.size(), 9u);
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
  ASSERT_NE(line, std::floor(line));
  const auto placed = TextsOf(page);
  ASSERT_EQ(placed.size(), 9u);
  EXPECT_EQ(placed[2].y, std::nearbyint(2 * line));
  const double lastOutside = std::nearbyint(placed[6].y + line);
  EXPECT_EQ(placed[8].y, lastOutside + 48);
  EXPECT_EQ(height, lastOutside + 400);
}

TEST(ShowClues, WordCountBeyondTheTableIsCut) {
  qv::RecordingSurface page;
  qv::BoardModel board;
  board.WordCount = 60;
  qv::ShowClues(page, board, kPageWidth, "Arial", 10, kPageColour);
  EXPECT_EQ(page.Texts().size(), 5u + 2u * 50u);
}

struct DragCase {
  const char* name;
  int top, pageHeight, viewportHeight, proposed, expected;
};

class ClueDragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(ClueDragTest, NewTop) {
  const auto& c = GetParam();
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
  EXPECT_EQ(qv::ClueGrabOffset(1000.5, -200), 1200);
  EXPECT_EQ(qv::ClueGrabOffset(1001.5, 0), 1002);
  EXPECT_EQ(qv::ClueGrabOffset(15, -4000), 4015);
}

}  // namespace
