// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-text wildcard matching, case-sensitive: "?" any one character, "*"
// any run (also none), "#" one digit, "[list]" one character of the list
// (a-z style ranges allowed), "[!list]" one character not in it; every
// other character matches itself. A "[" without its "]" stands for itself.

#include <string>

namespace qv {

bool MatchesWildcard(const std::string& text, const std::string& pattern);

}  // namespace qv
