// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LineWriter.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace qv {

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
  OutputTarget target;
  if (!ExamineOutput(path, target, &error_)) return;
  Start(target, mode, writeBehind);
}

LineWriter::LineWriter(const OutputTarget& target, Mode mode, size_t bufferSize, bool writeBehind)
    : buffer_(bufferSize > 2 ? bufferSize : 2) {
  Start(target, mode, writeBehind);
}

void LineWriter::Start(const OutputTarget& target, Mode mode, bool writeBehind) {
  if (!out_.Open(target, mode == Mode::Append ? OutputFile::Mode::Append : OutputFile::Mode::Replace)) {
    error_ = out_.Error();
    return;
  }
  open_ = true;
  // Large files: put in place whole, but not waited for until on the disk.
  out_.SetSyncToDisk(false);
  endLastLine_ = !out_.EndsWithLineEnd();
  if (writeBehind) {
    behind_ = std::make_unique<Behind>();
    behind_->thread = std::thread([this] { WriteBehindLoop(); });
  }
}

bool LineWriter::Put(const char* data, size_t size) {
  if (failed_.load(std::memory_order_acquire)) return false;
  if (!out_.Write(data, size)) {
    error_ = out_.Error();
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
  // Longer than the buffer: in a buffer made large enough, so that it goes
  // out in one write and stays in its place among the lines.
  buffer_.resize(line.size() + 2);
  return WriteLine(line);
}

void LineWriter::StopBehind() {
  if (!behind_) return;
  {
    std::lock_guard<std::mutex> lock(behind_->mutex);
    behind_->closing = true;
  }
  behind_->changed.notify_all();
  behind_->thread.join();
  behind_.reset();
}

bool LineWriter::Close() {
  if (!open_) return false;
  open_ = false;
  bool ok = Flush();
  StopBehind();
  ok = ok && !failed_.load(std::memory_order_acquire);
  if (ok && !out_.Commit()) {
    error_ = out_.Error();
    ok = false;
  }
  if (!ok) out_.Discard();
  failed_.store(!ok, std::memory_order_release);
  return ok;
}

void LineWriter::Discard() {
  if (!open_) return;
  open_ = false;
  used_ = 0;
  StopBehind();
  out_.Discard();
}

LineWriter::~LineWriter() {
  if (open_) Close();
}

}  // namespace qv
