// SPDX-License-Identifier: GPL-3.0-or-later
// The file name control: which dialog it shows, with what, and what it
// returns.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include "common/ModalAnswer.h"
#include "common/TestFiles.h"
#include "ui/FNDialog.h"

namespace {

using qvtest::ModalAnswer;

// What Record read from the dialog. The starting values differ from what the tests expect, so a
// step that never ran is noticed: the open tests want ExistingFile and not AnyFile, the save test
// wants AcceptSave and no question before overwriting.
struct Seen {
  bool Shown = false;
  QFileDialog::AcceptMode Accept = QFileDialog::AcceptOpen;
  QFileDialog::FileMode Mode = QFileDialog::AnyFile;
  QStringList Filters;
  QString Dir;
  QString Title;
  bool ConfirmsOverwrite = true;
};

// The step keeps a reference to seen, so the Seen must outlive the ModalAnswer that runs it; the
// tests declare it first for that reason.
ModalAnswer::Step Record(Seen& seen) {
  return [&seen](QWidget* modal) {
    auto* d = qobject_cast<QFileDialog*>(modal);
    // ADD_FAILURE does not leave the function. The window is closed as well, so that its modal
    // loop can end and the test goes on to report.
    if (!d) {
      ADD_FAILURE() << "the modal window is no file dialog";
      modal->close();
      return;
    }
    seen.Shown = true;
    seen.Accept = d->acceptMode();
    seen.Mode = d->fileMode();
    seen.Filters = d->nameFilters();
    seen.Dir = d->directory().canonicalPath();
    seen.Title = d->windowTitle();
    seen.ConfirmsOverwrite = !d->testOption(QFileDialog::DontConfirmOverwrite);
  };
}

// Finds the field by the object name it has in Qt's own file dialog; a native dialog has no such
// child. ASSERT_NE leaves only this step, not the test around it.
ModalAnswer::Step TypeName(const QString& name) {
  return [name](QWidget* modal) {
    auto* edit = modal->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->clear();
    qvtest::KeyClicks(edit, name);
  };
}

class FNDialogTest : public ::testing::Test {
 protected:
  // Some steps change the current directory, which belongs to the whole process. It is noted here
  // and set back in TearDown, which runs even after a failed expectation and before the TempDir
  // members are destroyed.
  void SetUp() override {
    startDir = QDir::currentPath();
    control.SetFileTypes("*.txt;*.dic");
    control.SetFileTypesName("Dictionary Files");
    control.SetTitle("Select a Dictionary file");
    control.SetDefaultDir(QString::fromStdString(folder.Path()));
  }
  void TearDown() override { QDir::setCurrent(startDir); }
  // Both sides of a folder comparison go through canonicalPath, since a temporary folder may be
  // reached by a symbolic link and so have two spellings.
  QString Canonical(const std::string& p) { return QDir(QString::fromStdString(p)).canonicalPath(); }

