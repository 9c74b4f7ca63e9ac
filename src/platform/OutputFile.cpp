// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OutputFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/AtomicWrite.h"
#include "platform/FileFacts.h"

namespace qv {

namespace {

constexpr mode_t kPermissionBits = 07777;
constexpr size_t kCopyBlock = size_t{1} << 16;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The system's temporary folder, for a file a named writer writes before
// it is copied into a stream.
std::string TemporaryFolder() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

mode_t NewFilePermissions() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void ClearNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK); }

}  // namespace

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

OutputFile::~OutputFile() {
  if (!done_ && fd_ >= 0) Discard();
}

bool OutputFile::Fail(const std::string& why) {
  if (!failed_) error_ = why;
  failed_ = true;
  return false;
}

bool OutputFile::FailErrno() { return Fail(ErrorText(errno)); }

void OutputFile::Reset() {
  if (!done_ && fd_ >= 0) Discard();
  fd_ = -1;
  stream_ = named_ = created_ = wrote_ = failed_ = done_ = false;
  asBefore_ = true;
  oldLength_ = 0;
  tempPath_.clear();
  workPath_.clear();
  error_.clear();
}

bool OutputFile::Open(const OutputTarget& target, Mode mode) {
  Reset();
  target_ = target;
  mode_ = mode;
  if (target.kind == OutputKind::Stream) return OpenStream();
  if (mode == Mode::Append) return OpenAppend();
  return OpenReplace();
}

bool OutputFile::OpenForNamedWriter(const OutputTarget& target) {
  Reset();
  target_ = target;
  mode_ = Mode::Replace;
  named_ = true;
  if (target.kind != OutputKind::Stream) {
    if (!OpenReplace()) return false;
    workPath_ = tempPath_;
    return true;
  }
  if (!OpenStream()) return false;
  std::string work = TemporaryFolder() + "/quilvane-XXXXXX";
  const int fd = ::mkstemp(work.data());
  if (fd < 0) {
    FailErrno();
    CloseAll();
    return false;
  }
  ::close(fd);
  workPath_ = work;
  return true;
}

bool OutputFile::OpenStream() {
  stream_ = true;
  if (target_.descriptor >= 0) {
    fd_ = ::fcntl(target_.descriptor, F_DUPFD_CLOEXEC, 3);
    return fd_ >= 0 || FailErrno();
  }
  // Not waiting: a FIFO nobody reads would keep the open waiting for ever.
  const int fd = ::open(target_.file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENXIO && S_ISFIFO(target_.mode)) return Fail("nobody reads from this FIFO");
    return FailErrno();
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fail("the file changed while it was being opened");
  }
  ClearNonBlocking(fd);
  fd_ = fd;
  return true;
}

bool OutputFile::OpenReplace() {
  // What an earlier run stopped before its rename (a kill, a crash) left
  // beside the target goes first.
  RemoveStaleTemporaryFiles(target_.file);
  // Beside the target, so that the rename stays on one file system and no
  // other file of the user's is touched.
  std::string temp = target_.file + kTemporaryMark + std::string(kTemporarySuffixLength, 'X');
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    // An existing file is never written over in place, where a failure
    // would leave it half old and half new: its folder must take the new one.
    if (target_.kind == OutputKind::Regular && (errno == EACCES || errno == EROFS || errno == EPERM))
      return Fail("no new file can be made in its folder " + FolderOf(target_.file) + " (" + ErrorText(errno) + ")");
    return FailErrno();
  }
  // Held until the file is renamed: RemoveStaleTemporaryFiles leaves a
  // locked file alone.
  ::flock(fd, LOCK_EX);
  // mkstemp makes the file private: give it the old file's permissions (and
  // owner, where that may be given), or those a new file gets.
  if (target_.kind == OutputKind::Regular) {
    ::fchmod(fd, target_.mode & kPermissionBits);
    if (::geteuid() == 0 && ::fchown(fd, target_.owner, target_.group) != 0) {
      // Not the old owner: the file is still whole and readable by its writer.
    }
  } else {
    ::fchmod(fd, NewFilePermissions());
  }
  fd_ = fd;
  tempPath_ = temp;
  return true;
}

