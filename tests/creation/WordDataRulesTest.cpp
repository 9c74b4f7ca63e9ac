// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that make the shipped word data fit for play: fair clues,
// common senses first, and no offensive word.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/TestFiles.h"
#include "creation/ClueRules.h"
#include "creation/ContentReport.h"
#include "creation/DataBuilder.h"
#include "creation/OffensiveWords.h"
#include "creation/TinyWordNet.h"
#include "creation/WordDataClues.h"
#include "creation/WordNetLexicon.h"

namespace {

using Strings = std::vector<std::string>;
using qvtest::IndexLine;
using qvtest::CluesOf;
using qvtest::Synset;
using qvtest::TagCountLine;

TEST(ClueRules, AWordBeginningWithTheAnswerOrItsStemGivesItAway) {
  // The cases come in pairs around each limit of the rule: the whole answer, a stem made by
  // dropping its ending, and the place in the clue word where the match begins. CAT in "category"
  // gives the answer away, but in "scatter" it does not.
  const struct {
    const char* answer;
    const char* clue;
    bool givesAway;
  } cases[] = {
      {"RESIST", "offer resistance", true},
      {"ERR", "an error", true},
      {"ERR", "to make a mistake", false},
      {"BAKED", "made by a baker", true},      // stem "bak"
      {"CARRY", "a carriage", true},           // stem "carr"
      {"STOPPING", "stoppage of work", true},  // stem "stopp"
      {"RUNS", "a runner", true},              // stem "run"
      {"CAT", "a category", true},             // begins with the answer itself
      {"CAT", "scatter seeds", false},         // holds it but does not begin with it
      {"ICE", "an icy road", false},           // a stem needs three letters: not "ic"
      {"RUNS", "Run!", true},                  // case and punctuation do not matter
      {"ZAP", "a Zapper", true},               // Z, the last capital letter
      {"CAT", "", false},
  };
  // The clue is the first argument and the answer the second, the reverse of the table's columns.
  for (const auto& c : cases)
    EXPECT_EQ(qv::ClueGivesAway(c.clue, c.answer), c.givesAway) << c.answer << " / " << c.clue;
  // The answer itself comes first, in small letters, and then its shorter stem, if it has one. ERR
  // has none, so "an error" is caught by the answer alone.
  EXPECT_EQ(qv::AnswerStems("BAKED"), (Strings{"baked", "bak"}));
  EXPECT_EQ(qv::AnswerStems("ERR"), (Strings{"err"}));
}

TEST(ClueRules, ClueTextsAreShortAndInPlainQuotes) {
  // A backquote and its closing apostrophe both become double quotes.
  EXPECT_EQ(qv::PlainQuotes("(often followed by `with') full of life"), "(often followed by \"with\") full of life");
  // An apostrophe inside a word is no closing quote: those of "o'clock" and "plaintiff's" stay,
  // while the one after "guilty" closes its pair.
  EXPECT_EQ(qv::PlainQuotes("the `o'clock' hour, a plaintiff's `guilty'"),
            "the \"o'clock\" hour, a plaintiff's \"guilty\"");
  EXPECT_EQ(qv::PlainQuotes("a lone ` quote"), "a lone \" quote");

  // 58 letters, a space and one more letter make 60 characters. With the two of "; " between
  // parts, a second part of 38 gives exactly 100 and fits, while one of 39 gives 101 and is
  // dropped.
  const std::string sixty = std::string(58, 'a') + " b";
  const std::string gloss300 =
      "a device for holding things firmly in place; used especially by carpenters and joiners; "
      "also a large metal clamp fixed to a workbench that grips the work while it is being shaped "
      "or cut; its jaws are opened and closed by turning a screw; \"he tightened the vise\"; "
      "\"the old vise held the wooden boards\"";
  // Keeps the case named after this length honest if the text is edited. Its first two definition
  // parts take 43 + 2 + 41 = 86 characters, and the next one would pass 100.
  ASSERT_EQ(gloss300.size(), 300u);
  // Parts are taken in order until one does not fit, and later ones are not tried: "y" is left out
  // although it would fit after "x". The tag uses up room as well: 9 + 60 + 2 + 31 = 102, so the
  // second part goes. If even the first part is too long, an aside in brackets is removed or the
  // text is cut at a break. A cut that leaves 42 characters is kept, one that leaves the 13 of "a
  // short start" is refused, and the clue is then empty.
  const struct {
    const char* name;
    std::string tag;
    Strings parts;
    std::string clue;
  } cases[] = {
      {"parts that fit", "", {"first part", "second part"}, "first part; second part"},
      {"the first parts that fit", "", {sixty, "x", sixty, "y"}, sixty + "; x"},
      {"the tag counts", "(plural) ", {sixty, std::string(31, 'c')}, "(plural) " + sixty},
      {"a further part up to 100", "", {sixty, std::string(38, 'c')}, sixty + "; " + std::string(38, 'c')},
      {"a further part up to 101", "", {sixty, std::string(39, 'c')}, sixty},
      {"a first part of 100", "", {std::string(100, 'f')}, std::string(100, 'f')},
      {"a first part of 101", "", {std::string(101, 'f')}, ""},
      {"an aside goes first", "",
       {"a dull heavy cloth (" + std::string(70, 'w') + ") worn in winter"},
       "a dull heavy cloth worn in winter"},
      {"cut at a break", "",
       {"a long account of the things that happened, " + std::string(90, 'z')},
       "a long account of the things that happened"},
      {"a cut keeps enough", "", {"a short start, " + std::string(90, 'z')}, ""},
      {"a clause before a preposition", "",
       {"a condensed but memorable saying embodying some important fact of experience that is "
        "taken as true by many people"},
       "a condensed but memorable saying embodying some important fact of experience"},
      {"a 300-character gloss", "", qv::DefinitionParts(gloss300),
       "a device for holding things firmly in place; used especially by carpenters and joiners"},
      {"nothing sensible fits", "", {std::string(300, 'q')}, ""},
      {"no parts", "", {}, ""},
  };
  for (const auto& c : cases) {
    const std::string clue = qv::FitClue(c.tag, c.parts);
    EXPECT_EQ(clue, c.clue) << c.name;
    // Checked apart from the exact text, so that no expected clue in the table can itself break
    // the limit.
    EXPECT_LE(clue.size(), qv::kMaxClueLength) << c.name;
  }
}

// A tiny WordNet: data, index and tag count files in a scratch folder.
class TinyLexicon : public ::testing::Test {
 protected:
  // Offsets of the two synsets that mark others as offensive. A synset is marked by a usage
  // pointer (";u") to one of them.
  static constexpr const char* kObscenity = "07124340";
  static constexpr const char* kEthnicSlur = "06718862";

