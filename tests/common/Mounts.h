// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File systems a test shapes for itself, whoever runs it: a folder nothing
// can be written into, and a file system with almost no room.
//
// Root is not stopped by permissions, and ordinary users may not mount, so
// each helper uses what works for the user at hand: permissions for an
// ordinary user; for root a mount in a mount namespace of the test process's
// own, seen by no other process and gone when the test ends. Where neither
// works, Ok() is false and Why() tells why, for the test to skip with.

#include <sys/types.h>

#include <memory>
#include <string>

namespace qvtest {

// Nothing can be written into an existing folder while this lives.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::string& folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool Ok() const { return ok_; }
  const std::string& Why() const { return why_; }

 private:
  std::string folder_;
  bool mounted_ = false;
  bool ok_ = false;
  std::string why_;
};

// A tmpfs of `bytes` mounted on an existing (empty) folder while this lives.
class SmallFileSystem {
 public:
  SmallFileSystem(const std::string& folder, size_t bytes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool Ok() const { return ok_; }
  const std::string& Why() const { return why_; }
  // Takes every free block with a filler file: files can then grow only
  // into what is left of their last block.
  void FillUp();
  // The file system's block size: what a file of n bytes holds in its
  // last block is n modulo this.
  static constexpr size_t kBlock = 4096;

 private:
  std::string folder_;
  bool ok_ = false;
  std::string why_;
};

// Where nothing can be mounted, the next best thing to a full disk: no file
// of this process may grow beyond `bytes`. Writes past the limit fail (with
// EFBIG where a full disk gives ENOSPC), part of a write included.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(off_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long oldSoft_ = 0;
  void (*oldHandler_)(int) = nullptr;
};

// A full disk: the small file system filled up, or where none could be
// mounted a file size limit of `limit` bytes standing in (which it says on
// standard output). Keep what it gives for as long as the disk is to be
// full.
std::unique_ptr<FileSizeLimit> FillUpOrLimit(SmallFileSystem& disk, off_t limit);

}  // namespace qvtest