  qvtest::TempDir folder;
  qvtest::TempDir elsewhere;
  QString startDir;
  qv::FNDialog control;
};

TEST_F(FNDialogTest, CancelReturnsEmptyAndRestoresTheCurrentDirectory) {
  Seen seen;
  const QString before = QDir::currentPath();
  // The middle step moves the current directory while the dialog is open. Without it the later
  // comparison with before would hold even if GetFileName restored nothing.
  ModalAnswer answer({Record(seen),
                      [&](QWidget*) { QDir::setCurrent(QString::fromStdString(elsewhere.Path())); },
                      qvtest::Click("Cancel")});
  EXPECT_EQ(control.GetFileName("OPEN"), "");
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(QDir::currentPath(), before);
  EXPECT_TRUE(seen.Shown);
  EXPECT_EQ(seen.Accept, QFileDialog::AcceptOpen);
  EXPECT_EQ(seen.Mode, QFileDialog::ExistingFile);
  // The semicolons between the patterns become blanks, as Qt wants them in a name filter.
  EXPECT_EQ(seen.Filters, QStringList{"Dictionary Files (*.txt *.dic)"});
  EXPECT_EQ(seen.Dir, Canonical(folder.Path()));
  EXPECT_EQ(seen.Title, "Select a Dictionary file");
}

TEST_F(FNDialogTest, SaveInAnyLetterCaseShowsTheSaveDialog) {
  // The last entry shows that blanks around the word do not matter either.
  for (const char* mode : {"save", "SAVE", "Save", " save "}) {
    // A new Seen for each round, so no value of the round before can satisfy an expectation.
    Seen seen;
    const QString before = QDir::currentPath();
    ModalAnswer answer({Record(seen),
                        [&](QWidget*) { QDir::setCurrent(QString::fromStdString(elsewhere.Path())); },
                        qvtest::Click("Cancel")});
    EXPECT_EQ(control.GetFileName(mode), "") << mode;
    EXPECT_EQ(seen.Accept, QFileDialog::AcceptSave) << mode;
    EXPECT_EQ(seen.Mode, QFileDialog::AnyFile) << mode;
    EXPECT_FALSE(seen.ConfirmsOverwrite) << mode;
    EXPECT_EQ(QDir::currentPath(), before) << mode;
  }
}

TEST_F(FNDialogTest, EveryOtherModeShowsTheOpenDialog) {
  // "saveas" shows that the whole word counts and not its beginning; an empty or blank mode falls
  // back to opening.
  for (const char* mode : {"OPEN", "open", "", "   ", "print", "saveas"}) {
    Seen seen;
    ModalAnswer answer({Record(seen), qvtest::Click("Cancel")});
    control.GetFileName(mode);
    EXPECT_EQ(seen.Accept, QFileDialog::AcceptOpen) << '"' << mode << '"';
    EXPECT_EQ(seen.Mode, QFileDialog::ExistingFile) << '"' << mode << '"';
  }
}

TEST_F(FNDialogTest, ChoosingAnExistingFileReturnsItsPath) {
  // The file has to be there first, because the open dialog takes existing files only.
  qvtest::WriteLines(folder.File("words.txt"), {"hexagon"});
  ModalAnswer answer({TypeName("words.txt"), qvtest::Click("Open")});
  const QString chosen = control.GetFileName("open");
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(QDir(QFileInfo(chosen).path()).canonicalPath(), Canonical(folder.Path()));
  EXPECT_EQ(QFileInfo(chosen).fileName(), "words.txt");
  EXPECT_TRUE(QFileInfo(chosen).isAbsolute());
}

TEST_F(FNDialogTest, OpenRefusesAMissingFile) {
  bool stillOpen = false;
  ModalAnswer answer({TypeName("missing.txt"), qvtest::Click("Open"),
                      [&](QWidget* m) {
                        stillOpen = m->isVisible() && qobject_cast<QFileDialog*>(m);
                        if (!stillOpen) m->close();  // a warning box, for instance
                      },
                      [](QWidget* m) {
                        // The last step ends the modal loop whichever window is left, by Cancel in
                        // the file dialog or by closing another one; GetFileName can return only
                        // then.
                        if (qobject_cast<QFileDialog*>(m)) qvtest::ClickCaption(m, "Cancel");
                        else m->close();
                      }});
  EXPECT_EQ(control.GetFileName("open"), "");
  EXPECT_TRUE(stillOpen);
}

TEST_F(FNDialogTest, SaveAcceptsANewName) {
  ModalAnswer answer({TypeName("new puzzles.txt"), qvtest::Click("Save")});
  const QString chosen = control.GetFileName("save");
  EXPECT_EQ(QDir(QFileInfo(chosen).path()).canonicalPath(), Canonical(folder.Path()));
  EXPECT_EQ(QFileInfo(chosen).fileName(), "new puzzles.txt");
  EXPECT_FALSE(QFileInfo::exists(chosen)) << "the control only names the file";
}

TEST_F(FNDialogTest, DefaultDirWithOrWithoutATrailingSeparator) {
  // Both spellings, such as "/tmp/x" and "/tmp/x/", must lead to the same folder.
  for (const QString& dir : {QString::fromStdString(folder.Path()),
                             QString::fromStdString(folder.Path()) + "/"}) {
    control.SetDefaultDir(dir);
    Seen seen;
    ModalAnswer answer({Record(seen), qvtest::Click("Cancel")});
    control.GetFileName("");
    EXPECT_EQ(seen.Dir, Canonical(folder.Path())) << dir.toStdString();
  }
}

TEST(FNDialog, DefaultsAndFilterText) {
  // A control of its own without the fixture, whose SetUp would already have replaced the
  // defaults.
  qv::FNDialog control;
  EXPECT_EQ(control.Caption(), "...");
  EXPECT_EQ(control.DefaultDir(), QDir::currentPath());
  EXPECT_EQ(control.FileTypes(), "");
  control.SetFileTypes("*.txt");
  control.SetFileTypesName("Puzzle Files");
  EXPECT_EQ(control.FilterText(), "Puzzle Files (*.txt)");
  // Only the patterns are set again; the name given before stays in the filter text.
  control.SetFileTypes("*.txt;*.dic;*.lst");
  EXPECT_EQ(control.FilterText(), "Puzzle Files (*.txt *.dic *.lst)");
}

}  // namespace
