// SPDX-License-Identifier: GPL-3.0-or-later
// Which words a family game leaves out: by the main sense of WordNet's
// marks and definitions, by the public and own lists, by the decision
// table, with their inflections; and what the report says about it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestFiles.h"
#include "creation/ContentReport.h"
#include "creation/DataBuilder.h"
#include "creation/OffensiveWords.h"
#include "creation/TinyWordNet.h"
#include "creation/WordDataClues.h"
#include "creation/WordDecisions.h"
#include "creation/WordFrequency.h"
#include "creation/WordNetLexicon.h"

namespace {

using Strings = std::vector<std::string>;
using qv::ExclusionSource;
using qvtest::IndexLine;
using qvtest::CluesOf;
using qvtest::Synset;
using qvtest::TagCountLine;

// SetUp writes the two category synsets under these offsets and Marked points to the same values.
// If they differed, a marked sense would point to no category.
constexpr const char* kObscenity = "07124340";
constexpr const char* kEthnicSlur = "06718862";

// Builds a pointer field of a WordNet data line: the symbol ;u for a usage domain, the offset of
// the category, its part of speech, and 0000 for a link between whole synsets rather than single
// words.
std::string Marked(const char* usage) { return std::string(";u ") + usage + " n 0000"; }

// Fills in a reason and a line number that the tests using it do not look at; only the word and
// the decision matter there.
qv::WordDecision Decide(const std::string& word, qv::Decision decision) {
  return {word, decision, "reviewed", 1};
}

// A tiny WordNet whose lemmas are clean, marked, or both, with tag counts.
class FamilySafeWords : public ::testing::Test {
 protected:
  // Writes a small WordNet directory and reads it back through the real reader, so senses, their
  // order and their tag counts reach the lexicon as they would from real files.
  void SetUp() override {
    // The fourth argument is the offset that names a synset. The index lines below use the same
    // offsets to order the senses of a lemma, so both places must change together.
    const Strings nouns = {
        Synset('n', {"obscenity", "vulgarism"}, "an obscene word", kObscenity),
        Synset('n', {"ethnic_slur"}, "an offensive term for a group", kEthnicSlur),
        // PLUG: the marked sense is tagged less often than the clean one.
        Synset('n', {"plug"}, "a crude word for a fool", "00000101", {Marked(kObscenity)}),
        Synset('n', {"plug"}, "blockage consisting of an object designed to fill a hole", "00000102"),
        // PRAT: the marked sense is the most tagged.
        Synset('n', {"prat"}, "a crude word for the rump", "00000103", {Marked(kObscenity)}),
        Synset('n', {"prat"}, "a fool", "00000104"),
        // DIKE: nothing tagged, the marked sense listed first.
        Synset('n', {"dike"}, "a slur for a woman", "00000105", {Marked(kEthnicSlur)}),
        Synset('n', {"dike"}, "a barrier constructed to keep out the sea", "00000106"),
        Synset('n', {"spic"}, "a slur for a person of Latin American descent", "00000107",
               {Marked(kEthnicSlur)}),
        Synset('n', {"spice"}, "aromatic substances of vegetable origin", "00000108"),
        Synset('n', {"cum"}, "a thick white bodily fluid", "00000109"),
        // LOUT: its main sense is defined with a word of the public list.
        Synset('n', {"lout"}, "a man who has sex with anyone", "00000110"),
        Synset('n', {"lout"}, "an awkward stupid person", "00000111"),
        Synset('n', {"kid"}, "a young person of either sex", "00000112"),
        Synset('n', {"gigolo"}, "a man who has sex for money", "00000113"),
        Synset('n', {"chute"}, "a device that retards your fall", "00000114"),
        Synset('n', {"chute"}, "a sloping channel", "00000115"),
    };
    const Strings verbs = {
        Synset('v', {"retard"}, "cause to move more slowly", "00000201"),
        Synset('v', {"rob"}, "take something away by force", "00000205"),
        Synset('v', {"suck"}, "draw into the mouth by making a vacuum", "00000202"),
        Synset('v', {"spice"}, "add herbs or seasonings to", "00000203"),
        Synset('v', {"assess"}, "estimate the value of", "00000204"),
    };
    qvtest::WriteLines(dir_.File("data.noun"), nouns);
    qvtest::WriteLines(dir_.File("data.verb"), verbs);
    // The order of the offsets numbers the senses from 1. PLUG's clean sense 00000102 comes first
    // here although it is second in the data file, so its marked sense is number 2. CHUTE's order
    // is turned round in the same way.
    qvtest::WriteLines(dir_.File("index.noun"),
                       {IndexLine("plug", 'n', {"00000102", "00000101"}, 2),
                        IndexLine("prat", 'n', {"00000103", "00000104"}, 2),
                        IndexLine("dike", 'n', {"00000105", "00000106"}, 0),
                        IndexLine("lout", 'n', {"00000110", "00000111"}, 2),
                        IndexLine("chute", 'n', {"00000115", "00000114"}, 0)});
    // The arguments are lemma, word class (1 noun, 2 verb), sense number and tag count. DIKE and
    // CHUTE have no line, so their senses count as untagged.
    qvtest::WriteLines(dir_.File("cntlist.rev"),
                       {TagCountLine("plug", 1, 1, 5), TagCountLine("plug", 1, 2, 1),
                        TagCountLine("prat", 1, 1, 3), TagCountLine("prat", 1, 2, 1),
                        TagCountLine("lout", 1, 1, 4), TagCountLine("lout", 1, 2, 2),
                        TagCountLine("suck", 2, 1, 7)});
    // No test needs adjectives, adverbs or irregular forms, but the directory still gets these
    // files, empty.
    for (const char* name : {"data.adj", "data.adv", "noun.exc", "verb.exc", "adj.exc", "adv.exc"})
      qvtest::WriteLines(dir_.File(name), {});
    std::string error;
    ASSERT_TRUE(qv::ReadWordNet(dir_.Path(), lexicon_, &error)) << error;
  }

