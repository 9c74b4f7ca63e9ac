// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/clsSimpleArray.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "creation/Latin1Case.h"
#include "creation/WildcardPattern.h"

namespace qv {

namespace {

// Reserve steps: the first item reserves 101 places; later growth adds at
// least 100 places and at least half the current reserve, so appending one
// word at a time stays cheap for big dictionaries.
constexpr size_t kReserveStep = 101;
// Unused places tolerated beyond twice the item count: with 10 items a reserve of 120 is kept,
// while 121 is given back.
constexpr size_t kSlack = 100;

// Codes 64 apart share a bit: '!' (33) and 'a' (97) both set bit 33. A clear bit therefore proves
// a character absent, but a set bit proves nothing.
uint64_t LetterMask(const std::string& text) {
  uint64_t mask = 0;
  for (char c : text) mask |= uint64_t{1} << (static_cast<unsigned char>(c) & 63);
  return mask;
}

// An empty part is found in every text, so a search for it stops at the first item.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool BeginsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void clsSimpleArray::MakeRoom() {
  const size_t cap = items_.capacity();
  if (items_.size() < cap) return;
  // A full reserve of 101 asks for 202 places, 202 for 303, and 303 for 454, where the half-again
  // rule takes over. All three vectors ask for the same amount because they grow in step.
  const size_t want = cap == 0 ? kReserveStep : std::max(items_.size() + kReserveStep, cap + cap / 2);
  items_.reserve(want);
  data_.reserve(want);
  letterMask_.reserve(want);
}

void clsSimpleArray::ShrinkIfSparse() {
  // An emptied list goes through Clear, which also makes ordered_ true again.
  if (items_.empty()) {
    Clear();
    return;
  }
  // Shrink only when less than half the reserve is used, so that adding and
  // removing in turn never copies the whole list each time.
  if (items_.capacity() <= 2 * items_.size() + kSlack) return;
  items_.shrink_to_fit();
  data_.shrink_to_fit();
  letterMask_.shrink_to_fit();
}

// Checks only the two neighbours, and equal neighbours count as ordered. The answer holds for the
// whole list only if the rest was in order before, so callers combine it with the old ordered_.
bool clsSimpleArray::InOrderAround(size_t index) const {
  if (index > 0 && items_[index] < items_[index - 1]) return false;
  if (index + 1 < items_.size() && items_[index + 1] < items_[index]) return false;
  return true;
}

void clsSimpleArray::AddItem(const std::string& Item, int32_t Index) {
  const int32_t count = ListCount();
  if (Index >= 0) {
    if (Index > count) return;
    // Appending is expressed as -1 from here on, so an Index equal to the count takes the
    // push_back branch.
    if (Index == count) Index = -1;
  }
  // Sorted overrides the caller's Index whenever a greater item exists. With the default Index and
  // no greater item, the new one is appended.
  if (count > 0 && sorted_) {
    int32_t greater = -1;
    // Halving needs an ascending list, and turning Sorted on does not sort what is already there,
    // so ordered_ decides. Both ways find the first greater item, after any equal ones: adding B
    // to A, B, C gives index 2.
    if (ordered_) {
      auto it = std::upper_bound(items_.begin(), items_.end(), Item);
      if (it != items_.end()) greater = static_cast<int32_t>(it - items_.begin());
    } else {
      for (int32_t i = 0; i < count; ++i)
        if (Item < items_[i]) {
          greater = i;
          break;
        }
    }
    if (greater >= 0) Index = greater;
  }
  MakeRoom();
  if (Index < 0) {
    items_.push_back(Item);
    data_.push_back(0);
    letterMask_.push_back(LetterMask(Item));
    newIndex_ = count;
  } else {
    items_.insert(items_.begin() + Index, Item);
    data_.insert(data_.begin() + Index, 0);
    letterMask_.insert(letterMask_.begin() + Index, LetterMask(Item));
    newIndex_ = Index;
  }
  // Once false, ordered_ stays false until Clear, even if later changes happen to restore the
  // order.
  ordered_ = ordered_ && InOrderAround(static_cast<size_t>(newIndex_));
}

void clsSimpleArray::Clear() {
  // Swapping with a temporary releases the storage; clear() would keep the capacity. The Sorted
  // setting survives.
  std::vector<std::string>().swap(items_);
  std::vector<int32_t>().swap(data_);
  std::vector<uint64_t>().swap(letterMask_);
  newIndex_ = -1;
  ordered_ = true;
}

bool clsSimpleArray::FindItem(const std::string& Text, bool Exact) {
  // Reset first, so a failed search leaves the cursor at -1 and Text() returns "".
  newIndex_ = -1;
  const std::string wanted = UpperLatin1(Text);
  for (int32_t i = 0; i < ListCount(); ++i) {
    const std::string item = UpperLatin1(items_[i]);
    if (Exact ? item == wanted : Contains(item, wanted)) {
      newIndex_ = i;
      return true;
    }
  }
  return false;
}

bool clsSimpleArray::FindItemData(int32_t Value) {
  newIndex_ = -1;
  for (int32_t i = 0; i < ListCount(); ++i)
    if (data_[i] == Value) {
      newIndex_ = i;
      return true;
    }
  return false;
}

int32_t clsSimpleArray::ItemData(int32_t Index) const {
  return Index >= 0 && Index < ListCount() ? data_[Index] : 0;
}

void clsSimpleArray::SetItemData(int32_t Index, int32_t Value) {
  if (Index >= 0 && Index < ListCount()) data_[Index] = Value;
}

// list() returns a reference, so its result for an index outside the list must outlive the call.
const std::string& clsSimpleArray::NoText() {
  static const std::string kNone;
  return kNone;
}

void clsSimpleArray::SetList(int32_t Index, const std::string& Text) {
  if (Index < 0 || Index >= ListCount()) return;
  items_[Index] = Text;
  // The mask must follow the text, or FindStringAll could pass over an item that now holds the
  // letters.
  letterMask_[Index] = LetterMask(Text);
  ordered_ = ordered_ && InOrderAround(static_cast<size_t>(Index));
}

// Compacts the three vectors in one pass. drop is called once per item in ascending order and sees
// item i still in place, since writes go only to positions below i. Dropping index 1 of A, B, C
// moves C to 1 and leaves kept at 2. The relative order is unchanged, so ordered_ stays valid.
template <typename Drop>
void clsSimpleArray::RemoveWhere(Drop drop) {
  size_t kept = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (drop(i)) continue;
    // Avoids moving a string onto itself, which could lose its text.
    if (kept != i) {
      items_[kept] = std::move(items_[i]);
      data_[kept] = data_[i];
      letterMask_[kept] = letterMask_[i];
    }
    ++kept;
  }
  // When nothing was dropped, the cursor keeps its place.
  if (kept == items_.size()) return;
  items_.resize(kept);
  data_.resize(kept);
  letterMask_.resize(kept);
  newIndex_ = static_cast<int32_t>(kept) - 1;
  ShrinkIfSparse();
}

