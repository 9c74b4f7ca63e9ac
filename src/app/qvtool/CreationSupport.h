// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the puzzle-making subcommands share: the program's folder, loading
// the word stores, progress on stderr and writing record lines.

#include <chrono>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "creation/BatchGenerator.h"
#include "creation/WordStore.h"
#include "platform/Feedback.h"
#include "platform/LineWriter.h"
#include "platform/OutputTarget.h"

namespace qvtool {

// The folder of the game's shipped data, without a trailing "/": beside
// the running program in a build folder, <prefix>/share/quilvane for an
// installed one.
std::string DataFolder();

// Reads the dictionary and the meanings file, then the clues the maker
// added (see creation/AddedClues.h); false with a message when the
// dictionary or the meanings cannot be read.
bool LoadWordStore(qv::WordStore& store, const std::string& dictPath,
                   const std::string& meaningsPath, std::string& message);

// A seed from the clock for runs that are not asked to repeat.
uint64_t ClockSeed();

// While it lives, SIGINT and SIGTERM no longer end the program at once:
// they are noted, and a long run polls Caught() to stop in good order.
// Made once per run; the previous handlers come back when it goes.
class SignalStop {
 public:
  SignalStop();
  ~SignalStop();
  SignalStop(const SignalStop&) = delete;
  SignalStop& operator=(const SignalStop&) = delete;
  // The signal caught (SIGINT or SIGTERM), 0 while none has come.
  static int Caught();
  // "SIGINT", "SIGTERM".
  static const char* Name(int signal);
};

// Shows "made N of K puzzles" on stderr: on a terminal ten times a second
// at most, on one line that is written over; elsewhere (a log, a pipe) as
// plain lines, every few seconds and when done. Asks to stop once a
// SignalStop has caught a signal.
class StderrProgress : public qv::Feedback {
 public:
  explicit StderrProgress(int total);
  ~StderrProgress() override;
  void Status(const std::string& text) override;
  bool CancelRequested() override { return SignalStop::Caught() != 0; }

 private:
  int total_;
  bool shown_ = false;
  bool terminal_ = false;
  std::chrono::steady_clock::time_point last_{};
};

// The records of a run as they come: appended to the output (a file, or a
// stream such as standard output), as lines ended by CR LF, passed on at
// every round of the run so that what was made is in the file, whole lines
// only. The output has been looked at and checked against the files the run
// reads (see ToolOutput.h).
class RecordOutput : public qv::RecordSink {
 public:
  explicit RecordOutput(const qv::OutputTarget& target);
  ~RecordOutput() override;
  // False with a message when the output cannot be opened.
  bool Open(std::string& message);
  bool Put(std::string_view record) override;
  bool RoundDone() override;
  // Writes out what is left; false with a message when anything was lost.
  bool Close(std::string& message);
  // "FILE" or "standard output", for messages.
  std::string Name() const { return target_.Shown(); }

 private:
  qv::OutputTarget target_;
  std::unique_ptr<qv::LineWriter> writer_;
};

}  // namespace qvtool