  // Uses lists_ as it stands at the call, so a test must fill the lists first. A test may change
  // them and derive again from the same lexicon.
  qv::WordData Derive(const Strings& words) const { return qv::DeriveWordData(words, lexicon_, lists_); }

  qvtest::TempDir dir_;
  qv::WordNetLexicon lexicon_;
  // Starts empty for each test, since the framework builds a new fixture object every time.
  qv::ExclusionLists lists_;
};

TEST_F(FamilySafeWords, MarkedSensesAreNumberedAndCountedToFindTheMainOne) {
  // The senses are kept in one map for each word class. at() throws when the lemma has no marked
  // sense, which fails the test rather than adding an empty entry.
  const auto& plug = lexicon_.markedSenses[static_cast<int>(qv::WordClass::Noun)].at("plug");
  ASSERT_EQ(plug.size(), 1u);
  EXPECT_EQ(plug[0].number, 2);
  EXPECT_EQ(plug[0].tagCount, 1);
  // By tag count PLUG's clean sense wins 5 to 1, PRAT's marked one 3 to 1, and LOUT's first one 4
  // to 2. LOUT's definition is crude, but it carries no usage mark, so marked is false.
  const struct {
    const char* lemma;
    bool marked;
    const char* definition;
  } cases[] = {
      {"plug", false, "blockage consisting of an object designed to fill a hole"},
      {"prat", true, "a crude word for the rump"},
      {"dike", true, "a slur for a woman"},  // untagged: the first listed
      {"lout", false, "a man who has sex with anyone"},
  };
  for (const auto& c : cases) {
    const qv::MainSense main = qv::MainSenseOf(lexicon_, c.lemma);
    // The sense is a null pointer for an unknown lemma, so it must be checked before the
    // definition is read.
    ASSERT_NE(main.sense, nullptr) << c.lemma;
    EXPECT_EQ(main.marked, c.marked) << c.lemma;
    EXPECT_EQ(main.sense->Definition(), c.definition) << c.lemma;
  }
  EXPECT_EQ(qv::MainSenseOf(lexicon_, "nothing").sense, nullptr);
  // The count is the sum over the senses, 5 + 1 for PLUG. An inflected form has no entry of its
  // own and gets 0.
  EXPECT_EQ(qv::TagCountOf(lexicon_, "plug"), 6);
  EXPECT_EQ(qv::TagCountOf(lexicon_, "plugs"), 0);
}

TEST_F(FamilySafeWords, AWordGoesForAMarkedSenseOnlyWhenThatSenseIsItsMainOne) {
  const qv::WordData data = Derive({"plug", "plugs", "prat", "prats", "dike", "dikes"});
  EXPECT_EQ(data.words, (Strings{"PLUG", "PLUGS"}));
  // Clued by the clean sense only.
  EXPECT_EQ(CluesOf(data, "PLUG"), (Strings{"blockage consisting of an object designed to fill a hole"}));
  EXPECT_EQ(CluesOf(data, "PLUGS"),
            (Strings{"(plural) blockage consisting of an object designed to fill a hole"}));
  // Inflected forms count as words of their own: PRAT, PRATS, DIKE and DIKES.
  EXPECT_EQ(data.counts.bySource[static_cast<size_t>(ExclusionSource::WordNetMarks)], 4);

  // The decision table keeps a word whose marked sense WordNet lists first.
  lists_.decisions = {Decide("dike", qv::Decision::Keep)};
  const qv::WordData kept = Derive({"dike", "dikes"});
  EXPECT_EQ(kept.words, (Strings{"DIKE", "DIKES"}));
  // Keeping the word does not bring back its marked sense: the clue comes from the other sense,
  // though that one is listed second.
  EXPECT_EQ(CluesOf(kept, "DIKE"), (Strings{"a barrier constructed to keep out the sea"}));
  // The single decision for the lemma counts twice, once for DIKE and once for DIKES.
  EXPECT_EQ(kept.counts.keptByTable, 2);
  EXPECT_EQ(kept.counts.offensiveWords, 0);
}

TEST_F(FamilySafeWords, AMainSenseDefinedWithAListedWordLeavesTheWordOut) {
  lists_.publicList = {"sex"};
  const qv::WordData data = Derive({"lout", "louts", "kid", "gigolo"});
  // KID's main sense holds the word too; a kept phrase lets it stand there.
  EXPECT_EQ(data.words, Strings{});
  // LOUT, LOUTS, KID and GIGOLO; the plural falls with its lemma.
  EXPECT_EQ(data.counts.bySource[static_cast<size_t>(ExclusionSource::CrudeDefinition)], 4);
  EXPECT_EQ(data.counts.withoutFairClue, 0) << "KID is left out as crude, not for want of a clue";

  // The underscore stands for the space in a definition. The phrase excuses "sex" only inside
  // "either sex", so KID returns while "has sex" still rules out LOUT and GIGOLO.
  lists_.decisions = {Decide("either_sex", qv::Decision::Keep)};
  const qv::WordData phrased = Derive({"lout", "kid", "gigolo"});
  EXPECT_EQ(phrased.words, Strings{"KID"});
  EXPECT_EQ(CluesOf(phrased, "KID"), Strings{"a young person of either sex"});
}

TEST_F(FamilySafeWords, InflectionsTakeTheirLemmasDecision) {
  lists_.publicList = {"cum", "suck", "sucks", "spic", "ass"};
  // Keep must win over the public list, which names both "suck" and "sucks". The two Drop words
  // are in no list, so their loss can come only from the table.
  lists_.decisions = {Decide("retard", qv::Decision::Drop), Decide("rob", qv::Decision::Drop),
                      Decide("suck", qv::Decision::Keep)};
  const qv::WordData data = Derive({"cum", "cums", "retard", "rob", "robs", "robbed", "suck", "sucks",
                                    "sucked", "spic", "spics", "spice", "spices", "spiced", "assess",
                                    "chute"});
  // SPICES and SPICED are no forms of the noun "spic"; ASSESS is no plural
  // of "ass"; CHUTE keeps the sense that does not say "retards".
  EXPECT_EQ(data.words, (Strings{"ASSESS", "CHUTE", "SPICE", "SPICED", "SPICES", "SUCK", "SUCKED", "SUCKS"}));
  EXPECT_EQ(CluesOf(data, "CHUTE"), Strings{"a sloping channel"});
  // SUCK, SUCKS and SUCKED: one decision for the lemma also rescues a form that the public list
  // names itself.
  EXPECT_EQ(data.counts.keptByTable, 3);
  // A word counts under every source that names it. SPIC and SPICS appear under two, so the
  // figures add up to 10 although only 8 of the 16 words are left out.
  const auto& by = data.counts.bySource;
  EXPECT_EQ(by[static_cast<size_t>(ExclusionSource::PublicList)], 4);     // cum, cums, spic, spics
  EXPECT_EQ(by[static_cast<size_t>(ExclusionSource::WordNetMarks)], 2);   // spic, spics
  EXPECT_EQ(by[static_cast<size_t>(ExclusionSource::DecisionTable)], 4);  // retard, rob, robs, robbed
  EXPECT_EQ(by[static_cast<size_t>(ExclusionSource::OwnList)], 0);
}

TEST_F(FamilySafeWords, TheReportNamesEverySourceAndTheMostCommonWordsLeftOut) {
  lists_.publicList = {"cum"};
  lists_.ownList = {"prat"};
  lists_.decisions = {Decide("retard", qv::Decision::Drop), Decide("dike", qv::Decision::Keep)};
  const qv::WordData data = Derive({"plug", "prat", "prats", "cum", "retard", "dike", "lout"});
  // Ordered by tag count, highest first. PRAT's 4 is the sum of its two senses, 3 + 1, not the
  // count of the marked sense alone.
  EXPECT_EQ(data.counts.mostCommonDropped,
            (std::vector<qv::DroppedWord>{{"prat", 4}, {"cum", 0}, {"retard", 0}}))
      << "PRATS goes with PRAT and is not counted again";
  // The second argument is the label under which the public list appears in the line of sources.
  const Strings report = qv::ContentReport(data, "naughty-words 1.2.0");
  ASSERT_EQ(report.size(), 8u);
  // The four are PRAT, PRATS, CUM and RETARD; DIKE is the one kept. LOUT stays because "sex" is
  // not listed in this test.
  EXPECT_EQ(report[3], "words left out as offensive: 4; kept by the decision table: 1");
  // The figures add up to 6 for four words, since PRAT and PRATS are both marked and in the own
  // list.
  EXPECT_EQ(report[4],
            "left out by source (a word may have several): WordNet's usage marks 2, main sense "
            "defined crudely 0, naughty-words 1.2.0 1, own list 2, decision table 1");
  EXPECT_EQ(report[5], "most common words left out (tag count): PRAT 4, CUM 0, RETARD 0");
}

TEST(WordDecisions, LinesNeedAWordADecisionAndAReason) {
  std::vector<qv::WordDecision> decisions;
  std::string error;
  // The good lines mix runs of spaces, tabs and single spaces between the fields; all of them must
  // separate the same way.
  ASSERT_TRUE(qv::ParseWordDecisions({"# comment", "", "taco  keep  the food", "retard\tdrop\ta slur, here",
                                      "either_sex keep the category"},
                                     decisions, &error))
      << error;
  ASSERT_EQ(decisions.size(), 3u);
  EXPECT_EQ(decisions[0].word, "taco");
  EXPECT_EQ(decisions[0].decision, qv::Decision::Keep);
  EXPECT_EQ(decisions[0].reason, "the food");
  EXPECT_EQ(decisions[0].line, 3);
  // The reason is all the rest of the line, with its spaces and commas.
  EXPECT_EQ(decisions[1].reason, "a slur, here");
  // An underscore within the word is what makes the entry a phrase.
  EXPECT_TRUE(qv::IsPhrase(decisions[2].word));

  const struct {
    Strings lines;
    const char* error;
  } bad[] = {
      {{"taco keep"}, "line 1: no reason given for \"taco\""},
      {{"", "taco maybe the food"}, "line 2: the decision after \"taco\" must be keep or drop"},
      {{"Taco keep the food"}, "line 1: \"Taco\" is not a word of small letters"},
      {{"either_sex drop no"}, "line 1: the phrase \"either_sex\" can only be kept"},
      {{"_sex keep no"}, "line 1: \"_sex\" is not a word of small letters"},
      {{"taco keep a", "taco drop b"}, "line 2: \"taco\" is decided twice"},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(qv::ParseWordDecisions(c.lines, decisions, &error)) << c.error;
    EXPECT_EQ(error, c.error);
    // The first case starts with the three decisions read above, and the last one fails only after
    // a good line. An empty result shows that a failure keeps neither old entries nor those read
    // before the error.
    EXPECT_TRUE(decisions.empty());
  }
  // The name is put together from the package and version comments at the head of the list. A list
  // without them goes by the file name given.
  EXPECT_EQ(qv::WordListName({"# Package: naughty-words", "# Version: 1.2.0", "anal"}, "f.txt"),
            "naughty-words 1.2.0");
  EXPECT_EQ(qv::WordListName({"anal"}, "f.txt"), "f.txt");
}

}  // namespace
