#include "creation/WordNetLexicon.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "creation/WordDataText.h"
#include "platform/TextFile.h"

namespace qv {
namespace {

using wordtext::AllSmallLetters;
using wordtext::EndsWith;
using wordtext::SplitBlanks;
using wordtext::Trim;

constexpr std::string_view kRomanDigits = "ivxlcdm";
constexpr std::string_view kGlossMark = "| ";
constexpr char kQuote = '"';
constexpr char kPartSeparator = ';';
// The pointer of a synset to the usage it is an example of ("slang").
constexpr std::string_view kUsagePointer = ";u";
constexpr std::string_view kOffensiveUsageLemmas[] = {"obscenity", "disparagement", "ethnic_slur"};
constexpr size_t kOffsetField = 0;
constexpr size_t kCountField = 3;
constexpr size_t kFirstLemmaField = 4;
constexpr size_t kFieldsPerPointer = 4;
constexpr int kHexBase = 16;
constexpr int kDecimalBase = 10;

constexpr WordClass kClasses[] = {WordClass::Noun, WordClass::Verb, WordClass::Adjective,
                                  WordClass::Adverb};

int Slot(WordClass wordClass) { return static_cast<int>(wordClass); }

// The lemma of a synset entry without an adjective marker such as "(p)".
std::string_view LemmaWithoutMarker(std::string_view lemma) {
  const size_t open = lemma.find('(');
  return open == std::string_view::npos ? lemma : lemma.substr(0, open);
}

bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsRomanNumeralSpelling(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return kRomanDigits.find(c) != std::string_view::npos; });
}

// A definition part cut before an example written into it without a ";":
// a quote after ",", ":", ")" or "e.g." starts one ("bring forth, \"The
// tree bore apples\"" keeps "bring forth"). Quotes after other text belong
// to the definition ("in the phrase \"the call of duty\"").
std::string WithoutInlineExample(const std::string& part) {
  constexpr std::string_view kExampleLeads = ",:)";
  constexpr std::string_view kForExample = "e.g.";
  constexpr std::string_view kTrailing = " ,:";
  for (size_t q = part.find(kQuote); q != std::string::npos; q = part.find(kQuote, q + 1)) {
    const std::string before = Trim(std::string_view(part).substr(0, q));
    if (before.empty()) continue;
    const bool leads = kExampleLeads.find(before.back()) != std::string_view::npos ||
                       EndsWith(before, kForExample);
    if (!leads) continue;
    std::string cut = before;
    while (!cut.empty() && kTrailing.find(cut.back()) != std::string_view::npos) cut.pop_back();
    if (EndsWith(cut, kForExample)) cut.resize(cut.size() - kForExample.size());
    return Trim(cut);
  }
  return part;
}

// A number field of a synset line; -1 when it is not one.
long NumberField(std::string_view field, int base) {
  const std::string text(field);
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, base);
  return (end == text.c_str() || *end != '\0') ? -1 : value;
}

// The fields of a synset line before its gloss, and the gloss.
struct SynsetLine {
  std::vector<std::string_view> fields;
  std::vector<std::string_view> lemmas;  // adjective markers removed
  size_t pointerCountField = 0;
  std::string_view gloss;
};

bool SplitSynsetLine(const std::string& line, SynsetLine& synset) {
  if (line.empty() || line.front() == ' ') return false;
  const size_t mark = line.find(kGlossMark);
  if (mark == std::string::npos) return false;
  synset.fields = SplitBlanks(std::string_view(line.data(), mark));
  synset.gloss = std::string_view(line).substr(mark + kGlossMark.size());
  if (synset.fields.size() <= kCountField) return false;
  const long count = NumberField(synset.fields[kCountField], kHexBase);
  if (count <= 0) return false;
  synset.pointerCountField = kFirstLemmaField + 2 * static_cast<size_t>(count);
  if (synset.fields.size() <= synset.pointerCountField) return false;
  synset.lemmas.clear();
  for (long i = 0; i < count; ++i)
    synset.lemmas.push_back(LemmaWithoutMarker(synset.fields[kFirstLemmaField + 2 * i]));
  return true;
}

bool HasOffensiveUsage(const SynsetLine& synset, const std::set<std::string>& offensive) {
  if (offensive.empty()) return false;
  const long pointers = NumberField(synset.fields[synset.pointerCountField], kDecimalBase);
  for (long p = 0; p < pointers; ++p) {
    const size_t symbol = synset.pointerCountField + 1 + kFieldsPerPointer * static_cast<size_t>(p);
    if (symbol + 1 >= synset.fields.size()) break;
    if (synset.fields[symbol] == kUsagePointer &&
        offensive.count(std::string(synset.fields[symbol + 1])) != 0)
      return true;
  }
  return false;
}

}  // namespace

