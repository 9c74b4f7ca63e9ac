// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LineIndex.h"

#include <climits>

#include <sys/stat.h>

#include "platform/TextFile.h"

namespace qv {

// Keeps the byte offsets of line starts together with the stat values of the file they came from.
// Count and ReadLine check these through Valid and, on a mismatch, let Build pass over the whole
// file once; ReadLine then opens a new reader at the nearest kept start.
bool LineIndex::Examine(const std::string& path, Identity& id) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  id.device = static_cast<uint64_t>(st.st_dev);
  id.inode = static_cast<uint64_t>(st.st_ino);
  id.size = static_cast<long long>(st.st_size);
  id.mtimeSec = static_cast<long long>(st.st_mtim.tv_sec);
  id.mtimeNsec = static_cast<long long>(st.st_mtim.tv_nsec);
  return true;
}

bool LineIndex::Valid(const std::string& path) const {
  Identity now;
  return built_ && path == path_ && Examine(path, now) && now == id_;
}

bool LineIndex::Build(const std::string& path) {
  Clear();
  path_ = path;
  // Set before anything can fail, so that a failed reading is remembered too: while the file stays
  // unchanged, Valid holds and readable_ stays false. The identity is taken before the lines are
  // read, so a later change shows as a mismatch.
  built_ = true;
  // Only regular files are indexed: their size and time tell a change.
  if (!Examine(path, id_)) return false;
  LineReader reader(path);
  if (!reader.IsOpen()) return false;
  long long lines = 0;
  for (;;) {
    // Taken before the skip, which moves the offset on to the next line.
    const uint64_t start = reader.Offset();
    if (!reader.SkipLine()) break;
    if (lines % static_cast<long long>(stride_) == 0) {
      if (starts_.size() >= maxEntries_) {
        // Keep every second start and take every second one from here on.
        for (size_t i = 0; 2 * i < starts_.size(); ++i) starts_[i] = starts_[2 * i];
        starts_.resize((starts_.size() + 1) / 2);
        stride_ *= 2;
      }
      // Asked again because the stride may just have doubled: with a limit of 3, line index 3
      // finds 0, 1, 2 kept, thins them to 0, 2 and is itself no multiple of 2.
      if (lines % static_cast<long long>(stride_) == 0) starts_.push_back(start);
    }
    ++lines;
  }
  if (reader.Failed()) {
    starts_.clear();
    return false;
  }
  count_ = lines;
  readable_ = true;
  return true;
}

int LineIndex::Count(const std::string& path) {
  if (!Valid(path)) Build(path);
  if (!readable_) return 0;
  return count_ > INT_MAX ? INT_MAX : static_cast<int>(count_);
}

bool LineIndex::ReadLine(const std::string& path, int k, std::string& line, std::string* error) {
  line.clear();
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // Build gives no reason, so opening the file again fetches one.
  if (!Valid(path) && !Build(path)) {
    LineReader probe(path);
    return fail(probe.IsOpen() ? std::string("cannot be read") : probe.Error());
  }
  if (!readable_) return fail("cannot be read");
  if (k < 1 || k > count_) return fail("no such puzzle");
  const uint64_t entry = static_cast<uint64_t>(k - 1) / stride_;
  LineReader::Options options = LineReader::DefaultOptions();
  options.startOffset = starts_[entry];
  // Lets the too-long message name the line's number in the file.
  options.firstLineNumber = static_cast<long long>(entry * stride_) + 1;
  // A small block: only the one line (and the few before it) is wanted.
  options.blockSize = size_t{1} << 14;
  LineReader reader(path, options);
  if (!reader.IsOpen()) return fail(reader.Error());
  for (uint64_t i = entry * stride_ + 1; i < static_cast<uint64_t>(k); ++i)
    if (!reader.SkipLine()) return fail(reader.Failed() ? reader.Error() : "no such puzzle");
  if (!reader.ReadLine(line)) return fail(reader.Failed() ? reader.Error() : "no such puzzle");
  if (reader.LineTooLong()) return fail(reader.TooLongMessage());
  return true;
}

void LineIndex::Clear() {
  path_.clear();
  id_ = Identity{};
  built_ = false;
  readable_ = false;
  count_ = 0;
  stride_ = 1;
  // Swapping with an empty vector releases the memory, which clear() would keep.
  std::vector<uint64_t>().swap(starts_);
}

}  // namespace qv
