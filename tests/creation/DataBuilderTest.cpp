// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/DataBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/TestFiles.h"
#include "creation/TinyWordNet.h"
#include "creation/WordDataClues.h"
#include "platform/TextFile.h"

namespace {

using qv::WordClass;

using qvtest::CluesOf;
using qvtest::Synset;

// Checks how a word list and WordNet become the game's words and clues. Most tests run on a tiny
// WordNet that the fixture writes to a scratch folder and reads into lexicon_, with entries picked
// so that each rule has a word that passes and one that falls. The word tests at the start need no
// lexicon. The last test reads the built data instead, and judges its clues with NamesAnswer,
// which shares no code with the builder.
const char* const kDisparagement = "06717170";
const char* const kSlang = "07157273";

// Only data.noun gets these lines in front of its synsets, so the reader has to cope with a file
// that has them and with files that do not.
const std::vector<std::string> kLicenceHeader = {
    "  1 This software and database is being provided to you, the LICENSEE, by  ",
    "  2 Princeton University under the following license.  ",
    "  3   ",
    "  4 WordNet 3.0 Copyright 2006 by Princeton University.  All rights reserved.  ",
};

// A tiny WordNet in a scratch folder.
class DataBuilderTinyWordNet : public ::testing::Test {
 protected:
  // Runs before each test of the fixture. The ASSERT at the end matters: if the lexicon cannot be
  // read, the test body is not run on an empty one.
  void SetUp() override {
    std::vector<std::string> noun = kLicenceHeader;
    // A ";u" pointer names the offset of another synset. The one shared by "cur" and "frump" leads
    // to kDisparagement, the third "dog" to kSlang, and the two targets carry those offsets
    // themselves. The order of the "dog" entries counts as well, since a test expects the senses
    // in file order.
    const std::vector<std::string> nounSynsets = {
        Synset('n', {"cat", "true_cat"}, "feline mammal usually having thick soft fur; \"the cat purred\""),
        Synset('n', {"cat"}, "a spiteful woman gossip; \"what a cat she is!\""),
        Synset('n', {"cat"}, "any of several large cat-like animals"),
        Synset('n', {"dog"}, "a member of the genus Canis; \"the dog barked all night\""),
        Synset('n', {"dog"}, "a smooth-textured sausage of minced dog meat"),
        Synset('n', {"disparagement", "derogation"}, "an expression of low opinion", kDisparagement),
        Synset('n', {"slang", "lingo"}, "informal language", kSlang),
        Synset('n', {"cur", "frump"}, "a dull unattractive unpleasant girl or woman", "10000001",
               {"@ 10000002 n 0000", std::string(";u ") + kDisparagement + " n 0000"}),
        Synset('n', {"cur"}, "an inferior dog or one of mixed breed"),
        Synset('n', {"dog"}, "informal term for a man", "10000003",
               {std::string(";u ") + kSlang + " n 0000"}),
        Synset('n', {"goose"}, "web-footed long-necked typically gregarious migratory aquatic bird"),
        Synset('n', {"tiger"}, "a fierce person, a real tiger; \"he is one on the tennis court\""),
        Synset('n', {"tiger", "Panthera_tigris"}, "large feline; tigers are striped"),
        Synset('n', {"Paris", "City_of_Light"}, "the capital and largest city of France"),
        Synset('n', {"ESP", "clairvoyance"}, "apparent power to perceive things not present"),
        Synset('n', {"mph"}, "a unit of speed"),
        Synset('n', {"in", "inch"}, "a unit of length equal to one twelfth of a foot"),
        Synset('n', {"ox"}, "an adult castrated bull"),
        Synset('n', {"abbey"}, "a monastery ruled by an abbot"),
        Synset('n', {"tin", "Sn"}, "a silvery malleable metallic element"),
        Synset('n', {"mix", "mixture"}, "a commercially prepared mixture of dry ingredients"),
        Synset('n', {"quiet"}, "\"only an example here\""),
    };
    noun.insert(noun.end(), nounSynsets.begin(), nounSynsets.end());
    const std::vector<std::string> verb = {
        Synset('v', {"run"}, "move fast by using one's feet; \"don't run--you'll be out of breath\""),
        Synset('v', {"run"}, "go for a run as exercise"),
        Synset('v', {"run", "scarper"}, "flee, as a thief ran from the police"),
        Synset('v', {"fix", "repair"}, "restore by replacing a part or putting together what is torn"),
        Synset('v', {"tin"}, "plate with a thin layer of solder"),
        Synset('v', {"bake"}, "cook and make edible by putting in a hot oven"),
        Synset('v', {"go"}, "move away from a place into another direction"),
    };
    const std::vector<std::string> adj = {
        Synset('a', {"eighteen", "18", "xviii"}, "being one more than seventeen"),
        Synset('a', {"quiet(a)"}, "characterized by an absence of agitation"),
        Synset('a', {"big"}, "above average in size"),
    };
    const std::vector<std::string> adv = {
        Synset('r', {"well"}, "in a good manner"),
    };
    WriteLinesHere("data.noun", noun);
    WriteLinesHere("data.verb", verb);
    WriteLinesHere("data.adj", adj);
    WriteLinesHere("data.adv", adv);
    // In an exception line the inflected form comes first and its base after it: "geese goose"
    // leads from GEESE to GOOSE.
    WriteLinesHere("noun.exc", {"geese goose", "oxen ox"});
    WriteLinesHere("verb.exc", {"ran run", "baking bake"});
    WriteLinesHere("adj.exc", {"bigger big", "biggest big"});
    WriteLinesHere("adv.exc", {"better well", "best well"});
    std::string error;
    ASSERT_TRUE(qv::ReadWordNet(dir_.Path(), lexicon_, &error)) << error;
  }

