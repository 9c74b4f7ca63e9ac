// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour schemes: the colour table the windows are painted from, and the
// scheme list file all.col in the program's folder that holds every scheme.
//
// The list file is made of sections: a header line naming the scheme (its
// short name followed by ".col", for example "xp.col"), then 13 colour lines
// "red;green;blue" for table entries 0 to 12. Any line containing ".col" is
// a header; headers are matched exactly, letter case included.
//
// Table entries: 2 window background, 3 menu background (2 made lighter),
// 4 button colour, 5 (4 made darker), 6 the highlight colour the
// highlighted clues are tinted with, 13 the saved button colour kept in the
// configuration file (0 = none); the others are loaded and unused.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Colour.h"

namespace qv {

constexpr int kSchemeEntryCount = 14;
constexpr int kSchemeLineCount = 13;  // colour lines of a section: entries 0 to 12
constexpr int kWindowEntry = 2;
constexpr int kMenuEntry = 3;
constexpr int kButtonEntry = 4;
constexpr int kButtonShadeEntry = 5;
constexpr int kHighlightEntry = 6;
constexpr int kSavedButtonEntry = 13;
constexpr const char* kSchemeListName = "all.col";
constexpr const char* kDefaultSchemeName = "xp.col";
// The scheme the options window shows as the platform's own colours.
constexpr const char* kPlatformSchemeName = "default.col";

using SchemeTable = std::array<Colour, kSchemeEntryCount>;

// The table a run starts with, before any scheme is read: the colours of the
// shipped default scheme xp.col (entries 3 and 5 derived), entry 13 = 0. A
// missing scheme list file therefore still leaves the windows in the
// default colours.
SchemeTable StartSchemeColours();

// Entry 3 from entry 2's red, green and blue: each + 32, a part above 256
// becomes 254, and 256 is stored as 255.
Colour LighterEntry(int red, int green, int blue);
// Entry 5 from entry 4's red, green and blue: each - 32, a part below 1
// becomes 8.
Colour DarkerEntry(int red, int green, int blue);

// One part of a colour line as a number: leading blanks skipped, a decimal
// number read from there up to the first character that cannot continue it
// (nothing gives 0), rounded to the nearest whole number, halves to the even
// neighbour. False when the value does not fit in 16 bits.
bool ParseColourPart(const std::string& part, int& value);

// The red, green and blue of a colour line "red;green;blue" (more parts
// are ignored). False for fewer than three parts or a part out of range.
bool ParseColourLine(const std::string& line, int& red, int& green, int& blue);

// RGB(red, green, blue) of parsed parts: a part above 255 counts as 255.
// False for a negative part, which no colour has.
bool PartsToColour(int red, int green, int blue, Colour& colour);

// How a section is read: for the running program (entries 3 and 5 derived
// from 2 and 4, their lines skipped) or as the options window previews it
// (all 13 entries as the file has them).
enum class SectionReading { Load, Preview };

struct SchemeReadResult {
  bool found = false;
  std::string problem;  // why not, when not found
};

// Reads the section whose header equals `name` into table entries 0 to 12,
// entry by entry: when something goes wrong part-way (no list file, no such
// header, too few lines, a malformed colour line) the entries read so far
// keep their new values and the others their old ones.
SchemeReadResult ReadSchemeSection(const std::string& listFile, const std::string& name,
                                   SchemeTable& table, SectionReading reading);

// The short names of the schemes in the list file, in file order: the text
// in front of the first ".col" of every line holding ".col". False (and no
// names) when the file cannot be read.
bool SchemeShortNames(const std::string& listFile, std::vector<std::string>& names);

// The first step of painting the windows: a table without a saved button
// colour takes the scheme's; a saved one then replaces the scheme's.
void ApplySavedButtonColour(SchemeTable& table);

// Whether the menu bar takes the scheme's menu colour: schemes whose name
// contains "DEFAULT" in any letter case leave it alone.
bool SchemeColoursMenu(const std::string& schemeName);

// "default.col" in any letter case.
bool IsPlatformScheme(const std::string& schemeName);

// The scheme list's short name of a scheme name: the text up to its first
// "."; nothing for a name without ".".
std::optional<std::string> SchemeShortName(const std::string& schemeName);

// The program's report of a scheme it could not load, and the options
// window's report of a scheme it could not preview.
std::string SchemeNotFoundMessage(const std::string& name);
std::string PreviewNotFoundMessage(const std::string& name);
// SchemeNotFoundMessage, then on a line of its own what is wrong with the
// list file: "/app/all.col: line 17, colour line 3 of xp.col, is not
// red;green;blue: ..." (which part is damaged), "is a FIFO, not a regular
// file", "it has no section xp.col".
std::string SchemeProblemMessage(const std::string& name, const std::string& listFile,
                                 const std::string& problem);

}  // namespace qv
