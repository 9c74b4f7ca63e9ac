// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OutputTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/FileFacts.h"

namespace qv {

namespace {

// Symbolic links followed at most, as the system itself follows them.
constexpr int kMaxLinks = 40;

// The descriptor a path names without being a file of its own: /dev/stdout,
// /dev/stderr, /dev/stdin, /dev/fd/N, /proc/self/fd/N. -1 for any other path.
int DescriptorOfPath(const std::string& path) {
  if (path == "/dev/stdin") return 0;
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (const char* folder : {"/dev/fd/", "/proc/self/fd/"}) {
    const std::string prefix = folder;
    // The bare folder "/dev/fd/" names no descriptor and is treated as an ordinary path.
    if (path.compare(0, prefix.size(), prefix) != 0 || path.size() == prefix.size()) continue;
    const std::string digits = path.substr(prefix.size());
    // Nine digits fit an int, so atoi cannot overflow. Something like "/dev/fd/3/x" is an ordinary
    // path too.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::atoi(digits.c_str());
  }
  return -1;
}

std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void Identify(OutputTarget& t, const struct stat& st) {
  t.exists = true;
  t.device = st.st_dev;
  t.inode = st.st_ino;
  t.mode = st.st_mode;
  t.owner = st.st_uid;
  t.group = st.st_gid;
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

std::string OutputTarget::Shown() const {
  if (named == "-") return "standard output";
  return named;
}

bool ExamineOutput(const std::string& path, OutputTarget& target, std::string* error,
                   bool dashIsStandardOutput) {
  // Starts afresh, so nothing from an earlier look survives; after a failure only the name is set.
  target = OutputTarget{};
  target.named = path;
  if (path.empty()) return Fail(error, "no file named");
  std::string p = path;
  // Only the working copy changes: named stays "-", which Shown turns into words.
  if (dashIsStandardOutput && path == "-") p = "/dev/stdout";
  // Each pass looks at one path, so a chain of 40 links still has a last pass for the file at its
  // end, while a 41st link, or a loop, runs out and fails.
  for (int links = 0; links <= kMaxLinks; ++links) {
    // Asked before lstat on every pass, because /dev/stdout may itself be a link and a link may
    // lead to it; either way the open descriptor is used.
    const int fd = DescriptorOfPath(p);
    if (fd >= 0) {
      struct stat st {};
      if (::fcntl(fd, F_GETFD) < 0 || ::fstat(fd, &st) != 0) return Fail(error, "descriptor " + std::to_string(fd) + " is not open");
      target.descriptor = fd;
      target.kind = OutputKind::Stream;
      Identify(target, st);
      return true;
    }
    struct stat st {};
    // lstat sees the link itself where stat would go through it. A link to a missing file thus
    // ends here on a later pass, with the missing path as the new file.
    if (::lstat(p.c_str(), &st) != 0) {
      // Missing (or not to be examined): a new file, whose making says
      // what is wrong if anything is.
      target.file = p;
      target.kind = OutputKind::NewFile;
      return true;
    }
    if (S_ISLNK(st.st_mode)) {
      std::string to(PATH_MAX, '\0');
      const ssize_t n = ::readlink(p.c_str(), to.data(), to.size());
      if (n < 0) return Fail(error, ErrorText(errno));
      // readlink gives a length and no terminating zero, so the text is cut to that length.
      to.resize(static_cast<size_t>(n));
      if (to.empty()) return Fail(error, "an empty symbolic link");
      // A relative link counts from the folder that holds it: "/a/b" pointing to "../c" becomes
      // "/a/../c". For a link in "/" the folder is dropped so that the slash is not doubled.
      if (to[0] != '/') {
        const std::string folder = Folder(p);
        if (!folder.empty()) to = (folder == "/" ? "" : folder) + "/" + to;
      }
      p = to;
      continue;
    }
    if (S_ISDIR(st.st_mode)) return Fail(error, "is a folder, not a file");
    target.file = p;
    target.kind = S_ISREG(st.st_mode) ? OutputKind::Regular : OutputKind::Stream;
    Identify(target, st);
    return true;
  }
  return Fail(error, "too many levels of symbolic links");
}

const FileInUse* ClashingFile(const OutputTarget& target, const std::vector<FileInUse>& files) {
  // Without a file there is no identity to compare: device and inode are still zero.
  if (!target.exists) return nullptr;
  for (const FileInUse& f : files) {
    struct stat st {};
    // stat follows links, as the look at the target did, so both sides compare the final files.
    if (f.path.empty() || ::stat(f.path.c_str(), &st) != 0) continue;
    // The pointer goes into the caller's vector and holds only as long as that does.
    if (st.st_dev == target.device && st.st_ino == target.inode) return &f;
  }
  return nullptr;
}

std::string OutputClash(const OutputTarget& target, const std::vector<FileInUse>& files) {
  const FileInUse* f = ClashingFile(target, files);
  if (!f) return {};
  return "the output " + target.Shown() + " is " + f->role + " " + f->path + " (the same file); nothing was written";
}

bool CheckOutput(const std::string& path, const std::vector<FileInUse>& files, OutputTarget& target,
                 std::string& message, bool dashIsStandardOutput) {
  if (!ExamineOutput(path, target, &message, dashIsStandardOutput)) return false;
  // Also clears whatever message held before, so an empty one means success; after a clash target
  // stays filled in.
  message = OutputClash(target, files);
  return message.empty();
}

}  // namespace qv
