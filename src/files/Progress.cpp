// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Progress.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include "platform/TextFile.h"

namespace qv {

namespace {

constexpr size_t kDigestLength = 64;
// The longest path an entry keeps (the system's own limit); a longer one
// is not kept, so every line of a file written here stays short.
constexpr size_t kMaxKeptPath = 4096;
constexpr size_t kMaxLetters = static_cast<size_t>(kGridRowLimit) * kGridColLimit;
constexpr char kNoLetter = '.';

bool IsHexDigest(const std::string& text) {
  return text.size() == kDigestLength &&
         std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool KeptPath(const std::string& path) {
  return !path.empty() && path.size() <= kMaxKeptPath &&
         path.find_first_of("\r\n") == std::string::npos;
}

// The longest file that maxEntries entries make, with room to spare.
long long LargestFile(size_t maxEntries) {
  const size_t line = kDigestLength + 1 + 11 + 1 + kMaxLetters + 1 + kMaxKeptPath + 2;
  return static_cast<long long>(64 + maxEntries * line);
}

// "DIGEST NUMBER LETTERS PATH"; false for a line that is not an entry.
bool ParseEntry(const std::string& line, PuzzleKey& key, std::string& letters) {
  const size_t a = line.find(' ');
  if (a == std::string::npos) return false;
  const size_t b = line.find(' ', a + 1);
  if (b == std::string::npos) return false;
  const size_t c = line.find(' ', b + 1);
  if (c == std::string::npos) return false;
  key.digest = line.substr(0, a);
  const std::string number = line.substr(a + 1, b - a - 1);
  letters = line.substr(b + 1, c - b - 1);
  key.file = line.substr(c + 1);
  if (!IsHexDigest(key.digest) || !KeptPath(key.file)) return false;
  if (number.empty() || number.size() > 9 || number[0] == '0' ||
      !std::all_of(number.begin(), number.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return false;
  key.number = std::stoi(number);
  if (letters.empty() || letters.size() > kMaxLetters) return false;
  bool any = false;
  for (char ch : letters) {
    if (ch >= 'A' && ch <= 'Z') {
      any = true;
    } else if (ch != kNoLetter) {
      return false;
    }
  }
  return any;
}

}  // namespace

std::string ProgressFilePath(const std::string& folder) { return folder + kProgressFileName; }

std::string RecordDigest(const std::string& record) {
  const QByteArray hash = QCryptographicHash::hash(
      QByteArray(record.data(), static_cast<qsizetype>(record.size())), QCryptographicHash::Sha256);
  return hash.toHex().toStdString();
}

std::string FullPuzzlePath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  if (error) return path;
  return full.lexically_normal().string();
}

PuzzleKey MakePuzzleKey(const std::string& file, int number, const std::string& record) {
  return {FullPuzzlePath(file), number, RecordDigest(record)};
}

std::string PlayerLetters(const BoardModel& board) {
  std::string letters;
  bool any = false;
  for (int r = 1; r <= board.GridRows && r <= kGridRowLimit; ++r) {
    for (int c = 1; c <= board.GridCols && c <= kGridColLimit; ++c) {
      const char letter = board.UserLetter[r][c];
      any = any || letter != 0;
      letters += letter != 0 ? letter : kNoLetter;
    }
  }
  return any ? letters : std::string();
}

bool PutPlayerLetters(BoardModel& board, const std::string& letters) {
  const int rows = std::min(board.GridRows, kGridRowLimit), cols = std::min(board.GridCols, kGridColLimit);
  if (rows < 1 || cols < 1 || letters.size() != static_cast<size_t>(rows) * cols) return false;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const char ch = letters[static_cast<size_t>(r - 1) * cols + (c - 1)];
      if (ch == kNoLetter) continue;
      if (ch < 'A' || ch > 'Z' || board.HexAt[r][c] < 1) return false;
    }
  }
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const char ch = letters[static_cast<size_t>(r - 1) * cols + (c - 1)];
      board.UserLetter[r][c] = ch == kNoLetter ? 0 : ch;
    }
  }
  return true;
}

ProgressFile::ProgressFile(std::string path, size_t maxEntries)
    : path_(std::move(path)), maxEntries_(std::max<size_t>(maxEntries, 1)) {}

ProgressFile::Identity ProgressFile::Examine(const std::string& path) {
  Identity id;
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return id;
  id.exists = true;
  id.size = static_cast<long long>(st.st_size);
  id.mtimeSec = static_cast<long long>(st.st_mtim.tv_sec);
  id.mtimeNsec = static_cast<long long>(st.st_mtim.tv_nsec);
  id.inode = static_cast<uint64_t>(st.st_ino);
  return id;
}

void ProgressFile::Refresh() {
  const Identity now = Examine(path_);
  if (known_ && now == read_) return;
  read_ = now;
  known_ = true;
  Read();
}

void ProgressFile::Read() {
  entries_.clear();
  // A missing, unreadable or damaged file holds nothing; it is replaced by
  // the next entry kept.
  if (!read_.exists || read_.size <= 0 || read_.size > LargestFile(maxEntries_)) return;
  std::vector<std::string> lines;
  if (!ReadAllLines(path_, lines) || lines.empty() || lines[0] != kProgressHeader) return;
  for (size_t i = 1; i < lines.size(); ++i) {
    Entry e;
    if (!ParseEntry(lines[i], e.key, e.letters)) continue;
    // A later line of the same puzzle slot is the newer one.
    auto old = At(e.key);
    if (old != entries_.end()) entries_.erase(old);
    entries_.push_back(std::move(e));
  }
  if (entries_.size() > maxEntries_)
    entries_.erase(entries_.begin(), entries_.end() - static_cast<std::ptrdiff_t>(maxEntries_));
}

std::vector<ProgressFile::Entry>::iterator ProgressFile::At(const PuzzleKey& key) {
  return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.key.number == key.number && e.key.file == key.file;
  });
}

std::string ProgressFile::Find(const PuzzleKey& key) {
  if (!key.Valid()) return {};
  Refresh();
  auto e = At(key);
  return e != entries_.end() && e->key.digest == key.digest ? e->letters : std::string();
}

bool ProgressFile::Keep(const PuzzleKey& key, const std::string& letters, std::string* error) {
  if (!key.Valid() || !KeptPath(key.file) || !IsHexDigest(key.digest) || letters.size() > kMaxLetters)
    return true;
  Refresh();
  auto e = At(key);
  if (letters.empty()) {
    // Only this record's letters: a slot whose record changed keeps the
    // old letters until new ones are typed there.
    if (e == entries_.end() || e->key.digest != key.digest) return true;
    entries_.erase(e);
    return Write(error);
  }
  if (e != entries_.end()) {
    if (e->key.digest == key.digest && e->letters == letters) return true;
    entries_.erase(e);
  }
  entries_.push_back({key, letters});
  if (entries_.size() > maxEntries_) entries_.erase(entries_.begin());
  return Write(error);
}

bool ProgressFile::Write(std::string* error) {
  std::vector<std::string> lines;
  lines.reserve(entries_.size() + 1);
  lines.emplace_back(kProgressHeader);
  for (const Entry& e : entries_)
    lines.push_back(e.key.digest + ' ' + std::to_string(e.key.number) + ' ' + e.letters + ' ' +
                    e.key.file);
  const bool written = WriteAllLinesAtomic(path_, lines, error);
  // After a failure the file is as it was: the entries in memory stay the
  // newer, and are not read over again while the file does not change.
  if (written) read_ = Examine(path_);
  return written;
}

size_t ProgressFile::Count() {
  Refresh();
  return entries_.size();
}

}  // namespace qv