  // Writes a whole set of database files from the given lines and reads it into lexicon_. A test
  // passes only the lines it is about. It returns void because ASSERT_TRUE can be used only in
  // such a function.
  void Read(const Strings& nouns, const Strings& verbs, const Strings& nounIndex,
            const Strings& verbIndex, const Strings& tagCounts) {
    // The two marking synsets are written for every test, so a pointer to them has a target in
    // data.noun.
    Strings noun = {Synset('n', {"obscenity", "vulgarism"}, "an obscene word", kObscenity),
                    Synset('n', {"ethnic_slur"}, "an offensive term for a group", kEthnicSlur)};
    noun.insert(noun.end(), nouns.begin(), nouns.end());
    qvtest::WriteLines(dir_.File("data.noun"), noun);
    qvtest::WriteLines(dir_.File("data.verb"), verbs);
    qvtest::WriteLines(dir_.File("index.noun"), nounIndex);
    qvtest::WriteLines(dir_.File("index.verb"), verbIndex);
    qvtest::WriteLines(dir_.File("cntlist.rev"), tagCounts);
    // The reader is given the remaining files too, empty, as no test here needs adjectives,
    // adverbs or irregular forms.
    for (const char* name : {"data.adj", "data.adv", "noun.exc", "verb.exc", "adj.exc", "adv.exc"})
      qvtest::WriteLines(dir_.File(name), {});
    std::string error;
    ASSERT_TRUE(qv::ReadWordNet(dir_.Path(), lexicon_, &error)) << error;
  }

