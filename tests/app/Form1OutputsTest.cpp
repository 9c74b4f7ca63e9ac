// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's commands write: never into the open puzzle file, the
// meanings, the dictionary or the game's own files (whatever name or link
// leads there), through a link to the file it leads to, and a PDF named as
// a PDF before the overwrite question.
#include <QMessageBox>
#include <filesystem>
#include <functional>

#include "app/Form1Fixture.h"
#include "common/NoPrinters.h"
#include "files/PuzzleFiles.h"
#include "settings/Config.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

// What a command is asked to write to, and what should come of it.
enum class Outcome { Refused, Written };

class Form1OutputsTest : public Form1Fixture {
 protected:
  static void SetUpTestSuite() { HideInstalledPrinters(); }
  void SetUp() override {
    Form1Fixture::SetUp();
    puzzles = WritePuzzles(3);
    Start();
  }

  // A step that keeps the text of the open message box (the program's own
  // or the system's), then presses its button.
  static ModalAnswer::Step Read(QString& into, const QString& button) {
    return [&into, button](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        into += box->text();
      } else {
        for (auto* l : modal->findChildren<QLabel*>()) into += l->text();
      }
      ClickCaption(modal, button);
    };
  }

  // The printer dialog with the file to print to typed in, and the dialog's
  // own question about replacing a file that is there answered Yes.
  static ModalAnswer::Step PrinterDialogFile(const std::string& file) {
    return [file](QWidget* modal) {
      auto* name = modal->findChild<QLineEdit*>("filename");
      ASSERT_NE(name, nullptr) << "not the printer dialog";
      name->setText(QString::fromStdString(file));
      std::vector<ModalAnswer::Step> inner;
      if (fs::exists(file)) inner.push_back(qvtest::Click("Yes"));
      ModalAnswer answer(inner);
      ClickCaption(modal, "Print");
      EXPECT_TRUE(answer.Done());
    };
  }

  std::string puzzles;
};

// Each command that writes a file the player names, asked to write into
// the files the game reads by their own names, hard and symbolic links: the
// command refuses and says which file it is, and the file is byte for byte
// as it was. A link to a new file is written through; the link stays.
TEST_F(Form1OutputsTest, NamedOutputsNeverReplaceTheFilesInUse) {
  struct Entry {
    const char* name;
    void (Form1::*command)();
    std::vector<ModalAnswer::Step> before;  // the steps before the file is named
    const char* writtenStarts;              // what the file written starts with
    bool printerDialog;                     // named in the printer dialog, not a file dialog
    ModalAnswer::Step Name(const std::string& file) const {
      return printerDialog ? PrinterDialogFile(file) : TypeFileName(file);
    }
  };
  const Entry entries[] = {
      {"Clues to File", &Form1::CluesToFileCommand, {}, " Quilvane", false},
      {"Print without a printer", &Form1::PrintPuzzleAndSolutionCommand, {qvtest::Click("Yes")}, "%PDF", true},
      {"Clues to Printer without a printer", &Form1::PrintCluesCommand, {qvtest::Click("Yes")}, "%PDF", true},
      {"Save", &Form1::SavePuzzleCommand, {}, "", false},
  };
  const std::string meanings = dir.File("mean3456.txt"), dict = dir.File("english3.txt");
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.name);
    const bool save = std::string(e.name) == "Save";
    // Save appends to puzzle files, the open one too: only the word data
    // is refused to it.
    std::vector<std::pair<std::string, std::string>> refused = {{meanings, "the meanings file"},
                                                                {dict, "the dictionary"}};
    if (!save) refused.push_back({puzzles, "the open puzzle file"});
    for (const auto& [file, role] : refused) {
      const std::string before = ReadBytes(file);
      const std::string ext = fs::path(file).extension().string();
      // The PDF commands add ".pdf" to a name that lacks it: their links
      // are named .pdf, so that only the link leads to the file in use.
      const std::string pdfExt = e.writtenStarts == std::string("%PDF") ? ".pdf" : ext;
      fs::create_hard_link(file, dir.File("hard" + pdfExt));
      fs::create_symlink(file, dir.File("soft" + pdfExt));
      std::vector<std::string> names = {dir.File("hard" + pdfExt), dir.File("soft" + pdfExt)};
      if (pdfExt == ext) names.push_back(file);
      for (const std::string& out : names) {
        SCOPED_TRACE(out);
        QString told;
        std::vector<ModalAnswer::Step> steps = e.before;
        steps.push_back(e.Name(out));
        steps.push_back(Read(told, "Ok"));
        ModalAnswer answer(steps);
        (window.get()->*e.command)();
        EXPECT_TRUE(answer.Done());
        EXPECT_TRUE(told.contains(QString::fromStdString("It is " + role + ":"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromStdString(file))) << told.toStdString();
        EXPECT_EQ(ReadBytes(file), before);
      }
      EXPECT_TRUE(fs::is_symlink(dir.File("soft" + pdfExt)));
      fs::remove(dir.File("hard" + pdfExt));
      fs::remove(dir.File("soft" + pdfExt));
    }
    // Through a link to a file not there yet: written there. (The printer
    // dialog's own check of a name it is given creates the file and, when
    // it was not there, removes the name again, a link and all: there the
    // link leads to an older printout.)
    const std::string target = dir.File(std::string("target-") + (e.writtenStarts[0] == '%' ? "x.pdf" : "x.txt"));
    const std::string link = dir.File(std::string("link-") + (e.writtenStarts[0] == '%' ? "x.pdf" : "x.txt"));
    fs::remove(target);
    if (e.printerDialog) WriteBytes(target, "an older printout");
    fs::create_symlink(target, link);
    std::vector<ModalAnswer::Step> steps = e.before;
    steps.push_back(e.Name(link));
    QString done;
    steps.push_back(Read(done, save ? "OK" : "Ok"));
    {
      ModalAnswer answer(steps);
      (window.get()->*e.command)();
      EXPECT_TRUE(answer.Done());
    }
    EXPECT_FALSE(done.contains("could not")) << done.toStdString();
    EXPECT_TRUE(fs::is_symlink(link));
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << "left behind: " << entry.path();
    ASSERT_TRUE(fs::exists(target));
    if (save) {
      EXPECT_EQ(qv::CountPuzzles(target), 1);
    } else {
      EXPECT_EQ(ReadBytes(target).rfind(e.writtenStarts, 0), 0u);
    }
    fs::remove(link);
  }
}

