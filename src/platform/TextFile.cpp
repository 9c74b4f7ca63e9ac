// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextFile.h"

#include <bit>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

constexpr size_t kWriteBuffer = LineWriter::kDefaultBuffer;
// A temporary file younger than this may belong to a save that is just
// starting; it is never taken for a stale one.
constexpr auto kStaleAfter = std::chrono::seconds(10);
// A temporary file is named after its target, then this mark, then
// mkstemp's six letters or digits: "quilvane.cfg.tmp-a1B2c3". The mark keeps
// a file of the user's such as "quilvane.cfg.backup" from ever looking like
// one of ours.
constexpr const char* kTempMark = ".tmp-";
constexpr size_t kTempSuffixLength = 6;  // mkstemp's XXXXXX

std::string Reason(int err) { return std::strerror(err); }

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// Writes all bytes, going on after short writes; false with errno set.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Makes a rename inside `folder` durable; failures only cost durability.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool IsTempSuffix(const std::string& s) {
  if (s.size() != kTempSuffixLength) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// The first CR or LF at or after p, or end: one pass for both, sixteen
// bytes at a time where the processor allows.
const char* FindLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; end - p >= 16; p += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf)));
    if (found) return p + std::countr_zero(static_cast<unsigned>(found));
  }
#endif
  while (p != end && *p != '\r' && *p != '\n') ++p;
  return p;
}

// The last byte of an open file of `length` bytes is a line end (or the
// file is empty); false also when it cannot be read.
bool EndsWithLineEnd(int fd, off_t length) {
  if (length <= 0) return true;
  char last = 0;
  if (::pread(fd, &last, 1, length - 1) != 1) return false;
  return last == '\n' || last == '\r';
}

}  // namespace

std::string LineTooLongMessage(long long lineNumber, size_t limit) {
  return "line " + std::to_string(lineNumber) + " is longer than " + std::to_string(limit) +
         " bytes";
}

LineReader::LineReader(const std::string& path) : LineReader(path, DefaultOptions()) {}

LineReader::LineReader(const std::string& path, const Options& options)
    : buffer_(options.blockSize > 0 ? options.blockSize : 1),
      maxLine_(options.maxLineLength),
      blockStart_(options.startOffset),
      lineNumber_(options.firstLineNumber - 1) {
  Open(path, options.startOffset);
}

void LineReader::Open(const std::string& path, uint64_t startOffset) {
  if (IsDirectory(path)) {
    error_ = "is a folder, not a file";
    return;
  }
  file_.reset(std::fopen(path.c_str(), "rb"));
  if (!file_) {
    error_ = Reason(errno);
    return;
  }
  if (startOffset > 0 && fseeko(file_.get(), static_cast<off_t>(startOffset), SEEK_SET) != 0) {
    error_ = Reason(errno);
    file_.reset();
  }
}

bool LineReader::Fill() {
  if (eof_ || !file_) return false;
  blockStart_ += end_;
  pos_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
  if (end_ == 0) {
    eof_ = true;
    if (std::ferror(file_.get())) {
      failed_ = true;
      error_ = Reason(errno);
    }
    return false;
  }
  return true;
}

bool LineReader::ReadLineView(std::string_view& line, std::string& storage) {
  tooLong_ = false;
  if (file_ && !failed_ && pos_ < end_) {
    const char* const start = buffer_.data() + pos_;
    const char* const stop = buffer_.data() + end_;
    const char* const p = FindLineEnd(start, stop);
    // The line and its end within the block: a CR needs the byte after it
    // there too, to tell CR LF from a lone CR.
    if (p != stop && (*p == '\n' || p + 1 != stop) && static_cast<size_t>(p - start) <= maxLine_) {
      line = std::string_view(start, static_cast<size_t>(p - start));
      pos_ = static_cast<size_t>(p - buffer_.data()) + 1;
      if (*p == '\r' && buffer_[pos_] == '\n') ++pos_;
      ++lineNumber_;
      return true;
    }
  }
  const bool read = NextLine(&storage);
  line = storage;
  return read;
}

bool LineReader::NextLine(std::string* line) {
  if (line) line->clear();
  tooLong_ = false;
  if (!file_ || failed_) return false;
  bool any = false;
  size_t length = 0;  // bytes of this line so far, kept or not
  for (;;) {
    if (pos_ >= end_ && !Fill()) {
      if (!any || failed_) return false;
      ++lineNumber_;
      return true;
    }
    any = true;
    const char* start = buffer_.data() + pos_;
    const char* stop = buffer_.data() + end_;
    const char* p = FindLineEnd(start, stop);
    const size_t piece = static_cast<size_t>(p - start);
    if (!tooLong_ && length + piece > maxLine_) {
      tooLong_ = true;
      if (line) line->clear();
    }
    if (!tooLong_ && line) line->append(start, p);
    length += piece;
    pos_ = static_cast<size_t>(p - buffer_.data());
    if (tooLong_ && length / kPassOverFactor > maxLine_) {
      failed_ = true;
      error_ = LineTooLongMessage(lineNumber_ + 1, maxLine_ * kPassOverFactor) +
               ": not a text file";
      if (line) line->clear();
      return false;
    }
    if (p == stop) continue;  // the line goes on in the next block
    char terminator = *p;
    ++pos_;
    if (terminator == '\r') {
      // CR LF counts as one terminator, even when split across blocks.
      if (pos_ >= end_) Fill();
      if (pos_ < end_ && buffer_[pos_] == '\n') ++pos_;
    }
    ++lineNumber_;
    return true;
  }
}

