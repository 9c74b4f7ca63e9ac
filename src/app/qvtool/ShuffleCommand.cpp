// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool shuffle FILE: the game's "Randomize" tool from the command line.
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "app/qvtool/CreationSupport.h"
#include "app/qvtool/FileChecks.h"
#include "app/qvtool/Help.h"
#include "files/ShuffleTool.h"
#include "platform/Feedback.h"
#include "platform/Random.h"
#include "platform/UserFolders.h"

namespace qvtool {

int RunShuffle(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: qvtool shuffle FILE\n");
    return kExitUsage;
  }
  if (!InputUsable("shuffle", args[0])) return kExitFailed;
  // As the game does: the copy of a file in a folder the user cannot write,
  // or of the installed game's own puzzles, goes to the user's data folder.
  const std::string outputFolder = qv::CopyFolderFor(qv::FindWritableFolders(DataFolder()), args[0]);
  qv::RandomSource random;
  qv::Feedback quiet;
  const qv::ShuffleResult result = qv::ShufflePuzzleFile(args[0], random, quiet, outputFolder);
  if (!result.ok) {
    std::fprintf(stderr, "qvtool shuffle: %s\n", result.error.c_str());
    return kExitFailed;
  }
  std::printf("%s\nread %d, kept %d, dropped %d\n", qv::ShuffleDoneMessage(result.outputPath).c_str(),
              result.read, result.kept, result.dropped);
  return kExitOk;
}

}  // namespace qvtool
