// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/clsSimpleArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using qv::clsSimpleArray;

// The sorted flag is set before the first item goes in, so that each item is placed as it is
// added. Afterwards the cursor is on the item added last, where some tests start from.
clsSimpleArray Make(const std::vector<std::string>& items, bool sorted = false) {
  clsSimpleArray a;
  a.SetSorted(sorted);
  for (const auto& s : items) a.AddItem(s);
  return a;
}

std::vector<std::string> Items(const clsSimpleArray& a) {
  std::vector<std::string> out;
  for (int i = 0; i < a.ListCount(); ++i) out.push_back(a.list(i));
  return out;
}

using Strings = std::vector<std::string>;

TEST(StringListAdd, IndexRules) {
  clsSimpleArray a;
  // NewIndex is the cursor, and -1 means that it is on no item.
  EXPECT_EQ(a.NewIndex(), -1);
  a.AddItem("X", 1);  // beyond the end: nothing happens
  EXPECT_EQ(a.ListCount(), 0);
  a.AddItem("A", 0);  // Index = ListCount appends
  EXPECT_EQ(Items(a), Strings({"A"}));
  a.AddItem("C");
  // Inserting in the middle pushes C back and leaves the cursor on the new item, not on the last
  // one.
  a.AddItem("B", 1);
  EXPECT_EQ(a.NewIndex(), 1);
  EXPECT_EQ(Items(a), Strings({"A", "B", "C"}));
  a.AddItem("Z", 5);
  EXPECT_EQ(a.ListCount(), 3);
  // A negative index appends just like a missing one, so D lands at 3 and the cursor follows it.
  // Text reads the item under the cursor.
  a.AddItem("D", -7);
  EXPECT_EQ(a.NewIndex(), 3);
  EXPECT_EQ(a.Text(), "D");
}

TEST(StringListAdd, NewItemDataIsZeroAndMovesWithItsItem) {
  clsSimpleArray a = Make({"A", "B"});
  a.SetItemData(0, 11);
  a.SetItemData(1, 22);
  // Inserting at the front moves both old items up by one. Their numbers must move along, or 11
  // would now belong to X.
  a.AddItem("X", 0);
  EXPECT_EQ(a.ItemData(0), 0);
  EXPECT_EQ(a.ItemData(1), 11);
  EXPECT_EQ(a.ItemData(2), 22);
}

TEST(StringListAdd, SortedUsesCharacterCodeOrder) {
  clsSimpleArray a = Make({"B", "A", "C"}, true);
  EXPECT_EQ(Items(a), Strings({"A", "B", "C"}));
  a.AddItem("a");
  // The order is by code, not alphabetical: a is 97 and C is 67, so the small letter goes last.
  EXPECT_EQ(Items(a), Strings({"A", "B", "C", "a"}));
  // A given index is overridden by the sorted position, and an equal item
  // goes after the items equal to it.
  a.AddItem("B", 0);
  EXPECT_EQ(Items(a), Strings({"A", "B", "B", "C", "a"}));
  EXPECT_EQ(a.NewIndex(), 2);
  // Latin-1 bytes sort above ASCII.
  a.AddItem("\xC4");
  // C4 has to be compared as 196. As a signed value it would be negative and go to the front.
  EXPECT_EQ(a.list(5), "\xC4");
}

