// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool grade FILE [--dict FILE]: the difficulty grade of every puzzle of
// FILE ("12: easy 31", or "12: not a valid puzzle record"), then the file's
// spread: how many of each grade, and the lowest, middle and highest score.
// The anagrams are counted in the dictionary (english3.txt beside the
// program unless --dict names another), the commonness read from
// commonness.txt beside the program.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/qvtool/Commands.h"
#include "app/qvtool/Help.h"
#include "app/qvtool/CreationSupport.h"
#include "creation/Difficulty.h"
#include "creation/DictionaryFile.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qvtool {

namespace {

constexpr const char* kUsage = "usage: qvtool grade FILE [--dict FILE]\n";

std::string Share(long part, long whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f%%", whole ? 100.0 * part / whole : 0.0);
  return text;
}

}  // namespace

int RunGrade(const std::vector<std::string>& args) {
  std::string file, dict = DataFolder() + "/english3.txt";
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--dict" && i + 1 < args.size()) {
      dict = args[++i];
    } else if (file.empty() && args[i].rfind("--", 0) != 0) {
      file = args[i];
    } else {
      std::fprintf(stderr, "%s", kUsage);
      return kExitUsage;
    }
  }
  if (file.empty()) {
    std::fprintf(stderr, "%s", kUsage);
    return kExitUsage;
  }
  qv::WordStore store;
  qv::Feedback quiet;
  if (!qv::ReadDictionary(store, dict, quiet)) {
    std::fprintf(stderr, "qvtool grade: cannot read dictionary %s\n", dict.c_str());
    return kExitFailed;
  }
  qv::PuzzleGrader grader(store);
  std::string message;
  if (!grader.ReadCommonness(DataFolder() + "/" + qv::kCommonnessFile, message)) {
    std::fprintf(stderr, "qvtool grade: %s\n", message.c_str());
    return kExitFailed;
  }
  qv::LineReader reader(file);
  if (!reader.IsOpen()) {
    std::fprintf(stderr, "qvtool grade: cannot read %s: %s\n", file.c_str(), reader.Error().c_str());
    return kExitFailed;
  }
  std::vector<int> scores;
  long counts[3] = {0, 0, 0};
  long invalid = 0;
  std::string line;
  long number = 0;
  while (reader.ReadLine(line)) {
    ++number;
    qv::Grade grade;
    if (reader.LineTooLong() || !grader.GradeRecord(line, grade)) {
      std::printf("%ld: not a valid puzzle record\n", number);
      ++invalid;
      continue;
    }
    std::printf("%ld: %s\n", number, qv::GradeText(grade).c_str());
    ++counts[static_cast<int>(grade.level)];
    scores.push_back(grade.score);
  }
  const long graded = static_cast<long>(scores.size());
  std::printf("%ld puzzles: easy %ld (%s), medium %ld (%s), hard %ld (%s)", graded, counts[0],
              Share(counts[0], graded).c_str(), counts[1], Share(counts[1], graded).c_str(), counts[2],
              Share(counts[2], graded).c_str());
  if (!scores.empty()) {
    std::sort(scores.begin(), scores.end());
    std::printf("; scores %d to %d, middle %d", scores.front(), scores.back(), scores[scores.size() / 2]);
  }
  if (invalid > 0) std::printf("; %ld lines not valid", invalid);
  std::printf("\n");
  if (reader.Failed()) {
    std::fprintf(stderr, "qvtool grade: error reading %s\n", file.c_str());
    return kExitFailed;
  }
  return invalid > 0 ? kExitFailed : kExitOk;
}

}  // namespace qvtool
