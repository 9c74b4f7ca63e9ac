// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped colour scheme chosen in the options window and applied, as a
// player does it, and the board then read from the drawn canvas: the given
// letters, the typed letters, the hexagon numbers, the dividing lines and
// the hexagon borders each stand at least 4.5:1 against the hexagon fill,
// and given and typed letters stay apart.
#include <QAction>
#include <QComboBox>
#include <algorithm>

#include "app/Form1Fixture.h"
#include "board/CellLayout.h"
#include "platform/Contrast.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "settings/ColourScheme.h"
#include "settings/gui/Form2.h"

namespace {

using qv::Colour;
using qv::Rgb;
using qvtest::ModalAnswer;

class SchemeContrastTest : public qvtest::Form1Fixture {
 protected:
  const QImage& Canvas() { return Child<qv::BoardCanvas>("Picture1")->Surface().Image(); }
  double Tpp() { return Child<qv::BoardCanvas>("Picture1")->Surface().TwipsPerPixelX(); }
  Colour Fill() { return State().settings.FillColour; }

  // The pixel of a region (twips on the canvas) that stands out most from
  // the fill: the ink drawn there.
  Colour InkIn(double left, double top, double right, double bottom) {
    const QImage& image = Canvas();
    const double ratio = image.devicePixelRatio(), tpp = Tpp();
    Colour best = Fill();
    double bestContrast = 1;
    for (int y = int(top / tpp * ratio); y < int(bottom / tpp * ratio) && y < image.height(); ++y)
      for (int x = int(left / tpp * ratio); x < int(right / tpp * ratio) && x < image.width(); ++x) {
        const Colour c = qv::FromQColor(image.pixelColor(x, y));
        const double contrast = qv::ContrastRatio(c, Fill());
        if (contrast > bestContrast) best = c, bestContrast = contrast;
      }
    return best;
  }
  Colour LetterInk(int row, int col) {
    qv::CellPlaces p;
    EXPECT_TRUE(qv::PlacesAt(State().board, row, col, p));
    const qv::TwipsBox& s = p.letterSlot;
    return InkIn(s.left, s.top, s.left + s.width, s.top + s.height);
  }
  Colour NumberInk(int h) {
    double cx = 0, cy = 0, r = 0;
    qv::NumberDisc(State().board, h, cx, cy, r);
    const double inner = r * 0.6;  // the digits, inside the disc's outline
    return InkIn(cx - inner, cy - inner, cx + inner, cy + inner);
  }
  // The first dividing line of hexagon h, halfway down its upper row.
  Colour GridInk(int h) {
    const qv::BoardModel& b = State().board;
    const double x = b.CellX[b.HexRow[h]][b.HexCol[h]] + b.CellW - 40;
    const double y = b.CellY[b.HexRow[h]][b.HexCol[h]] + b.CellH / 2.0;
    return InkIn(x - 2 * Tpp(), y - Tpp(), x + 2 * Tpp(), y + Tpp());
  }
  // The hexagon's top edge at its middle, on the inside of the outline.
  Colour BorderInk(int h) {
    const qv::BoardModel& b = State().board;
    const double x = b.CellX[b.HexRow[h]][b.HexCol[h]] + 1.5 * b.CellW;
    const double y = b.CellY[b.HexRow[h]][b.HexCol[h]];
    return InkIn(x - Tpp(), y, x + Tpp(), y + 2 * Tpp());
  }
  // Chooses the scheme in the options window by its list, applies it and
  // closes the window.
  void ChooseAndApply(const QString& scheme) {
    ModalAnswer answer({[&](QWidget* options) {
      auto* combo = options->findChild<QComboBox*>("Combo1");
      for (int i = 0; i <= combo->count() && combo->currentText() != scheme; ++i)
        qvtest::KeyClick(combo, combo->findText(scheme) > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
      ASSERT_EQ(combo->currentText(), scheme);
      qvtest::ClickCaption(options, "Apply changes");
      qvtest::ClickCaption(options, "Close this window");
    }});
    window->findChild<QAction*>("mnucolsch")->trigger();
    ASSERT_TRUE(answer.Done());
    ASSERT_EQ(State().settings.SchemeName, scheme.toStdString() + ".col");
  }
};

TEST_F(SchemeContrastTest, EveryShippedSchemeKeepsTheBoardReadableOnTheFill) {
  WritePuzzles(2);
  Start();
  const qv::BoardModel& b = State().board;
  // A letter typed into an open cell of hexagon 1, and a given cell there.
  auto [row, col] = OpenCell(1);
  ASSERT_GT(row, 0);
  qvtest::MouseMove(Child<QWidget>("Picture1"), CellPoint(row, col));
  qvtest::KeyClicks(Child<QWidget>("Picture1"), "w");
  ASSERT_EQ(b.UserLetter[row][col], 'W');
  int givenRow = 0, givenCol = 0;
  for (int k = 1; k <= 6 && givenRow == 0; ++k) {
    const int cell = b.InsideCell[1][k];
    if (b.GivenCell[b.CellRow[cell]][b.CellCol[cell]]) givenRow = b.CellRow[cell], givenCol = b.CellCol[cell];
  }
  ASSERT_GT(givenRow, 0);
  const qv::Settings before = State().settings;

  std::vector<std::string> names;
  ASSERT_TRUE(qv::SchemeShortNames(dir.File("all.col"), names));
  ASSERT_GE(names.size(), 7u);
  names.push_back("xp");  // and back to the default at the end
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ChooseAndApply(QString::fromStdString(name));
    // The scheme colours the window around the board, not the board.
    EXPECT_EQ(State().settings.FixedColour, before.FixedColour);
    EXPECT_EQ(State().settings.UserColour, before.UserColour);
    EXPECT_EQ(State().settings.FillColour, before.FillColour);
    EXPECT_EQ(qv::FromQColor(Canvas().pixelColor(0, 0)), qv::ScreenRgb(State().SchemeColours[qv::kWindowEntry]));
    const Colour given = LetterInk(givenRow, givenCol), typed = LetterInk(row, col);
    const std::pair<const char*, Colour> inks[] = {
        {"given letter", given}, {"typed letter", typed}, {"number", NumberInk(1)},
        {"number of the last hexagon", NumberInk(b.HexCount)}, {"dividing line", GridInk(1)},
        {"border", BorderInk(1)}};
    for (const auto& [what, ink] : inks)
      EXPECT_GE(qv::ContrastRatio(ink, Fill()), qv::kReadableContrast) << what << " " << ink;
    // Given and typed letters: apart in lightness as well as in hue (and
    // they differ in weight, as the board drawing's own test shows).
    EXPECT_GE(qv::ContrastRatio(given, typed), 3.0) << given << " " << typed;
    EXPECT_GT(qv::RedOf(given), qv::BlueOf(given));   // red
    EXPECT_GT(qv::BlueOf(typed), qv::RedOf(typed));   // navy
  }
}

}  // namespace
