#include "app/qvtool/CreationSupport.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "creation/BatchCreation.h"

namespace qvtool {

namespace {

constexpr auto kProgressEvery = std::chrono::milliseconds(250);

}  // namespace

std::string ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return ".";
  return exe.parent_path().string();
}

bool LoadWordStore(qv::WordStore& store, const std::string& dictPath,
                   const std::string& meaningsPath, std::string& message) {
  qv::Feedback quiet;
  return qv::LoadWordData(store, dictPath, meaningsPath, quiet, message);
}

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

StderrProgress::~StderrProgress() {
  if (shown_) std::fputc('\n', stderr);
}

void StderrProgress::Status(const std::string& text) {
  const auto now = std::chrono::steady_clock::now();
  const bool finished = text == std::to_string(total_);
  if (!finished && shown_ && now - last_ < kProgressEvery) return;
  last_ = now;
  shown_ = true;
  std::fprintf(stderr, "\rmade %s of %d puzzles", text.c_str(), total_);
  std::fflush(stderr);
}

}  // namespace qvtool
