// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool clues FILE N --out OUT.txt [--meanings FILE]: the clue text file
// of puzzle N, as the game's "Clues to File" writes it ("-" for standard
// output).
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "app/qvtool/CreationSupport.h"
#include "app/qvtool/ExportSupport.h"
#include "app/qvtool/FileChecks.h"
#include "app/qvtool/Help.h"
#include "app/qvtool/ToolOutput.h"
#include "files/ClueSheet.h"

namespace qvtool {

namespace {
// Writes the clue text of one puzzle out of a puzzle file, then reports how many lines it has.
// RunClues settles the arguments first, then checks the output against both files it reads, and
// only then loads the puzzle and writes. Bad arguments end in kExitUsage, a failed read or write
// in kExitFailed, and a refused output in the status ToolOutputStatus gave.
constexpr const char* kUsage = "usage: qvtool clues FILE N --out OUT.txt [--meanings FILE]\n";
}  // namespace

int RunClues(const std::vector<std::string>& args) {
  ExportArgs a;
  int n = 0;
  if (!ParseExportArgs("clues", args, {"--out", "--meanings"}, {}, a) || a.positional.size() != 2 ||
      !a.Has("--out")) {
    std::fprintf(stderr, "%s", kUsage);
    return kExitUsage;
  }
  if (!ParsePuzzleNumber("clues", a.positional[1], n)) return kExitUsage;
  const std::string file = FullPath(a.positional[0]);
  const std::string out = a.options["--out"];
  const std::string meanings = a.Has("--meanings") ? a.options["--meanings"] : DataFolder() + "/mean3456.txt";

  qv::OutputTarget target;
  // Any status but 0 ends the command here, before the puzzle is read or anything is written.
  if (const int status =
          ToolOutputStatus("clues", out, {{file, "the input"}, {meanings, "the meanings file"}}, target))
    return status;
  qv::BoardModel board;
  if (!ReadPuzzle("clues", file, n, board, meanings)) return kExitFailed;
  const qv::PrintContext context = ExportContext(file, n);
  std::string error;
  if (!qv::WriteCluesFile(target, board, context, &error)) {
    std::fprintf(stderr, "qvtool clues: cannot write %s: %s\n", target.Shown().c_str(), error.c_str());
    return kExitFailed;
  }
  // The lines are built a second time just to be counted, so board and context must be the same as
  // for the writing above.
  std::fprintf(ReportStream(target), "%s: %zu lines, the clues of puzzle %d of %s\n", target.Shown().c_str(),
               qv::CluesFileLines(board, context).size(), n, file.c_str());
  return kExitOk;
}

}  // namespace qvtool