  qvtest::TempDir dir_;
  qv::WordNetLexicon lexicon_;
};

TEST_F(TinyLexicon, AWordWithAnOffensiveSenseIsLeftOutWithItsForms) {
  // The last field gives the source and target lemma, two digits each; 0000 ties the pointer to
  // the whole synset, so it marks all of its lemmas.
  const std::string vulgar = std::string(";u ") + kObscenity + " n 0000";
  // A lexical pointer (source lemma 2) marks only that lemma of its synset.
  const std::string slurOfSecond = std::string(";u ") + kEthnicSlur + " n 0200";
  Read({Synset('n', {"plug"}, "a crude word for a fool", "00000101", {vulgar}),
        Synset('n', {"plug"}, "blockage consisting of an object designed to fill a hole", "00000102"),
        Synset('n', {"lamb", "pip"}, "a person easily deceived", "00000103", {slurOfSecond}),
        Synset('n', {"lamb"}, "young sheep", "00000104"),
        Synset('n', {"cup"}, "a small open container usually used for drinking", "00000105"),
        Synset('n', {"jar"}, "a vessel usually of glass with a wide mouth", "00000106"),
        Synset('n', {"jar"}, "a crude drink of spirits", "00000107")},
       {}, {}, {}, {});
  // The marked synset of LAMB and PIP adds only "pip", its second lemma. JAR is not here either,
  // because its crude sense carries no pointer and is found by the own list.
  EXPECT_EQ(lexicon_.offensiveLemmas, (std::set<std::string>{"pip", "plug"}));
  // The own list skips its comment and its empty line, and " Crude " is trimmed and put in small
  // letters before it is compared with the definitions.
  const qv::WordData data = qv::DeriveWordData({"plug", "plugs", "pip", "pips", "lamb",
                                                "cup", "cups", "jar"},
                                               lexicon_, qv::OwnWordList({"# comment", "", " Crude "}));
  // PLUG goes with its forms although one of its senses is harmless: with
  // nothing tagged, its marked sense, the first, is its main one. LAMB
  // stays, with its other sense only (the marked synset gives no clue at
  // all); a sense whose definition holds a word of the own list gives no
  // clue.
  EXPECT_EQ(data.words, (Strings{"CUP", "CUPS", "JAR", "LAMB"}));
  EXPECT_EQ(CluesOf(data, "LAMB"), (Strings{"young sheep"}));
  EXPECT_EQ(CluesOf(data, "JAR"), (Strings{"a vessel usually of glass with a wide mouth"}));
  // PLUG, PLUGS, PIP and PIPS.
  EXPECT_EQ(data.counts.offensiveWords, 4);
  // The crude sense of JAR. Senses of words left out as a whole are not counted here, and neither
  // is the marked sense of LAMB.
  EXPECT_EQ(data.counts.clues.offensive, 1);
  for (const auto& line : data.meanings) EXPECT_EQ(line.find("crude"), std::string::npos) << line;
}

TEST_F(TinyLexicon, CommonSensesFirstAndAtMostFour) {
  // Six senses of "run", the index listing them most frequent first in an
  // order of its own; five are tagged. "bolt" has no tagged sense at all.
  Read({Synset('n', {"bolt"}, "a sliding bar in a lock", "00000201"),
        Synset('n', {"bolt"}, "a discharge of lightning", "00000202")},
       {Synset('v', {"run"}, "move fast on foot", "00000301"),
        Synset('v', {"run"}, "flee", "00000302"),
        Synset('v', {"run"}, "direct or control", "00000303"),
        Synset('v', {"run"}, "stretch out over a distance", "00000304"),
        Synset('v', {"run"}, "be a candidate", "00000305"),
        Synset('v', {"run"}, "cause emulsion to spread", "00000306")},
       {IndexLine("bolt", 'n', {"00000202", "00000201"}, 0)},
       {IndexLine("run", 'v', {"00000303", "00000301", "00000305", "00000302", "00000304", "00000306"}, 5)},
       {TagCountLine("run", 2, 1, 40), TagCountLine("run", 2, 2, 90), TagCountLine("run", 2, 3, 7),
        TagCountLine("run", 2, 4, 12), TagCountLine("run", 2, 5, 3)});
  const auto& run = lexicon_.definitions[static_cast<int>(qv::WordClass::Verb)].at("run");
  // Stops the test before run[5] is read from a shorter list.
  ASSERT_EQ(run.size(), 6u);
  EXPECT_EQ(run[0].Definition(), "direct or control");
  EXPECT_EQ(run[0].tagCount, 40);
  // The sixth sense has no tag count line, which reads as zero.
  EXPECT_EQ(run[5].tagCount, 0);
  const qv::WordData data = qv::DeriveWordData({"run", "bolt", "bolts"}, lexicon_);
  // The four most tagged senses (90, 40, 12, 7); the untagged one and the
  // least tagged are left out. A word without tagged senses keeps all.
  EXPECT_EQ(CluesOf(data, "RUN"),
            (Strings{"be a candidate", "direct or control", "flee", "move fast on foot"}));
  EXPECT_EQ(CluesOf(data, "BOLT"), (Strings{"a discharge of lightning", "a sliding bar in a lock"}));
  // BOLTS has no entry of its own in the lexicon. It takes the senses of "bolt", each with the tag
  // that tells the player to look for a plural.
  EXPECT_EQ(CluesOf(data, "BOLTS"),
            (Strings{"(plural) a discharge of lightning", "(plural) a sliding bar in a lock"}));
}

TEST_F(TinyLexicon, UntaggedSensesCountWhenTheTaggedOnesGiveTheAnswerAway) {
  // The only tagged sense of WAX says "waxy" and is refused, so the untagged one is used after
  // all. In the clue for TIGER the hyphen ends a word, so "tiger-like" begins with the answer.
  Read({Synset('n', {"wax"}, "a waxy substance", "00000401"),
        Synset('n', {"wax"}, "any of various substances that soften with heat", "00000402"),
        Synset('n', {"tiger"}, "a fierce tiger-like person", "00000403")},
       {}, {IndexLine("wax", 'n', {"00000401", "00000402"}, 1)}, {},
       {TagCountLine("wax", 1, 1, 5)});
  const qv::WordData data = qv::DeriveWordData({"wax", "tiger"}, lexicon_);
  EXPECT_EQ(CluesOf(data, "WAX"), (Strings{"any of various substances that soften with heat"}));
  // Every clue of TIGER gives it away: the word goes.
  EXPECT_EQ(data.words, (Strings{"WAX"}));
  // One for WAX and one for TIGER: a refused clue is counted whether or not its word survives.
  EXPECT_EQ(data.counts.clues.givingAway, 2);
}

TEST(ContentReport, SaysWhatTheDataHolds) {
  // The data is filled in by hand and need not agree with itself: the report takes the counts as
  // they are and works out only the word and clue figures from the lists.
  qv::WordData data;
  data.words = {"CAT", "DOGS", "MOUSE", "TIGERS", "YAK"};
  // Clues per word are 2, 1, 1, 3 and 1; sorted, 1, 1, 1, 2, 3, so the median is 1. The longest
  // clue is measured without its word and colon.
  data.meanings = {"CAT:a cat clue", "CAT:another", "DOGS:x", "MOUSE:a somewhat longer clue",
                   "TIGERS:y", "TIGERS:z", "TIGERS:w", "YAK:v"};
  data.counts.offensiveWords = 1234;
  // In the order in which the report names the sources. The sum may exceed offensiveWords, since
  // one word can be left out by several of them.
  data.counts.bySource = {1001, 2, 30, 400, 5000};
  data.counts.keptByTable = 17;
  // Lemmas in small letters, printed as capitals and in the order given here.
  data.counts.mostCommonDropped = {{"sex", 21}, {"butt", 8}};
  data.counts.withoutFairClue = 691;
  data.counts.clues = {56, 7, 8};
  EXPECT_EQ(qv::ContentReport(data),
            (Strings{"words: 5 (3 letters 2, 4 letters 1, 5 letters 1, 6 letters 1)",
                     "clue lines: 8; clues per word: min 1, median 1, max 3",
                     "longest clue (22 characters): MOUSE:a somewhat longer clue",
                     "words left out as offensive: 1,234; kept by the decision table: 17",
                     "left out by source (a word may have several): WordNet's usage marks 1,001, main "
                     "sense defined crudely 2, public list 30, own list 400, decision table 5,000",
                     "most common words left out (tag count): SEX 21, BUTT 8",
                     "words left without a fair clue: 691",
                     "clues left out: 56 giving the answer away, 7 too long, 8 of a crude sense"}));
  data.counts.mostCommonDropped.clear();
  // The second argument takes the place of "public list" in the line on sources, the fifth of the
  // report.
  EXPECT_NE(qv::ContentReport(data, "naughty-words 1.2.0")[4].find(", naughty-words 1.2.0 30, "),
            std::string::npos);
  // With nothing to name, the line stays and says "none", so the lines after it keep their places.
  EXPECT_EQ(qv::ContentReport(data)[5], "most common words left out (tag count): none");
}

}  // namespace