void clsSimpleArray::RemoveDuplicates() {
  if (ListCount() < 2) return;
  std::unordered_set<std::string> seen;
  seen.reserve(items_.size());
  // insert reports false in second for a key already seen, so later copies are dropped. This
  // relies on RemoveWhere asking in ascending order, once per item.
  RemoveWhere([&](size_t i) { return !seen.insert(UpperLatin1(items_[i])).second; });
}

void clsSimpleArray::RemoveItem(int32_t Index) {
  if (Index < 0 || Index >= ListCount()) return;
  items_.erase(items_.begin() + Index);
  data_.erase(data_.begin() + Index);
  letterMask_.erase(letterMask_.begin() + Index);
  newIndex_ = ListCount() - 1;
  ShrinkIfSparse();
}

void clsSimpleArray::RemoveItemsMatching(const std::string& Text) {
  const std::string wanted = UpperLatin1(Text);
  RemoveWhere([&](size_t i) {
    // Comparing lengths first spares most of the upper-casing; it relies on UpperLatin1 keeping
    // the length.
    return items_[i].size() == wanted.size() && UpperLatin1(items_[i]) == wanted;
  });
}

void clsSimpleArray::RemoveItemDataMatching(int32_t Value) {
  RemoveWhere([&](size_t i) { return data_[i] == Value; });
}

