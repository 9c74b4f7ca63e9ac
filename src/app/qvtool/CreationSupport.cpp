// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qvtool/CreationSupport.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "creation/BatchCreation.h"
#include "platform/UserFolders.h"

namespace qvtool {

namespace {

constexpr auto kProgressEvery = std::chrono::milliseconds(250);
constexpr auto kPlainProgressEvery = std::chrono::seconds(5);

}  // namespace

std::string DataFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string folder = qv::FindDataFolder(ec || exe.empty() ? "." : exe.parent_path().string());
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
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

StderrProgress::StderrProgress(int total) : total_(total), terminal_(::isatty(STDERR_FILENO) == 1) {
  last_ = std::chrono::steady_clock::now();
}

StderrProgress::~StderrProgress() {
  if (shown_ && terminal_) std::fputc('\n', stderr);
}

void StderrProgress::Status(const std::string& text) {
  const auto now = std::chrono::steady_clock::now();
  const bool finished = text == std::to_string(total_);
  if (terminal_) {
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

bool CanAppend(const std::string& path, std::string& message) { return qv::CanAppendTo(path, message); }

bool WriteRecords(const std::vector<std::string>& records, const std::string& path,
                  std::string& message) {
  if (path.empty()) {
    for (const auto& record : records) std::fprintf(stdout, "%s\r\n", record.c_str());
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      message = "error writing to standard output";
      return false;
    }
    return true;
  }
  return qv::AppendRecords(records, path, message);
}

}  // namespace qvtool
