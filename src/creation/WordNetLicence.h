// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WordNet's licence notice, which goes beside the data derived from it.

#include <string>
#include <vector>

namespace qv {

// The WordNet licence from a Debian copyright file: the Copyright line and
// the licence text of the stanza whose License field names WordNet, with
// the field indentation removed, in UTF-8 as the copyright file has it (a
// notice for people to read, in the encoding their viewers expect). Empty
// when there is no such stanza.
std::vector<std::string> LicenceFromCopyright(const std::vector<std::string>& copyrightLines);

// The licence notice at the head of a WordNet data file (its numbered lines
// starting with blanks), without the line numbers.
std::vector<std::string> LicenceFromDataHeader(const std::vector<std::string>& dataLines);

}  // namespace qv
