#include "creation/PrefixIndex.h"

#include "creation/Latin1Case.h"

namespace qv {

namespace {

constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

// UpperLatin1 as a table: the generator packs a key for every check.
struct UpperTable {
  unsigned char code[256];
  constexpr UpperTable() : code() {
    for (int c = 0; c < 256; ++c) code[c] = static_cast<unsigned char>(UpperLatin1(static_cast<char>(c)));
  }
};
constexpr UpperTable kUpper;

}  // namespace

uint64_t PrefixIndex::Pack(const char* key, int n) {
  // The length leads, so keys of different lengths never collide; a packed
  // key is never 0.
  uint64_t packed = static_cast<uint64_t>(n);
  for (int i = 0; i < n; ++i)
    packed = (packed << 8) | kUpper.code[static_cast<unsigned char>(key[i])];
  return packed;
}

void PrefixIndex::Insert(uint64_t packed) {
  size_t slot = static_cast<size_t>((packed * kMultiplier) >> shift_);
  while (slots_[slot] != 0) {
    if (slots_[slot] == packed) return;
    slot = (slot + 1) & mask_;
  }
  slots_[slot] = packed;
  ++used_;
}

void PrefixIndex::Build(const std::vector<std::string>& list6) {
  size_t capacity = 64;
  int bits = 6;
  // At most kMaxKey prefixes per entry; keep the table at most half full.
  while (capacity < 2 * kMaxKey * list6.size()) {
    capacity *= 2;
    ++bits;
  }
  slots_.assign(capacity, 0);
  mask_ = capacity - 1;
  shift_ = 64 - bits;
  used_ = 0;
  for (const std::string& entry : list6) {
    const int length = static_cast<int>(entry.size() < kMaxKey ? entry.size() : kMaxKey);
    for (int n = 1; n <= length; ++n) Insert(Pack(entry.data(), n));
  }
  sourceCount_ = list6.size();
}

void PrefixIndex::Clear() {
  std::vector<uint64_t>().swap(slots_);
  mask_ = 0;
  shift_ = 64;
  used_ = 0;
  sourceCount_ = 0;
}

bool PrefixIndex::Contains(const char* key, int n) const {
  if (n <= 0) return sourceCount_ > 0;
  if (n > kMaxKey || slots_.empty()) return false;
  const uint64_t packed = Pack(key, n);
  size_t slot = static_cast<size_t>((packed * kMultiplier) >> shift_);
  for (;;) {
    const uint64_t s = slots_[slot];
    if (s == packed) return true;
    if (s == 0) return false;
    slot = (slot + 1) & mask_;
  }
}

}  // namespace qv