// Save appends the puzzle on the board to any puzzle file, the open one
// included, whatever name leads there: the file grows by one record.
TEST_F(Form1OutputsTest, SaveAppendsToTheOpenPuzzleFileByAnyName) {
  fs::create_hard_link(puzzles, dir.File("hard.txt"));
  fs::create_symlink(puzzles, dir.File("soft.txt"));
  int expected = 3;
  for (const std::string& out : {puzzles, dir.File("hard.txt"), dir.File("soft.txt")}) {
    SCOPED_TRACE(out);
    QString told;
    ModalAnswer answer({TypeFileName(out), Read(told, "OK")});
    window->SavePuzzleCommand();
    EXPECT_TRUE(answer.Done());
    EXPECT_EQ(qv::CountPuzzles(puzzles), ++expected);
    EXPECT_TRUE(told.endsWith(QString::fromStdString(" " + std::to_string(expected) + " puzzles"))) << told.toStdString();
  }
  EXPECT_TRUE(fs::is_symlink(dir.File("soft.txt")));
}

// Typed as puzzles.txt, the PDF of a printout without a printer becomes
// puzzles.txt.pdf, before the question whether to overwrite it: the puzzle
// file is left alone, and the question is asked of the PDF's own name.
TEST_F(Form1OutputsTest, APdfFileIsNamedAsOneBeforeTheOverwriteQuestion) {
  const std::string before = ReadBytes(puzzles);
  QString told;
  {
    ModalAnswer answer({qvtest::Click("Yes"), PrinterDialogFile(puzzles), Read(told, "Ok")});
    window->PrintPuzzleAndSolutionCommand();
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(ReadBytes(puzzles), before);
  EXPECT_EQ(ReadBytes(puzzles + ".pdf").rfind("%PDF", 0), 0u);
  EXPECT_TRUE(told.contains(QString::fromStdString(puzzles + ".pdf"))) << told.toStdString();
  // Again: now the question names the PDF; answered No, nothing changes.
  const std::string pdf = ReadBytes(puzzles + ".pdf");
  QString question;
  {
    ModalAnswer answer({qvtest::Click("Yes"), PrinterDialogFile(puzzles), Read(question, "No")});
    window->PrintPuzzleAndSolutionCommand();
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(question.toStdString(), qv::OverwriteQuestion(puzzles + ".pdf"));
  EXPECT_EQ(ReadBytes(puzzles + ".pdf"), pdf);

  std::string name = "a.PDF";
  qv::AddPdfExtension(name);
  EXPECT_EQ(name, "a.PDF");
  name = "my.pdf/clues";
  qv::AddPdfExtension(name);
  EXPECT_EQ(name, "my.pdf/clues.pdf");
}

// The shuffled copy has a name of its own beside the puzzle file; when that
// name leads to a file in use, no copy is made over it.
TEST_F(Form1OutputsTest, TheShuffledCopyNeverReplacesAFileInUse) {
  const std::string copy = dir.File("puzzles-noduprandom.txt");
  const std::string meanings = dir.File("mean3456.txt");
  for (const std::string& file : {puzzles, meanings}) {
    const std::string before = ReadBytes(file);
    for (const bool hard : {false, true}) {
      SCOPED_TRACE(file + (hard ? " (hard link)" : " (link)"));
      if (hard) {
        fs::create_hard_link(file, copy);
      } else {
        fs::create_symlink(file, copy);
      }
      QString told;
      ModalAnswer answer({Read(told, "Ok")});
      window->ShufflePuzzleFileCommand();
      EXPECT_TRUE(answer.Done());
      EXPECT_FALSE(told.isEmpty());
      EXPECT_EQ(ReadBytes(file), before);
      fs::remove(copy);
    }
  }
  // A link to a new file: the copy goes there.
  fs::create_symlink(dir.File("shuffled.txt"), copy);
  ModalAnswer answer({qvtest::Click("OK")});
  window->ShufflePuzzleFileCommand();
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(fs::is_symlink(copy));
  EXPECT_EQ(qv::CountPuzzles(dir.File("shuffled.txt")), 3);
}

// A settings file kept elsewhere through a link (with the player's other
// settings, say) is written there; the link stays.
TEST_F(Form1OutputsTest, SettingsAreSavedThroughALink) {
  const std::string cfg = dir.File("quilvane.cfg");
  fs::create_directory(dir.File("dotfiles"));
  const std::string kept = dir.File("dotfiles/quilvane.cfg");
  fs::rename(cfg, kept);
  fs::create_symlink(kept, cfg);
  window->StepCommand(2, 1);
  window->SaveOptionsCommand();
  EXPECT_TRUE(fs::is_symlink(cfg));
  qv::Settings saved;
  qv::RecentLines recent;
  ASSERT_TRUE(qv::ReadcfgFile(dir.Path() + "/", saved, recent).read);
  EXPECT_EQ(saved.PuzNo, 2);
  EXPECT_TRUE(fs::is_symlink(cfg));
  EXPECT_NE(ReadBytes(kept).find(puzzles), std::string::npos);
}

}  // namespace