TEST(StringListAdd, SortedInsertionMatchesTheScanAlsoOnUnorderedLists) {
  // The reference: the first item greater than the new one, else the given index.
  auto reference = [](std::vector<std::string>& items, const std::string& item, int index) {
    // An index past the end is refused before the sorted position is looked for, so nothing is
    // added even to a sorted list.
    if (index > static_cast<int>(items.size())) return;
    // An index equal to the length means append, but only if no greater item turns up in the scan
    // below.
    if (index == static_cast<int>(items.size())) index = -1;
    for (size_t i = 0; i < items.size(); ++i)
      if (item < items[i]) {
        index = static_cast<int>(i);
        break;
      }
    if (index < 0)
      items.push_back(item);
    else
      items.insert(items.begin() + index, item);
  };
  std::mt19937 gen(7);
  for (int round = 0; round < 20; ++round) {
    clsSimpleArray a;
    std::vector<std::string> expected;
    for (int step = 0; step < 200; ++step) {
      // One to three letters out of four make equal items frequent, which tests where an item goes
      // among its equals.
      std::string item(1 + gen() % 3, 'A');
      for (char& c : item) c = static_cast<char>('A' + gen() % 4);
      const int action = static_cast<int>(gen() % 10);
      if (action == 0 && !expected.empty()) {  // disturb the order
        const int i = static_cast<int>(gen() % expected.size());
        // SetList overwrites in place without sorting, so later sorted insertions meet a list that
        // is out of order.
        a.SetList(i, item);
        expected[i] = item;
        continue;
      }
      // One action in ten adds with sorting off and thereby disturbs the order too; the flag is
      // set anew before every insertion.
      a.SetSorted(action != 1);
      // The index runs from -1, which appends, to the current length, so both ends of the
      // permitted range come up.
      const int index = static_cast<int>(gen() % (expected.size() + 2)) - 1;
      if (a.Sorted()) {
        reference(expected, item, index);
      } else if (index <= static_cast<int>(expected.size())) {
        expected.insert(index < 0 ? expected.end() : expected.begin() + index, item);
      }
      a.AddItem(item, index);
    }
    ASSERT_EQ(Items(a), expected) << "round " << round;
  }
}

TEST(StringListAdd, GrowthIsStepwiseNotPerItem) {
  clsSimpleArray a;
  a.AddItem("A");
  // The first item reserves room for itself and a hundred more.
  EXPECT_EQ(a.Reserved(), 101u);
  size_t reallocations = 0, last = a.Reserved();
  for (int i = 0; i < 100000; ++i) {
    a.AddItem("WORD");
    if (a.Reserved() != last) {
      ++reallocations;
      last = a.Reserved();
    }
  }
  // A fixed step of a hundred would need about 1000 reallocations for 100000 items, so the step
  // has to grow with the list to stay under 40.
  EXPECT_LT(reallocations, 40u);
  EXPECT_GE(a.Reserved(), static_cast<size_t>(a.ListCount()));
}

TEST(StringListRemove, RemoveItemMovesTheCursorToTheLastItem) {
  clsSimpleArray a = Make({"A", "B"});
  // Positions outside the list are ignored, above the end as well as below zero.
  a.RemoveItem(5);
  a.RemoveItem(-1);
  EXPECT_EQ(a.ListCount(), 2);
  a.RemoveItem(0);
  EXPECT_EQ(a.ListCount(), 1);
  EXPECT_EQ(a.list(0), "B");
  EXPECT_EQ(a.NewIndex(), 0);
  a.RemoveItem(0);
  EXPECT_EQ(a.ListCount(), 0);
  EXPECT_EQ(a.NewIndex(), -1);
  // Removing the last item also gives back the reserve instead of keeping it for later additions.
  EXPECT_EQ(a.Reserved(), 0u);
}

TEST(StringListRemove, RemovalsShrinkTheReserve) {
  clsSimpleArray a;
  for (int i = 0; i < 5000; ++i) a.AddItem("W");
  for (int i = 0; i < 4990; ++i) a.RemoveItem(0);
  // Ten items remain, so at most 210 places may stay reserved of the room that 5000 items had
  // needed.
  EXPECT_LE(a.Reserved(), 10u + 2 * 100u);
}

TEST(StringListRemove, RemoveDuplicatesKeepsTheFirstOfEachGroup) {
  clsSimpleArray a = Make({"cat", "Dog", "CAT", "dog", "cat"});
  a.SetItemData(1, 5);
  // Case is ignored in the comparison, but the survivor keeps its own spelling and number: Dog
  // stays with its 5, and both later spellings of cat go.
  a.RemoveDuplicates();
  EXPECT_EQ(Items(a), Strings({"cat", "Dog"}));
  EXPECT_EQ(a.ItemData(1), 5);
  EXPECT_EQ(a.NewIndex(), 1);
}

