// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle file named on the game's command line (as a file manager
// starts it, Exec=quilvane %f): opened at start-up in place of the
// remembered one, and added to the recent files.
#include <QAction>
#include <QLabel>

#include "app/Form1Fixture.h"

namespace {

using namespace qvtest;

class Form1StartFileTest : public Form1Fixture {
 protected:
  Form1& StartWith(const std::string& file) {
    window = std::make_unique<Form1>(dir.Path() + "/");
    window->OpenAtStart(file);
    window->show();
    window->DeferredStartUp();
    return *window;
  }
  QString Recent0() { return window->findChild<QAction*>("mnuoldfiles0")->text(); }
};

TEST_F(Form1StartFileTest, TheNamedFileIsShownAtItsFirstPuzzle) {
  WritePuzzles(5);  // what the game would open otherwise
  const std::string mine = WritePuzzles(3, "mine.txt");
  StartWith(mine);
  EXPECT_EQ(State().puzzle.PuzFile, mine);
  EXPECT_EQ(State().puzzle.PuzNo, 1);
  EXPECT_EQ(Text("Label1"), "p# 1 of 3");
  EXPECT_EQ(Text("Label4"), "mine.txt");
  EXPECT_EQ(Text("Statx"), "Ready ...");
  EXPECT_EQ(Recent0(), QString::fromStdString(mine));
}

TEST_F(Form1StartFileTest, AMissingFileIsSaidAndTheUsualPuzzlesOpen) {
  const std::string shipped = WritePuzzles(5);
  QString said;
  ModalAnswer answer({ReadAndClick(said, "Ok")});
  StartWith(dir.File("gone.txt"));
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(said.contains("File does not exist:")) << said.toStdString();
  EXPECT_TRUE(said.contains(QString::fromStdString(dir.File("gone.txt")))) << said.toStdString();
  EXPECT_EQ(State().puzzle.PuzFile, shipped);
  EXPECT_EQ(Text("Label1"), "p# 1 of 5");
}

}  // namespace
