// SPDX-License-Identifier: GPL-3.0-or-later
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

// Turns lines of the WordNet data, index, exception and count files into the maps and sets of a
// WordNetLexicon. ReadWordNet drives it: for each class, synset lines become numbered senses and
// exception lines become form tables, then a second pass over the index files sorts the senses
// already stored. The order matters, since usage synsets must be noted before any synset is added,
// and an index can only order senses that are there. Malformed lines are passed over without an
// error; an unreadable data or exception file stops the read.
constexpr std::string_view kRomanDigits = "ivxlcdm";
constexpr std::string_view kGlossMark = "| ";
constexpr char kQuote = '"';
constexpr char kPartSeparator = ';';
// The pointer of a synset to the usage it is an example of ("slang").
constexpr std::string_view kUsagePointer = ";u";
constexpr std::string_view kOffensiveUsageLemmas[] = {"obscenity", "vulgarism", "disparagement",
                                                       "ethnic_slur"};
constexpr const char* kTagCountFile = "cntlist.rev";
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

// Looks at the letters only, not at their order, so a word such as "mild" passes too.
// AddSynsetLines therefore applies it just to synsets that also hold a lemma with a digit.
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
  // A closing bracket leads an example but is not trimmed, as it ends text that stays: a coin
  // (old) "he paid" gives a coin (old).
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
  // strtol needs a terminated string, which a view into the line is not, hence the copy. The whole
  // field must be used up: "0a" gives 10 in base 16, but -1 in base 10.
  const std::string text(field);
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, base);
  return (end == text.c_str() || *end != '\0') ? -1 : value;
}

// The fields of a synset line before its gloss, and the gloss.
struct SynsetLine {
  // These are views into the line given to SplitSynsetLine and hold only while that string lives
  // unchanged; copy what must outlast it.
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
  // With a count of 3 the lemmas stand in fields 4, 6 and 8 and the pointer count in field 10. The
  // size check below keeps the lemma loop and the read of that field in OffensiveLemmas in range.
  synset.pointerCountField = kFirstLemmaField + 2 * static_cast<size_t>(count);
  if (synset.fields.size() <= synset.pointerCountField) return false;
  synset.lemmas.clear();
  for (long i = 0; i < count; ++i)
    synset.lemmas.push_back(LemmaWithoutMarker(synset.fields[kFirstLemmaField + 2 * i]));
  return true;
}

