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
#include "app/qvtool/CreationSupport.h"
#include "app/qvtool/ExportSupport.h"
#include "app/qvtool/OutputGuard.h"
#include "board/PuzzleRecord.h"
#include "creation/Difficulty.h"
#include "creation/MeaningLookup.h"
#include "files/WebPage.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qvtool {

namespace {

constexpr const char* kCommand = "html";
constexpr const char* kUsage =
    "usage: qvtool html FILE N [--solution-check] --out PAGE.html\n"
    "       qvtool html FILE --range A-B [--solution-check] --out FOLDER\n";

bool WritePage(const std::string& path, const std::string& page) {
  std::string error;
  if (qv::WriteAllLinesAtomic(path, {page}, &error)) return true;
  std::fprintf(stderr, "qvtool html: cannot write %s: %s\n", path.c_str(), error.c_str());
  return false;
}

bool ParseRange(const std::string& text, int& first, int& last) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  long a = 0, b = 0;
  if (!qv::ParseInt32(text.substr(0, dash), a) || !qv::ParseInt32(text.substr(dash + 1), b)) return false;
  if (a < 1 || b < a) return false;
  first = static_cast<int>(a);
  last = static_cast<int>(b);
  return true;
}

}  // namespace

int RunHtml(const std::vector<std::string>& args) {
  ExportArgs a;
  if (!ParseExportArgs(kCommand, args, {"--out", "--range", "--meanings", "--solution-check"},
                       {"--solution-check"}, a))
    return 2;
  const bool range = a.Has("--range");
  if (a.positional.size() != (range ? 1u : 2u) || !a.Has("--out")) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const std::string file = a.positional[0];
  const std::string out = a.options.at("--out");
  int first = 0, last = 0;
  if (range) {
    if (!ParseRange(a.options.at("--range"), first, last)) {
      std::fprintf(stderr, "qvtool html: --range must be A-B with 1 <= A <= B\n");
      return 2;
    }
  } else if (!ParsePuzzleNumber(kCommand, a.positional[1], first)) {
    return 2;
  } else {
    last = first;
  }
  const std::string folder = DataFolder();
  const std::string meanings = a.Has("--meanings") ? a.options.at("--meanings") : folder + "/mean3456.txt";
  std::string message;
  if (!OutputIsNoInput(out, {file, meanings}, message)) {
    std::fprintf(stderr, "qvtool html: %s\n", message.c_str());
    return 2;
  }
  qv::WordStore store;
  if (!LoadWordStore(store, folder + "/english3.txt", meanings, message)) {
    std::fprintf(stderr, "qvtool html: %s\n", message.c_str());
    return 2;
  }
  // The grade only where the commonness data is there.
  auto grader = std::make_unique<qv::PuzzleGrader>(store);
  if (!grader->ReadCommonness(folder + "/" + qv::kCommonnessFile, message)) grader.reset();

  qv::LineReader reader(file);
  if (!reader.IsOpen()) {
    std::fprintf(stderr, "qvtool html: cannot read %s: %s\n", file.c_str(), reader.Error().c_str());
    return 2;
  }
  if (range) {
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
      std::fprintf(stderr, "qvtool html: cannot make the folder %s: %s\n", out.c_str(), ec.message().c_str());
      return 2;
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
      return 1;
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
    if (!WritePage(path, qv::PuzzlePage(puzzle))) return 2;
    entries.push_back({qv::SitePageName(n), n, record.size, puzzle.grade});
  }
  if (n < last) {
    std::fprintf(stderr, "qvtool html: %s has %d puzzles, not %d\n", file.c_str(), n, last);
    return 1;
  }
  if (range && !WritePage(out + "/index.html", qv::SiteIndexPage(fileName, entries))) return 2;
  std::printf("%s: %zu %s\n", out.c_str(), entries.size(), entries.size() == 1 ? "page" : "pages");
  return 0;
}

}  // namespace qvtool
