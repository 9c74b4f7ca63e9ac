// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing lines ended by CR LF through a buffer of the writer's own that
// goes out in whole writes, to any output (see OutputFile.h): a
// replacement is made whole beside the target and takes its place at the
// close; an append goes into the file and is cut back again when anything
// fails; a stream is written as it is. Appending to a file whose last line
// has no line end ends that line first, so the first new line never runs
// into it. The writer is meant for large files: the close does not wait
// until the file is on the disk itself (see OutputFile::SetSyncToDisk).

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OutputFile.h"
#include "platform/OutputTarget.h"

namespace qv {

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
  // The same for an output already looked at (and checked against the
  // files the caller reads): "-" as standard output, say.
  LineWriter(const OutputTarget& target, Mode mode, size_t bufferSize = kDefaultBuffer,
             bool writeBehind = false);
  bool IsOpen() const { return open_; }
  bool WriteLine(std::string_view line) {
    if (!open_ || failed_.load(std::memory_order_acquire)) return false;
    if (line.size() + 2 > buffer_.size() - used_ || endLastLine_) return WriteLineSlowly(line);
    char* o = buffer_.data() + used_;
    std::memcpy(o, line.data(), line.size());
    o[line.size()] = '\r';
    o[line.size() + 1] = '\n';
    used_ += line.size() + 2;
    return true;
  }
  // Writes out the lines so far (to the writing thread, when writing
  // behind); false when writing has failed. Lines written out into a
  // stream or an appended file are there at once, whole.
  bool Flush();
  // Writes out the buffer and puts the file in place (see OutputFile::
  // Commit); false when anything written was lost, and the file is then as
  // it was (but for a stream).
  bool Close();
  // Takes back everything written (see OutputFile::Discard); for a command
  // that cannot finish what it writes.
  void Discard();
  // Why writing failed; read it once WriteLine or Close has said so.
  const std::string& Error() const { return error_; }
  // A writer neither closed nor discarded is closed when it goes away.
  ~LineWriter();

 private:
  struct Behind;

  void Start(const OutputTarget& target, Mode mode, bool writeBehind);
  bool WriteLineSlowly(std::string_view line);
  bool Put(const char* data, size_t size);
  // The writing thread's loop, and its end.
  void WriteBehindLoop();
  void StopBehind();

  OutputFile out_;
  bool open_ = false;
  std::vector<char> buffer_;
  size_t used_ = 0;
  bool endLastLine_ = false;  // the file's last line still needs its CR LF
  // Set (after error_) by whichever thread a write fails on.
  std::atomic<bool> failed_{false};
  std::string error_;
  std::unique_ptr<Behind> behind_;  // only when writing behind
};

}  // namespace qv
