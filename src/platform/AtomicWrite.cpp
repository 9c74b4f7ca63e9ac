// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicWrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/FileFacts.h"
#include "platform/OutputFile.h"

namespace qv {

namespace {

// A temporary file younger than this may belong to a save that is just
// starting; it is never taken for a stale one.
constexpr auto kStaleAfter = std::chrono::seconds(10);
// 65,536 bytes at a time, so the memory a copy needs does not grow with the file.
constexpr size_t kCopyBlock = size_t{1} << 16;

bool IsTemporarySuffix(const std::string& s) {
  // The length is part of the test, so a longer name that merely begins like a suffix is refused.
  if (s.size() != kTemporarySuffixLength) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Always false, so that a caller can record the reason and return in one statement; a null `error`
// drops the reason.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

std::string Joined(const std::vector<std::string>& lines) {
  size_t size = 0;
  // The 2 is for CR LF: the lines "ab" and "" take 4 + 2 = 6 bytes. No lines at all give an empty
  // file.
  for (const auto& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

bool WriteWholeFile(const OutputTarget& target, std::string_view bytes, std::string* error) {
  OutputFile out;
  // The first step that fails stops the chain, so the reason reported is that step's.
  if (!out.Open(target, OutputFile::Mode::Replace) || !out.Write(bytes) || !out.Commit())
    return Fail(error, out.Error());
  return true;
}

bool WriteAllLines(const OutputTarget& target, const std::vector<std::string>& lines, std::string* error) {
  return WriteWholeFile(target, Joined(lines), error);
}

bool WriteAllLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error) {
  OutputTarget target;
  if (!ExamineOutput(path, target, error)) return false;
  return WriteAllLines(target, lines, error);
}

bool CopyWholeFile(const std::string& from, const std::string& to, std::string* error) {
  // Without O_NONBLOCK, opening a named pipe that has no writer would hang here, before the type
  // check could refuse it.
  const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return Fail(error, ErrorText(errno));
  struct stat st {};
  // The open descriptor is examined rather than the path, so the file judged is the one that will
  // be read. This comes before the target is opened, so an unusable source never touches it.
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    const std::string why = S_ISREG(st.st_mode) ? ErrorText(errno) : NotRegularReason(st.st_mode);
    ::close(in);
    return Fail(error, why);
  }
  OutputTarget target;
  OutputFile out;
  bool ok = ExamineOutput(to, target, error) && out.Open(target, OutputFile::Mode::Replace);
  std::vector<char> block(kCopyBlock);
  while (ok) {
    const ssize_t n = ::read(in, block.data(), block.size());
    // A signal interrupted the read before any data came; it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(in);
      // Returns without Commit, so a partial copy is not put in place of the target.
      return Fail(error, ErrorText(errno));
    }
    if (n == 0) break;
    ok = out.Write(block.data(), static_cast<size_t>(n));
  }
  ::close(in);
  if (ok && out.Commit()) return true;
  // When ExamineOutput failed, `out` was never opened and has no reason of its own; the one
  // already in `error` must not be overwritten with an empty text.
  if (error && !out.Error().empty()) *error = out.Error();
  return false;
}

int RemoveStaleTemporaryFiles(const std::string& path) {
  namespace fs = std::filesystem;
  // Temporary files lie beside the file that the links lead to, so the path is resolved first; if
  // that gives no file, the path is used as it stands.
  OutputTarget resolved;
  const fs::path target(ExamineOutput(path, resolved, nullptr) && !resolved.file.empty() ? resolved.file
                                                                                           : path);
  const std::string prefix = target.filename().string() + kTemporaryMark;
  // A bare file name has no parent path and means the current folder.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return 0;
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    // The name must be exactly the target's name, the mark and a suffix, so temporary files of
    // other targets in the folder are left alone.
    if (name.size() != prefix.size() + kTemporarySuffixLength || name.compare(0, prefix.size(), prefix) != 0 ||
        !IsTemporarySuffix(name.substr(prefix.size())))
      continue;
    if (!entry.is_symlink(ec) && entry.is_regular_file(ec) && !ec) {
      const auto changed = entry.last_write_time(ec);
      // A file changed 4 seconds ago stays, one changed 11 seconds ago goes on to the lock test. A
      // time in the future gives a negative age and stays too.
      if (ec || now - changed < kStaleAfter) continue;
      // O_NOFOLLOW refuses a link put there since the check above. The lock taken on this
      // descriptor lasts through the unlink, until the close.
      const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) continue;
      // A writer still holds its lock: not stale.
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(entry.path().c_str()) == 0) ++removed;
      ::close(fd);
    }
  }
  return removed;
}

AppendResult AppendLineWhole(const OutputTarget& target, const std::string& line) {
  AppendResult result;
  OutputFile out;
  if (!out.Open(target, OutputFile::Mode::Append)) {
    result.error = out.Error();
    return result;
  }
  std::string bytes;
  // Room for the line and two CR LF pairs: one that may be needed to end the old last line, and
  // the line's own.
  bytes.reserve(line.size() + 4);
  if (!out.EndsWithLineEnd()) bytes += "\r\n";
  bytes += line;
  bytes += "\r\n";
  if (out.Write(bytes) && out.Commit()) {
    result.ok = true;
    return result;
  }
  // Taken before Discard, so the reason is that of the write or commit that failed; `unchanged`
  // then tells whether the old state was restored.
  result.error = out.Error();
  result.unchanged = out.Discard();
  return result;
}

AppendResult AppendLineWhole(const std::string& path, const std::string& line) {
  OutputTarget target;
  AppendResult result;
  // Nothing has been opened yet, so `unchanged` keeps its default of true.
  if (!ExamineOutput(path, target, &result.error)) return result;
  return AppendLineWhole(target, line);
}

}  // namespace qv
