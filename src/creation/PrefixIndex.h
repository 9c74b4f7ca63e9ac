#pragma once
// The set of every prefix (upper-cased) of the sorted-letter keys of the
// six-letter words, so that "does some six-letter word's sorted letters
// begin with these letters, ignoring case" is one hash look-up.

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

class PrefixIndex {
 public:
  // Indexes the first six characters of every entry (the sorted letters).
  void Build(const std::vector<std::string>& list6);
  void Clear();
  // Number of entries the index was built from.
  size_t SourceCount() const { return sourceCount_; }
  // True when some entry begins with the n characters at `key` (n 1..6),
  // ignoring case. An empty key is found in any non-empty index.
  bool Contains(const char* key, int n) const;
  bool Contains(const std::string& key) const {
    return Contains(key.data(), static_cast<int>(key.size()));
  }

  static constexpr int kMaxKey = 6;

 private:
  static uint64_t Pack(const char* key, int n);
  void Insert(uint64_t packed);

  std::vector<uint64_t> slots_;  // open addressing, 0 = free
  uint64_t mask_ = 0;
  int shift_ = 64;
  size_t used_ = 0;
  size_t sourceCount_ = 0;
};

}  // namespace qv
