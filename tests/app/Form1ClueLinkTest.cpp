// SPDX-License-Identifier: GPL-3.0-or-later
// Clues linked to the board, on the real window with real mouse and key
// events: a selected cell's hexagon has its two clues highlighted on the
// clue page, brought into view; a click on a clue outlines its hexagon on
// the board; dragging and the wheel move the page as before.
#include <QApplication>
#include <QWheelEvent>

#include "app/Form1Fixture.h"
#include "board/BoardDrawing.h"
#include "platform/Contrast.h"
#include "settings/Config.h"
#include "settings/SchemeTexts.h"
#include "ui/Form1.h"

namespace {

using namespace qvtest;

class Form1ClueLinkTest : public Form1Fixture {
 protected:
  // Starts on puzzle 1 of a 22-board file in the given colour scheme.
  void StartIn(const std::string& scheme) {
    const std::string file = WritePuzzles(2);
    qv::Settings s = qv::DefaultSettings(dir.Path() + "/");
    s.SchemeName = scheme;
    s.PuzFile = file;
    s.PuzNo = 1;
    qv::RecentLines none;
    none.fill(" ");
    ASSERT_TRUE(qv::SavecfgFile(dir.Path() + "/", s, none));
    Start();
    ASSERT_EQ(State().board.BoardSize, 22);
  }
  QWidget* Page() { return Child<QWidget>("picinner"); }
  QWidget* ClueViewport() { return Child<QWidget>("picouter"); }
  double Tpp() { return 1440.0 / Page()->logicalDpiY(); }
  qv::Colour HighlightGround() {
    return qv::HighlightedClues(State().SchemeColours, State().TextColour).ground;
  }
  // The words whose clues are highlighted: read off the page's drawing, in
  // the margin left of each clue's number.
  std::vector<int> HighlightedWords() {
    std::vector<int> words;
    const auto& page = static_cast<qv::BoardCanvas*>(Page())->Surface();
    for (const qv::ClueSpan& s : window->CluePlaces())
      if (page.PointColour(40, (s.top + s.bottom) / 2) == HighlightGround()) words.push_back(s.word);
    std::sort(words.begin(), words.end());
    return words;
  }
  // Whether a word's clue lies wholly in the clue viewport.
  bool InView(int word) {
    for (const qv::ClueSpan& s : window->CluePlaces()) {
      if (s.word != word) continue;
      const int top = qRound(s.top / Tpp()) + Page()->y(), bottom = qRound(s.bottom / Tpp()) + Page()->y();
      return top >= 0 && bottom <= ClueViewport()->height();
    }
    return false;
  }
  void Hover(int row, int col) { MouseMove(Child<QWidget>("Picture1"), CellPoint(row, col)); }
  std::pair<int, int> CellOf(int h) { return {State().board.HexRow[h], State().board.HexCol[h]}; }
  // A click (press and release at one point) on the clue of a word.
  void ClickClue(int word) {
    for (const qv::ClueSpan& s : window->CluePlaces())
      if (s.word == word) MouseClick(Page(), Qt::LeftButton, {}, QPoint(60, qRound((s.top + s.bottom) / 2 / Tpp())));
  }
  // How many sides of hexagon h are drawn in the player's letter colour,
  // read in the middle of each side of its outline.
  int UserSides(int h) {
    int n = 0;
    for (qv::Colour c : OutlineColours(h)) n += c == State().settings.UserColour;
    return n;
  }
  std::vector<qv::Colour> OutlineColours(int h) {
    const auto& canvas = static_cast<qv::BoardCanvas*>(Child<QWidget>("Picture1"))->Surface();
    qv::BoardColours colours;
    const qv::BoardModel& b = State().board;
    const auto corners = qv::HexagonCorners(canvas, b, State().geometry, colours, b.HexRow[h], b.HexCol[h]);
    std::vector<qv::Colour> out;
    const double t = canvas.TwipsPerPixelX();
    for (size_t k = 0; k < corners.size(); ++k) {
      const auto& a = corners[k];
      const auto& c = corners[(k + 1) % corners.size()];
      out.push_back(canvas.PointColour((a.x + c.x) / 2.0 * t, (a.y + c.y) / 2.0 * t));
    }
    return out;
  }
};

TEST_F(Form1ClueLinkTest, TheSelectedCellsHexagonHasItsTwoCluesHighlighted) {
  for (const char* scheme : {"xp.col", "dark.col"}) {
    SCOPED_TRACE(scheme);
    StartIn(scheme);
    EXPECT_TRUE(HighlightedWords().empty());
    Hover(CellOf(3).first, CellOf(3).second);
    EXPECT_EQ(Text("Statx"), "Hex = 3");
    // The inside clue (word 6) and the outside clue (word 5) of hexagon 3.
    EXPECT_EQ(HighlightedWords(), (std::vector<int>{5, 6}));
    // The arrow keys move the highlight with the selection.
    const auto [row, col] = CellOf(1);
    Hover(row + 1, col + 2);  // hexagon 1's bottom-right cell
    EXPECT_EQ(HighlightedWords(), (std::vector<int>{1, 2}));
    KeyClick(Child<QWidget>("Picture1"), Qt::Key_Right);
    EXPECT_EQ(State().board.HexAt[State().board.CurRow][State().board.CurCol], 4);
    EXPECT_EQ(HighlightedWords(), (std::vector<int>{7, 8}));
    // Off the cells nothing is selected and nothing highlighted.
    MouseMove(Child<QWidget>("Picture1"), QPoint(1, 1));
    EXPECT_TRUE(HighlightedWords().empty());
    // The highlight reads well on the scheme.
    EXPECT_GE(qv::ContrastRatio(HighlightGround(), State().SchemeColours[qv::kWindowEntry]), qv::kHighlightContrast);
    window.reset();
  }
}

TEST_F(Form1ClueLinkTest, HiddenCluesAreScrolledIntoView) {
  StartIn("xp.col");
  // A short window, whose clue viewport shows a few clues only.
  WaitForScreenFit();
  ResizeWindow(QSize(window->width(), 100));
  ASSERT_EQ(Page()->y(), 0);
  ASSERT_FALSE(InView(43));
  ASSERT_FALSE(InView(44));
  // Hexagon 22's clues are far apart: its inside clue comes into view.
  Hover(CellOf(22).first, CellOf(22).second);
  EXPECT_EQ(HighlightedWords(), (std::vector<int>{43, 44}));
  EXPECT_LT(Page()->y(), 0);
  EXPECT_TRUE(InView(44));
  // Hexagon 21's inside clue, just above, is in view already: the page stays.
  const int top = Page()->y();
  Hover(CellOf(21).first, CellOf(21).second);
  EXPECT_TRUE(InView(42));
  EXPECT_EQ(Page()->y(), top);
  // Back to hexagon 1, whose inside clue is at the top.
  Hover(CellOf(1).first, CellOf(1).second);
  EXPECT_TRUE(InView(2));
  EXPECT_FALSE(InView(44));
  // In a window tall enough, both clues of a hexagon come into view together.
  ResizeWindow(QSize(window->width(), 900));
  Hover(CellOf(22).first, CellOf(22).second);
  EXPECT_TRUE(InView(43) && InView(44));
}

TEST_F(Form1ClueLinkTest, AClickOnAClueOutlinesItsHexagonAndDraggingStillScrolls) {
  StartIn("xp.col");
  ASSERT_NE(State().settings.UserColour, State().settings.BorderColour);
  EXPECT_EQ(UserSides(5), 0);

  ClickClue(10);  // the inside clue of hexagon 5
  EXPECT_EQ(UserSides(5), 6);
  EXPECT_EQ(UserSides(14), 0);
  EXPECT_EQ(HighlightedWords(), (std::vector<int>{9, 10}));
  // It stays through a letter typed and an undo ...
  auto cell = OpenCell(1);
  Hover(cell.first, cell.second);
  KeyClicks(Child<QWidget>("Picture1"), "a");
  Click("cmdundo");
  EXPECT_EQ(UserSides(5), 6);
  // ... another clue moves it, the same clue again takes it away.
  ClickClue(3);  // the outside clue of hexagon 2
  EXPECT_EQ(UserSides(2), 6);
  EXPECT_LE(UserSides(5), 1) << "at most the side it shares with hexagon 2";
  ClickClue(3);
  EXPECT_EQ(UserSides(2), 0);

  // A drag is no click: the page moves and no outline changes.
  QWidget* page = Page();
  const int top = page->y();
  MousePress(page, Qt::LeftButton, {}, QPoint(60, 200));
  SendMouse(page, QEvent::MouseMove, Qt::NoButton, {}, QPoint(60, 120));
  MouseRelease(page, Qt::LeftButton, {}, QPoint(60, 120));
  EXPECT_EQ(page->y(), top - 80);
  for (int h = 1; h <= 22; ++h) EXPECT_EQ(UserSides(h), 0) << h;
  // The wheel too.
  QWheelEvent wheel(QPointF(20, 20), ClueViewport()->mapToGlobal(QPointF(20, 20)), QPoint(0, -30), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(ClueViewport(), &wheel);
  EXPECT_EQ(page->y(), top - 110);
  // A new puzzle starts without highlights.
  ClickClue(10);
  ASSERT_EQ(UserSides(5), 6);
  Click("cmdarrow2");
  EXPECT_EQ(UserSides(5), 0);
  EXPECT_TRUE(HighlightedWords().empty());
}

}  // namespace
