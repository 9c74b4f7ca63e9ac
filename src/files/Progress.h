// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letters the player typed into each puzzle, kept between visits and
// between runs in the progress file beside the configuration file.
//
// An entry belongs to one puzzle: the puzzle file's full path, the puzzle's
// number in that file and a digest of its record line. A file whose lines
// were shuffled or edited therefore never gets letters back into another
// puzzle: the digest no longer matches and nothing is restored. A file and
// number hold one entry at most; the most recently changed entries are
// kept, at most kMaxProgressEntries, the oldest dropped first.
//
// The file is 8-bit text with CR LF lines: the header line, then one line
// per entry, oldest first:
//   DIGEST NUMBER LETTERS PATH
// DIGEST is 64 lower-case hex digits (SHA-256 of the record line), NUMBER
// the puzzle number (1 or more), LETTERS one character per grid position of
// the puzzle's layout, row after row, "A" to "Z" or "." where the player has
// no letter, and PATH the rest of the line. A file whose header is not the
// one written here, or that is larger than any file written here can be, is
// ignored as a whole; a line that is not an entry is passed over.

#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardModel.h"

namespace qv {

constexpr const char* kProgressFileName = "quilvane.progress";
constexpr const char* kProgressHeader = "Quilvane progress 1";
constexpr size_t kMaxProgressEntries = 1000;

// folder (ending in the separator) followed by "quilvane.progress".
std::string ProgressFilePath(const std::string& folder);

// The largest file that maxEntries entries make, with room to spare: a
// larger file is ignored as a whole. A file up to this size is read in one
// pass, however many lines (of entries, kept or not) it holds.
long long ProgressFileSizeCap(size_t maxEntries = kMaxProgressEntries);

struct PuzzleKey {
  std::string file;    // full path
  int number = 0;      // 1-based; 0 for no puzzle
  std::string digest;  // RecordDigest of the record line

  bool Valid() const { return number > 0 && !file.empty() && !digest.empty(); }
  bool operator==(const PuzzleKey&) const = default;
};

// SHA-256 of the record line, as 64 lower-case hex digits.
std::string RecordDigest(const std::string& record);
// The path made absolute (against the current folder) and normalised.
std::string FullPuzzlePath(const std::string& path);
// The key of puzzle `number` of `file` whose record line is `record`.
PuzzleKey MakePuzzleKey(const std::string& file, int number, const std::string& record);

// The player's letters of the board in the file's form; "" when the player
// has no letter on it.
std::string PlayerLetters(const BoardModel& board);
// Puts kept letters on a board laid out for their puzzle. False, changing
// nothing, when they do not fit its layout: the wrong length, a character
// other than "A" to "Z" and ".", or a letter where there is no cell.
bool PutPlayerLetters(BoardModel& board, const std::string& letters);

class ProgressFile {
 public:
  explicit ProgressFile(std::string path = {}, size_t maxEntries = kMaxProgressEntries);

  const std::string& Path() const { return path_; }
  // The letters kept for the puzzle, "" when none. The file is read again
  // whenever it has changed since it was last read or written.
  std::string Find(const PuzzleKey& key);
  // Keeps `letters` as the puzzle's newest entry, in place of whatever its
  // file and number held, or for "" forgets the puzzle's own letters (an
  // entry of another record at that number stays), and writes the file
  // (through a temporary file) when that changed anything. False with the reason when the file could not be written;
  // the entries then still hold the change for the rest of the run.
  bool Keep(const PuzzleKey& key, const std::string& letters, std::string* error = nullptr);
  // The entries as last read or kept (for tests).
  size_t Count();

 private:
  struct Entry {
    PuzzleKey key;
    std::string letters;
  };
  struct Identity {
    bool exists = false;
    long long size = -1;
    long long mtimeSec = 0, mtimeNsec = 0;
    uint64_t inode = 0;
    bool operator==(const Identity&) const = default;
  };
  static Identity Examine(const std::string& path);
  void Refresh();
  void Read();
  bool Write(std::string* error);
  std::vector<Entry>::iterator At(const PuzzleKey& key);

  std::string path_;
  size_t maxEntries_;
  std::vector<Entry> entries_;  // oldest first
  Identity read_;               // the file as last read or written
  bool known_ = false;          // read_ describes the file
};

}  // namespace qv