// Matches at 2 and 5 store 2 and 5 in the item data of items 0 and 1 and return 1, the last slot
// used rather than a count. k never passes i, so the writes stay inside the list.
int32_t clsSimpleArray::FindString(const std::string& Pattern) {
  int32_t k = -1;
  for (int32_t i = 0; i < ListCount(); ++i)
    if (MatchesWildcard(items_[i], Pattern)) data_[++k] = i;
  return k;
}

int32_t clsSimpleArray::FindStringOnce(const std::string& Text) const {
  for (int32_t i = 0; i < ListCount(); ++i)
    if (items_[i] == Text) return i;
  return -1;
}

int32_t clsSimpleArray::FindStringLeftOne(const std::string& Text) {
  newIndex_ = -1;
  for (int32_t i = 0; i < ListCount(); ++i)
    if (BeginsWith(items_[i], Text)) return i;
  return -1;
}

int32_t clsSimpleArray::FindStringOnceWild(const std::string& Pattern) const {
  for (int32_t i = 0; i < ListCount(); ++i)
    if (MatchesWildcard(items_[i], Pattern)) return i;
  return -1;
}

int32_t clsSimpleArray::FindStringOnceAny(const std::string& Text) const {
  for (int32_t i = 0; i < ListCount(); ++i)
    if (Contains(items_[i], Text)) return i;
  return -1;
}

int32_t clsSimpleArray::FindStringAll(const std::string& Letters, int32_t Count) const {
  // An empty list gives -1 even for a Count of 0; otherwise a Count of 0 or less accepts the first
  // item.
  if (items_.empty()) return -1;
  if (Count <= 0) return 0;
  // The letters that must be present, each with its number of occurrences;
  // letters beyond the text each ask for one more character of any kind.
  const size_t real = std::min(static_cast<size_t>(Count), Letters.size());
  // However far Count exceeds the letters, the minimum grows by one only: "ABC" with Count 5 gives
  // real 3 and minLength 4.
  const size_t minLength = real + (static_cast<size_t>(Count) > real ? 1 : 0);
  std::array<unsigned char, 256> need{};
  std::string distinct;
  for (size_t k = 0; k < real; ++k) {
    const unsigned char c = static_cast<unsigned char>(Letters[k]);
    if (need[c]++ == 0) distinct.push_back(static_cast<char>(c));
  }
  const uint64_t mask = LetterMask(Letters.substr(0, real));
  for (size_t i = 0; i < items_.size(); ++i) {
    // Rejects most items without reading their text. No match is lost, because every needed letter
    // has set its bit; shared bits are sorted out by the counting below.
    if ((letterMask_[i] & mask) != mask) continue;
    const std::string& item = items_[i];
    if (item.size() < minLength) continue;
    bool ok = true;
    for (char d : distinct) {
      // For "AAB" an item needs two A and one B: "ABBA" passes, "ABC" fails.
      size_t have = static_cast<size_t>(std::count(item.begin(), item.end(), d));
      if (have < need[static_cast<unsigned char>(d)]) {
        ok = false;
        break;
      }
    }
    if (ok) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t clsSimpleArray::FindWordInDict(const std::string& Prefix) const {
  int32_t lo = 0, hi = ListCount() - 1;
  while (lo <= hi) {
    // Midpoint rounded to the nearest integer, a half going to the even one.
    const int32_t sum = lo + hi;
    int32_t mid = sum / 2;
    // A sum of 3 gives 1, raised to 2; a sum of 5 gives 2 and stays. Rounding decides which item
    // of a matching run is returned: if items 0 to 3 all match, the answer is 2, not 0.
    if (sum % 2 != 0 && mid % 2 != 0) ++mid;
    // An item shorter than the prefix but equal as far as it goes compares as less, so the search
    // moves right.
    const int cmp = items_[mid].compare(0, Prefix.size(), Prefix);
    if (cmp == 0) return mid;
    if (cmp < 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return -1;
}

void clsSimpleArray::SwapItems(int32_t A, int32_t B) {
  if (A < 0 || B < 0 || A >= ListCount() || B >= ListCount() || A == B) return;
  items_[A].swap(items_[B]);
  std::swap(data_[A], data_[B]);
  std::swap(letterMask_[A], letterMask_[B]);
  // Checked after the exchange, at both places, since only the pairs around A and B can have
  // changed.
  ordered_ = ordered_ && InOrderAround(static_cast<size_t>(A)) && InOrderAround(static_cast<size_t>(B));
}

}  // namespace qv
