// SPDX-License-Identifier: GPL-3.0-or-later
// Texts for the screen: UTF-8 where the bytes are UTF-8 (file names), else
// Latin-1 (the game's own 8-bit texts).
#include "platform/DisplayText.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayText, Utf8WhereItIsUtf8AndLatin1Elsewhere) {
  EXPECT_EQ(qv::DisplayText("puzzles.txt"), QString("puzzles.txt"));
  EXPECT_EQ(qv::DisplayText("p\xC3\xBC z \xC3\x9F.txt"), QString::fromUtf8("p\u00fc z \u00df.txt"));
  EXPECT_EQ(qv::DisplayText("/home/\xE2\x82\xAC/\xF0\x9F\x98\x80.txt"), QString::fromUtf8("/home/\u20ac/\U0001F600.txt"));
  // Not UTF-8: an accented letter of Latin-1, a sequence cut short, an
  // overlong form, a surrogate.
  EXPECT_EQ(qv::DisplayText("caf\xE9"), QString::fromLatin1("caf\xE9"));
  for (const char* bytes : {"\xC3", "a\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80"}) {
    EXPECT_FALSE(qv::IsValidUtf8(bytes)) << bytes;
    EXPECT_EQ(qv::DisplayText(bytes), QString::fromLatin1(bytes));
  }
  EXPECT_TRUE(qv::IsValidUtf8(""));
}

}  // namespace