// The thread that writes behind and the buffers it shares with the caller:
// a full buffer waits in `pending` until the thread takes it, and comes
// back as `spare` once written.
struct LineWriter::Behind {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<char> pending;
  size_t pendingSize = 0;
  bool hasPending = false;
  bool closing = false;
  std::vector<char> spare;
  std::thread thread;
};

LineWriter::LineWriter(const std::string& path, Mode mode, size_t bufferSize, bool writeBehind)
    : buffer_(bufferSize > 2 ? bufferSize : 2) {
  if (IsDirectory(path)) {
    error_ = "is a folder, not a file";
    return;
  }
  if (mode == Mode::Append) {
    // Read access too, to look at the last byte; a file that may only be
    // written is appended to without that look.
    file_.reset(std::fopen(path.c_str(), "a+b"));
    if (file_) {
      struct stat st {};
      const int fd = fileno(file_.get());
      endLastLine_ = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !EndsWithLineEnd(fd, st.st_size);
    } else {
      file_.reset(std::fopen(path.c_str(), "ab"));
    }
  } else {
    file_.reset(std::fopen(path.c_str(), "wb"));
  }
  if (!file_) {
    error_ = Reason(errno);
    return;
  }
  if (writeBehind) {
    behind_ = std::make_unique<Behind>();
    behind_->thread = std::thread([this] { WriteBehindLoop(); });
  }
}

bool LineWriter::Put(const char* data, size_t size) {
  if (failed_.load(std::memory_order_acquire)) return false;
  if (!WriteAll(fileno(file_.get()), data, size)) {
    error_ = Reason(errno);
    failed_.store(true, std::memory_order_release);
    return false;
  }
  return true;
}

void LineWriter::WriteBehindLoop() {
  Behind& b = *behind_;
  std::vector<char> block;
  for (;;) {
    size_t size = 0;
    {
      std::unique_lock<std::mutex> lock(b.mutex);
      b.changed.wait(lock, [&b] { return b.hasPending || b.closing; });
      if (!b.hasPending) return;
      block.swap(b.pending);
      size = b.pendingSize;
      b.hasPending = false;
    }
    b.changed.notify_all();
    Put(block.data(), size);
    std::lock_guard<std::mutex> lock(b.mutex);
    b.spare.swap(block);
  }
}

bool LineWriter::Flush() {
  const size_t used = used_;
  used_ = 0;
  if (!behind_) return used == 0 || Put(buffer_.data(), used);
  if (used == 0) return !failed_.load(std::memory_order_acquire);
  Behind& b = *behind_;
  {
    // The buffer goes to the thread once it has taken the one before; the
    // caller goes on with the spare, or a new buffer.
    std::unique_lock<std::mutex> lock(b.mutex);
    b.changed.wait(lock, [&b] { return !b.hasPending; });
    const size_t room = buffer_.size();
    b.pending.swap(buffer_);
    b.pendingSize = used;
    b.hasPending = true;
    buffer_.swap(b.spare);
    if (buffer_.size() < room) buffer_.resize(room);
  }
  b.changed.notify_all();
  return !failed_.load(std::memory_order_acquire);
}

bool LineWriter::WriteLineSlowly(std::string_view line) {
  if (endLastLine_) {
    // Only once a line is written: a writer that writes nothing leaves the
    // file as it was.
    endLastLine_ = false;
    if (buffer_.size() - used_ < 2 && !Flush()) return false;
    buffer_[used_++] = '\r';
    buffer_[used_++] = '\n';
  }
  if (line.size() + 2 <= buffer_.size() - used_) return WriteLine(line);
  if (!Flush()) return false;
  if (line.size() + 2 <= buffer_.size()) return WriteLine(line);
  // Longer than the buffer: straight out, or (behind) in a buffer made
  // large enough, so that it stays in its place among the lines.
  if (behind_) {
    buffer_.resize(line.size() + 2);
    return WriteLine(line);
  }
  return Put(line.data(), line.size()) && Put("\r\n", 2);
}

