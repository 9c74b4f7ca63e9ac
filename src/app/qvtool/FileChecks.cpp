// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qvtool/FileChecks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "board/PuzzleRecord.h"
#include "platform/TextFile.h"

namespace qvtool {

namespace {

// Lines looked at to tell a puzzle file from another kind of file.
constexpr int kLinesToRecognise = 20;

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

std::string InputProblem(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // ENOTDIR comes when a part of the path before the last is a plain file, as in "a.txt/b";
    // nothing can exist there either.
    if (errno == ENOENT || errno == ENOTDIR) return path + " does not exist";
    return "cannot read " + path + ": " + Reason(errno);
  }
  if (S_ISDIR(info.st_mode)) return path + " is a folder, not a file";
  // stat succeeds on a file whose contents may not be read, so the permission is asked for
  // separately.
  if (::access(path.c_str(), R_OK) != 0) return "cannot read " + path + ": " + Reason(errno);
  return {};
}

std::string OutputProblem(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return "cannot write " + path + ": it is a folder";
    if (::access(path.c_str(), W_OK) != 0) return "cannot write " + path + ": " + Reason(errno);
    return {};
  }
  // Only a missing name goes on to the folder check; with any other error the path itself can't be
  // looked up.
  if (errno != ENOENT) return "cannot write " + path + ": " + Reason(errno);
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare name such as "out.txt" has no parent path and would be made in the current folder.
  if (folder.empty()) folder = ".";
  // Making a new file takes both write and search permission on its folder. A folder that doesn't
  // exist fails here too, with the system's reason.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "cannot write " + path + ": " + Reason(errno);
  return {};
}

bool InputUsable(const char* command, const std::string& path) {
  const std::string problem = InputProblem(path);
  if (problem.empty()) return true;
  std::fprintf(stderr, "qvtool %s: %s\n", command, problem.c_str());
  return false;
}

bool OutputUsable(const char* command, const std::string& path) {
  const std::string problem = OutputProblem(path);
  if (problem.empty()) return true;
  std::fprintf(stderr, "qvtool %s: %s\n", command, problem.c_str());
  return false;
}

bool LooksLikePuzzleFile(const std::string& path) {
  qv::LineReader reader(path);
  std::string line;
  qv::PuzzleRecord record;
  // The count is tested before the read, so no line past the twentieth is read; lines that don't
  // parse count towards the twenty.
  for (int i = 0; i < kLinesToRecognise && reader.ReadLine(line); ++i)
    if (qv::ParsePuzzleRecord(line, record)) return true;
  return false;
}

std::string NoPuzzleFileMessage(const std::string& path) {
  // An empty file gets its own wording, since it has no lines that could be called wrong.
  if (qv::FileLength(path) == 0) return path + " is empty: it holds no puzzles";
  return path + " is not a puzzle file (none of its lines is a puzzle record)";
}

}  // namespace qvtool
