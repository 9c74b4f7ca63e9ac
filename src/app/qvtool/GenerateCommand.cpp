// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool generate --size N [--count K] [--dict FILE] [--meanings FILE]
//                 [--seed S] [--jobs J] [--out FILE]
// Makes K puzzles of board size N and appends their records to FILE, or
// writes them to stdout. The same seed gives the same puzzles for any
// number of jobs.
#include <charconv>
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "app/qvtool/FileChecks.h"
#include "app/qvtool/CreationSupport.h"
#include "app/qvtool/Help.h"
#include "app/qvtool/OutputGuard.h"
#include "board/BoardModel.h"
#include "creation/BatchGenerator.h"
#include "creation/DictionaryFile.h"
#include "platform/Numbers.h"

namespace qvtool {

namespace {

constexpr const char* kUsage =
    "usage: qvtool generate --size N [--count K] [--dict FILE] [--meanings FILE] [--seed S] "
    "[--jobs J] [--out FILE]\n";

struct GenerateArgs {
  int size = 0;
  int count = 1;
  int jobs = 0;  // one per core
  bool seeded = false;
  uint64_t seed = 0;
  std::string dict, meanings, out;
};

// Most puzzles one run makes (the records are held until the end).
constexpr long kMaxCount = 1000000;
constexpr long kMaxJobs = 256;

bool ParseCount(const std::string& text, long low, long high, int& value) {
  long v = 0;
  if (!qv::ParseInt32(text, v) || v < low || v > high) return false;
  value = static_cast<int>(v);
  return true;
}

bool ParseSeed(const std::string& text, uint64_t& seed) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  return ec == std::errc() && ptr == end && !text.empty();
}

// False with a message on stderr for arguments that make no sense.
bool Parse(const std::vector<std::string>& args, GenerateArgs& a) {
  bool haveSize = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "qvtool generate: %s needs a value\n", opt.c_str());
      return false;
    }
    const std::string& value = args[++i];
    bool ok = true;
    if (opt == "--size") {
      ok = ParseCount(value, 0, 100, a.size) && qv::IsBoardSize(a.size);
      haveSize = true;
      if (!ok) {
        std::fprintf(stderr, "qvtool generate: --size must be 22, 17, 10 or 7\n");
        return false;
      }
    } else if (opt == "--count") {
      ok = ParseCount(value, 1, kMaxCount, a.count);
    } else if (opt == "--jobs") {
      ok = ParseCount(value, 1, kMaxJobs, a.jobs);
    } else if (opt == "--seed") {
      ok = ParseSeed(value, a.seed);
      a.seeded = true;
    } else if (opt == "--dict") {
      a.dict = value;
    } else if (opt == "--meanings") {
      a.meanings = value;
    } else if (opt == "--out") {
      a.out = value;
    } else {
      std::fprintf(stderr, "qvtool generate: unknown option %s\n%s", opt.c_str(), kUsage);
      return false;
    }
    if (!ok) {
      std::fprintf(stderr, "qvtool generate: bad value for %s: %s\n", opt.c_str(), value.c_str());
      return false;
    }
  }
  if (!haveSize) {
    std::fprintf(stderr, "%s", kUsage);
    return false;
  }
  return true;
}

}  // namespace

int RunGenerate(const std::vector<std::string>& args) {
  GenerateArgs a;
  if (!Parse(args, a)) return kExitUsage;
  const std::string folder = DataFolder();
  if (a.dict.empty()) a.dict = folder + "/english3.txt";
  if (a.meanings.empty()) a.meanings = folder + "/mean3456.txt";
  if (!a.seeded) a.seed = ClockSeed();

  std::string message;
  qv::WordStore store;
  if (!OutputIsNoInput(a.out, {a.dict, a.meanings}, message)) {
    std::fprintf(stderr, "qvtool generate: %s\n", message.c_str());
    return kExitUsage;
  }
  if (!InputUsable("generate", a.dict) || !InputUsable("generate", a.meanings)) return kExitFailed;
  if (!LoadWordStore(store, a.dict, a.meanings, message) ||
      (!a.out.empty() && !CanAppend(a.out, message))) {
    std::fprintf(stderr, "qvtool generate: %s\n", message.c_str());
    return kExitFailed;
  }
  if (store.SkippedLines > 0)
    std::fprintf(stderr, "%s of %s (not 3 to 6 characters, or holding a character puzzle "
                 "files use: . , ; # %% ^ & * or a control character)\n",
                 qv::DictionaryReadText(store.SkippedLines).c_str(), a.dict.c_str());
  std::fprintf(stderr, "seed %llu\n", static_cast<unsigned long long>(a.seed));

  std::vector<std::string> records;
  {
    StderrProgress progress(a.count);
    records = qv::GenerateRecords(store, a.size, a.count, a.seed, a.jobs, progress, &message);
  }
  if (records.empty()) {
    std::fprintf(stderr, "qvtool generate: %s\n", message.c_str());
    return kExitFailed;
  }
  if (!WriteRecords(records, a.out, message)) {
    std::fprintf(stderr, "qvtool generate: %s\n", message.c_str());
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace qvtool
