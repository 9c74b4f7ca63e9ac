#include "app/qvtool/CreationSupport.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "creation/DictionaryFile.h"
#include "creation/MeaningLookup.h"
#include "platform/TextFile.h"

namespace qvtool {

namespace {

constexpr auto kProgressEvery = std::chrono::milliseconds(250);

// Why a file cannot be read, for messages.
std::string ReadProblem(const std::string& path) {
  qv::LineReader reader(path);
  return reader.IsOpen() ? std::string("read error") : reader.Error();
}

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
  if (!qv::ReadDictionary(store, dictPath, quiet)) {
    message = "cannot read dictionary " + dictPath + ": " + ReadProblem(dictPath);
    return false;
  }
  if (!qv::ReadMeanings(store, meaningsPath, quiet)) {
    message = "cannot read meanings file " + meaningsPath + ": " + ReadProblem(meaningsPath);
    return false;
  }
  return true;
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

bool CanAppend(const std::string& path, std::string& message) {
  qv::LineWriter writer(path, qv::LineWriter::Mode::Append);
  if (!writer.IsOpen() || !writer.Close()) {
    message = "cannot write " + path + ": " + writer.Error();
    return false;
  }
  return true;
}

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
  qv::LineWriter writer(path, qv::LineWriter::Mode::Append);
  if (!writer.IsOpen()) {
    message = "cannot write " + path + ": " + writer.Error();
    return false;
  }
  for (const auto& record : records) writer.WriteLine(record);
  if (!writer.Close()) {
    message = "error writing " + path + ": " + writer.Error();
    return false;
  }
  return true;
}

}  // namespace qvtool
