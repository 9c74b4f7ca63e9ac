// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What writing to a path would write, looked at before anything is opened,
// and the guard that keeps a command from writing over a file it reads.
//
// A path is followed through its symbolic links to the file they lead to,
// which is what gets written (the links stay links). That file is a new
// one, an existing regular file, or a stream: a device, a FIFO, a socket,
// or one of the process's own open descriptors ("-" for a command-line
// tool, /dev/stdout, /dev/stderr, /dev/fd/N), which is written as it is and
// never replaced. A folder is never written.

#include <sys/types.h>

#include <string>
#include <vector>

namespace qv {

enum class OutputKind {
  NewFile,  // nothing there yet: made whole at the end
  Regular,  // an existing regular file: replaced whole, or appended to
  Stream,   // a device, FIFO or socket, or an open descriptor: written as it is
};

struct OutputTarget {
  std::string named;    // the path as the caller gave it
  std::string file;     // the path written, every link followed ("" for a descriptor)
  int descriptor = -1;  // an open descriptor of the process to write to, else -1
  OutputKind kind = OutputKind::NewFile;
  // The file that is there (when there is one): its identity, type,
  // permissions and owner.
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;

  // The name messages use: the path as given, or "standard output".
  std::string Shown() const;
};

// Looks at `path`. False, with the reason, for a path that can never be
// written: empty, a folder, links that go round in a loop, a descriptor
// that is not open. With dashIsStandardOutput, "-" is standard output.
bool ExamineOutput(const std::string& path, OutputTarget& target, std::string* error,
                   bool dashIsStandardOutput = false);

// A file a command reads (or the program keeps) and must not write over,
// and what it is: "the input", "the open puzzle file", "the meanings file".
struct FileInUse {
  std::string path;
  std::string role;
};

// The file in use that the target is, nullptr when it is none of them
// (compared as OutputClash compares).
const FileInUse* ClashingFile(const OutputTarget& target, const std::vector<FileInUse>& files);

// "" when the target is none of the files; else a message naming both:
// "the output OUT is ROLE PATH (the same file); nothing was written".
// Files are compared by device and inode after following links, so another
// name, a hard link or a symbolic link makes no difference; a file in use
// that does not exist is passed over.
std::string OutputClash(const OutputTarget& target, const std::vector<FileInUse>& files);

// ExamineOutput and OutputClash in one: false with the message of either.
bool CheckOutput(const std::string& path, const std::vector<FileInUse>& files, OutputTarget& target,
                 std::string& message, bool dashIsStandardOutput = false);

}  // namespace qv
