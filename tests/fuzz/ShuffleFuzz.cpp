// SPDX-License-Identifier: GPL-3.0-or-later
// The shuffle tool: the copy holds exactly the lines that survive the
// repeat rule, worked out the plain way (a line goes when a line kept
// before begins with it, letter case ignored), each once, in some order.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "creation/Latin1Case.h"
#include "files/ShuffleTool.h"
#include "fuzz/FuzzSupport.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = qvfuzz::WriteScratch("puzzles.txt", data, size);
  std::vector<std::string> lines;
  FUZZ_CHECK(qv::ReadAllLines(path, lines));
  std::vector<std::string> kept, keptUpper;
  for (const auto& line : lines) {
    const std::string upper = qv::UpperLatin1(line);
    const bool repeat = std::any_of(keptUpper.begin(), keptUpper.end(), [&](const std::string& k) {
      return k.compare(0, upper.size(), upper) == 0;
    });
    if (repeat) continue;
    kept.push_back(line);
    keptUpper.push_back(upper);
  }

  qv::RandomSource random(size);
  qv::Feedback quiet;
  const qv::ShuffleResult result = qv::ShufflePuzzleFile(path, random, quiet);
  FUZZ_CHECK(result.ok);
  FUZZ_CHECK(result.read == static_cast<int>(lines.size()));
  FUZZ_CHECK(result.kept == static_cast<int>(kept.size()));
  FUZZ_CHECK(result.dropped == result.read - result.kept);
  std::vector<std::string> copy;
  FUZZ_CHECK(qv::ReadAllLines(result.outputPath, copy));
  std::sort(copy.begin(), copy.end());
  std::sort(kept.begin(), kept.end());
  FUZZ_CHECK(copy == kept);
  return 0;
}
