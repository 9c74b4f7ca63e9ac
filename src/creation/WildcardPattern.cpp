// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/WildcardPattern.h"

#include <bitset>
#include <vector>

namespace qv {

namespace {

// Turns the pattern into a row of tokens, then walks the text and the tokens side by side. Every
// token but a star takes exactly one character and holds the set of byte values it accepts, so the
// matching loop has no need to know about lists or digits. On a mismatch the loop goes back to the
// latest star and lets it take one character more.
struct Token {
  enum Kind { Star, One } kind = One;
  std::bitset<256> accepts;  // for One: the characters it matches
};

// Parses a "[...]" list starting after the "["; returns false when the
// list is never closed. `pos` ends after the "]".
bool ParseList(const std::string& pattern, size_t& pos, std::bitset<256>& set) {
  size_t p = pos;
  bool negate = false;
  if (p < pattern.size() && pattern[p] == '!') {
    negate = true;
    ++p;
  }
  std::bitset<256> chosen;
  while (p < pattern.size() && pattern[p] != ']') {
    const unsigned char lo = static_cast<unsigned char>(pattern[p]);
    // A "-" makes a range only with a character other than "]" after it, so "[a-]" holds "a" and
    // "-". A backward range such as "z-a" adds nothing.
    if (p + 2 < pattern.size() && pattern[p + 1] == '-' && pattern[p + 2] != ']') {
      const unsigned char hi = static_cast<unsigned char>(pattern[p + 2]);
      for (unsigned c = lo; c <= hi; ++c) chosen.set(c);
      p += 3;
    } else {
      chosen.set(lo);
      ++p;
    }
  }
  // On failure pos and set are left as they were, so the caller can read the "[" as a plain
  // character.
  if (p >= pattern.size()) return false;
  set = negate ? ~chosen : chosen;
  pos = p + 1;
  return true;
}

std::vector<Token> Tokenize(const std::string& pattern) {
  std::vector<Token> tokens;
  size_t pos = 0;
  while (pos < pattern.size()) {
    const char c = pattern[pos];
    Token t;
    if (c == '*') {
      t.kind = Token::Star;
      ++pos;
      if (!tokens.empty() && tokens.back().kind == Token::Star) continue;
    } else if (c == '?') {
      t.accepts.set();
      ++pos;
    } else if (c == '#') {
      for (unsigned d = '0'; d <= '9'; ++d) t.accepts.set(d);
      ++pos;
    } else if (c == '[') {
      size_t after = pos + 1;
      std::bitset<256> set;
      if (!ParseList(pattern, after, set)) {
        t.accepts.set(static_cast<unsigned char>(c));  // never closed: a plain "["
        ++pos;
      } else {
        // "[!]" ends one character later and is kept: the negated empty list accepts any
        // character.
        const bool empty = after == pos + 2;  // "[]" stands for no character
        pos = after;
        if (empty) continue;
        t.accepts = set;
      }
    } else {
      t.accepts.set(static_cast<unsigned char>(c));
      ++pos;
    }
    tokens.push_back(t);
  }
  return tokens;
}

}  // namespace

bool MatchesWildcard(const std::string& text, const std::string& pattern) {
  const std::vector<Token> tokens = Tokenize(pattern);
  const size_t n = text.size();
  const size_t m = tokens.size();
  size_t i = 0, p = 0;
  // starP == m means no star has been met, since m is never the index of a token.
  size_t starP = m, starI = 0;
  while (i < n) {
    if (p < m && tokens[p].kind == Token::One &&
        tokens[p].accepts.test(static_cast<unsigned char>(text[i]))) {
      ++i;
      ++p;
    } else if (p < m && tokens[p].kind == Token::Star) {
      starP = p++;
      starI = i;
    } else if (starP != m) {
      // For "a*b" on "abcb" the star first takes nothing and "b" matches too early; the retries
      // then let it take "b" and "bc", and the last "b" fits. Earlier stars need no retry, as the
      // latest one can take up whatever they would.
      p = starP + 1;
      i = ++starI;
    } else {
      return false;
    }
  }
  while (p < m && tokens[p].kind == Token::Star) ++p;
  return p == m;
}

}  // namespace qv
