// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ShuffleTool.h"

#include <algorithm>
#include <vector>

#include "creation/Latin1Case.h"
#include "files/PuzzleFiles.h"
#include "files/RepeatFilter.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qv {

namespace {

// Makes a copy of a puzzle file with repeats removed and the lines in random order.
// ShufflePuzzleFile settles the output path and its refusals first, then ReadKeptLines fills a
// list of lines, OrderRandomly builds one SortEntry per line and sorts those, and the lines are
// moved out in that order and written. One ShuffleResult passes through the steps, collecting the
// counts and, on failure, the error text; a failing step ends the run with ok still false.
struct SortEntry {
  int key;
  std::string upper;  // the line upper-cased: the case-blind tie-break
  size_t line;        // index into the kept lines
};

// Reads the source and keeps the first occurrence of every record.
bool ReadKeptLines(const std::string& path, Feedback& progress, std::vector<std::string>& kept,
                   ShuffleResult& result) {
  LineReader reader(path);
  if (!reader.IsOpen()) {
    result.error = "Cannot read " + path + ": " + reader.Error();
    return false;
  }
  RepeatFilter filter;
  std::string line;
  for (;;) {
    // Runs for dropped lines as well, which skip the yield at the bottom, so a long run of repeats
    // can still be cancelled.
    progress.Yield();
    if (progress.CancelRequested()) {
      result.error = "Randomize cancelled";
      return false;
    }
    if (!reader.ReadLine(line)) break;
    // Tested before the line is counted or compared, so a line that was not read whole never
    // reaches the filter.
    if (reader.LineTooLong()) {
      // The copy could not hold that line: no copy rather than one without it.
      result.error = "Cannot read " + path + ": " + reader.TooLongMessage();
      return false;
    }
    ++result.read;
    if (!filter.Keep(line)) {
      ++result.dropped;
      continue;
    }
    // The line keeps its own spelling here; only the filter's set and the sort entries hold
    // upper-cased text.
    kept.push_back(line);
    ++result.kept;
    progress.Status("source" + BlankLed(result.read) + BlankLed(result.kept) +
                    BlankLed(result.dropped));
    progress.Yield();
  }
  // The loop ends on any false from ReadLine, so a read error has to be told apart from the end of
  // the file here; otherwise the copy would silently lack the rest.
  if (reader.Failed()) {
    result.error = "Cannot read " + path + ": " + reader.Error();
    return false;
  }
  return true;
}

// Draws a key for every kept line and orders the lines by key, then text.
bool OrderRandomly(const std::vector<std::string>& kept, RandomSource& random,
                   Feedback& progress, std::vector<SortEntry>& order, ShuffleResult& result) {
  random.ReseedFromClock();  // once; every key is a fresh draw from here on
  order.reserve(kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    const int key = random.Below(kShuffleKeyLimit) + 1;
    // Sorting moves the entries while the kept lines stay put, so the index is what leads back to
    // the original spelling.
    order.push_back({key, UpperLatin1(kept[i]), i});
    progress.Status("no dup" + BlankLed(static_cast<long>(order.size())));
    progress.Yield();
    if (progress.CancelRequested()) {
      result.error = "Randomize cancelled";
      return false;
    }
  }
  // Keys may repeat, so the text decides ties: (5, "B"), (5, "A"), (3, "Z") come out as Z, A, B.
  // No two entries agree in both, since the filter has already dropped lines that differ only in
  // case.
  std::stable_sort(order.begin(), order.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.key != b.key) return a.key < b.key;
    return a.upper < b.upper;
  });
  return true;
}

}  // namespace

std::string ShuffleOutputPath(const std::string& puzFile) {
  // The full stop is looked for in the file name alone, as rfind on the whole path would cut
  // "my.files/list" inside its folder. Once the name is known to have one, the last in the path
  // lies in the name: "a/b.c.puz" becomes "a/b.c-noduprandom.txt".
  if (FileNamePart(puzFile).find('.') == std::string::npos) return "";
  return puzFile.substr(0, puzFile.rfind('.')) + kShuffleSuffix;
}

std::string ShuffleDoneMessage(const std::string& outputPath) {
  return outputPath + " randomized";
}

ShuffleResult ShufflePuzzleFile(const std::string& puzFile, RandomSource& random,
                                Feedback& progress, const std::string& outputFolder,
                                const std::vector<FileInUse>& inUse) {
  ShuffleResult result;
  if (puzFile.empty()) {
    result.error = "No puzzle file is open";
    return result;
  }
  result.outputPath = ShuffleOutputPath(puzFile);
  if (result.outputPath.empty()) {
    result.error = "The puzzle file name has no extension: " + puzFile;
    return result;
  }
  // The folder is joined as it stands, without a separator, and before the checks below, so that
  // they judge the path finally written.
  if (!outputFolder.empty()) result.outputPath = outputFolder + FileNamePart(result.outputPath);
  if (result.outputPath == puzFile || SameFile(puzFile, result.outputPath)) {
    result.error = "The copy would replace its source: " + puzFile;
    return result;
  }
  OutputTarget target;
  std::string refused;
  // Done before any reading, so a refused target ends the run at once. The target filled in here
  // is the one handed to WriteAllLines.
  if (!CheckOutput(result.outputPath, inUse, target, refused)) {
    result.error = "Cannot write " + result.outputPath + ": " + refused;
    return result;
  }

  std::vector<std::string> kept;
  // The helper has already set the error, so the result goes back as it is, with the counts
  // reached so far.
  if (!ReadKeptLines(puzFile, progress, kept, result)) return result;

  std::vector<SortEntry> order;
  if (!OrderRandomly(kept, random, progress, order, result)) return result;

  std::vector<std::string> lines;
  lines.reserve(order.size());
  for (const auto& entry : order) {
    // Each index occurs in exactly one entry, so no line is moved twice. The kept lines are spent
    // after this loop and must not be read again.
    lines.push_back(std::move(kept[entry.line]));
    progress.Status("random" + BlankLed(static_cast<long>(lines.size())));
    progress.Yield();
  }

  std::string reason;
  if (!WriteAllLines(target, lines, &reason)) {
    result.error = "Cannot write " + result.outputPath + ": " + reason;
    return result;
  }
  // Set only at the very end, so every earlier return reports a failure.
  result.ok = true;
  return result;
}

}  // namespace qv
