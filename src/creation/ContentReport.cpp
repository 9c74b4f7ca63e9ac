// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/ContentReport.h"

#include <algorithm>
#include <map>

#include "platform/Numbers.h"

namespace qv {

namespace {

// 12345 as "12,345".
std::string Grouped(long n) {
  // The sign is set aside before grouping, so it never counts as a digit and no comma can follow
  // it directly: -123456 becomes "-123,456".
  const std::string digits = NumText(n < 0 ? -n : n);
  std::string grouped = n < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits still to come, this one included, number a
    // multiple of three. For 12345 that is at i = 2; i > 0 keeps 123 from becoming ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace

std::vector<std::string> ContentReport(const WordData& data, const std::string& publicListName) {
  // The map is ordered by its key, so the lengths are printed in rising order without a sort.
  std::map<size_t, long> byLength;
  for (const auto& w : data.words) ++byLength[w.size()];
  std::string lengths;
  for (const auto& [length, count] : byLength) {
    if (!lengths.empty()) lengths += ", ";
    lengths += NumText(static_cast<long>(length)) + " letters " + Grouped(count);
  }

  std::map<std::string, long> cluesOf;
  std::string longest;
  size_t longestLength = 0;
  for (const auto& line : data.meanings) {
    // The first colon ends the word, so a clue may hold colons of its own. A line without one is
    // skipped here but still counted in the "clue lines" total.
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    ++cluesOf[line.substr(0, colon)];
    const size_t length = line.size() - colon - 1;
    // The strict comparison keeps the first of several equally long clues. The test for an empty
    // `longest` lets the first line in even when its clue has length 0.
    if (longest.empty() || length > longestLength) {
      longest = line;
      // The length is that of the clue alone, while `longest` keeps the word and colon too, so the
      // printed text is longer than the number beside it.
      longestLength = length;
    }
  }
  std::vector<long> counts;
  for (const auto& [word, n] : cluesOf) counts.push_back(n);
  std::sort(counts.begin(), counts.end());
  const long low = counts.empty() ? 0 : counts.front();
  const long high = counts.empty() ? 0 : counts.back();
  // With an even number of words this is the upper of the two middle values: for 1, 2, 3, 4 it is
  // counts[2] = 3. It relies on the sort above.
  const long median = counts.empty() ? 0 : counts[counts.size() / 2];

  const WordDataCounts& c = data.counts;
  std::string bySource;
  // The loop number serves both as the enum value and as the index into bySource, so the sources
  // must stay numbered from 0 without gaps.
  for (int s = 0; s < kExclusionSourceCount; ++s) {
    const auto source = static_cast<ExclusionSource>(s);
    const std::string name = source == ExclusionSource::PublicList && !publicListName.empty()
                                 ? publicListName
                                 : ExclusionSourceName(source);
    if (!bySource.empty()) bySource += ", ";
    bySource += name + " " + Grouped(c.bySource[static_cast<size_t>(s)]);
  }
  std::string common;
  for (const auto& d : c.mostCommonDropped) {
    if (!common.empty()) common += ", ";
    std::string upper = d.word;
    for (char& ch : upper) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    common += upper + " " + Grouped(d.tagCount);
  }
  return {
      "words: " + Grouped(static_cast<long>(data.words.size())) + " (" + lengths + ")",
      "clue lines: " + Grouped(static_cast<long>(data.meanings.size())) + "; clues per word: min " +
          NumText(low) + ", median " + NumText(median) + ", max " + NumText(high),
      "longest clue (" + NumText(static_cast<long>(longestLength)) + " characters): " + longest,
      "words left out as offensive: " + Grouped(c.offensiveWords) + "; kept by the decision table: " +
          Grouped(c.keptByTable),
      "left out by source (a word may have several): " + bySource,
      "most common words left out (tag count): " + (common.empty() ? std::string("none") : common),
      "words left without a fair clue: " + Grouped(c.withoutFairClue),
      "clues left out: " + Grouped(c.clues.givingAway) + " giving the answer away, " +
          Grouped(c.clues.tooLong) + " too long, " + Grouped(c.clues.offensive) +
          " of a crude sense",
  };
}

}  // namespace qv
