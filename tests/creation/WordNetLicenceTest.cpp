// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/WordNetLicence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The number and the blanks around each licence line go, but a line holding only its number stays
// as an empty string, because it separates paragraphs. The row starting with 00001740 is data and
// must not end up in the licence.
TEST(WordNetLicence, DataHeaderLosesItsLineNumbers) {
  const std::vector<std::string> lines = {
      "  1 This software and database is being provided to you, the LICENSEE, by  ",
      "  2 Princeton University under the following license.  ",
      "  3   ",
      "  4 WordNet 3.0 Copyright 2006 by Princeton University.  All rights reserved.  ",
      "00001740 03 n 01 cat 0 000 | feline  ",
  };
  const auto licence = qv::LicenceFromDataHeader(lines);
  EXPECT_EQ(licence, (std::vector<std::string>{
                         "This software and database is being provided to you, the LICENSEE, by",
                         "Princeton University under the following license.",
                         "",
                         "WordNet 3.0 Copyright 2006 by Princeton University.  All rights reserved.",
                     }));
}

TEST(WordNetLicence, CopyrightStanzaOfWordNetIsUnindented) {
  const std::vector<std::string> copyright = {
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
      "Upstream-Name: WordNet",
      "",
      "Files: *",
      "Copyright: \xc2\xa9 1996-2012 Princeton University",
      "License: WordNet3.0",
      " Permission to use, copy, modify and distribute.",
      " .",
      " WordNet 3.0 Copyright 2006 by Princeton University.",
      "",
      "Files: debian/*",
      "Copyright: 2001 Someone",
      "License: GPL-2+",
      " The GNU licence.",
  };
  EXPECT_EQ(qv::LicenceFromCopyright(copyright),
            (std::vector<std::string>{
                "Copyright \xc2\xa9 1996-2012 Princeton University",  // UTF-8, as it came
                "",
                "Permission to use, copy, modify and distribute.",
                "",
                "WordNet 3.0 Copyright 2006 by Princeton University.",
            }));
  // With no stanza under the WordNet licence the result is empty, so another licence's text is not
  // returned in its place.
  EXPECT_TRUE(qv::LicenceFromCopyright({"Files: *", "License: GPL-2+", " text"}).empty());
}

}  // namespace
