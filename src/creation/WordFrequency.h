// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How common a WordNet lemma is: the tag counts of its senses (how often
// each sense was found in the corpus WordNet counted) and its main sense,
// the one tagged most often.

#include <string>

#include "creation/WordNetLexicon.h"

namespace qv {

// A lemma's main sense: the sense of any class, marked ones included, with
// the highest tag count; among equal counts the lower sense number, then
// the class in the order noun, verb, adjective, adverb, and a marked sense
// before a clean one. sense is null when WordNet does not list the lemma.
struct MainSense {
  const Sense* sense = nullptr;
  WordClass wordClass = WordClass::Noun;
  bool marked = false;  // one of the lemma's marked senses (markedSenses)
};
MainSense MainSenseOf(const WordNetLexicon& lexicon, const std::string& lemma);

// The tag counts of all senses of a lemma (lower case) added up, marked
// ones included; 0 when WordNet does not list it or never tagged it.
long TagCountOf(const WordNetLexicon& lexicon, const std::string& lemma);

// True when WordNet lists the lemma in some class, with a clean or a marked
// sense.
bool IsWordNetLemma(const WordNetLexicon& lexicon, const std::string& lemma);

}  // namespace qv
