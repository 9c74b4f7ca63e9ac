// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's growable list of texts. Every item carries a signed 32-bit
// number, its item data, and the list keeps a cursor, NewIndex, on the item
// last added or found. Besides adding, removing and access it offers the
// searches the puzzle creation rests on: FindStringAll (a word holding a bag
// of letters) and FindWordInDict (binary search by prefix).
//
// Indexes are 0-based. Nothing raises or reports an error: an index outside
// the list makes a setter do nothing and a getter return 0 or "". Texts are
// compared by unsigned character code, case-sensitively, unless an
// operation says it ignores case (then both sides are upper-cased).

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

class clsSimpleArray {
 public:
  // Inserts Item at Index (-1 or ListCount appends; beyond ListCount nothing
  // happens). With Sorted on, the item goes before the first greater item.
  void AddItem(const std::string& Item, int32_t Index = -1);
  void Clear();

  // First item equal to (Exact) or containing Text, ignoring case; sets NewIndex.
  bool FindItem(const std::string& Text, bool Exact);
  // First item whose item data equals Value; sets NewIndex.
  bool FindItemData(int32_t Value);

  int32_t ItemData(int32_t Index) const;
  void SetItemData(int32_t Index, int32_t Value);
  const std::string& list(int32_t Index) const {
    return Index >= 0 && Index < ListCount() ? items_[static_cast<size_t>(Index)] : NoText();
  }
  // Replaces the text; the order is not re-established.
  void SetList(int32_t Index, const std::string& Text);
  int32_t ListCount() const { return static_cast<int32_t>(items_.size()); }
  int32_t NewIndex() const { return newIndex_; }

  // Keeps the first of every group of items equal without regard to case.
  void RemoveDuplicates();
  // Removes one item; NewIndex then names the last item (-1 when empty).
  void RemoveItem(int32_t Index);
  void RemoveItemsMatching(const std::string& Text);  // ignoring case
  void RemoveItemDataMatching(int32_t Value);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool Sorted) { sorted_ = Sorted; }
  // Item NewIndex, "" when there is none.
  const std::string& Text() const { return list(newIndex_); }

  // Collects the indexes of all items matching the wildcard Pattern into the
  // item data of items 0..k (overwriting it) and returns k (-1: none).
  int32_t FindString(const std::string& Pattern);
  int32_t FindStringOnce(const std::string& Text) const;  // first equal item
  // First item beginning with Text; sets NewIndex to -1.
  int32_t FindStringLeftOne(const std::string& Text);
  int32_t FindStringOnceWild(const std::string& Pattern) const;
  int32_t FindStringOnceAny(const std::string& Text) const;  // first containing
  // First item holding the first Count letters of Letters, each occurrence
  // counted (letters in any order); a Count beyond the length of Letters
  // asks for at least one character more. -1 when none.
  int32_t FindStringAll(const std::string& Letters, int32_t Count) const;
  // Binary search by prefix in a list sorted ascending; the first probe that
  // matches, -1 when none does.
  int32_t FindWordInDict(const std::string& Prefix) const;

  // Exchanges two items with their item data (for reordering in place);
  // nothing happens when either index is outside the list.
  void SwapItems(int32_t A, int32_t B);
  // Places reserved for items (for checking the growth steps).
  size_t Reserved() const { return items_.capacity(); }

 private:
  static const std::string& NoText();
  void MakeRoom();
  void ShrinkIfSparse();
  bool InOrderAround(size_t index) const;
  template <typename Drop>
  void RemoveWhere(Drop drop);

  std::vector<std::string> items_;
  std::vector<int32_t> data_;
  // Per item: bit (code & 63) set for every character, a quick filter for
  // FindStringAll.
  std::vector<uint64_t> letterMask_;
  int32_t newIndex_ = -1;
  bool sorted_ = false;
  // True while the items are known to be in ascending order, so a sorted
  // insertion may search by halving instead of scanning.
  bool ordered_ = true;
};

}  // namespace qv