  void WriteLinesHere(const std::string& name, const std::vector<std::string>& lines) {
    // WriteLines ends lines with CR LF, so the reader is also tested on files with a CR before
    // each line end.
    qvtest::WriteLines(dir_.File(name), lines);
  }

  qvtest::TempDir dir_;
  qv::WordNetLexicon lexicon_;
};

// Words to keep mixed with words that fall at different steps: "running" is too long, "mph" has no
// vowel, "Cat" has a capital, "cat " ends in a space, and "etc" is a proper candidate that no
// synset defines.
const std::vector<std::string> kWordList = {
    "Cat",   "cat",    "cats",  "Paris", "paris", "dog",   "dogs",   "esp",    "etc",
    "mph",   "can't",  "ox",    "oxen",  "geese", "ran",   "runs",   "running", "tiger",
    "xviii", "mix",    "abbey", "abbeys", "fixes", "tins", "tines", "baking", "bigger",
    "biggest", "better", "best", "quiet", "goes", "ins", "run", "caf\xc3\xa9", "cat ",
    "cur",   "curs",
};

// The letter y counts as a vowel, so "gym" passes while "tsk" and "mph" do not. Length is tested
// on both sides of the range: "ca" and "catcall" fail, "cat" and "planet" pass.
TEST(DataBuilderWords, CandidateLinesAreThreeToSixSmallLettersWithAVowel) {
  const struct {
    const char* line;
    bool candidate;
  } cases[] = {
      {"cat", true},       {"planet", true},   {"gym", true},       {"ca", false},
      {"catcall", false},  {"Cat", false},     {"CAT", false},      {"can't", false},
      {"caf\xe9", false},  {"caf\xc3\xa9", false}, {"cat ", false}, {"mph", false},
      {"tsk", false},      {"x-ray", false},   {"", false},
      {"ca`", false},      {"ca{", false},  // the neighbours of a and z
  };
  for (const auto& c : cases) EXPECT_EQ(qv::IsCandidateWord(c.line), c.candidate) << c.line;
  // Every letter, the first and the last included.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    // The leading a supplies the vowel and the doubled letter makes up the length of three, so the
    // result depends on the tested letter alone.
    const std::string word{'a', letter, letter};
    EXPECT_TRUE(qv::IsCandidateWord(word)) << word;
  }
}

TEST(DataBuilderWords, CandidateWordsAreSortedAndUnique) {
  // "Dog" falls for its capital letter, and the two "dog" entries become one.
  const auto words = qv::CandidateWords({"dog", "cat", "Dog", "dog", "ant"});
  EXPECT_EQ(words, (std::vector<std::string>{"ant", "cat", "dog"}));
}

