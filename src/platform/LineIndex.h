// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the lines of a text file begin, so that line k is read without
// reading the lines before it.
//
// The index belongs to one file and stays valid while that file's size and
// modification time (and its identity) are what they were when the index
// was built; any change makes the next question read the file once more.
// Lines are counted as LineReader counts them. Memory stays bounded: past
// kMaxEntries lines only every second, fourth, ... line start is kept, and
// reading such a line passes over the few lines before it.

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

class LineIndex {
 public:
  static constexpr size_t kMaxEntries = size_t{1} << 22;

  // maxEntries: line starts kept at most (tests use small numbers).
  explicit LineIndex(size_t maxEntries = kMaxEntries) : maxEntries_(maxEntries < 2 ? 2 : maxEntries) {}

  // The number of lines of `path` (0 when it cannot be read), from the
  // index when it is valid for `path`, else after building it anew.
  int Count(const std::string& path);
  // Reads line k (1-based) of `path` through the index. False with a reason
  // when the file cannot be read, has fewer lines, or the line is longer
  // than the reader's limit.
  bool ReadLine(const std::string& path, int k, std::string& line, std::string* error = nullptr);
  // Forgets the file.
  void Clear();

  // For tests: lines between two kept line starts (1 until the file is big).
  uint64_t Stride() const { return stride_; }

 private:
  struct Identity {
    uint64_t device = 0, inode = 0;
    long long size = -1;
    long long mtimeSec = 0, mtimeNsec = 0;
    bool operator==(const Identity&) const = default;
  };
  static bool Examine(const std::string& path, Identity& id);
  bool Valid(const std::string& path) const;
  bool Build(const std::string& path);

  size_t maxEntries_;
  std::string path_;
  Identity id_;
  bool built_ = false;
  bool readable_ = false;
  long long count_ = 0;
  uint64_t stride_ = 1;
  std::vector<uint64_t> starts_;  // start of line 1 + i * stride_
};

}  // namespace qv
