// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the programs write is written through an OutputFile, under one
// rule:
//   - the path has been looked at first (OutputTarget.h): its links are
//     followed and the file they lead to is written; a file the command
//     reads has been refused there;
//   - a stream (a device, a FIFO, a socket, an open descriptor such as
//     standard output) is written as it is and never replaced; a FIFO that
//     nobody reads is reported at once instead of waited for;
//   - any other file is written whole or not at all. Replace writes a
//     temporary file beside the target (the target's name, ".tmp-" and six
//     letters or digits), flushes it to disk and renames it over the target
//     in one step, so that a failure, a full disk or a kill leaves the old
//     file as it was; the new file keeps the old one's permissions (and
//     temporary files of the target's that a kill left behind are removed). Append
//     adds to the file in place, so that what is written out is in the
//     file at once, whole lines for a line writer; a failed or abandoned
//     append cuts the file back to its old length, and a file made for it
//     is removed again, as it is when nothing was written to it.
//
// Use:
//   OutputTarget target;                       // CheckOutput(path, inUse, target, message)
//   OutputFile out;
//   if (!out.Open(target, OutputFile::Mode::Replace)) ... out.Error()
//   out.Write(bytes) ...                        // as often as needed, from one thread at a time
//   if (!out.Commit()) ... out.Error()          // nothing is in place before this
// An OutputFile that goes away without Commit is discarded. A writer that
// must open its output by name (a printer writing a PDF) uses
// OpenForNamedWriter and writes WorkPath() instead; Commit then puts that
// file in place, or copies it into the stream.

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/OutputTarget.h"

namespace qv {

// Marks a temporary file of a Replace beside its target.
constexpr const char* kTemporaryMark = ".tmp-";
constexpr size_t kTemporarySuffixLength = 6;  // mkstemp's XXXXXX

class OutputFile {
 public:
  enum class Mode { Replace, Append };

  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Opens the target for writing (see above). False with Error(). An
  // output still open from before is discarded first: one OutputFile may
  // write one file after another.
  bool Open(const OutputTarget& target, Mode mode);
  // Opens the target for a writer that writes the file WorkPath() names:
  // the temporary file beside a regular target, or one in the system's
  // temporary folder for a stream (opened now, so that a FIFO nobody reads
  // is reported before anything is made). False with Error().
  bool OpenForNamedWriter(const OutputTarget& target);
  const std::string& WorkPath() const { return workPath_; }

  bool IsOpen() const { return fd_ >= 0; }
  bool IsStream() const { return stream_; }
  const OutputTarget& Target() const { return target_; }

  // Writes all the bytes; false (with Error()) when they could not all be
  // written. Once a write has failed, every later one fails too.
  bool Write(const char* data, size_t size);
  bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }

  // Whether Commit first waits until what was written is on the disk
  // itself (the default), so that not even a crash of the whole system just
  // after it can leave the old file lost. A writer of large files turns it
  // off: a failure, a full disk or a kill still leave the old file whole,
  // and the system writes the new one out in its own time.
  void SetSyncToDisk(bool sync) { sync_ = sync; }

  // Appending: whether the file written to ends with a line end (or is
  // empty), so that a first new line does not run into its last one.
  // Always true for a new file, a replacement and a stream.
  bool EndsWithLineEnd() const;

  // Puts what was written in place: flushed to disk, then renamed over the
  // target (Replace), or kept (Append, a stream). False with Error(): the
  // old file is then as it was.
  bool Commit();
  // Takes back what was written, as far as it can: removes the temporary
  // file, or cuts an appended file back. Returns whether the target is as it
  // was (never quite true of a stream that was written to).
  bool Discard();

  const std::string& Error() const { return error_; }

 private:
  void Reset();
  bool OpenReplace();
  bool OpenAppend();
  bool OpenStream();
  bool Fail(const std::string& why);
  bool FailErrno();
  void CloseAll();
  bool CopyWorkFileIntoStream();

  OutputTarget target_;
  Mode mode_ = Mode::Replace;
  int fd_ = -1;
  bool stream_ = false;
  bool named_ = false;          // a named writer writes workPath_
  bool created_ = false;        // Append: the file was made for this
  off_t oldLength_ = 0;         // Append: the file's length before
  bool wrote_ = false;
  bool sync_ = true;
  bool failed_ = false;
  bool done_ = false;           // committed or discarded
  bool asBefore_ = true;        // after a discard: the target is as it was
  std::string tempPath_;        // Replace: the temporary file beside the target
  std::string workPath_;
  std::string error_;
};

// Makes a rename inside `folder` durable; failures only cost durability.
void SyncFolder(const std::string& folder);

}  // namespace qv