bool OutputFile::OpenAppend() {
  const char* path = target_.file.c_str();
  // Read access too, to look at the last byte; not waiting, in case the
  // file has become a FIFO since it was looked at.
  int fd = ::open(path, O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = ::open(path, O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path, O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created_ = fd >= 0;
  }
  if (fd < 0) return FailErrno();
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return Fail(ErrorText(err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fail(NotRegularReason(st.st_mode));
  }
  ClearNonBlocking(fd);
  oldLength_ = st.st_size;
  fd_ = fd;
  return true;
}

bool OutputFile::EndsWithLineEnd() const {
  if (mode_ != Mode::Append || stream_ || fd_ < 0 || oldLength_ <= 0) return true;
  char last = 0;
  // A file that may only be written is appended to without the look.
  if (::pread(fd_, &last, 1, oldLength_ - 1) != 1) return true;
  return last == '\n' || last == '\r';
}

bool OutputFile::Write(const char* data, size_t size) {
  if (fd_ < 0 || failed_ || done_) return false;
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      if (errno == EPIPE) return Fail("the program reading it has stopped reading");
      return FailErrno();
    }
    wrote_ = true;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool OutputFile::CopyWorkFileIntoStream() {
  const int in = ::open(workPath_.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return FailErrno();
  std::vector<char> block(kCopyBlock);
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(in, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = FailErrno();
      break;
    }
    if (n == 0) break;
    if (!Write(block.data(), static_cast<size_t>(n))) {
      ok = false;
      break;
    }
  }
  ::close(in);
  return ok;
}

bool OutputFile::Commit() {
  if (done_) return !failed_;
  if (fd_ < 0) return Fail(error_.empty() ? "the file is not open" : error_);
  if (failed_) {
    const std::string why = error_;
    Discard();
    error_ = why;
    return false;
  }
  if (stream_) {
    bool ok = !named_ || CopyWorkFileIntoStream();
    if (named_) ::unlink(workPath_.c_str());
    if (::close(fd_) != 0 && ok) ok = FailErrno();
    fd_ = -1;
    done_ = true;
    return ok;
  }
  // Everything on disk before the name changes: a crash after the rename
  // must not leave an empty or partial file under the target's name.
  if (sync_ && ::fsync(fd_) != 0) {
    const int err = errno;
    Discard();
    error_ = ErrorText(err);
    failed_ = true;
    return false;
  }
  // An append that made its file and wrote nothing leaves no file.
  if (mode_ == Mode::Append && created_ && !wrote_) {
    ::unlink(target_.file.c_str());
    CloseAll();
    done_ = true;
    return true;
  }
  if (mode_ == Mode::Replace) {
    if (::rename(tempPath_.c_str(), target_.file.c_str()) != 0) {
      const int err = errno;
      Discard();
      error_ = ErrorText(err);
      failed_ = true;
      return false;
    }
    if (sync_) SyncFolder(FolderOf(target_.file));
  }
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  done_ = true;
  return closed || FailErrno();
}

bool OutputFile::Discard() {
  if (done_ || fd_ < 0) {
    done_ = true;
    return asBefore_;
  }
  bool asBefore = true;
  if (stream_) {
    if (named_) ::unlink(workPath_.c_str());
    asBefore = !wrote_;
  } else if (mode_ == Mode::Replace) {
    ::unlink(tempPath_.c_str());
  } else if (created_) {
    asBefore = ::unlink(target_.file.c_str()) == 0;
  } else if (wrote_) {
    // Take back whatever part reached the file.
    asBefore = ::ftruncate(fd_, oldLength_) == 0;
    ::fsync(fd_);
  }
  CloseAll();
  done_ = true;
  asBefore_ = asBefore;
  return asBefore;
}

void OutputFile::CloseAll() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace qv
