// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 8-bit text files read and written line by line.
//
// Lines are written ended by CR LF. When reading, LF, CR LF and a lone CR all
// end a line, and a terminator at the very end of the file does not start an
// extra empty line. Bytes pass through unchanged (the texts are Latin-1), so
// every byte value round-trips.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The longest line a reader keeps, far above any real line of the game's
// files. A longer line is refused, so no input can make a reader hold more.
constexpr size_t kMaxLineLength = size_t{1} << 20;
// A refused line is passed over to its end, but only for this many times
// the limit: input without a line end for that long is not text, and the
// reading stops there, so an endless stream ends too.
constexpr size_t kPassOverFactor = 256;

// "line K is longer than N bytes".
std::string LineTooLongMessage(long long lineNumber, size_t limit = kMaxLineLength);

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Reads a file line by line through a large buffer.
class LineReader {
 public:
  struct Options {
    size_t blockSize;            // bytes read at a time
    size_t maxLineLength;        // longest line kept
    uint64_t startOffset;        // where in the file reading begins
    long long firstLineNumber;   // the number the first line read gets
  };
  static Options DefaultOptions() { return {size_t{1} << 16, kMaxLineLength, 0, 1}; }

  explicit LineReader(const std::string& path);
  LineReader(const std::string& path, const Options& options);
  bool IsOpen() const { return file_ != nullptr; }
  // Reads the next line into `line` (without its terminator). False at the
  // end of the file or on a read error. A line longer than the limit comes
  // back empty with LineTooLong() set; the reader has passed over it.
  bool ReadLine(std::string& line) { return NextLine(&line); }
  // ReadLine without a copy where it can: `line` is then a view of the
  // reader's own buffer, good until the next call; a line that runs over
  // the buffer's end is put together in `storage` and viewed there.
  bool ReadLineView(std::string_view& line, std::string& storage);
  // Passes over the next line without keeping it. False at the end.
  bool SkipLine() { return NextLine(nullptr); }
  // True when reading stopped because of an error rather than the end.
  bool Failed() const { return failed_; }
  // Why the file could not be opened or read ("" when it could).
  const std::string& Error() const { return error_; }
  // The number of the line last read or passed over (one less than the
  // first line number before the first).
  long long LineNumber() const { return lineNumber_; }
  // True when that line was longer than the limit and was not kept.
  bool LineTooLong() const { return tooLong_; }
  // LineTooLongMessage for that line.
  std::string TooLongMessage() const { return LineTooLongMessage(lineNumber_, maxLine_); }
  // Offset in the file of the first byte not yet read as part of a line:
  // after a line, where the next one begins.
  uint64_t Offset() const { return blockStart_ + pos_; }

 private:
  void Open(const std::string& path, uint64_t startOffset);
  bool Fill();
  bool NextLine(std::string* line);

  FilePtr file_;
  std::vector<char> buffer_;
  size_t maxLine_;
  uint64_t blockStart_ = 0;  // file offset of buffer_[0]
  size_t pos_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
  bool failed_ = false;
  bool tooLong_ = false;
  long long lineNumber_ = 0;
  std::string error_;
};

// Writes lines ended by CR LF, replacing or appending to a file, through a
// buffer of its own that goes out in whole writes. Appending to a file
// whose last line has no line end ends that line first, so the first new
// line never runs into it.
class LineWriter {
 public:
  enum class Mode { Replace, Append };
  // The buffer of a writer that writes a few lines now and then.
  static constexpr size_t kDefaultBuffer = size_t{1} << 16;
  // The buffer for writing a large file in one go: fewer, larger writes.
  static constexpr size_t kLargeBuffer = size_t{1} << 20;

  // With writeBehind, a full buffer is written out by a thread of the
  // writer's own while the caller fills the next one (at most three
  // buffers in all), so that a program that reads, checks and writes a
  // large file does not wait for each write. Lines go out in order either
  // way; a failed write is reported by the next WriteLine and by Close.
  LineWriter(const std::string& path, Mode mode, size_t bufferSize = kDefaultBuffer,
             bool writeBehind = false);
  bool IsOpen() const { return file_ != nullptr; }
  bool WriteLine(std::string_view line) {
    if (!file_ || failed_.load(std::memory_order_acquire)) return false;
    if (line.size() + 2 > buffer_.size() - used_ || endLastLine_) return WriteLineSlowly(line);
    char* o = buffer_.data() + used_;
    std::memcpy(o, line.data(), line.size());
    o[line.size()] = '\r';
    o[line.size() + 1] = '\n';
    used_ += line.size() + 2;
    return true;
  }
  // Writes out the lines so far (to the writing thread, when writing
  // behind); false when writing has failed.
  bool Flush();
  // Writes out the buffer and closes; false when anything written was lost.
  bool Close();
  // Why writing failed; read it once WriteLine or Close has said so.
  const std::string& Error() const { return error_; }
  ~LineWriter();

 private:
  struct Behind;

  bool WriteLineSlowly(std::string_view line);
  bool Put(const char* data, size_t size);
  // The writing thread's loop.
  void WriteBehindLoop();

  // The stream only opens and closes the file: everything goes out through
  // its descriptor, in whole writes of the buffer.
  FilePtr file_;
  std::vector<char> buffer_;
  size_t used_ = 0;
  bool endLastLine_ = false;  // the file's last line still needs its CR LF
  // Set (after error_) by whichever thread a write fails on.
  std::atomic<bool> failed_{false};
  std::string error_;
  std::unique_ptr<Behind> behind_;  // only when writing behind
};

// Reads every line of a file. False (with a reason) when it cannot be read,
// also when a line is longer than the limit.
bool ReadAllLines(const std::string& path, std::vector<std::string>& lines,
                  std::string* error = nullptr);

// Writes all lines to `path` through a temporary file beside it (the
// target's name, ".tmp-" and six letters or digits), flushed to disk and then
// renamed over the target, so a failure never leaves a half-written file.
// The temporary file is locked while it is written.
bool WriteAllLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error = nullptr);

// Removes the temporary files that WriteAllLinesAtomic left beside `path`
// when it was stopped before its rename: files named like them that no
// writer holds and that have not changed for a while. Returns how many.
int RemoveStaleTemporaryFiles(const std::string& path);

struct AppendResult {
  bool ok = false;
  bool unchanged = true;  // on failure: the file is as it was before
  std::string error;      // why it failed ("" when ok)
};

// Appends one line, ended by CR LF, to a regular file (creating it). An
// unterminated last line is ended with CR LF first; everything goes out in
// one write and is flushed to disk. When anything fails the file is cut back
// to its old length (a file made for the line is removed again).
AppendResult AppendLineWhole(const std::string& path, const std::string& line);

// Length of a regular file in bytes; -1 when it is missing, not a regular
// file or cannot be examined.
long long FileLength(const std::string& path);

// True when both paths name one existing file (the same device and inode),
// whatever the names.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace qv