bool LineWriter::Close() {
  if (!file_) return false;
  bool ok = Flush();
  if (behind_) {
    {
      std::lock_guard<std::mutex> lock(behind_->mutex);
      behind_->closing = true;
    }
    behind_->changed.notify_all();
    behind_->thread.join();
    behind_.reset();
  }
  ok = ok && !failed_.load(std::memory_order_acquire);
  std::FILE* f = file_.release();
  if (std::fclose(f) != 0) {
    if (ok) error_ = Reason(errno);
    ok = false;
  }
  failed_.store(!ok, std::memory_order_release);
  return ok;
}

LineWriter::~LineWriter() {
  if (file_) Close();
}

bool ReadAllLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  lines.clear();
  LineReader reader(path);
  if (!reader.IsOpen()) {
    if (error) *error = reader.Error();
    return false;
  }
  std::string line;
  while (reader.ReadLine(line)) {
    if (reader.LineTooLong()) {
      if (error) *error = reader.TooLongMessage();
      return false;
    }
    lines.push_back(line);
  }
  if (reader.Failed()) {
    if (error) *error = reader.Error();
    return false;
  }
  return true;
}

bool WriteAllLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (IsDirectory(path)) return fail("is a folder, not a file");
  // A temporary file of our own beside the target, so the rename stays on
  // one file system and no existing file of the user's is touched.
  std::string temp = path + kTempMark + std::string(kTempSuffixLength, 'X');
  const int fd = mkstemp(temp.data());
  if (fd < 0) return fail(Reason(errno));
  // Held until the file is renamed: RemoveStaleTemporaryFiles leaves a
  // locked file alone.
  ::flock(fd, LOCK_EX);
  // mkstemp makes the file private; give it the permissions a new file gets.
  const mode_t mask = umask(0);
  umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  FilePtr file(fdopen(fd, "wb"));
  if (!file) {
    const int err = errno;
    ::close(fd);
    std::remove(temp.c_str());
    return fail(Reason(err));
  }
  std::setvbuf(file.get(), nullptr, _IOFBF, kWriteBuffer);
  bool ok = true;
  for (const auto& line : lines) {
    if (std::fwrite(line.data(), 1, line.size(), file.get()) != line.size() ||
        std::fwrite("\r\n", 1, 2, file.get()) != 2) {
      ok = false;
      break;
    }
  }
  // Everything on disk before the name changes: a crash after the rename
  // must not leave an empty or partial file under the target's name.
  if (!ok || std::fflush(file.get()) != 0 || ::fsync(fileno(file.get())) != 0) {
    const int err = errno;
    std::remove(temp.c_str());
    return fail(Reason(err));
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::remove(temp.c_str());
    return fail(ec.message());
  }
  SyncFolder(std::filesystem::path(path).parent_path());
  if (std::fclose(file.release()) != 0) return fail(Reason(errno));
  return true;
}

int RemoveStaleTemporaryFiles(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string prefix = target.filename().string() + kTempMark;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return 0;
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + kTempSuffixLength || name.compare(0, prefix.size(), prefix) != 0 ||
        !IsTempSuffix(name.substr(prefix.size())))
      continue;
    if (!entry.is_symlink(ec) && entry.is_regular_file(ec) && !ec) {
      const auto changed = entry.last_write_time(ec);
      if (ec || now - changed < kStaleAfter) continue;
      const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) continue;
      // A writer still holds its lock: not stale.
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(entry.path().c_str()) == 0) ++removed;
      ::close(fd);
    }
  }
  return removed;
}

AppendResult AppendLineWhole(const std::string& path, const std::string& line) {
  AppendResult result;
  if (IsDirectory(path)) {
    result.error = "is a folder, not a file";
    return result;
  }
  bool created = false;
  int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created = fd >= 0;
  }
  if (fd < 0) {
    result.error = Reason(errno);
    return result;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result.error = S_ISREG(st.st_mode) ? Reason(errno) : "not a regular file";
    ::close(fd);
    return result;
  }
  const off_t oldLength = st.st_size;
  std::string bytes;
  bytes.reserve(line.size() + 4);
  if (!EndsWithLineEnd(fd, oldLength)) bytes += "\r\n";
  bytes += line;
  bytes += "\r\n";
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  int err = ok ? 0 : errno;
  if (!ok) {
    // Take back whatever part of the line reached the file.
    if (created) {
      result.unchanged = ::unlink(path.c_str()) == 0;
    } else {
      result.unchanged = ::ftruncate(fd, oldLength) == 0;
      ::fsync(fd);
    }
  }
  if (::close(fd) != 0 && ok) {
    err = errno;
    ok = false;
    result.unchanged = created ? ::unlink(path.c_str()) == 0 : ::truncate(path.c_str(), oldLength) == 0;
  }
  if (ok) {
    result.ok = true;
    return result;
  }
  result.error = Reason(err);
  return result;
}

long long FileLength(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return -1;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) return -1;
  return static_cast<long long>(size);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace qv
