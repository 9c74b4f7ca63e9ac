// SPDX-License-Identifier: GPL-3.0-or-later
// The lists the build leaves words out by, as committed: the pinned public
// list names its source and licence, and every line of the reviewed
// decision table decides something the other sources leave open or get
// wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "creation/DataBuilder.h"
#include "creation/OffensiveWords.h"
#include "creation/WordDecisions.h"
#include "creation/WordFrequency.h"
#include "creation/WordNetLexicon.h"
#include "platform/TextFile.h"

namespace {

const std::string kData = QV_SOURCE_DIR "/data/";

std::vector<std::string> Lines(const std::string& name) {
  std::vector<std::string> lines;
  EXPECT_TRUE(qv::ReadAllLines(kData + name, lines)) << name;
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

TEST(PublicWordList, IsPinnedWithItsSourceAndLicence) {
  const std::vector<std::string> lines = Lines("naughty-words-en.txt");
  const std::string text = Joined(lines);
  EXPECT_EQ(qv::WordListName(lines, ""), "naughty-words 1.2.0");
  for (const char* field : {"# Source: https://registry.npmjs.org/naughty-words/-/naughty-words-1.2.0.tgz",
                            "# Licence: CC-BY-4.0", "# SHA-256 of en.json: "})
    EXPECT_NE(text.find(field), std::string::npos) << field;
  const std::vector<std::string> words = qv::OwnWordList(lines);
  EXPECT_GT(words.size(), 100u);
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
  EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
  const std::regex entry("[a-z]{3,6}");
  for (const auto& w : words) EXPECT_TRUE(std::regex_match(w, entry)) << w;

  // The notice that ships beside the program.
  const std::string notice = Joined(Lines("NAUGHTY-WORDS-LICENSE.txt"));
  for (const char* part : {"naughty-words 1.2.0", "Attribution 4.0 International", "Changes:"})
    EXPECT_NE(notice.find(part), std::string::npos) << part;
}

// The sources as the build uses them, and the same without one decision.
class DecisionTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lexicon_ = new qv::WordNetLexicon;
    std::string error;
    ASSERT_TRUE(qv::ReadWordNet("/usr/share/wordnet", *lexicon_, &error)) << error;
  }
  static void TearDownTestSuite() {
    delete lexicon_;
    lexicon_ = nullptr;
  }

  void SetUp() override {
    lists_.ownList = qv::OwnWordList(Lines("offensive-words.txt"));
    lists_.publicList = qv::OwnWordList(Lines("naughty-words-en.txt"));
    std::string error;
    ASSERT_TRUE(qv::ParseWordDecisions(Lines("word-decisions.txt"), lists_.decisions, &error)) << error;
    ASSERT_FALSE(lists_.decisions.empty());
  }

  // The sources with the table's line for `word` left out.
  qv::ExclusionLists Without(const std::string& word) const {
    qv::ExclusionLists lists = lists_;
    lists.decisions.erase(std::remove_if(lists.decisions.begin(), lists.decisions.end(),
                                         [&](const qv::WordDecision& d) { return d.word == word; }),
                          lists.decisions.end());
    return lists;
  }

  static constexpr unsigned kWordNetSources =
      (1u << static_cast<int>(qv::ExclusionSource::WordNetMarks)) |
      (1u << static_cast<int>(qv::ExclusionSource::CrudeDefinition));

  static qv::WordNetLexicon* lexicon_;
  qv::ExclusionLists lists_;
};

qv::WordNetLexicon* DecisionTable::lexicon_ = nullptr;

TEST_F(DecisionTable, EveryLineDecidesSomething) {
  for (const auto& d : lists_.decisions) {
    SCOPED_TRACE("line " + std::to_string(d.line) + ": " + d.word);
    EXPECT_FALSE(d.reason.empty());
    if (qv::IsPhrase(d.word)) {
      // The phrase holds a word that is left out of clues.
      std::string words = d.word;
      std::replace(words.begin(), words.end(), '_', ' ');
      EXPECT_TRUE(qv::OffensiveWords(*lexicon_, Without(d.word)).ClueIsOffensive(words));
      continue;
    }
    EXPECT_TRUE(qv::IsCandidateWord(d.word)) << "a word the word list could give";
    const qv::Verdict without = qv::OffensiveWords(*lexicon_, Without(d.word)).Judge(d.word);
    if (d.decision == qv::Decision::Keep) {
      EXPECT_TRUE(without.excluded) << "kept although nothing leaves it out";
    } else {
      // A drop either confirms the public list where WordNet's main sense
      // is clean, or leaves out what no source does.
      EXPECT_EQ(without.sources & kWordNetSources, 0u) << "WordNet's main sense already leaves it out";
      if (!without.Has(qv::ExclusionSource::PublicList)) {
        EXPECT_FALSE(without.Has(qv::ExclusionSource::OwnList)) << "the own list already leaves it out";
      }
    }
  }
}

TEST_F(DecisionTable, EveryPublicListWordWordNetDisagreesWithIsReviewed) {
  const qv::OffensiveWords withTable(*lexicon_, lists_);
  int reviewed = 0;
  for (const auto& word : lists_.publicList) {
    if (!qv::IsWordNetLemma(*lexicon_, word)) continue;
    const qv::Verdict without = qv::OffensiveWords(*lexicon_, Without(word)).Judge(word);
    if ((without.sources & kWordNetSources) != 0) continue;
    EXPECT_NE(withTable.TableDecision(word), nullptr)
        << word << ": WordNet's main sense is clean, the list leaves it out";
    ++reviewed;
  }
  EXPECT_GT(reviewed, 20);
}

}  // namespace
