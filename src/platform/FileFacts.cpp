// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileFacts.h"

#include <sys/stat.h>

#include <cstring>

namespace qv {

// Answers questions about a path through stat, which follows links, and words the reason when the
// file is not a regular one. A path that cannot be examined gives -1, false or an empty reason, so
// callers cannot tell a missing file from an unreachable one here.
long long FileLength(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  // An inode number is unique only within its device, so both must match.
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FileKindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a file that is no regular file";
}

std::string NotRegularReason(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  return "is " + FileKindName(mode) + ", not a regular file";
}

std::string NotRegularFileReason(const std::string& path) {
  struct stat st {};
  // An empty reason does not promise that the file can be opened.
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  return NotRegularReason(st.st_mode);
}

// Returned as a copy, since a later strerror call may overwrite its text.
std::string ErrorText(int err) { return std::strerror(err); }

}  // namespace qv
