// qvtool shuffle FILE: the game's "Randomize" tool from the command line.
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "files/ShuffleTool.h"
#include "platform/Feedback.h"
#include "platform/Random.h"

namespace qvtool {

int RunShuffle(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: qvtool shuffle FILE\n");
    return 2;
  }
  qv::RandomSource random;
  qv::Feedback quiet;
  const qv::ShuffleResult result = qv::ShufflePuzzleFile(args[0], random, quiet);
  if (!result.ok) {
    std::fprintf(stderr, "qvtool shuffle: %s\n", result.error.c_str());
    return 2;
  }
  std::printf("%s\nread %d, kept %d, dropped %d\n", qv::ShuffleDoneMessage(result.outputPath).c_str(),
              result.read, result.kept, result.dropped);
  return 0;
}

}  // namespace qvtool
