#pragma once
// 8-bit text files read and written line by line.
//
// Lines are written ended by CR LF. When reading, LF, CR LF and a lone CR all
// end a line, and a terminator at the very end of the file does not start an
// extra empty line. Bytes pass through unchanged (the texts are Latin-1), so
// every byte value round-trips.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Reads a file line by line through a large buffer.
class LineReader {
 public:
  explicit LineReader(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  // Reads the next line into `line` (without its terminator). False at the
  // end of the file or on a read error.
  bool ReadLine(std::string& line) { return NextLine(&line); }
  // Passes over the next line without keeping it. False at the end.
  bool SkipLine() { return NextLine(nullptr); }
  // True when reading stopped because of an error rather than the end.
  bool Failed() const { return failed_; }
  // Why the file could not be opened or read ("" when it could).
  const std::string& Error() const { return error_; }

 private:
  bool Fill();
  bool NextLine(std::string* line);

  FilePtr file_;
  std::vector<char> buffer_;
  size_t pos_ = 0;
  size_t end_ = 0;
  size_t nextLf_ = 0;  // first LF at or after pos_ in the block (end_ when none)
  bool lfKnown_ = false;
  bool eof_ = false;
  bool failed_ = false;
  std::string error_;
};

// Writes lines ended by CR LF, replacing or appending to a file.
class LineWriter {
 public:
  enum class Mode { Replace, Append };
  LineWriter(const std::string& path, Mode mode);
  bool IsOpen() const { return file_ != nullptr; }
  bool WriteLine(const std::string& line);
  // Flushes and closes; false when anything written was lost.
  bool Close();
  const std::string& Error() const { return error_; }
  ~LineWriter();

 private:
  FilePtr file_;
  bool failed_ = false;
  std::string error_;
};

// Reads every line of a file. False (with a reason) when it cannot be read.
bool ReadAllLines(const std::string& path, std::vector<std::string>& lines,
                  std::string* error = nullptr);

// Writes all lines to `path` through a temporary file beside it that then
// replaces the target, so a failure never leaves a half-written file.
bool WriteAllLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error = nullptr);

// Length of a regular file in bytes; -1 when it is missing, not a regular
// file or cannot be examined.
long long FileLength(const std::string& path);

}  // namespace qv
