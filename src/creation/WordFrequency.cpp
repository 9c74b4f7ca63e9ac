// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/WordFrequency.h"

#include <tuple>

namespace qv {

namespace {

// Calls visit(sense, wordClass, marked) for every sense of the lemma.
template <typename Visit>
void ForEachSense(const WordNetLexicon& lexicon, const std::string& lemma, Visit visit) {
  // The slot serves both as index into the two arrays and as WordClass value, so the arrays must
  // keep the enum's order.
  for (int slot = 0; slot < kWordClassCount; ++slot) {
    const auto wordClass = static_cast<WordClass>(slot);
    for (const bool marked : {true, false}) {
      const auto& senses = marked ? lexicon.markedSenses[slot] : lexicon.definitions[slot];
      const auto it = senses.find(lemma);
      if (it == senses.end()) continue;
      for (const Sense& sense : it->second) visit(sense, wordClass, marked);
    }
  }
}

}  // namespace

// The returned sense points into the lexicon, so the result must not outlive it.
MainSense MainSenseOf(const WordNetLexicon& lexicon, const std::string& lemma) {
  MainSense main;
  // Greater is better: count, then a lower number, class, a marked sense.
  auto rank = [](const Sense& s, WordClass c, bool marked) {
    // Number and class are negated so that the smaller one ranks higher: a count of 5 with number
    // 2 beats a count of 3 with number 1, and at equal counts number 1 wins.
    return std::make_tuple(s.tagCount, -s.number, -static_cast<int>(c), marked);
  };
  ForEachSense(lexicon, lemma, [&](const Sense& sense, WordClass wordClass, bool marked) {
    // With "<=" a full tie keeps the sense visited first.
    if (main.sense && rank(sense, wordClass, marked) <= rank(*main.sense, main.wordClass, main.marked))
      return;
    main = {&sense, wordClass, marked};
  });
  return main;
}

long TagCountOf(const WordNetLexicon& lexicon, const std::string& lemma) {
  long total = 0;
  ForEachSense(lexicon, lemma, [&](const Sense& sense, WordClass, bool) { total += sense.tagCount; });
  return total;
}

// Asks for a sense, not a tag count, because a listed lemma can have a total of 0.
bool IsWordNetLemma(const WordNetLexicon& lexicon, const std::string& lemma) {
  return MainSenseOf(lexicon, lemma).sense != nullptr;
}

}  // namespace qv
