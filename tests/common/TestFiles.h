// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scratch folder per test, removed afterwards, and small file helpers.

#include <string>
#include <vector>

namespace qvtest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  // Path of a file inside the folder.
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes bytes exactly as given.
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
// Writes lines ended by CR LF.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

// The first n records of the shipped puzzle file (made by the build), and
// the first shipped record of a board size.
std::vector<std::string> ShippedPuzzles(int n);
std::string ShippedPuzzleOfSize(int size);

}  // namespace qvtest
