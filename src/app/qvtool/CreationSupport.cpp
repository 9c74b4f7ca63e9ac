// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qvtool/CreationSupport.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "creation/AddedClues.h"
#include "creation/BatchCreation.h"
#include "platform/UserFolders.h"

namespace qvtool {

namespace {

// Carries a puzzle-making run from its word data to its last record line. The word store is loaded
// first; records then go through RecordOutput, where Open must succeed before the first Put and
// Close tells whether the writing ended well. StderrProgress reports meanwhile and, through
// SignalStop, reads the one signal number kept for the whole process, so a signal becomes a
// request to stop.
constexpr auto kProgressEvery = std::chrono::milliseconds(100);
constexpr auto kPlainProgressEvery = std::chrono::seconds(5);

std::atomic<int> caughtSignal{0};
// One pair for the process, so only one SignalStop may live at a time: a second would save
// NoteSignal as the previous action, and the real handlers would be lost.
struct sigaction previousInt {}, previousTerm {};

extern "C" void NoteSignal(int signal) { caughtSignal.store(signal); }

}  // namespace

SignalStop::SignalStop() {
  // Cleared before the handlers go in: a number left from an earlier run would cancel this one at
  // once, and clearing later could wipe out a signal just caught.
  caughtSignal = 0;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a write waiting on a pipe is let go at once.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
}

SignalStop::~SignalStop() {
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
}

int SignalStop::Caught() { return caughtSignal.load(); }

const char* SignalStop::Name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "a signal";
  }
}

std::string DataFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string folder = qv::FindDataFolder(ec || exe.empty() ? "." : exe.parent_path().string());
  // A lone "/" stays as it is, since removing it would leave an empty path.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool LoadWordStore(qv::WordStore& store, const std::string& dictPath,
                   const std::string& meaningsPath, std::string& message) {
  qv::Feedback quiet;
  if (!qv::LoadWordData(store, dictPath, meaningsPath, quiet, message)) return false;
  qv::ReadAddedClues(store, qv::AddedCluesFile(qv::FindWritableFolders(DataFolder()).data));
  return true;
}

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

StderrProgress::StderrProgress(int total) : total_(total), terminal_(::isatty(STDERR_FILENO) == 1) {
  last_ = std::chrono::steady_clock::now();
}

StderrProgress::~StderrProgress() {
  if (shown_ && terminal_) std::fputc('\n', stderr);
}

void StderrProgress::Status(const std::string& text) {
  const auto now = std::chrono::steady_clock::now();
  // The final count passes both time limits: with a total of 3, "3" is printed however soon it
  // follows "2".
  const bool finished = text == std::to_string(total_);
  if (terminal_) {
    // On a terminal the first count shows at once; in a log even the first waits five seconds from
    // construction.
    if (!finished && shown_ && now - last_ < kProgressEvery) return;
    std::fprintf(stderr, "\rmade %s of %d puzzles", text.c_str(), total_);
  } else {
    if (!finished && now - last_ < kPlainProgressEvery) return;
    std::fprintf(stderr, "made %s of %d puzzles\n", text.c_str(), total_);
  }
  last_ = now;
  shown_ = true;
  std::fflush(stderr);
}

RecordOutput::RecordOutput(const qv::OutputTarget& target) : target_(target) {}

RecordOutput::~RecordOutput() = default;

bool RecordOutput::Open(std::string& message) {
  writer_ = std::make_unique<qv::LineWriter>(target_, qv::LineWriter::Mode::Append);
  if (writer_->IsOpen()) return true;
  message = "cannot write " + Name() + ": " + writer_->Error();
  return false;
}

bool RecordOutput::Put(std::string_view record) { return writer_ && writer_->WriteLine(record); }

bool RecordOutput::RoundDone() { return writer_ && writer_->Flush(); }

bool RecordOutput::Close(std::string& message) {
  // Without an earlier Open this fails too, and the message then carries no reason.
  if (writer_ && writer_->Close()) return true;
  message = "error writing " + Name() + (writer_ ? ": " + writer_->Error() : std::string());
  return false;
}

}  // namespace qvtool
