// SPDX-License-Identifier: GPL-3.0-or-later
// The word data rules against the WordNet database the build reads: sense
// frequencies of every synset type, and where a long definition is cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creation/ClueRules.h"
#include "creation/WordDataText.h"
#include "creation/WordFrequency.h"
#include "creation/WordNetLexicon.h"
#include "platform/TextFile.h"

namespace {

const std::string kWordNet = "/usr/share/wordnet";

class ShippedWordNet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lexicon_ = new qv::WordNetLexicon;
    std::string error;
    ASSERT_TRUE(qv::ReadWordNet(kWordNet, *lexicon_, &error)) << error;
  }
  static void TearDownTestSuite() {
    delete lexicon_;
    lexicon_ = nullptr;
  }

  static const qv::Sense& SenseOf(qv::WordClass wordClass, const std::string& lemma, int number) {
    const auto& senses = lexicon_->definitions[static_cast<int>(wordClass)].at(lemma);
    for (const auto& sense : senses)
      if (sense.number == number) return sense;
    ADD_FAILURE() << lemma << " has no sense " << number;
    return senses.front();
  }

  static qv::WordNetLexicon* lexicon_;
};

qv::WordNetLexicon* ShippedWordNet::lexicon_ = nullptr;

// The count cntlist.rev gives the sense key that starts with `prefix` and
// has the sense number; -1 when it has none.
int CountInFile(const std::string& prefix, int number) {
  std::vector<std::string> lines;
  if (!qv::ReadAllLines(kWordNet + "/cntlist.rev", lines)) return -1;
  for (const auto& line : lines) {
    const auto fields = qv::wordtext::SplitBlanks(line);
    if (fields.size() == 3 && fields[0].substr(0, prefix.size()) == prefix &&
        fields[1] == std::to_string(number))
      return std::stoi(std::string(fields[2]));
  }
  return -1;
}

// RED's first adjective sense is an adjective satellite (sense key type 5,
// "red%5:..."), tagged far more often than its first noun sense: read as
// untagged it would lose its place as the main sense to the noun.
TEST_F(ShippedWordNet, AdjectiveSatelliteSensesAreRankedByTheirCount) {
  const int satellite = CountInFile("red%5:", 1);
  const int noun = CountInFile("red%1:", 1);
  ASSERT_GT(satellite, noun) << "the counts of red in cntlist.rev";
  ASSERT_GT(noun, 1);
  EXPECT_EQ(SenseOf(qv::WordClass::Adjective, "red", 1).tagCount, satellite);
  EXPECT_EQ(SenseOf(qv::WordClass::Noun, "red", 1).tagCount, noun);
  const qv::MainSense main = qv::MainSenseOf(*lexicon_, "red");
  ASSERT_NE(main.sense, nullptr);
  EXPECT_EQ(main.wordClass, qv::WordClass::Adjective);
  EXPECT_EQ(main.sense->tagCount, satellite);
}

// GNETUM's definition is too long for a clue and has one break in reach
// that leaves a sensible part: " and " after exactly 40 characters, the
// shortest cut a clue may keep. One character less before it, and no cut
// is left.
TEST_F(ShippedWordNet, ADefinitionCutAtABreakExactlyAtTheShortestCut) {
  const qv::Sense& gnetum = SenseOf(qv::WordClass::Noun, "gnetum", 1);
  ASSERT_GT(gnetum.parts.at(0).size(), qv::kMaxClueLength);
  const std::string clue = qv::FitClue("", {gnetum.parts.at(0)});
  EXPECT_EQ(clue, "small tropical tree with tiered branches");
  EXPECT_EQ(clue.size(), 40u);

  std::string shorter = gnetum.parts.at(0);
  ASSERT_EQ(shorter.compare(0, 6, "small "), 0);
  shorter.erase(0, 1);  // "mall tropical tree with tiered branches and ..."
  EXPECT_EQ(qv::FitClue("", {shorter}), "");
}

}  // namespace