TEST(StringListRemove, MatchingTextsAndData) {
  clsSimpleArray a = Make({"ab", "AB", "abc", "aB", "x"});
  a.RemoveItemsMatching("Ab");
  // The whole text has to match, with case ignored, so abc stays although it begins with the same
  // letters.
  EXPECT_EQ(Items(a), Strings({"abc", "x"}));
  clsSimpleArray b = Make({"p", "q", "r", "s"});
  b.SetItemData(0, 3);
  b.SetItemData(1, 3);
  b.SetItemData(3, 3);
  // Items 0 and 1 both carry the number, so the second moves up when the first is removed. A loop
  // that then stepped on would skip it.
  b.RemoveItemDataMatching(3);
  EXPECT_EQ(Items(b), Strings({"r"}));
  // A number that was never set is 0, so this removes r as well.
  b.RemoveItemDataMatching(0);
  EXPECT_EQ(b.ListCount(), 0);
  EXPECT_EQ(b.NewIndex(), -1);
}

TEST(StringListAccess, OutOfRangeIsHarmless) {
  clsSimpleArray a = Make({"A"});
  EXPECT_EQ(a.list(1), "");
  EXPECT_EQ(a.list(-1), "");
  EXPECT_EQ(a.ItemData(3), 0);
  a.SetItemData(3, 9);
  a.SetList(-2, "Z");
  EXPECT_EQ(Items(a), Strings({"A"}));
  a.SetList(0, "Q");
  EXPECT_EQ(a.list(0), "Q");
  a.Clear();
  // Clearing takes the cursor off the list, and Text without a cursor is empty.
  EXPECT_EQ(a.Text(), "");
  EXPECT_EQ(a.NewIndex(), -1);
}

TEST(StringListFind, FindItemIgnoresCaseAndSetsTheCursor) {
  clsSimpleArray a = Make({"alpha", "Beta", "gamma"});
  EXPECT_TRUE(a.FindItem("BETA", true));
  EXPECT_EQ(a.NewIndex(), 1);
  EXPECT_EQ(a.Text(), "Beta");
  // The second argument asks for a match of the whole text. Here amm is only part of gamma, and
  // the miss takes the cursor from 1 to -1; with false the same part is found below.
  EXPECT_FALSE(a.FindItem("amm", true));
  EXPECT_EQ(a.NewIndex(), -1);
  EXPECT_TRUE(a.FindItem("AMM", false));
  EXPECT_EQ(a.NewIndex(), 2);
  a.SetItemData(2, -4);
  EXPECT_TRUE(a.FindItemData(-4));
  EXPECT_EQ(a.NewIndex(), 2);
  EXPECT_FALSE(a.FindItemData(8));
  EXPECT_EQ(a.NewIndex(), -1);
}

TEST(StringListFind, PlainSearchesAreCaseSensitive) {
  clsSimpleArray a = Make({"moon", "MOON", "MOONS", "SUN"});
  a.AddItem("X");  // cursor on 4
  EXPECT_EQ(a.FindStringOnce("MOON"), 1);
  EXPECT_EQ(a.FindStringOnce("Sun"), -1);
  // FindStringOnceAny accepts a match anywhere within the text. It returns 1 and not 0, because
  // moon differs in case.
  EXPECT_EQ(a.FindStringOnceAny("OON"), 1);
  EXPECT_EQ(a.FindStringOnceAny("un"), -1);
  EXPECT_EQ(a.NewIndex(), 4);
  EXPECT_EQ(a.FindStringLeftOne("MOONS"), 2);
  // FindStringLeftOne clears the cursor even though it found item 2, so its return value is the
  // only place to get the position from.
  EXPECT_EQ(a.NewIndex(), -1);
  EXPECT_EQ(clsSimpleArray().FindStringLeftOne("A"), -1);
}

struct WildCase {
  const char* text;
  const char* pattern;
  bool match;
};