// The true cases cover the spelling changes an ending brings: a dropped e (bake, baked), a doubled
// consonant (stop, stopped) and y turned into ie (carry, carries). The false ones hold the
// answer's letters inside a longer word, as "scatter" holds "cat". Case does not matter on either
// side.
TEST(DataBuilderLeaks, AnswerAndItsInflectionsAreCaughtAsWholeWords) {
  const struct {
    const char* clue;
    const char* word;
    bool reveals;
  } cases[] = {
      {"a small cat", "cat", true},
      {"Cats purr", "cat", true},
      {"a CAT-like animal", "cat", true},
      {"what catches fire", "catch", true},
      {"he jumped", "jump", true},
      {"jumping about", "jump", true},
      {"a high jumper", "jump", true},
      {"baked bread", "bake", true},
      {"a baker's shop", "bake", true},
      {"the stopped clock", "stop", true},
      {"it carries things", "carry", true},
      {"scatter seeds", "cat", false},
      {"a category", "cat", false},
      {"concatenated", "cat", false},
      {"a jumpsuit", "jump", false},
      {"", "cat", false},
      {"a small cat", "CAT", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qv::ClueRevealsWord(c.clue, c.word), c.reveals) << c.clue << " / " << c.word;
}

TEST_F(DataBuilderTinyWordNet, LemmasCountOnlyInSmallLetters) {
  const auto& nouns = lexicon_.definitions[static_cast<int>(WordClass::Noun)];
  // Capitals are judged lemma by lemma, not for the synset as a whole: "ESP" is left out, but
  // "clairvoyance" from the same synset stays.
  EXPECT_EQ(nouns.count("paris"), 0u);
  EXPECT_EQ(nouns.count("esp"), 0u);
  EXPECT_EQ(nouns.count("clairvoyance"), 1u);
  EXPECT_EQ(nouns.count("true_cat"), 0u);
  EXPECT_EQ(nouns.count("frump"), 0u) << "a disparaging usage";
  // The synset that the usage pointer leads to is an ordinary one. Only synsets pointing at it are
  // disparaging, so "derogation" stays while "frump" goes.
  EXPECT_EQ(nouns.count("derogation"), 1u);
  ASSERT_EQ(nouns.count("dog"), 1u);
  std::vector<std::string> dog;
  for (const auto& sense : nouns.at("dog")) dog.push_back(sense.Definition());
  // The first "dog" gloss goes on with a quoted example, which Definition() leaves out.
  EXPECT_EQ(dog, (std::vector<std::string>{"a member of the genus Canis",
                                           "a smooth-textured sausage of minced dog meat",
                                           "informal term for a man"}));
  // The disparaging synset marks its lemmas; slang does not.
  EXPECT_EQ(lexicon_.offensiveLemmas, (std::set<std::string>{"cur", "frump"}));
  EXPECT_EQ(nouns.count("quiet"), 0u) << "a gloss of examples only defines nothing";
  const auto& adjectives = lexicon_.definitions[static_cast<int>(WordClass::Adjective)];
  EXPECT_EQ(adjectives.count("quiet"), 1u) << "the adjective marker is removed";
  // "xviii" shares its synset with "18" and "eighteen"; the numeral is dropped and the spelled-out
  // word kept.
  EXPECT_EQ(adjectives.count("xviii"), 0u) << "a Roman numeral of a number synset";
  EXPECT_EQ(adjectives.count("eighteen"), 1u);
}

TEST_F(DataBuilderTinyWordNet, BaseFormsFollowExceptionsThenSuffixRules) {
  // Bases are compared in order, so for "tins" the noun must come before the verb. An empty list
  // means that no base was found, which is also right for "cat", a base form already.
  const struct {
    const char* word;
    std::vector<std::pair<WordClass, std::string>> bases;
  } cases[] = {
      {"cats", {{WordClass::Noun, "cat"}}},
      {"geese", {{WordClass::Noun, "goose"}}},
      {"oxen", {{WordClass::Noun, "ox"}}},  // exception lists know no minimum length
      {"goes", {{WordClass::Verb, "go"}}},  // nor do short verbs
      {"ins", {}},  // a two-letter noun from a suffix rule is no base
      {"ran", {{WordClass::Verb, "run"}}},
      {"runs", {{WordClass::Verb, "run"}}},
      {"fixes", {{WordClass::Verb, "fix"}}},
      {"tins", {{WordClass::Noun, "tin"}, {WordClass::Verb, "tin"}}},
      {"tines", {}},  // "es" comes off only after s, x, z, ch, sh or o
      {"baking", {{WordClass::Verb, "bake"}}},
      {"bigger", {{WordClass::Adjective, "big"}}},
      {"better", {{WordClass::Adverb, "well"}}},
      {"cat", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<WordClass, std::string>> got;
    // Only the class and the base are compared here; the tag for the kind of inflection shows up
    // in the clue tests.
    for (const auto& f : qv::BaseForms(lexicon_, c.word)) got.emplace_back(f.wordClass, f.base);
    EXPECT_EQ(got, c.bases) << c.word;
  }
}

TEST_F(DataBuilderTinyWordNet, WordListKeepsDefinedCommonWordsOnly) {
  // Among the words that drop out, "ox" is too short although its plural OXEN stays, "paris" and
  // "esp" exist in WordNet only with capitals, "xviii" is a numeral, and "ins" and "tines" lead to
  // no base.
  const auto data = qv::DeriveWordData(kWordList, lexicon_);
  // MIX goes: its only clue says "mixture". CUR and CURS go as offensive.
  const std::vector<std::string> expected = {
      "ABBEY", "ABBEYS", "BAKING", "BEST", "BETTER", "BIGGER", "CAT",  "CATS",  "DOG",  "DOGS",
      "FIXES", "GEESE",  "GOES",   "OXEN", "QUIET",  "RAN",    "RUN",  "RUNS",  "TINS",
  };
  EXPECT_EQ(data.words, expected);
  // The harmless second sense of "cur", an inferior dog, does not save it: one disparaging synset
  // marks the lemma, and CURS falls with its base.
  EXPECT_EQ(data.counts.offensiveWords, 2);
}

TEST_F(DataBuilderTinyWordNet, LeakingSensesAreDroppedAndWordsWithoutSensesToo) {
  const auto data = qv::DeriveWordData(kWordList, lexicon_);
  // The third sense says "cat-like" and is dropped. The second stays, because its "cat" stands
  // only in the quoted example, which is no part of the clue. The clues come back sorted, not in
  // the order of the synsets.
  EXPECT_EQ(CluesOf(data, "CAT"), (std::vector<std::string>{"a spiteful woman gossip",
                                                           "feline mammal usually having thick soft fur"}));
  // Every tiger sense names a tiger, so the word is gone from both files.
  EXPECT_TRUE(CluesOf(data, "TIGER").empty());
  // The second sense of "tiger" names it after a semicolon but outside quotes, so that text still
  // belongs to the definition and gives the answer away.
  EXPECT_EQ(std::count(data.words.begin(), data.words.end(), "TIGER"), 0);
  // Irregular forms from the exception lists give the answer away too.
  EXPECT_EQ(CluesOf(data, "RUN"), (std::vector<std::string>{"move fast by using one's feet"}));
  // A derived clue that names the base is dropped as well.
  EXPECT_EQ(CluesOf(data, "DOGS"), (std::vector<std::string>{"(plural) a member of the genus Canis",
                                                            "(plural) informal term for a man"}));
  // The rule that ties the two outputs together: a word is listed only if at least one clue is
  // left for it.
  for (const auto& word : data.words) EXPECT_FALSE(CluesOf(data, word).empty()) << word;
}

TEST_F(DataBuilderTinyWordNet, InflectedWordsGetTaggedBaseDefinitions) {
  const auto data = qv::DeriveWordData(kWordList, lexicon_);
  // The tag in brackets says which form of the base is asked for. TINS has a base in two classes
  // and gets a clue from each; the verb's comes first because "(-" sorts before "(p".
  const struct {
    const char* word;
    std::vector<std::string> clues;
  } cases[] = {
      {"GEESE", {"(plural) web-footed long-necked typically gregarious migratory aquatic bird"}},
      {"RAN", {"(past) move fast by using one's feet"}},
      {"RUNS", {"(-s form) move fast by using one's feet"}},
      {"BAKING", {"(-ing form) cook and make edible by putting in a hot oven"}},
      {"BIGGER", {"(comparative) above average in size"}},
      {"BEST", {"(superlative) in a good manner"}},
      {"OXEN", {"(plural) an adult castrated bull"}},
      {"GOES", {"(-s form) move away from a place into another direction"}},
      {"TINS", {"(-s form) plate with a thin layer of solder",
                "(plural) a silvery malleable metallic element"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CluesOf(data, c.word), c.clues) << c.word;
}

TEST_F(DataBuilderTinyWordNet, MeaningsAreSortedByByteValueWithTheKeyColonFirst) {
  const auto data = qv::DeriveWordData(kWordList, lexicon_);
  ASSERT_FALSE(data.meanings.empty());
  // Less-than between neighbours shows two things at once: the lines are sorted, and no line
  // occurs twice.
  for (size_t i = 1; i < data.meanings.size(); ++i)
    EXPECT_LT(data.meanings[i - 1], data.meanings[i]) << "line " << i;
  // Searching from the back finds the last line of CAT, which is then compared with the first line
  // of CATS. The colon has a lower byte value than any letter, so "CAT:" lines must end before
  // "CATS:" begins.
  const auto lastCat = std::find_if(data.meanings.rbegin(), data.meanings.rend(), [](const std::string& l) {
    return l.rfind("CAT:", 0) == 0;
  });
  const auto firstCats = std::find_if(data.meanings.begin(), data.meanings.end(), [](const std::string& l) {
    return l.rfind("CATS:", 0) == 0;
  });
  ASSERT_NE(lastCat, data.meanings.rend());
  ASSERT_NE(firstCats, data.meanings.end());
  // Turns the reverse position into an index from the front: for the line at index 4, rend() -
  // lastCat is 5, and taking off 1 gives 4.
  EXPECT_LT(data.meanings.rend() - lastCat - 1, firstCats - data.meanings.begin());
}

TEST_F(DataBuilderTinyWordNet, OutputDoesNotDependOnInputOrder) {
  const auto first = qv::DeriveWordData(kWordList, lexicon_);
  std::vector<std::string> shuffled = kWordList;
  // The seed is constant, so each run tries the same three shuffles and a failure can be repeated.
  std::mt19937 engine(7);
  for (int round = 0; round < 3; ++round) {
    std::shuffle(shuffled.begin(), shuffled.end(), engine);
    const auto again = qv::DeriveWordData(shuffled, lexicon_);
    EXPECT_EQ(again.words, first.words);
    EXPECT_EQ(again.meanings, first.meanings);
  }
}

TEST_F(DataBuilderTinyWordNet, MissingFileIsNamed) {
  // SetUp has already read the complete folder into lexicon_, so the file is removed afterwards
  // and the folder read again into a lexicon of its own.
  std::remove(dir_.File("verb.exc").c_str());
  qv::WordNetLexicon lexicon;
  std::string error;
  EXPECT_FALSE(qv::ReadWordNet(dir_.Path(), lexicon, &error));
  EXPECT_NE(error.find("verb.exc"), std::string::npos) << error;
}

// Independent check of a clue against its answer: no letter run of the clue
// may be the answer, alone or with one of the common endings.
bool NamesAnswer(const std::string& clue, const std::string& answer) {
  // The empty ending stands for the answer itself. Endings are simply appended, so for STOP this
  // finds "stops" but not "stopped", which ClueRevealsWord does catch.
  static const char* const kEndings[] = {"", "S", "ES", "ED", "ING", "ER"};
  std::string run;
  auto check = [&] {
    for (const char* e : kEndings)
      if (run == answer + e) return true;
    return false;
  };
  for (char c : clue) {
    // The cast is needed because isalpha is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    if (std::isalpha(static_cast<unsigned char>(c))) {
      run += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else {
      // Any other character closes a run: "cat-like" is checked as CAT and then as LIKE.
      if (check()) return true;
      run.clear();
    }
  }
  // A clue that ends in a letter leaves its last run unchecked by the loop.
  return check();
}

TEST(DataBuilderShipped, WordsHaveMeaningsSortedAndNotGivenAway) {
  const std::string wordsPath = QV_BIN_DIR "/english3.txt";
  const std::string meaningsPath = QV_BIN_DIR "/mean3456.txt";
  // A negative length is taken to mean that the file is not there, so a tree without the built
  // word data skips this test instead of failing it.
  if (qv::FileLength(wordsPath) < 0 || qv::FileLength(meaningsPath) < 0)
    GTEST_SKIP() << "the word data has not been built";
  std::vector<std::string> words, meanings;
  ASSERT_TRUE(qv::ReadAllLines(wordsPath, words));
  ASSERT_TRUE(qv::ReadAllLines(meaningsPath, meanings));
  // A lower bound rather than an exact count, so small changes in the source data do not break the
  // test.
  constexpr size_t kMinWords = 9000;
  EXPECT_GE(words.size(), kMinWords);
  EXPECT_TRUE(std::is_sorted(meanings.begin(), meanings.end()));

  std::map<std::string, int> senses;
  for (const auto& line : meanings) {
    // The first colon separates word and clue; further colons belong to the clue.
    const size_t colon = line.find(':');
    ASSERT_NE(colon, std::string::npos) << line;
    const std::string word = line.substr(0, colon);
    const std::string clue = line.substr(colon + 1);
    EXPECT_FALSE(clue.empty()) << line;
    EXPECT_FALSE(NamesAnswer(clue, word)) << line;
    ++senses[word];
  }
  std::set<std::string> seen;
  for (const auto& word : words) {
    EXPECT_GE(word.size(), 3u);
    EXPECT_LE(word.size(), 6u);
    EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        << word;
    // insert reports false in second when the word was already in the set.
    EXPECT_TRUE(seen.insert(word).second) << "repeated " << word;
    EXPECT_GT(senses[word], 0) << word << " has no meaning line";
  }
  // The loop has shown that the words are unique and that each has a meaning. With equal counts,
  // no meaning can then be left over for a word that is not listed.
  EXPECT_EQ(senses.size(), words.size()) << "every meaning belongs to a listed word";
}

}  // namespace
