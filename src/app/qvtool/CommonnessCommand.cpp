// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool commonness --dict FILE --wordnet DIR --out FILE [--lists A,B,...]:
// how common each dictionary word is, for the difficulty grade (see
// creation/Difficulty.h): the smallest of the word lists that holds it
// (by default Debian's wamerican-small, wamerican, wamerican-huge and
// wamerican-insane, smallest first) and its WordNet tag count (its own
// senses', else its base forms' when WordNet lists it only as a form).
// The build runs it after build-data.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/qvtool/Commands.h"
#include "app/qvtool/Help.h"
#include "app/qvtool/ToolOutput.h"
#include "creation/DataBuilder.h"
#include "creation/Difficulty.h"
#include "creation/ThemeWords.h"
#include "creation/WordNetLexicon.h"
#include "platform/TextFile.h"

namespace qvtool {

namespace {

// Gives each dictionary word a WordNet tag count and hands the words, the counts and the lines of
// the word lists to CommonnessLines, whose result is written out. RunCommonness reads all its
// inputs before it writes, so an unreadable list or lexicon ends the run with the output not yet
// written. WordTags works out one word's count, with LemmaTags doing the lookup for the word and
// for its base forms.
constexpr const char* kUsage =
    "usage: qvtool commonness --dict FILE --wordnet DIR --out FILE [--lists FILE,FILE...]\n";
const std::vector<std::string> kDefaultLists = {
    "/usr/share/dict/american-english-small", "/usr/share/dict/american-english",
    "/usr/share/dict/american-english-huge", "/usr/share/dict/american-english-insane"};

// Adds up the tag counts of all senses in every word class, so a lemma with 4 as a noun and 3 as a
// verb gives 7. The result is 0 both for an unknown lemma and for one whose senses have no tags.
int LemmaTags(const qv::WordNetLexicon& lexicon, const std::string& lemma) {
  int tags = 0;
  for (const auto& byClass : lexicon.definitions) {
    const auto it = byClass.find(lemma);
    if (it == byClass.end()) continue;
    for (const qv::Sense& sense : it->second) tags += sense.tagCount;
  }
  return tags;
}

int WordTags(const qv::WordNetLexicon& lexicon, const std::string& word) {
  std::string lower = word;
  // std::tolower is undefined for negative values, which a plain char above 127 can have, hence
  // the cast to unsigned char first.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  int tags = LemmaTags(lexicon, lower);
  if (tags > 0) return tags;
  // Reached only when the word's own count is 0. The largest base form counts, not the sum: bases
  // with 3 and 5 tags give 5.
  for (const qv::BaseForm& base : qv::BaseForms(lexicon, lower))
    tags = std::max(tags, LemmaTags(lexicon, base.base));
  return tags;
}

}  // namespace

int RunCommonness(const std::vector<std::string>& args) {
  std::string dict, wordNet, out;
  std::vector<std::string> lists = kDefaultLists;
  std::set<std::string> seen;
  // Arguments are taken in pairs of name and value, so an odd number of them is bad usage.
  for (size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "%s", kUsage);
      return kExitUsage;
    }
    // Only names go into the set; two options may have the same value.
    if (!seen.insert(args[i]).second) {
      std::fprintf(stderr, "qvtool commonness: %s is given twice\n%s", args[i].c_str(), kUsage);
      return kExitUsage;
    }
    const std::string& value = args[i + 1];
    if (args[i] == "--dict") dict = value;
    else if (args[i] == "--wordnet") wordNet = value;
    else if (args[i] == "--out") out = value;
    else if (args[i] == "--lists") {
      // The lists named replace the default ones rather than adding to them.
      lists.clear();
      size_t start = 0;
      // With `a,b` the start goes from 0 to 2, and the second search finds no comma and ends the
      // loop. The `<=` keeps the empty name after a closing comma, so `a,` gives two entries.
      while (start <= value.size()) {
        const size_t comma = value.find(',', start);
        lists.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else {
      std::fprintf(stderr, "qvtool commonness: unknown option %s\n%s", args[i].c_str(), kUsage);
      return kExitUsage;
    }
  }
  // An option given an empty value counts as left out.
  if (dict.empty() || wordNet.empty() || out.empty()) {
    std::fprintf(stderr, "%s", kUsage);
    return kExitUsage;
  }
  std::vector<qv::FileInUse> inUse = {{dict, "the dictionary"}};
  for (const std::string& list : lists) inUse.push_back({list, "the input"});
  qv::OutputTarget target;
  if (const int status = ToolOutputStatus("commonness", out, inUse, target)) return status;
  std::string error;
  std::vector<std::string> words;
  if (!qv::ReadAllLines(dict, words, &error)) {
    std::fprintf(stderr, "qvtool commonness: %s\n", error.c_str());
    return kExitFailed;
  }
  std::vector<std::vector<std::string>> listLines;
  for (const std::string& path : lists) {
    std::vector<std::string> lines;
    if (!qv::ReadAllLines(path, lines, &error)) {
      std::fprintf(stderr, "qvtool commonness: word list %s: %s\n", path.c_str(), error.c_str());
      return kExitFailed;
    }
    listLines.push_back(std::move(lines));
  }
  qv::WordNetLexicon lexicon;
  if (!qv::ReadWordNet(wordNet, lexicon, &error)) {
    std::fprintf(stderr, "qvtool commonness: %s\n", error.c_str());
    return kExitFailed;
  }
  // One count per word in the same order, so tags[i] belongs to words[i].
  std::vector<int> tags;
  tags.reserve(words.size());
  for (const std::string& w : words) tags.push_back(WordTags(lexicon, w));
  if (!qv::WriteAllLines(target, qv::CommonnessLines(words, listLines, tags), &error)) {
    std::fprintf(stderr, "qvtool commonness: %s\n", error.c_str());
    return kExitFailed;
  }
  std::fprintf(stderr, "qvtool commonness: %zu words\n", words.size());
  return 0;
}

}  // namespace qvtool
