// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qvtest {

// Gives tests a scratch folder with a unique name that goes when its TempDir does, and reads and
// writes whole files without translating line ends. The shipped puzzles are read through one loop,
// ReadShipped, whose callback decides after each record whether to go on.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qvtest-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place, so it needs the string's own buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Give back write permission that a test may have taken away.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\r\n";
  WriteBytes(path, all);
}

namespace {

// Calls `take` with every record of the shipped puzzle file until it
// returns false.
template <typename Take>
void ReadShipped(Take take) {
  std::ifstream in(QV_BIN_DIR "/puzzles.txt", std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // The stream is binary, so a CR LF line still carries its CR here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!take(line)) return;
  }
}

}  // namespace

std::vector<std::string> ShippedPuzzles(int n) {
  std::vector<std::string> lines;
  // The callback adds a line before it counts, so without this check n = 0 would still give one
  // record.
  if (n > 0) ReadShipped([&](const std::string& line) {
    lines.push_back(line);
    return static_cast<int>(lines.size()) < n;
  });
  return lines;
}

std::string ShippedPuzzleOfSize(int size) {
  // The ";" keeps size 1 from matching a record that starts with "10;".
  const std::string prefix = std::to_string(size) + ";";
  std::string found;
  ReadShipped([&](const std::string& line) {
    if (line.rfind(prefix, 0) == 0) found = line;
    return found.empty();
  });
  return found;
}

}  // namespace qvtest
