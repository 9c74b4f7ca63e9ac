// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool html FILE N [--solution-check] --out PAGE.html
// qvtool html FILE --range A-B [--solution-check] --out FOLDER
// Puzzle N of FILE as one self-contained web page (see files/WebPage.h),
// or puzzles A to B as a small site: a page each and index.html. With
// --solution-check the pages carry the solution for Verify and Reveal.
// The clues come from the meanings file beside the program (or
// --meanings FILE) and the maker's added clues; the grade, when the
// commonness data is there, from the dictionary beside the program.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/qvtool/Commands.h"
#include "app/qvtool/Help.h"
#include "app/qvtool/CreationSupport.h"
#include "app/qvtool/ExportSupport.h"
#include "app/qvtool/ToolOutput.h"
#include "board/PuzzleRecord.h"
#include "creation/Difficulty.h"
#include "creation/MeaningLookup.h"
#include "files/WebPage.h"
#include "platform/Numbers.h"
#include "platform/AtomicWrite.h"
#include "platform/LineReader.h"

namespace qvtool {

namespace {

constexpr const char* kCommand = "html";
constexpr const char* kUsage =
    "usage: qvtool html FILE N [--solution-check] --out PAGE.html\n"
    "       qvtool html FILE --range A-B [--solution-check] --out FOLDER\n";

// A page written under the output rule: never over one of the files read.
// The exit status: kExitOk once written.
int WritePage(const std::string& path, const std::string& page, const std::vector<qv::FileInUse>& inUse,
              qv::OutputTarget& target) {
  if (const int status = ToolOutputStatus(kCommand, path, inUse, target)) return status;
  std::string error;
  if (qv::WriteAllLines(target, {page}, &error)) return kExitOk;
  std::fprintf(stderr, "qvtool html: cannot write %s: %s\n", target.Shown().c_str(), error.c_str());
  return kExitFailed;
}

}  // namespace

int RunHtml(const std::vector<std::string>& args) {
  ExportArgs a;
  if (!ParseExportArgs(kCommand, args, {"--out", "--range", "--meanings", "--solution-check"},
                       {"--solution-check"}, a))
    return kExitUsage;
  const bool range = a.Has("--range");
  if (a.positional.size() != (range ? 1u : 2u) || !a.Has("--out")) {
    std::fprintf(stderr, "%s", kUsage);
    return kExitUsage;
  }
  const std::string file = a.positional[0];
  const std::string out = a.options.at("--out");
  int first = 0, last = 0;
  if (range) {
    if (!ParseRangeArgument(kCommand, a.options.at("--range"), first, last)) return kExitUsage;
    if (first < 1 || last < first) {
      std::fprintf(stderr, "qvtool html: --range must be A-B with 1 <= A <= B\n");
      return kExitUsage;
    }
  } else if (!ParsePuzzleNumber(kCommand, a.positional[1], first)) {
    return kExitUsage;
  } else {
    last = first;
  }
  const std::string folder = DataFolder();
  const std::string meanings = a.Has("--meanings") ? a.options.at("--meanings") : folder + "/mean3456.txt";
  std::string message;
  const std::vector<qv::FileInUse> inUse = {{file, "the input"}, {meanings, "the meanings file"}};
  // A single page may go to standard output; a site's folder holds pages.
  qv::OutputTarget target;
  if (const int status = ToolOutputStatus(kCommand, range ? out + "/index.html" : out, inUse, target))
    return status;
  qv::WordStore store;
  if (!LoadWordStore(store, folder + "/english3.txt", meanings, message)) {
    std::fprintf(stderr, "qvtool html: %s\n", message.c_str());
    return kExitFailed;
  }
  // The grade only where the commonness data is there.
  auto grader = std::make_unique<qv::PuzzleGrader>(store);
  if (!grader->ReadCommonness(folder + "/" + qv::kCommonnessFile, message)) grader.reset();

  qv::LineReader reader(file);
  if (!reader.IsOpen()) {
    std::fprintf(stderr, "qvtool html: cannot read %s: %s\n", file.c_str(), reader.Error().c_str());
    return kExitFailed;
  }
  if (range) {
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
      std::fprintf(stderr, "qvtool html: cannot make the folder %s: %s\n", out.c_str(), ec.message().c_str());
      return kExitFailed;
    }
  }
  const std::string fileName = std::filesystem::path(file).filename().string();
  std::vector<qv::WebIndexEntry> entries;
  std::string line;
  int n = 0;
  qv::Feedback quiet;
  while (n < last && reader.ReadLine(line)) {
    if (++n < first) continue;
    qv::PuzzleRecord record;
    if (reader.LineTooLong() || !qv::ParsePuzzleRecord(line, record)) {
      std::fprintf(stderr, "qvtool html: puzzle %d of %s is not a valid puzzle record\n", n, file.c_str());
      return kExitFailed;
    }
    qv::WebPuzzle puzzle;
    puzzle.board.BoardSize = record.size;
    qv::LayoutBoard(puzzle.board);
    qv::ApplyPuzzleRecord(puzzle.board, record);
    qv::LookUpClueTexts(puzzle.board, store, meanings, quiet);
    puzzle.number = n;
    puzzle.fileName = fileName;
    puzzle.record = line;
    puzzle.solutionCheck = a.flags.count("--solution-check") > 0;
    if (grader) puzzle.grade = qv::GradeText(grader->GradeBoard(puzzle.board));
    if (range) puzzle.indexLink = "index.html";
    const std::string path = range ? out + "/" + qv::SitePageName(n) : out;
    if (const int status = WritePage(path, qv::PuzzlePage(puzzle), inUse, target)) return status;
    entries.push_back({qv::SitePageName(n), n, record.size, puzzle.grade});
  }
  if (n < last) {
    std::fprintf(stderr, "qvtool html: %s has %d puzzles, not %d\n", file.c_str(), n, last);
    return kExitFailed;
  }
  if (range) {
    if (const int status = WritePage(out + "/index.html", qv::SiteIndexPage(fileName, entries), inUse, target))
      return status;
  }
  std::fprintf(ReportStream(target), "%s: %zu %s\n", range ? out.c_str() : target.Shown().c_str(), entries.size(),
               entries.size() == 1 ? "page" : "pages");
  return kExitOk;
}

}  // namespace qvtool