// The lemmas (by their place in the synset, from 0) that a usage pointer to
// an offensive usage marks: all of them for a pointer between synsets, the
// source lemma for one from a single lemma. Empty when there is none.
std::vector<size_t> OffensiveLemmas(const SynsetLine& synset, const std::set<std::string>& offensive) {
  std::vector<size_t> marked;
  if (offensive.empty()) return marked;
  const long pointers = NumberField(synset.fields[synset.pointerCountField], kDecimalBase);
  for (long p = 0; p < pointers; ++p) {
    // With the pointer count in field 10, the first pointer fills fields 11 to 14 and the second
    // 15 to 18. A count that promises more than the line holds ends the loop; an unreadable one,
    // -1, never starts it.
    const size_t symbol = synset.pointerCountField + 1 + kFieldsPerPointer * static_cast<size_t>(p);
    if (symbol + kFieldsPerPointer - 1 >= synset.fields.size()) break;
    if (synset.fields[symbol] != kUsagePointer ||
        offensive.count(std::string(synset.fields[symbol + 1])) == 0)
      continue;
    // Source and target: two hexadecimal digits each, 00 for the whole synset.
    const std::string_view sourceTarget = synset.fields[symbol + 3];
    const long source = NumberField(sourceTarget.substr(0, 2), kHexBase);
    // Places collected from earlier single-lemma pointers are dropped first, or they would be
    // listed twice. A source that is no number comes out as -1 and also counts as the whole
    // synset.
    if (source <= 0) {
      marked.clear();
      for (size_t i = 0; i < synset.lemmas.size(); ++i) marked.push_back(i);
      return marked;
    }
    if (static_cast<size_t>(source) <= synset.lemmas.size())
      marked.push_back(static_cast<size_t>(source) - 1);
  }
  return marked;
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

std::string Sense::Definition() const {
  std::string definition;
  for (const auto& p : parts) {
    if (!definition.empty()) definition += "; ";
    definition += p;
  }
  return definition;
}

// Walks the gloss once, the quote state deciding whether a ";" ends a part. The gloss a pet; "it
// sat; it ran"; a friend, "my cat" gives "a pet" and "a friend": the middle part begins with a
// quote and is dropped whole, the last one loses its example.
std::vector<std::string> DefinitionParts(const std::string& gloss) {
  std::vector<std::string> parts;
  std::string part;
  bool quoted = false;
  auto closePart = [&] {
    std::string trimmed = Trim(part);
    // Cleared before the early returns, or a dropped example would run into the next part.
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
  return parts;
}

std::string DefinitionFromGloss(const std::string& gloss) {
  Sense sense;
  sense.parts = DefinitionParts(gloss);
  return sense.Definition();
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
  auto& markedSenses = lexicon.markedSenses[Slot(wordClass)];
  // The next number in file order of a lemma's senses, marked ones included.
  auto nextNumber = [&](const std::string& lemma) {
    // Both maps are counted, so a lemma with two plain senses and one marked sense gets 4 next. A
    // sense must be numbered before it is stored, or it would count itself.
    size_t known = 0;
    if (const auto it = definitions.find(lemma); it != definitions.end()) known += it->second.size();
    if (const auto it = markedSenses.find(lemma); it != markedSenses.end()) known += it->second.size();
    return static_cast<int>(known) + 1;
  };
  SynsetLine synset;
  for (const auto& line : lines) {
    if (!SplitSynsetLine(line, synset)) continue;
    Sense sense;
    sense.parts = DefinitionParts(std::string(synset.gloss));
    sense.offset = std::string(synset.fields[kOffsetField]);
    const std::vector<size_t> marked = OffensiveLemmas(synset, lexicon.offensiveUsages);
    if (!marked.empty()) {
      for (const size_t i : marked) {
        if (!AllSmallLetters(synset.lemmas[i])) continue;
        const std::string lemma(synset.lemmas[i]);
        lexicon.offensiveLemmas.insert(lemma);
        sense.number = nextNumber(lemma);
        markedSenses[lemma].push_back(sense);
      }
      continue;
    }
    // Looks at all lemmas before the small-letter test drops some, because "18" is what shows that
    // "xviii" is a numeral; "eighteen" stays, as it has letters outside the Roman set.
    const bool numberSynset = std::any_of(synset.lemmas.begin(), synset.lemmas.end(), HasDigit);
    if (sense.parts.empty()) continue;
    for (const auto lemma : synset.lemmas) {
      if (!AllSmallLetters(lemma)) continue;
      if (numberSynset && IsRomanNumeralSpelling(lemma)) continue;
      const std::string name(lemma);
      sense.number = nextNumber(name);
      auto& senses = definitions[name];
      // A sense with the same parts as a stored one is left out and uses up no number. Its offset
      // is then missing from the list, which OrderSenses allows for.
      if (std::any_of(senses.begin(), senses.end(),
                      [&](const Sense& s) { return s.parts == sense.parts; }))
        continue;
      senses.push_back(sense);
    }
  }
}

namespace {

// ReadTagCounts and OrderSenses both build their keys here, so the spellings match. The slot is
// written as a single digit.
std::string TagKey(std::string_view lemma, int slot, long number) {
  std::string key(lemma);
  key += '%';
  key += static_cast<char>('0' + slot);
  key += ':';
  key += std::to_string(number);
  return key;
}

}  // namespace

TagCounts ReadTagCounts(const std::vector<std::string>& cntlistLines) {
  // The synset types of sense keys: 1 noun, 2 verb, 3 adjective, 4 adverb,
  // 5 adjective satellite.
  constexpr int kSlotOfType[] = {-1, 0, 1, 2, 3, 2};
  TagCounts counts;
  for (const auto& line : cntlistLines) {
    const auto fields = SplitBlanks(line);
    if (fields.size() != 3) continue;
    const std::string_view key = fields[0];
    const size_t mark = key.find('%');
    if (mark == std::string_view::npos || mark + 1 >= key.size()) continue;
    const int type = key[mark + 1] - '0';
    if (type < 1 || type > 5) continue;
    const long number = NumberField(fields[1], kDecimalBase);
    const long count = NumberField(fields[2], kDecimalBase);
    if (number <= 0 || count < 0) continue;
    // The line "dog%1:05:00:: 1 42" is stored as "dog%0:1" with 42. Types 3 and 5 share a slot,
    // and a later line that gives the same key replaces the earlier count.
    counts[TagKey(key.substr(0, mark), kSlotOfType[type], number)] = static_cast<int>(count);
  }
  return counts;
}

namespace {

// The synsets of a lemma as one line of an index file lists them.
struct IndexEntry {
  std::string_view lemma;
  std::vector<std::string_view> offsets;  // most frequent first
  long taggedCount = 0;                   // how many of them were tagged
};

bool SplitIndexLine(const std::string& line, IndexEntry& entry) {
  if (line.empty() || line.front() == ' ') return false;
  const auto fields = SplitBlanks(line);
  // lemma, class, synset count, pointer count, the pointers, sense count,
  // tagged sense count, then the synsets.
  if (fields.size() < 4) return false;
  const long synsets = NumberField(fields[2], kDecimalBase);
  const long pointerCount = NumberField(fields[3], kDecimalBase);
  if (synsets <= 0 || pointerCount < 0) return false;
  // With two pointers in fields 4 and 5, the sense count is field 6, the tagged count field 7, and
  // the synsets start at field 8.
  const size_t tagged = 4 + static_cast<size_t>(pointerCount) + 1;
  const size_t first = tagged + 1;
  if (fields.size() < first + static_cast<size_t>(synsets)) return false;
  entry.lemma = fields[0];
  entry.taggedCount = NumberField(fields[tagged], kDecimalBase);
  entry.offsets.assign(fields.begin() + static_cast<long>(first),
                       fields.begin() + static_cast<long>(first) + synsets);
  return true;
}

// Puts the senses into the order of the index entry with the number and
// tag count of their place in it; senses it does not list follow, untagged.
void OrderSenses(std::vector<Sense>& senses, const IndexEntry& entry, int slot,
                 const TagCounts& counts) {
  std::vector<Sense> ordered;
  for (size_t i = 0; i < entry.offsets.size(); ++i) {
    const long n = static_cast<long>(i) + 1;
    const auto sense = std::find_if(senses.begin(), senses.end(),
                                    [&](const Sense& s) { return s.offset == entry.offsets[i]; });
    // The place still counts when this list lacks the sense, which may have been left out as a
    // repeat or stand in the other map. If the second of three offsets is missing, the others get
    // 1 and 3.
    if (sense == senses.end()) continue;
    sense->number = static_cast<int>(n);
    const auto count = counts.find(TagKey(entry.lemma, slot, n));
    // An exact count wins. Without one, a tagged count of 2 gives the first two places 1 each and
    // later ones 0.
    sense->tagCount = count != counts.end() ? count->second : (n <= entry.taggedCount ? 1 : 0);
    ordered.push_back(std::move(*sense));
    senses.erase(sense);
  }
  // Starts behind all places of the index, found or not: with three offsets the first leftover
  // gets 4, so it cannot clash with a listed place.
  int next = static_cast<int>(entry.offsets.size());
  for (Sense& rest : senses) {
    rest.number = ++next;
    rest.tagCount = 0;
    ordered.push_back(std::move(rest));
  }
  senses = std::move(ordered);
}

}  // namespace

void AddIndexLines(WordNetLexicon& lexicon, WordClass wordClass,
                   const std::vector<std::string>& lines, const TagCounts& counts) {
  IndexEntry entry;
  for (const auto& line : lines) {
    if (!SplitIndexLine(line, entry)) continue;
    const std::string lemma(entry.lemma);
    // Both maps are ordered by the same entry, so their numbers are places in one shared list: if
    // the first offset is a marked sense, it gets 1 and the plain senses start at 2 or later.
    for (auto* senses : {&lexicon.definitions[Slot(wordClass)], &lexicon.markedSenses[Slot(wordClass)]})
      if (const auto it = senses->find(lemma); it != senses->end())
        OrderSenses(it->second, entry, Slot(wordClass), counts);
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
      // This map is shared by all classes, so a form listed for the same base in two exception
      // lists is entered once.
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
    // Needs the whole noun file before any synset is added, as a synset may point to a usage
    // synset further down. The other classes check their pointers against the same set, so nouns
    // must stay first in kClasses.
    if (wordClass == WordClass::Noun) NoteOffensiveUsages(lexicon, lines);
    AddSynsetLines(lexicon, wordClass, lines);
    const std::string exceptionPath = dir + "/" + stem + ".exc";
    if (!ReadAllLines(exceptionPath, lines)) {
      if (error) *error = "cannot read " + exceptionPath;
      return false;
    }
    AddExceptionLines(lexicon, wordClass, lines);
  }
  TagCounts counts;
  // The files from here on are optional. Without counts the tag counts fall back to 1 or 0 from
  // the index; without an index the senses keep file order and a tag count of 0.
  if (ReadAllLines(dir + "/" + kTagCountFile, lines)) counts = ReadTagCounts(lines);
  for (const WordClass wordClass : kClasses)
    if (ReadAllLines(dir + "/index." + std::string(WordClassFileStem(wordClass)), lines))
      AddIndexLines(lexicon, wordClass, lines, counts);
  return true;
}

}  // namespace qv
