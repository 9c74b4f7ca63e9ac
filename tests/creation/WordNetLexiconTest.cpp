// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/WordNetLexicon.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs a gloss with what is left once its quoted examples go. A semicolon inside quotes
// splits nothing, so the "so;quietly" row stays whole, and empty parts vanish: "empty parts;;
// ;end" gives "empty parts; end". A quotation that belongs to the phrase, as in "the call of
// duty", is kept.
TEST(WordNetGloss, ExamplesAreStripped) {
  const struct {
    const char* gloss;
    const char* definition;
  } cases[] = {
      {"feline mammal; \"the cat purred\"", "feline mammal"},
      {"on the point of death; breathing your last; \"a moribund patient\"; \"dying\"",
       "on the point of death; breathing your last"},
      {"\"only an example\"", ""},
      {"said \"so;quietly\" once; \"ex\"", "said \"so;quietly\" once"},
      {"   blanks around   ", "blanks around"},
      {"empty parts;; ;end", "empty parts; end"},
      {"bring forth, \"The tree bore apples\"", "bring forth"},
      {"undergo passive experience of:\"We felt it\"", "undergo passive experience of"},
      {"an area of control: \"the range of a jet\"", "an area of control"},
      {"as much as necessary; (rare) \"I've had plenty\"", "as much as necessary; (rare)"},
      {"keep in a state; e.g., \"keep clean\"", "keep in a state"},
      {"flimsy; \"slight evidence\"; a fragile claim to fame\"", "flimsy"},
      {"spread by scattering (\"straw\" is archaic)", "spread by scattering (\"straw\" is archaic)"},
      {"a demand in the phrase \"the call of duty\"", "a demand in the phrase \"the call of duty\""},
      {"", ""},
  };
  // The gloss is streamed because one loop serves all rows, and the failure message must tell
  // which row broke.
  for (const auto& c : cases) EXPECT_EQ(qv::DefinitionFromGloss(c.gloss), c.definition) << c.gloss;
}

}  // namespace
