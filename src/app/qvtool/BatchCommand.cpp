// qvtool batch: appends 2000 puzzles of size 17 to puz-18sepsize17D.txt in
// the program's folder, made from english3.txt and mean3456.txt there, and
// prints "done".
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "app/qvtool/CreationSupport.h"
#include "app/qvtool/OutputGuard.h"
#include "creation/BatchGenerator.h"

namespace qvtool {

namespace {

constexpr int kBatchSize = 17;
constexpr int kBatchCount = 2000;

}  // namespace

int RunBatch(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "usage: qvtool batch\n");
    return 2;
  }
  const std::string folder = ProgramFolder();
  const std::string out = folder + "/puz-18sepsize17D.txt";
  std::string message;
  qv::WordStore store;
  if (!OutputIsNoInput(out, {folder + "/english3.txt", folder + "/mean3456.txt"}, message) ||
      !LoadWordStore(store, folder + "/english3.txt", folder + "/mean3456.txt", message) ||
      !CanAppend(out, message)) {
    std::fprintf(stderr, "qvtool batch: %s\n", message.c_str());
    return 2;
  }
  std::vector<std::string> records;
  {
    StderrProgress progress(kBatchCount);
    records = qv::GenerateRecords(store, kBatchSize, kBatchCount, ClockSeed(), 0, progress, &message);
  }
  if (records.empty()) {
    std::fprintf(stderr, "qvtool batch: %s\n", message.c_str());
    return 1;
  }
  if (!WriteRecords(records, out, message)) {
    std::fprintf(stderr, "qvtool batch: %s\n", message.c_str());
    return 2;
  }
  std::printf("done\n");
  return 0;
}

}  // namespace qvtool
