// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/DataBuilder.h"

#include <algorithm>
#include <string_view>

#include "creation/ClueRules.h"
#include "creation/OffensiveWords.h"
#include "creation/WordDataText.h"
#include "creation/WordFrequency.h"

namespace qv {
namespace {

using wordtext::AllSmallLetters;
using wordtext::EndsWith;
using wordtext::IsSmallLetter;
using wordtext::LetterRuns;
using wordtext::LowerAscii;
using wordtext::UpperAscii;

constexpr size_t kMinWordLength = 3;
constexpr size_t kMaxWordLength = 6;
// Suffix rules give a base only of this many letters: shorter nouns and
// adjectives of WordNet are mostly abbreviations ("in", "ga"), while the
// short verbs are real ("do", "go").
constexpr size_t kMinRuleBaseLength = 3;
// Two letters let "goes" reach "go" through the verb rule that takes off "es".
constexpr size_t kMinRuleVerbBaseLength = 2;
constexpr std::string_view kVowels = "aeiou";
constexpr std::string_view kVowelsAndY = "aeiouy";

// Each tag ends in a blank because FitClue puts it straight before the definition. Its length
// comes off the room the clue has.
constexpr const char* kPluralTag = "(plural) ";
constexpr const char* kSFormTag = "(-s form) ";
constexpr const char* kPastTag = "(past) ";
constexpr const char* kIngFormTag = "(-ing form) ";
constexpr const char* kVerbFormTag = "(verb form) ";
constexpr const char* kComparativeTag = "(comparative) ";
constexpr const char* kSuperlativeTag = "(superlative) ";

// One regular inflection: a word ending in `suffix` may be `ending` added to
// the base after the suffix is taken off.
struct SuffixRule {
  std::string_view suffix;
  std::string_view ending;
  const char* tag;
  bool sibilantBase;  // only for bases ending in s, x, z, ch, sh or o ("fixes")
};

// Several rules may fit one word; BaseForms tries them all and keeps the bases the lexicon
// defines. "foxes" gives "foxe" by the first rule and "fox" by the "xes" rule.
constexpr SuffixRule kNounRules[] = {
    {"s", "", kPluralTag, false},      {"ses", "s", kPluralTag, false},
    {"xes", "x", kPluralTag, false},   {"zes", "z", kPluralTag, false},
    {"ches", "ch", kPluralTag, false}, {"shes", "sh", kPluralTag, false},
    {"men", "man", kPluralTag, false}, {"ies", "y", kPluralTag, false},
};
// The same suffix appears with and without a restored e, since the spelling alone does not tell
// which is right: "baked" gives "bake" and then "bak", and the lexicon decides.
constexpr SuffixRule kVerbRules[] = {
    {"s", "", kSFormTag, false},     {"ies", "y", kSFormTag, false},
    {"es", "e", kSFormTag, false},   {"es", "", kSFormTag, true},
    {"ed", "e", kPastTag, false},    {"ed", "", kPastTag, false},
    {"ing", "e", kIngFormTag, false}, {"ing", "", kIngFormTag, false},
};
constexpr SuffixRule kAdjectiveRules[] = {
    {"er", "", kComparativeTag, false},
    {"est", "", kSuperlativeTag, false},
    {"er", "e", kComparativeTag, false},
    {"est", "e", kSuperlativeTag, false},
};

// A half-open range over one of the rule tables, which differ in length.
struct RuleSet {
  const SuffixRule* begin;
  const SuffixRule* end;
};

RuleSet RulesOf(WordClass wordClass) {
  switch (wordClass) {
    case WordClass::Noun:
      return {std::begin(kNounRules), std::end(kNounRules)};
    case WordClass::Verb:
      return {std::begin(kVerbRules), std::end(kVerbRules)};
    case WordClass::Adjective:
      return {std::begin(kAdjectiveRules), std::end(kAdjectiveRules)};
    case WordClass::Adverb:
      break;
  }
  // Adverbs have no suffix rules. The two equal null pointers make an empty range, so the loop in
  // BaseForms does not run and adverbs are found through the exception list alone.
  return {nullptr, nullptr};
}

// This order is also the order of the classes in the result of BaseForms.
constexpr WordClass kClasses[] = {WordClass::Noun, WordClass::Verb, WordClass::Adjective,
                                  WordClass::Adverb};

// The enum value is the index into the lexicon's per-class tables and the last tie-break when
// clues are ranked, so renumbering WordClass changes both.
int Slot(WordClass wordClass) { return static_cast<int>(wordClass); }

bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }

bool HasSibilantEnd(std::string_view base) {
  return EndsWith(base, "s") || EndsWith(base, "x") || EndsWith(base, "z") ||
         EndsWith(base, "ch") || EndsWith(base, "sh") || EndsWith(base, "o");
}

// The tag of a form found in an exception list.
const char* ExceptionTag(WordClass wordClass, std::string_view form) {
  // An exception list gives the bases of a form but not which inflection it is, so the tag is read
  // off the form's ending. For a verb, whatever ends in neither "ing" nor "s" counts as past, as
  // "held" does.
  switch (wordClass) {
    case WordClass::Noun:
      return kPluralTag;
    case WordClass::Verb:
      if (EndsWith(form, "ing")) return kIngFormTag;
      return EndsWith(form, "s") ? kVerbFormTag : kPastTag;
    case WordClass::Adjective:
    case WordClass::Adverb:
      break;
  }
  // Both adjectives and adverbs come here: "worst" ends in "st" and is tagged superlative,
  // "better" comparative.
  return EndsWith(form, "st") ? kSuperlativeTag : kComparativeTag;
}

}  // namespace