const char* WordClassFileStem(WordClass wordClass) {
  switch (wordClass) {
    case WordClass::Noun:
      return "noun";
    case WordClass::Verb:
      return "verb";
    case WordClass::Adjective:
      return "adj";
    case WordClass::Adverb:
      break;
  }
  return "adv";
}

std::string DefinitionFromGloss(const std::string& gloss) {
  std::vector<std::string> parts;
  std::string part;
  bool quoted = false;
  auto closePart = [&] {
    std::string trimmed = Trim(part);
    part.clear();
    if (trimmed.empty() || trimmed.front() == kQuote) return;
    trimmed = WithoutInlineExample(trimmed);
    // An odd quote is the rest of a broken example.
    if (trimmed.empty() || std::count(trimmed.begin(), trimmed.end(), kQuote) % 2 != 0) return;
    parts.push_back(std::move(trimmed));
  };
  for (char c : gloss) {
    if (c == kQuote) quoted = !quoted;
    if (c == kPartSeparator && !quoted) {
      closePart();
    } else {
      part += c;
    }
  }
  closePart();
  std::string definition;
  for (const auto& p : parts) {
    if (!definition.empty()) definition += "; ";
    definition += p;
  }
  return definition;
}

void NoteOffensiveUsages(WordNetLexicon& lexicon, const std::vector<std::string>& nounLines) {
  SynsetLine synset;
  for (const auto& line : nounLines) {
    if (!SplitSynsetLine(line, synset)) continue;
    for (const auto lemma : synset.lemmas)
      if (std::find(std::begin(kOffensiveUsageLemmas), std::end(kOffensiveUsageLemmas), lemma) !=
          std::end(kOffensiveUsageLemmas))
        lexicon.offensiveUsages.emplace(synset.fields[kOffsetField]);
  }
}

void AddSynsetLines(WordNetLexicon& lexicon, WordClass wordClass,
                    const std::vector<std::string>& lines) {
  auto& definitions = lexicon.definitions[Slot(wordClass)];
  SynsetLine synset;
  for (const auto& line : lines) {
    if (!SplitSynsetLine(line, synset)) continue;
    if (HasOffensiveUsage(synset, lexicon.offensiveUsages)) continue;
    const bool numberSynset = std::any_of(synset.lemmas.begin(), synset.lemmas.end(), HasDigit);
    const std::string definition = DefinitionFromGloss(std::string(synset.gloss));
    if (definition.empty()) continue;
    for (const auto lemma : synset.lemmas) {
      if (!AllSmallLetters(lemma)) continue;
      if (numberSynset && IsRomanNumeralSpelling(lemma)) continue;
      auto& list = definitions[std::string(lemma)];
      if (std::find(list.begin(), list.end(), definition) == list.end())
        list.push_back(definition);
    }
  }
}

void AddExceptionLines(WordNetLexicon& lexicon, WordClass wordClass,
                       const std::vector<std::string>& lines) {
  auto& exceptions = lexicon.exceptions[Slot(wordClass)];
  for (const auto& line : lines) {
    const auto fields = SplitBlanks(line);
    if (fields.size() < 2) continue;
    const std::string form(fields[0]);
    auto& bases = exceptions[form];
    for (size_t i = 1; i < fields.size(); ++i) {
      bases.emplace_back(fields[i]);
      auto& forms = lexicon.irregularForms[std::string(fields[i])];
      if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
  }
}

bool ReadWordNet(const std::string& dir, WordNetLexicon& lexicon, std::string* error) {
  std::vector<std::string> lines;
  for (const WordClass wordClass : kClasses) {
    const std::string stem = WordClassFileStem(wordClass);
    const std::string dataPath = dir + "/data." + stem;
    if (!ReadAllLines(dataPath, lines)) {
      if (error) *error = "cannot read " + dataPath;
      return false;
    }
    if (wordClass == WordClass::Noun) NoteOffensiveUsages(lexicon, lines);
    AddSynsetLines(lexicon, wordClass, lines);
    const std::string exceptionPath = dir + "/" + stem + ".exc";
    if (!ReadAllLines(exceptionPath, lines)) {
      if (error) *error = "cannot read " + exceptionPath;
      return false;
    }
    AddExceptionLines(lexicon, wordClass, lines);
  }
  return true;
}

}  // namespace qv
