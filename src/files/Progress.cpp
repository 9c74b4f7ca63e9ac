// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Progress.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <string_view>
#include <unordered_map>

#include <sys/stat.h>

#include "platform/AtomicWrite.h"
#include "platform/LineReader.h"

namespace qv {

namespace {

constexpr size_t kDigestLength = 64;
// The longest path an entry keeps (the system's own limit); a longer one
// is not kept, so every line of a file written here stays short.
constexpr size_t kMaxKeptPath = 4096;
constexpr size_t kMaxLetters = static_cast<size_t>(kGridRowLimit) * kGridColLimit;
constexpr char kNoLetter = '.';

bool IsHexDigest(std::string_view text) {
  return text.size() == kDigestLength &&
         std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool KeptPath(std::string_view path) {
  return !path.empty() && path.size() <= kMaxKeptPath && path.find_first_of("\r\n") == std::string_view::npos;
}

// An entry line taken apart, its parts viewed in the line.
struct EntryView {
  std::string_view digest, letters, file;
  int number = 0;
};

// "DIGEST NUMBER LETTERS PATH"; false for a line that is not an entry.
bool ParseEntry(std::string_view line, EntryView& e) {
  const size_t a = line.find(' ');
  if (a == std::string_view::npos) return false;
  const size_t b = line.find(' ', a + 1);
  if (b == std::string_view::npos) return false;
  const size_t c = line.find(' ', b + 1);
  if (c == std::string_view::npos) return false;
  e.digest = line.substr(0, a);
  const std::string_view number = line.substr(a + 1, b - a - 1);
  e.letters = line.substr(b + 1, c - b - 1);
  e.file = line.substr(c + 1);
  if (!IsHexDigest(e.digest) || !KeptPath(e.file)) return false;
  if (number.empty() || number.size() > 9 || number[0] == '0' ||
      !std::all_of(number.begin(), number.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return false;
  e.number = 0;
  for (char ch : number) e.number = e.number * 10 + (ch - '0');
  if (e.letters.empty() || e.letters.size() > kMaxLetters) return false;
  bool any = false;
  for (char ch : e.letters) {
    if (ch >= 'A' && ch <= 'Z') {
      any = true;
    } else if (ch != kNoLetter) {
      return false;
    }
  }
  return any;
}

// A puzzle slot, a file and a number, which hold one entry at most.
struct Slot {
  std::string_view file;
  int number;
  bool operator==(const Slot&) const = default;
};
struct SlotHash {
  size_t operator()(const Slot& s) const {
    return std::hash<std::string_view>()(s.file) * 31 + static_cast<size_t>(s.number);
  }
};

}  // namespace

std::string ProgressFilePath(const std::string& folder) { return folder + kProgressFileName; }

long long ProgressFileSizeCap(size_t maxEntries) {
  const size_t line = kDigestLength + 1 + 11 + 1 + kMaxLetters + 1 + kMaxKeptPath + 2;
  return static_cast<long long>(64 + maxEntries * line);
}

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
  if (!read_.exists || read_.size <= 0 || read_.size > ProgressFileSizeCap(maxEntries_)) return;
  LineReader reader(path_);
  std::string storage;
  std::string_view line;
  if (!reader.ReadLineView(line, storage) || reader.LineTooLong() || line != kProgressHeader) return;
  // The entry lines one after another in one text, each taken apart in
  // place, and for each puzzle slot the place of its last line, the newer
  // one: one pass, however many lines the file holds, and strings made only
  // for the entries kept.
  std::string text;
  text.reserve(static_cast<size_t>(read_.size));
  std::vector<std::pair<size_t, size_t>> spans;  // of the entry lines in the text
  while (reader.ReadLineView(line, storage)) {
    if (reader.LineTooLong()) continue;
    spans.emplace_back(text.size(), line.size());
    text.append(line);
  }
  if (reader.Failed()) return;
  std::vector<EntryView> read;
  read.reserve(spans.size());
  std::unordered_map<Slot, size_t, SlotHash> newest;
  newest.reserve(spans.size());
  for (const auto& [at, size] : spans) {
    EntryView e;
    if (!ParseEntry(std::string_view(text).substr(at, size), e)) continue;
    newest[Slot{e.file, e.number}] = read.size();
    read.push_back(e);
  }
  std::vector<bool> isNewest(read.size(), false);
  for (const auto& slot : newest) isNewest[slot.second] = true;
  // The newest line of each slot, oldest first, and of those the last
  // maxEntries.
  size_t skip = newest.size() > maxEntries_ ? newest.size() - maxEntries_ : 0;
  entries_.reserve(std::min(newest.size(), maxEntries_));
  for (size_t i = 0; i < read.size(); ++i) {
    if (!isNewest[i]) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    const EntryView& e = read[i];
    entries_.push_back({{std::string(e.file), e.number, std::string(e.digest)}, std::string(e.letters)});
  }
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
