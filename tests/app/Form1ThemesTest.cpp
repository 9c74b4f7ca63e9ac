// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle > Create with words..., the grade beside the position, and a
// random puzzle of a chosen difficulty.
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>

#include "app/Form1Fixture.h"
#include "creation/Difficulty.h"

namespace {

using qvtest::ModalAnswer;

// Types into the input box's field and presses Enter.
ModalAnswer::Step Answer(const QString& text) {
  // The text is captured by value because the step runs later, when the box opens, and the string
  // passed to Answer may be a temporary that is gone by then.
  return [text](QWidget* modal) {
    auto* field = modal->findChild<QLineEdit*>("Text1");
    // A failed ASSERT leaves only this lambda, so the field is never used when null, while the
    // test that supplied the step carries on.
    ASSERT_NE(field, nullptr) << "not an input box";
    field->setText(text);
    qvtest::ClickCaption(modal, "Enter");
  };
}

class Form1ThemesTest : public qvtest::Form1Fixture {
 protected:
  void SetUp() override {
    Form1Fixture::SetUp();
    std::filesystem::copy_file(qvtest::kShipped + qv::kCommonnessFile, dir.File(qv::kCommonnessFile));
  }
  // The comparison is exact, so callers pass capitals even where the word was typed in small
  // letters: "planet" is looked for as "PLANET".
  bool OnBoard(const std::string& word) {
    const auto& w = State().board.Word;
    return std::find(w.begin(), w.end(), word) != w.end();
  }
  QString Grade() { return Child<QLabel>("LabelGrade")->text(); }
};

TEST_F(Form1ThemesTest, APuzzleRoundTheWordsTypedWithItsGrade) {
  Start();
  window->AdvanceSizeLabel();  // 22 -> 7
  window->AdvanceSizeLabel();  // 10
  window->AdvanceSizeLabel();  // 17
  ModalAnswer answer({Answer("planet, moon")});
  window->CreateWithWordsCommand();
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(State().board.BoardSize, 17);
  EXPECT_TRUE(OnBoard("PLANET"));
  EXPECT_TRUE(OnBoard("MOON"));
  EXPECT_EQ(Text("Label1"), "p# 1 of 1");
  // Only the form is checked, since the number depends on the puzzle made: "hard 57" matches,
  // "hard" alone or "hard 5.7" does not.
  EXPECT_TRUE(QRegularExpression("^(easy|medium|hard) \\d+$").match(Grade()).hasMatch()) << Grade().toStdString();
  EXPECT_TRUE(Child<QLabel>("LabelGrade")->isVisible());
}

TEST_F(Form1ThemesTest, AWordWithoutMeaningAsksForItsClueAndKeepsIt) {
  Start();
  // The steps are taken in order: the first box gets the words, the second the clue for GLORPS. No
  // step is supplied for CAT, which needs no clue typed.
  ModalAnswer answer({Answer("glorps,cat"), Answer("made-up creatures of the test")});
  window->CreateWithWordsCommand();
  EXPECT_TRUE(answer.Done());
  // This has to be an ASSERT: were the word missing, the search below would give end() and the
  // index would run past the clues.
  ASSERT_TRUE(OnBoard("GLORPS"));
  const auto& b = State().board;
  const auto it = std::find(b.Word.begin(), b.Word.end(), "GLORPS");
  // Word and ClueText run in parallel, so the position of the word is also that of its clue.
  EXPECT_EQ(b.ClueText[static_cast<size_t>(it - b.Word.begin())], "made-up creatures of the test");
  std::vector<std::string> kept;
  ASSERT_TRUE(qv::ReadAllLines(dir.File("added-clues.txt"), kept));
  EXPECT_EQ(kept, std::vector<std::string>{"GLORPS:made-up creatures of the test"});
}

TEST_F(Form1ThemesTest, WordsThatCannotBeUsedAreNamed) {
  Start();
  window->AdvanceSizeLabel();  // 22 -> 7
  // Each entry breaks one rule. AB has two letters, one too few; FOURS has five, which passes the
  // length rule but not the small board; CAT is repeated, with spaces instead of commas between
  // the words.
  const struct {
    const char* typed;
    const char* said;
  } cases[] = {
      {"ab, cat", "\"AB\" is not a word of 3 to 6 letters A to Z"},
      {"cat, fours", "\"FOURS\" cannot be placed on a board of 7 hexagons"},
      {"cat dog cat", "\"CAT\" is given twice"},
  };
  const std::string before = State().puzzle.PuzFile;
  for (const auto& c : cases) {
    QString shown;
    ModalAnswer answer({Answer(c.typed), qvtest::ReadAndClick(shown, "Ok")});
    window->CreateWithWordsCommand();
    EXPECT_TRUE(answer.Done());
    EXPECT_TRUE(shown.contains(c.said)) << shown.toStdString();
    EXPECT_EQ(State().puzzle.PuzFile, before) << "no puzzle made";
  }
}

TEST_F(Form1ThemesTest, RandomOfADifficultyLoadsOnlyPuzzlesOfThatGrade) {
  // The checks below need at least one hard and one easy puzzle among these 300.
  const std::string file = WritePuzzles(300);
  Start();
  ModalAnswer open({qvtest::TypeFileName(file)});
  window->LoadPuzzleFileCommand();
  ASSERT_TRUE(open.Done());
  for (const qv::Level level : {qv::Level::Hard, qv::Level::Easy}) {
    // The choice is random, so one draw could have the right grade by luck; four in a row at each
    // level make that less likely.
    for (int i = 0; i < 4; ++i) {
      window->RandomOfDifficulty(static_cast<int>(level));
      EXPECT_TRUE(Grade().startsWith(qv::LevelName(level))) << Grade().toStdString();
      EXPECT_EQ(State().puzzle.PuzFile, file);
    }
  }
}

}  // namespace
