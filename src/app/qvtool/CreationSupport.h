#pragma once
// What the puzzle-making subcommands share: the program's folder, loading
// the word stores and progress on stderr.

#include <chrono>
#include <string>
#include <vector>

#include "creation/WordStore.h"
#include "platform/Feedback.h"

namespace qvtool {

// The folder holding the running program (its data files lie beside it),
// without a trailing "/".
std::string ProgramFolder();

// Reads the dictionary and the meanings file; false with a message when
// either cannot be read.
bool LoadWordStore(qv::WordStore& store, const std::string& dictPath,
                   const std::string& meaningsPath, std::string& message);

// A seed from the clock for runs that are not asked to repeat.
uint64_t ClockSeed();

// Shows "made N of K puzzles" on stderr, a few times a second at most.
class StderrProgress : public qv::Feedback {
 public:
  explicit StderrProgress(int total) : total_(total) {}
  ~StderrProgress() override;
  void Status(const std::string& text) override;

 private:
  int total_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace qvtool
