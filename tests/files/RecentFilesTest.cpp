// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecentFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qv::RecentFiles;

// Checks a five-entry list of recent paths in which a caption and its visibility are separate
// state. Added paths enter at entry 0 and push older ones down, while lines from the configuration
// set the entries by position. The tests look at the list through the captions on show, the
// captions kept behind hidden entries, and the separator, which is shown as long as some entry is.
// This helper skips hidden entries, so its result gives their order but not their index.
std::vector<std::string> ShownCaptions(const RecentFiles& recent) {
  std::vector<std::string> out;
  for (int i = 0; i < RecentFiles::kCount; ++i)
    if (recent.Shown(i)) out.push_back(recent.Caption(i));
  return out;
}

TEST(RecentFiles, StartsEmptyAndHidden) {
  RecentFiles recent;
  EXPECT_TRUE(ShownCaptions(recent).empty());
  EXPECT_FALSE(recent.SeparatorShown());
}

// Six adds into five entries: "/p/6.txt" ends at entry 0 and "/p/1.txt" falls off the end.
TEST(RecentFiles, SixthFileDropsTheOldest) {
  RecentFiles recent;
  for (const char* path : {"/p/1.txt", "/p/2.txt", "/p/3.txt", "/p/4.txt", "/p/5.txt", "/p/6.txt"})
    recent.Add(path);
  EXPECT_EQ(ShownCaptions(recent),
            (std::vector<std::string>{"/p/6.txt", "/p/5.txt", "/p/4.txt", "/p/3.txt", "/p/2.txt"}));
  EXPECT_TRUE(recent.SeparatorShown());
}

TEST(RecentFiles, FirstAddShowsOneEntryAndTheSeparator) {
  RecentFiles recent;
  recent.Add("/p/1.txt");
  EXPECT_EQ(ShownCaptions(recent), std::vector<std::string>{"/p/1.txt"});
  EXPECT_TRUE(recent.SeparatorShown());
}

// A path already listed is not moved to the front. After three adds the entries are 3, 2, 1, and
// adding 1 again must leave it at index 2.
TEST(RecentFiles, ReaddingAListedPathKeepsTheOrder) {
  RecentFiles recent;
  for (const char* path : {"/p/1.txt", "/p/2.txt", "/p/3.txt"}) recent.Add(path);
  const auto before = recent.Captions();
  recent.Add("/p/1.txt");
  EXPECT_EQ(recent.Captions(), before);
  EXPECT_EQ(recent.Caption(2), "/p/1.txt");
}

TEST(RecentFiles, PathDifferingInCaseIsNew) {
  RecentFiles recent;
  recent.Add("/p/Puzzles.txt");
  recent.Add("/p/puzzles.txt");
  EXPECT_EQ(ShownCaptions(recent),
            (std::vector<std::string>{"/p/puzzles.txt", "/p/Puzzles.txt"}));
}

// Line i belongs to entry i, so blank lines leave gaps instead of moving later paths up. Empty
// lines and lines of blanks both count as blank.
TEST(RecentFiles, ConfigLinesShowNonBlankEntriesAsRead) {
  RecentFiles recent;
  recent.Add("/earlier.txt");  // entry 0 holds a caption before the lines arrive
  recent.ApplyConfigLines({"   ", "/a.txt", "", " /b.txt ", " "});
  EXPECT_FALSE(recent.Shown(0));
  EXPECT_EQ(recent.Caption(0), "/earlier.txt");  // hidden, caption left as it was
  EXPECT_TRUE(recent.Shown(1));
  EXPECT_EQ(recent.Caption(1), "/a.txt");
  EXPECT_FALSE(recent.Shown(2));
  EXPECT_TRUE(recent.Shown(3));
  EXPECT_EQ(recent.Caption(3), " /b.txt ");  // not trimmed
  EXPECT_FALSE(recent.Shown(4));
  EXPECT_TRUE(recent.SeparatorShown());
}

TEST(RecentFiles, AllBlankConfigLinesHideTheSeparator) {
  RecentFiles recent;
  recent.Add("/a.txt");
  recent.ApplyConfigLines({" ", " ", " ", " ", " "});
  EXPECT_TRUE(ShownCaptions(recent).empty());
  EXPECT_FALSE(recent.SeparatorShown());
}

// Hiding changes visibility alone, so the newest path can still be read at entry 0.
TEST(RecentFiles, HideAllKeepsCaptions) {
  RecentFiles recent;
  recent.Add("/a.txt");
  recent.Add("/b.txt");
  recent.HideAll();
  EXPECT_TRUE(ShownCaptions(recent).empty());
  EXPECT_FALSE(recent.SeparatorShown());
  EXPECT_EQ(recent.Caption(0), "/b.txt");
}

// The valid indexes are 0 to 4. Index 5 is the first past the end and must give an empty caption
// and a hidden entry, not a read outside the list.
TEST(RecentFiles, IndexOutsideTheListIsEmpty) {
  RecentFiles recent;
  recent.Add("/a.txt");
  EXPECT_EQ(recent.Caption(-1), "");
  EXPECT_EQ(recent.Caption(5), "");
  EXPECT_FALSE(recent.Shown(5));
}

}  // namespace