TEST(StringListFind, WildcardPatterns) {
  // The odd rows settle how brackets are read: an unclosed "[A" stands for itself, "[]" matches
  // nothing at all, a dash at the end of a set is a plain dash, and "[*]" is a literal star. The
  // last row has many stars and no C in the text, which is costly for a matcher that tries every
  // split.
  const WildCase cases[] = {
      {"CAT", "C?T", true},      {"CT", "C?T", false},       {"CAT", "C*", true},
      {"C", "C*", true},         {"CAT", "*T", true},        {"CAT", "*A*", true},
      {"CAT", "*X*", false},     {"A1", "A#", true},         {"AB", "A#", false},
      {"CAT", "[BC]AT", true},   {"RAT", "[BC]AT", false},   {"RAT", "[!BC]AT", true},
      {"CAT", "[!BC]AT", false}, {"m", "[a-z]", true},       {"M", "[a-z]", false},
      {"M", "[!a-z]", true},     {"-", "[a-]", true},        {"cat", "CAT", false},
      {"CAT", "CA", false},      {"[A", "[A", true},         {"CAT", "C[]AT", true},
      {"ABCBC", "A*BC", true},   {"ABCBD", "A*BC", false},   {"", "*", true},
      {"", "?", false},          {"X*Y", "X[*]Y", true},     {"AAAAAAAAAAAAAAAAAAAAB", "*A*A*A*A*A*C", false},
  };
  for (const auto& c : cases) {
    clsSimpleArray a = Make({c.text});
    // The list has one item, so a match can only be at position 0.
    EXPECT_EQ(a.FindStringOnceWild(c.pattern), c.match ? 0 : -1)
        << "'" << c.text << "' like '" << c.pattern << "'";
  }
}

TEST(StringListFind, FindStringCollectsMatchesIntoItemData) {
  clsSimpleArray a = Make({"CAT", "DOG", "COT", "CUT", "EEL"});
  for (int i = 0; i < 5; ++i) a.SetItemData(i, 100 + i);
  // The result is the last slot filled, not the number of matches: CAT, COT and CUT are items 0, 2
  // and 3 and fill slots 0 to 2. This overwrites numbers stored before, while slot 3 keeps its
  // 103.
  EXPECT_EQ(a.FindString("C?T"), 2);
  EXPECT_EQ(a.ItemData(0), 0);
  EXPECT_EQ(a.ItemData(1), 2);
  EXPECT_EQ(a.ItemData(2), 3);
  EXPECT_EQ(a.ItemData(3), 103);
  EXPECT_EQ(a.FindString("Z*"), -1);
}

// The count says how many letters are asked for and may differ from the length of the letters
// string. The expected value is the first item that has them, or -1.
struct AllCase {
  std::vector<std::string> items;
  const char* letters;
  int count;
  int expected;
};

