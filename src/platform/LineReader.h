// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 8-bit text files read line by line.
//
// When reading, LF, CR LF and a lone CR all end a line, and a terminator at
// the very end of the file does not start an extra empty line. Bytes pass
// through unchanged (the texts are Latin-1), so every byte value
// round-trips.
//
// A reader is meant for regular files: it opens without waiting (a FIFO
// nobody writes to would otherwise hold it for ever) and refuses a FIFO, a
// device or a folder with a reason that says so. A command-line tool that
// reads a stream on purpose (standard input, a pipe) asks for streams.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileFacts.h"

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
// "line K is longer than N bytes and has no line end in its first M bytes:
// not a text file": why the reading stopped at a line passed over too long.
std::string NotTextMessage(long long lineNumber, size_t limit = kMaxLineLength);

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
    bool streams = false;        // also read a FIFO, a device or a pipe (waiting for it)
  };
  static Options DefaultOptions() { return {size_t{1} << 16, kMaxLineLength, 0, 1}; }
  // The default options, with streams read too.
  static Options StreamOptions() {
    Options o = DefaultOptions();
    o.streams = true;
    return o;
  }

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
  // True when that error is input that is no text (NotTextMessage), not a
  // failure to read.
  bool NotText() const { return notText_; }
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
  void Open(const std::string& path, uint64_t startOffset, bool streams);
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
  bool notText_ = false;
  long long lineNumber_ = 0;
  std::string error_;
};

// Reads every line of a file. False (with a reason) when it cannot be read,
// also when a line is longer than the limit.
bool ReadAllLines(const std::string& path, std::vector<std::string>& lines,
                  std::string* error = nullptr);

}  // namespace qv