bool IsCandidateWord(const std::string& line) {
  if (line.size() < kMinWordLength || line.size() > kMaxWordLength) return false;
  if (!AllSmallLetters(line)) return false;
  // The y counts here although kVowels lacks it, so "sky" passes while "mph" does not.
  return line.find_first_of(kVowelsAndY.data(), 0, kVowelsAndY.size()) != std::string::npos;
}

std::vector<std::string> CandidateWords(const std::vector<std::string>& wordListLines) {
  std::vector<std::string> words;
  for (const auto& line : wordListLines)
    if (IsCandidateWord(line)) words.push_back(line);
  // std::unique removes only neighbouring duplicates, so the sort must come first. DeriveWordData
  // also relies on this order for its ties.
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

// Endings are added without regard to whether the result is English ("bakees"). Such extra forms
// do no harm, since the list is only compared with words that occur in a clue.
std::vector<std::string> WordForms(const std::string& stem) {
  static constexpr std::string_view kEndings[] = {"s", "es", "ed", "ing", "er"};
  std::vector<std::string> forms{stem};
  for (const auto ending : kEndings) forms.push_back(stem + std::string(ending));
  const size_t n = stem.size();
  // The spelling rules below read the last letter, which an empty stem does not have.
  if (n == 0) return forms;
  const char last = stem[n - 1];
  // "bake" gives "baked", "baker" and "baking"; the plain endings above would give only "bakeed"
  // and "bakeing".
  if (last == 'e') {
    forms.push_back(stem + "d");
    forms.push_back(stem + "r");
    forms.push_back(stem.substr(0, n - 1) + "ing");
  }
  // Only a y after a consonant changes: "carry" gives "carries", while "play" keeps its y and is
  // covered by the plain endings.
  if (n >= 2 && last == 'y' && !IsVowel(stem[n - 2])) {
    const std::string root = stem.substr(0, n - 1);
    forms.push_back(root + "ies");
    forms.push_back(root + "ied");
    forms.push_back(root + "ier");
  }
  // A final consonant after a single vowel doubles: stop, stopped.
  if (n >= 3 && !IsVowel(last) && last != 'w' && last != 'x' && last != 'y' &&
      IsVowel(stem[n - 2]) && !IsVowel(stem[n - 3])) {
    // The letter before the vowel must be a consonant, so "stop" doubles and "sleep" does not. The
    // n >= 3 test above keeps the look at that letter inside the stem.
    const std::string doubled = stem + last;
    forms.push_back(doubled + "ed");
    forms.push_back(doubled + "ing");
    forms.push_back(doubled + "er");
  }
  return forms;
}

namespace {

std::string LowerWord(const std::string& word) {
  std::string lower;
  for (char c : word) lower += LowerAscii(c);
  return lower;
}

// Whole runs are compared, not beginnings: "stopwatch" does not match the forms of "stop" here.
// Matching by beginning is left to ClueGivesAway.
bool ClueNamesAny(const std::string& clue, const std::vector<std::string>& forms) {
  const auto runs = LetterRuns(clue);
  return std::any_of(runs.begin(), runs.end(), [&](const std::string& run) {
    return std::find(forms.begin(), forms.end(), run) != forms.end();
  });
}

}  // namespace

bool ClueRevealsWord(const std::string& clue, const std::string& stem) {
  return ClueNamesAny(clue, WordForms(LowerWord(stem)));
}

bool ClueRevealsWord(const std::string& clue, const std::string& stem,
                     const WordNetLexicon& lexicon) {
  const std::string lower = LowerWord(stem);
  auto forms = WordForms(lower);
  // The lookup needs the lower-case stem. A stem without an entry is simply tested against its
  // regular forms.
  if (const auto it = lexicon.irregularForms.find(lower); it != lexicon.irregularForms.end())
    forms.insert(forms.end(), it->second.begin(), it->second.end());
  return ClueNamesAny(clue, forms);
}

std::vector<BaseForm> BaseForms(const WordNetLexicon& lexicon, const std::string& word,
                                bool withMarked) {
  std::vector<BaseForm> found;
  for (const WordClass wordClass : kClasses) {
    const auto& definitions = lexicon.definitions[Slot(wordClass)];
    const auto& marked = lexicon.markedSenses[Slot(wordClass)];
    // The minimum applies to bases made by suffix rules only; a base from an exception list is
    // taken at any length.
    const size_t minRuleBase =
        wordClass == WordClass::Verb ? kMinRuleVerbBaseLength : kMinRuleBaseLength;
    // Both sources of bases pass through here. A base is kept only if it is not empty, not the
    // word itself, defined in this class and not yet found for it.
    auto consider = [&](std::string base, const char* tag) {
      if (base.empty() || base == word) return;
      // Without withMarked every base returned has an entry in definitions. CluesForWord depends
      // on that, as it fetches the senses with at(), which throws for a missing key.
      if (definitions.find(base) == definitions.end() &&
          (!withMarked || marked.find(base) == marked.end()))
        return;
      // "bakes" reaches the verb "bake" by the "s" rule and again by "es" to "e"; the first find
      // stays and with it its tag. The same base in another class is a separate entry.
      for (const auto& f : found)
        if (f.wordClass == wordClass && f.base == base) return;
      found.push_back({wordClass, std::move(base), tag});
    };
    const auto& exceptions = lexicon.exceptions[Slot(wordClass)];
    // Exceptions go before the suffix rules, so their tag wins when both lead to the same base.
    if (const auto it = exceptions.find(word); it != exceptions.end())
      for (const auto& base : it->second) consider(base, ExceptionTag(wordClass, word));
    const RuleSet rules = RulesOf(wordClass);
    for (const SuffixRule* rule = rules.begin; rule != rules.end; ++rule) {
      if (!EndsWith(word, rule->suffix)) continue;
      std::string base = word.substr(0, word.size() - rule->suffix.size());
      base += rule->ending;
      if (base.size() < minRuleBase) continue;
      // The test is on the finished base: taking "es" off "fixes" leaves "fix", which passes,
      // while "bakes" leaves "bak", which is refused before any lookup.
      if (rule->sibilantBase && !HasSibilantEnd(base)) continue;
      consider(std::move(base), rule->tag);
    }
  }
  return found;
}

namespace {

// A clue with the frequency of the sense it comes from.
struct RankedClue {
  // The other three fields exist for the ranking in CluesForWord: tagCount decides, then number,
  // then slot.
  std::string clue;
  int tagCount;
  int number;
  int slot;
};

// The clue of a sense, counted in `counts` and left out ("") when the
// sense is crude, or the clue does not fit or gives an answer away.
std::string FairClue(const Sense& sense, const std::string& tag, const WordNetLexicon& lexicon,
                     const std::vector<const std::string*>& answers,
                     const OffensiveWords* offensive, ClueCounts& counts) {
  // The crude test comes first and each failure returns at once, so a sense left out is counted
  // under one reason only. Without an OffensiveWords object the test is skipped.
  if (offensive && offensive->SenseIsCrude(sense)) {
    ++counts.offensive;
    return std::string();
  }
  std::vector<std::string> parts;
  // The quotes are changed before fitting, so FitClue measures and cuts the text that is shown.
  // One character replaces another, so the lengths stay the same.
  for (const auto& part : sense.parts) parts.push_back(PlainQuotes(part));
  std::string clue = FitClue(tag, parts);
  // An empty result means that even the first part could not be shortened sensibly, or that the
  // sense had no parts.
  if (clue.empty()) {
    ++counts.tooLong;
    return clue;
  }
  for (const std::string* answer : answers)
    if (ClueRevealsWord(clue, *answer, lexicon) || ClueGivesAway(clue, *answer)) {
      // The two tests above complement each other. For USE only the word forms catch "using",
      // because the three-letter answer is not stemmed further; for RESIST only the test by
      // beginning catches "resistance".
      ++counts.givingAway;
      return std::string();
    }
  return clue;
}

}  // namespace

std::vector<std::string> CluesForWord(const WordNetLexicon& lexicon, const std::string& word) {
  // The counts are thrown away, and the null pointer below turns off the filter for crude senses.
  ClueCounts counts;
  return CluesForWord(lexicon, word, nullptr, counts);
}

std::vector<std::string> CluesForWord(const WordNetLexicon& lexicon, const std::string& word,
                                      const OffensiveWords* offensive, ClueCounts& counts) {
  std::vector<RankedClue> ranked;
  // Adds the clues of a group of senses that pass FairClue. `answers` holds every word the clue
  // must not give away: the word alone, or the word and its base for a derived form.
  auto consider = [&](const std::vector<Sense>& senses, int slot, const std::string& tag,
                      const std::vector<const std::string*>& answers) {
    for (const Sense& sense : senses) {
      std::string clue = FairClue(sense, tag, lexicon, answers, offensive, counts);
      if (!clue.empty()) ranked.push_back({std::move(clue), sense.tagCount, sense.number, slot});
    }
  };
  bool listed = false;
  for (const WordClass wordClass : kClasses) {
    const auto& definitions = lexicon.definitions[Slot(wordClass)];
    const auto it = definitions.find(word);
    if (it == definitions.end()) continue;
    // Set as soon as the word has an entry, even if all its clues are then refused. A listed word
    // therefore never falls back on its base forms.
    listed = true;
    consider(it->second, Slot(wordClass), "", {&word});
  }
  if (!listed)
    for (const auto& form : BaseForms(lexicon, word))
      consider(lexicon.definitions[Slot(form.wordClass)].at(form.base), Slot(form.wordClass),
               form.tag, {&word, &form.base});

  // The most frequent senses; untagged ones only when no tagged sense is left.
  if (std::any_of(ranked.begin(), ranked.end(), [](const RankedClue& r) { return r.tagCount > 0; }))
    ranked.erase(std::remove_if(ranked.begin(), ranked.end(),
                                [](const RankedClue& r) { return r.tagCount == 0; }),
                 ranked.end());
  // A higher tagCount comes first. When only untagged senses are left the counts are all 0, and
  // the sense number and then the class decide.
  std::stable_sort(ranked.begin(), ranked.end(), [](const RankedClue& a, const RankedClue& b) {
    if (a.tagCount != b.tagCount) return a.tagCount > b.tagCount;
    if (a.number != b.number) return a.number < b.number;
    return a.slot < b.slot;
  });
  std::vector<std::string> clues;
  for (const auto& r : ranked) {
    // The limit counts different texts, because a repeated clue is passed over below and does not
    // use up a place.
    if (clues.size() == kMaxCluesPerWord) break;
    if (std::find(clues.begin(), clues.end(), r.clue) == clues.end()) clues.push_back(r.clue);
  }
  // Sorting has to wait until the limit is applied; done earlier, the alphabet and not the
  // frequency would choose which clues stay.
  std::sort(clues.begin(), clues.end());
  return clues;
}

WordData DeriveWordData(const std::vector<std::string>& wordListLines,
                        const WordNetLexicon& lexicon) {
  // Empty lists do not switch the filter off: OffensiveWords is still built from the lexicon and
  // judges every candidate.
  return DeriveWordData(wordListLines, lexicon, ExclusionLists{});
}

WordData DeriveWordData(const std::vector<std::string>& wordListLines, const WordNetLexicon& lexicon,
                        const std::vector<std::string>& ownOffensiveList) {
  ExclusionLists lists;
  lists.ownList = ownOffensiveList;
  return DeriveWordData(wordListLines, lexicon, lists);
}

// Each candidate is first judged, then given clues, and enters the data only if at least one clue
// is left. The other overloads end here, so all of them follow the same steps and counts.
WordData DeriveWordData(const std::vector<std::string>& wordListLines, const WordNetLexicon& lexicon,
                        const ExclusionLists& lists) {
  WordData data;
  WordDataCounts& counts = data.counts;
  // Built once before the loop and used twice for a word: to judge the word itself and, in
  // CluesForWord, its single senses.
  const OffensiveWords offensive(lexicon, lists);
  std::vector<DroppedWord> dropped;
  for (const auto& word : CandidateWords(wordListLines)) {
    const Verdict verdict = offensive.Judge(word);
    // Counted apart from the exclusion below, as the verdict reports the two separately.
    if (verdict.keptByTable) ++counts.keptByTable;
    if (verdict.excluded) {
      ++counts.offensiveWords;
      // A word left out by two sources raises two entries, so the entries may add up to more than
      // offensiveWords.
      for (int s = 0; s < kExclusionSourceCount; ++s)
        if (verdict.Has(static_cast<ExclusionSource>(s))) ++counts.bySource[static_cast<size_t>(s)];
      // Only words WordNet lists themselves are noted, so inflections do not crowd the list of the
      // most common ones.
      if (IsWordNetLemma(lexicon, word)) dropped.push_back({word, TagCountOf(lexicon, word)});
      continue;
    }
    const auto clues = CluesForWord(lexicon, word, &offensive, counts.clues);
    if (clues.empty()) {
      // A word that is neither listed nor has a defined base is unknown to WordNet. It is dropped
      // without being counted, as it never had a clue to lose.
      if (IsWordNetLemma(lexicon, word) || !BaseForms(lexicon, word).empty()) ++counts.withoutFairClue;
      continue;
    }
    std::string upper;
    for (char c : word) upper += UpperAscii(c);
    // The lines must be built before the next statement moves `upper` away.
    for (const auto& clue : clues) data.meanings.push_back(upper + ":" + clue);
    data.words.push_back(std::move(upper));
  }
  // The candidates came in alphabetical order and the sort is stable, so words with equal counts
  // stay alphabetical.
  std::stable_sort(dropped.begin(), dropped.end(), [](const DroppedWord& a, const DroppedWord& b) {
    return a.tagCount > b.tagCount;
  });
  // Cutting is right only after the sort, which brings the highest counts to the front.
  if (dropped.size() > kMostCommonDropped) dropped.resize(kMostCommonDropped);
  counts.mostCommonDropped = std::move(dropped);
  std::sort(data.words.begin(), data.words.end());
  // In ASCII the colon comes before the letters, so the lines of CAR stand before those of CARE,
  // in the same order as in `words`.
  std::sort(data.meanings.begin(), data.meanings.end());
  return data;
}

}  // namespace qv
