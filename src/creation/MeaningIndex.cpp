// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/MeaningIndex.h"

namespace qv {

namespace {

bool BeginsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

uint64_t MeaningIndex::Hash(const char* text, size_t n) {
  // FNV-1a, then mixed so that the low bits pick the slot well.
  uint64_t h = 1469598103934665603ULL;
  for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(text[i])) * 1099511628211ULL;
  return h ^ (h >> 29);
}

void MeaningIndex::Build(const clsSimpleArray& meanings, int limit) {
  size_t capacity = 64;
  while (capacity < 2 * static_cast<size_t>(meanings.ListCount())) capacity *= 2;
  slots_.assign(capacity, Slot());
  mask_ = capacity - 1;
  for (int i = 0; i < meanings.ListCount(); ++i) {
    const std::string& line = meanings.list(i);
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const uint64_t hash = Hash(line.data(), colon + 1);
    // The first line of a key wins; a later one of the same key (or of
    // another key with the same hash) is left out.
    size_t slot = hash & mask_;
    while (slots_[slot].lines.first >= 0 && slots_[slot].hash != hash) slot = (slot + 1) & mask_;
    if (slots_[slot].lines.first >= 0) continue;
    const std::string key = line.substr(0, colon + 1);
    int count = 1;
    while (count <= limit && BeginsWith(meanings.list(i + count), key)) ++count;
    slots_[slot] = Slot{hash, Lines{i, count}};
  }
  lines_ = meanings.ListCount();
}

void MeaningIndex::Clear() {
  std::vector<Slot>().swap(slots_);
  mask_ = 0;
  lines_ = -1;
}

int MeaningIndex::FirstUnchecked(const std::string& key) const {
  if (slots_.empty()) return -1;
  const uint64_t hash = Hash(key.data(), key.size());
  size_t slot = hash & mask_;
  while (slots_[slot].lines.first >= 0 && slots_[slot].hash != hash) slot = (slot + 1) & mask_;
  return slots_[slot].lines.first;
}

MeaningIndex::Lines MeaningIndex::Find(const clsSimpleArray& meanings, const std::string& key) const {
  if (lines_ != meanings.ListCount() || slots_.empty()) return Lines();
  const uint64_t hash = Hash(key.data(), key.size());
  size_t slot = hash & mask_;
  while (slots_[slot].lines.first >= 0 && slots_[slot].hash != hash) slot = (slot + 1) & mask_;
  const Lines lines = slots_[slot].lines;
  // Another key of the same hash, or a list changed since, sends the
  // caller to its search.
  if (lines.first < 0 || !BeginsWith(meanings.list(lines.first), key)) return Lines();
  return lines;
}

}  // namespace qv
