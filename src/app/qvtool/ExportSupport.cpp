// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qvtool/ExportSupport.h"

#include <QFileInfo>
#include <cstdio>

#include "app/qvtool/FileChecks.h"
#include "board/PuzzleLoader.h"
#include "creation/MeaningLookup.h"
#include "creation/WordStore.h"
#include "files/PuzzleFiles.h"
#include "platform/Feedback.h"
#include "platform/Numbers.h"
#include "platform/gui/ScreenUnits.h"

namespace qvtool {

namespace {

// The main window's board viewport, in twips as designed: on screen it is
// a whole number of pixels.
constexpr double kBoardViewportTwips = 6400;
// Digits a --range number may have (a puzzle file holds fewer lines).
constexpr size_t kMostRangeDigits = 9;

}  // namespace

// Sorts the arguments in one pass. Only a leading "--" makes an option, so a lone "-" is
// positional. A flag must be in `known` as well as in `flags`, because `known` is checked first.
// `out` is not cleared, and on failure it keeps what was sorted before the bad argument.
bool ParseExportArgs(const char* command, const std::vector<std::string>& args,
                     const std::set<std::string>& known, const std::set<std::string>& flags,
                     ExportArgs& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      out.positional.push_back(a);
      continue;
    }
    if (known.count(a) == 0) {
      std::fprintf(stderr, "qvtool %s: unknown option %s\n", command, a.c_str());
      return false;
    }
    if (out.flags.count(a) > 0 || out.options.count(a) > 0) {
      std::fprintf(stderr, "qvtool %s: %s is given twice\n", command, a.c_str());
      return false;
    }
    if (flags.count(a) > 0) {
      out.flags.insert(a);
      continue;
    }
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "qvtool %s: %s needs a value\n", command, a.c_str());
      return false;
    }
    // The next argument is taken whatever it looks like, even with a leading "--", and the step of
    // i keeps it from being sorted again.
    out.options[a] = args[++i];
  }
  return true;
}

ExportGui::ExportGui() {
  // Must be set before the application object is made, because Qt picks its platform plugin while
  // constructing it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps references to argc and argv for the application's whole life, so both are members,
  // declared ahead of app_ and thus destroyed after it.
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

ExportGui::~ExportGui() = default;

std::string FullPath(const std::string& path) {
  // A relative path is completed from the current folder; the file need not exist, and symbolic
  // links are not resolved.
  return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

void UseScreenCellSize(qv::BoardModel& board) {
  const double tx = qv::ScreenTwipsPerPixelX();
  const double ty = qv::ScreenTwipsPerPixelY();
  // Twips are rounded to whole pixels and turned back into twips. At 15 twips a pixel, 6400 / 15 =
  // 426.67 becomes 427 pixels, which gives 6405 and not 6400.
  const int w = static_cast<int>(qv::RoundHalfEven(qv::RoundHalfEven(kBoardViewportTwips / tx) * tx));
  const int h = static_cast<int>(qv::RoundHalfEven(qv::RoundHalfEven(kBoardViewportTwips / ty) * ty));
  qv::ChooseCellSize(board, w, h);
}

bool ReadPuzzle(const char* command, const std::string& file, int n, qv::BoardModel& board,
                const std::string& meaningsFile) {
  if (!InputUsable(command, file)) return false;
  qv::PuzzleState puzzle;
  puzzle.PuzCount = qv::CountPuzzles(file);
  if (puzzle.PuzCount == 0 || !LooksLikePuzzleFile(file)) {
    std::fprintf(stderr, "qvtool %s: %s\n", command, NoPuzzleFileMessage(file).c_str());
    return false;
  }
  if (n > puzzle.PuzCount) {
    std::fprintf(stderr, "qvtool %s: %s holds %d puzzles: there is no puzzle %d\n", command,
                 file.c_str(), puzzle.PuzCount, n);
    return false;
  }
  qv::WordStore store;
  qv::Feedback quiet;
  bool meaningsRead = true;
  // Handed to the loader to run on the board. Its result can't be returned from there, so a failed
  // read is noted in meaningsRead and reported after the load.
  auto lookUp = [&](qv::BoardModel& b) {
    meaningsRead = qv::ReadMeanings(store, meaningsFile, quiet);
    qv::LookUpClueTexts(b, store, meaningsFile, quiet);
  };
  qv::SolutionLists lists;
  // The loader gets a copy, so the message below names the number that was asked for.
  int k = n;
  const qv::LoadOutcome outcome =
      meaningsFile.empty() ? qv::LoadPuzzleRecord(board, puzzle, lists, file, k, nullptr)
                           : qv::LoadPuzzleRecord(board, puzzle, lists, file, k, lookUp);
  if (outcome != qv::LoadOutcome::Loaded) {
    std::fprintf(stderr, "qvtool %s: puzzle %d of %s (%d puzzles) is not a sound puzzle record\n",
                 command, n, file.c_str(), puzzle.PuzCount);
    return false;
  }
  // meaningsRead starts true and changes only in lookUp, so a call without a meanings file passes
  // here.
  if (!meaningsRead) {
    std::fprintf(stderr, "qvtool %s: cannot read the meanings file %s\n", command,
                 meaningsFile.c_str());
    return false;
  }
  if (!meaningsFile.empty() && !qv::LooksLikeMeanings(store.Meanings)) {
    std::fprintf(stderr, "qvtool %s: %s is not a meanings file (lines of a word, \":\" and a clue)\n",
                 command, meaningsFile.c_str());
    return false;
  }
  UseScreenCellSize(board);
  return true;
}

bool ParseRangeArgument(const char* command, const std::string& text, int& first, int& last) {
  // Two whole numbers and one "-" between them, blanks around each allowed.
  auto whole = [](const std::string& part, long& value) {
    const size_t from = part.find_first_not_of(' ');
    const size_t to = part.find_last_not_of(' ');
    // An empty or blank side ends here, which is how "-5" and "5-" are refused.
    if (from == std::string::npos) return false;
    const std::string digits = part.substr(from, to - from + 1);
    // Nine digits reach 999999999 at most, which fits a 32-bit int, so the casts below lose
    // nothing. The digit test also turns away signs and inner blanks.
    return digits.size() <= kMostRangeDigits && digits.find_first_not_of("0123456789") == std::string::npos &&
           qv::ParseInt32(digits, value);
  };
  // The split is at the first dash. "5 - 10" gives 5 and 10; "1-3-5" leaves "3-5" as the second
  // part, which fails the digit test. "10-5" passes, as the order is not looked at here.
  const size_t dash = text.find('-');
  long a = 0, b = 0;
  if (dash == std::string::npos || !whole(text.substr(0, dash), a) || !whole(text.substr(dash + 1), b)) {
    std::fprintf(stderr, "qvtool %s: --range needs two whole numbers A-B, not %s\n", command, text.c_str());
    return false;
  }
  first = static_cast<int>(a);
  last = static_cast<int>(b);
  return true;
}

// n is written only on success, so a refused argument leaves the caller's value alone.
bool ParsePuzzleNumber(const char* command, const std::string& text, int& n) {
  long v = 0;
  if (!qv::ParseInt32(text, v) || v < 1) {
    std::fprintf(stderr, "qvtool %s: the puzzle number must be 1 or more, not %s\n", command,
                 text.c_str());
    return false;
  }
  n = static_cast<int>(v);
  return true;
}

qv::PrintContext ExportContext(const std::string& fullPath, int puzNo) {
  qv::PrintContext context;
  context.PuzFile = fullPath;
  context.PuzNo = puzNo;
  return context;
}

}  // namespace qvtool
