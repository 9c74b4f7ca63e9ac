// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool batch: appends 2000 puzzles of size 17 to puz-18sepsize17D.txt in
// the program's folder (in the user's data folder when the program's folder
// is read-only, as the game does), made from english3.txt and mean3456.txt
// in the program's folder, and prints "done". The main window's batch runs
// the same CreateBatch.
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "app/qvtool/CreationSupport.h"
#include "app/qvtool/Help.h"
#include "creation/BatchCreation.h"
#include "platform/UserFolders.h"

namespace qvtool {

int RunBatch(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "usage: qvtool batch\n");
    return kExitUsage;
  }
  qv::BatchOutcome outcome;
  {
    StderrProgress progress(qv::kBatchPuzzleCount);
    const std::string folder = DataFolder();
    outcome = qv::CreateBatch(folder, qv::FindWritableFolders(folder).data, ClockSeed(), 0, progress);
  }
  if (!outcome.ok) {
    std::fprintf(stderr, "qvtool batch: %s\n", outcome.message.c_str());
    return kExitFailed;
  }
  std::printf("done\n");
  return kExitOk;
}

}  // namespace qvtool
