// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the puzzle-making subcommands share: the program's folder, loading
// the word stores, progress on stderr and writing record lines.

#include <chrono>
#include <string>
#include <vector>

#include "creation/WordStore.h"
#include "platform/Feedback.h"

namespace qvtool {

// The folder of the game's shipped data, without a trailing "/": beside
// the running program in a build folder, <prefix>/share/quilvane for an
// installed one.
std::string DataFolder();

// Reads the dictionary and the meanings file; false with a message when
// either cannot be read.
bool LoadWordStore(qv::WordStore& store, const std::string& dictPath,
                   const std::string& meaningsPath, std::string& message);

// A seed from the clock for runs that are not asked to repeat.
uint64_t ClockSeed();

// Shows "made N of K puzzles" on stderr: on a terminal a few times a second
// at most, on one line that is written over; elsewhere (a log, a pipe) as
// plain lines, every few seconds and when done.
class StderrProgress : public qv::Feedback {
 public:
  explicit StderrProgress(int total);
  ~StderrProgress() override;
  void Status(const std::string& text) override;

 private:
  int total_;
  bool shown_ = false;
  bool terminal_ = false;
  std::chrono::steady_clock::time_point last_{};
};

// Opens `path` for appending (creating it) to learn early whether the
// records can be written there.
bool CanAppend(const std::string& path, std::string& message);

// Appends the records to `path`, or writes them to stdout when path is "";
// lines end in CR LF as in every puzzle file.
bool WriteRecords(const std::vector<std::string>& records, const std::string& path,
                  std::string& message);

}  // namespace qvtool