TEST(StringListFind, FindStringAllLettersInAnyOrder) {
  // Each letter is used up once found, so AAT fails on TEA, which has one A. A count beyond the
  // letters only asks that something is left over: ABC without A and B still has C and passes for
  // 3, while AB has nothing left and fails.
  const AllCase cases[] = {
      {{"TEA", "EAT"}, "ATE", 3, 0},
      {{"TEA", "EAT"}, "AAT", 3, -1},
      {{"X", "Y"}, "", 0, 0},
      {{""}, "ABC", 0, 0},
      {{}, "", 0, -1},
      {{"ABC"}, "AB", 3, 0},
      {{"AB"}, "AB", 3, -1},
      {{"A", "AB"}, "A", 3, 1},          // letters beyond the text ask for one more character
      {{"", "B"}, "", 2, 1},
      {{"ANNA", "NAAN", "BANANA"}, "NNAA", 4, 0},
      {{"ANA", "BANANA"}, "NNAA", 4, 1},
      {{"tea", "TEA"}, "ATE", 3, 1},     // case counts
      {{"PLANET", "PLATEN"}, "TANPLE", 6, 0},
      {{"PLANE", "PLANET"}, "ATEN", 6, 1},
      {{"PLANET"}, "ATENX", 6, -1},
      {{"\xE9T\xE9"}, "\xE9\xE9T", 3, 0},
      {{"BEE"}, "EEE", 3, -1},
      {{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!"}, "z9!A", 4, 0},
  };
  for (const auto& c : cases) {
    clsSimpleArray a = Make(c.items);
    EXPECT_EQ(a.FindStringAll(c.letters, c.count), c.expected)
        << "letters '" << c.letters << "' count " << c.count;
  }
}

TEST(StringListFind, FindStringAllAgreesWithRemovingLetterByLetter) {
  auto passes = [](std::string rest, const std::string& letters, int count) {
    for (int k = 0; k < count; ++k) {
      if (k >= static_cast<int>(letters.size())) {
        // Past the end of the letters nothing is removed, so one remaining character satisfies any
        // number of such steps: with no letters and a count of 2, B passes.
        if (rest.empty()) return false;
        continue;
      }
      const size_t at = rest.find(letters[k]);
      if (at == std::string::npos) return false;
      rest.erase(at, 1);
    }
    return true;
  };
  std::mt19937 gen(3);
  auto word = [&](int n) {
    std::string w(static_cast<size_t>(n), 'A');
    for (char& c : w) c = static_cast<char>("ABCDEa"[gen() % 6]);
    return w;
  };
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> items;
    for (int i = 0; i < 4; ++i) items.push_back(word(static_cast<int>(gen() % 7)));
    const std::string letters = word(static_cast<int>(gen() % 5));
    // The count goes up to 6 and the letters only up to 4, so counts below, at and above the
    // length all occur.
    const int count = static_cast<int>(gen() % 7);
    int expected = -1;
    for (size_t i = 0; i < items.size() && expected < 0; ++i)
      if (passes(items[i], letters, count)) expected = static_cast<int>(i);
    ASSERT_EQ(Make(items).FindStringAll(letters, count), expected)
        << "letters '" << letters << "' count " << count;
  }
}

TEST(StringListFind, FindWordInDictProbesWithHalfEvenMidpoints) {
  EXPECT_EQ(Make({"CAT:a", "CAT:b", "CAT:c"}).FindWordInDict("CAT:"), 1);
  // Half values round to the even number, so items 0 to 3 are probed at 2 first. CATS:c lies above
  // the key, which leaves 0 and 1, and 0.5 gives 0. Rounding down would start at 1 and return that
  // instead.
  EXPECT_EQ(Make({"CAT:a", "CAT:b", "CATS:c", "DOG:d"}).FindWordInDict("CAT:"), 0);
  EXPECT_EQ(Make({"CAT:a", "CAT:b", "CATS:c", "DOG:d"}).FindWordInDict("DOG:"), 3);
  EXPECT_EQ(Make({"CAT:a", "CAT:b", "CATS:c", "DOG:d"}).FindWordInDict("COW:"), -1);
  EXPECT_EQ(Make({}).FindWordInDict("A"), -1);
  EXPECT_EQ(Make({"A", "B"}).FindWordInDict("A"), 0);  // 0 + 1 gives 0
  // 0 + 3 gives 2 first: with the match at 1 only, 2 is probed, then 0, then 1.
  EXPECT_EQ(Make({"A", "B", "C", "D"}).FindWordInDict("B"), 1);
}

TEST(StringListFind, FindWordInDictFindsEveryPresentPrefix) {
  std::mt19937 gen(11);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> items;
    const int n = static_cast<int>(gen() % 40);
    for (int i = 0; i < n; ++i) {
      std::string w(1 + gen() % 4, 'A');
      for (char& c : w) c = static_cast<char>('A' + gen() % 3);
      items.push_back(w);
    }
    // The search halves its range, so its promise to find a present prefix holds for sorted items
    // only.
    std::sort(items.begin(), items.end());
    const clsSimpleArray a = Make(items);
    // The items use A, B and C only, so D is never present and lies above them all, which sends
    // the search to the upper end.
    for (const char* prefix : {"A", "AB", "CC", "BAC", "CCCC", "D"}) {
      const std::string p(prefix);
      const bool present = std::any_of(items.begin(), items.end(),
                                       [&](const std::string& s) { return s.compare(0, p.size(), p) == 0; });
      const int i = a.FindWordInDict(p);
      if (!present) {
        EXPECT_EQ(i, -1);
      } else {
        ASSERT_GE(i, 0);
        // Several items may share the prefix and the search may stop at any of them, so the test
        // checks the item found and not its position.
        EXPECT_EQ(items[i].compare(0, p.size(), p), 0);
      }
    }
  }
}

TEST(StringListFind, SearchesOtherThanFindItemLeaveTheCursor) {
  clsSimpleArray a = Make({"A", "B", "C"});
  a.AddItem("D");
  a.FindStringOnce("B");
  a.FindStringOnceWild("?");
  a.FindStringOnceAny("C");
  a.FindStringAll("B", 1);
  a.FindWordInDict("A");
  // FindString writes its matches into the item numbers but leaves the cursor alone.
  // FindStringLeftOne is not among these calls because it does clear the cursor.
  a.FindString("*");
  EXPECT_EQ(a.NewIndex(), 3);
}

}  // namespace
