// The main window's controls in the situations a new player meets: a button
// whose press opens a message box, leaving while a long operation runs,
// labels with long texts and the clue page under the mouse wheel.
#include <QLabel>

#include "app/Form1Fixture.h"

namespace {

using namespace qvtest;
using Form1ControlsTest = Form1Fixture;

TEST_F(Form1ControlsTest, ButtonWhosePressOpenedAMessageBoxLooksReleasedAfterwards) {
  WritePuzzles(1);
  Start();
  BoardModel& b = State().board;
  for (int r = 1; r <= b.GridRows; ++r)
    for (int c = 1; c <= b.GridCols; ++c) b.UserLetter[r][c] = b.SolLetter[r][c];
  auto* verify = Child<BoxControl>("cmdverify");
  int ups = 0;
  QObject::connect(verify, &BoxControl::MouseUp, [&ups](int, int, int, int) { ++ups; });
  {
    // The player lets go of the mouse while "All done !" is up (the release
    // goes to the box), then clicks its Ok.
    ModalAnswer answer({[](QWidget* modal) {
                          MouseRelease(modal);
                          ClickCaption(modal, "Ok");
                        }});
    Press("cmdverify");
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(Text("Statx"), "All Done ...");
  EXPECT_EQ(verify->BorderStyle(), 0) << "still drawn pressed";
  EXPECT_EQ(ups, 1) << "the press ended once";

  // A later click works as usual: pressed while held, released after.
  auto [row, col] = OpenCell(1);
  QWidget* canvas = Child<QWidget>("Picture1");
  MouseMove(canvas, CellPoint(row, col));
  KeyClicks(canvas, b.SolLetter[row][col] == 'Q' ? "x" : "q");
  Press("cmdverify");
  EXPECT_EQ(verify->BorderStyle(), 1);
  EXPECT_EQ(Text("Statx"), "Not done yet");
  Release("cmdverify");
  EXPECT_EQ(verify->BorderStyle(), 0);
  EXPECT_EQ(ups, 2);
}

}  // namespace
