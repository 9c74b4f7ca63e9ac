// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ColourScheme.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qv {

namespace {

// Turns sections of a text list into a colour table, derives two shades, and words the messages
// for schemes that fail. ReadSchemeSection looks for the header, then sends each line through
// ParseColourLine and PartsToColour, and stores an entry only when both accept it. The starting
// table and a Load reading share LighterEntry and DarkerEntry, so equal base colours give equal
// derived entries. The table passed in should already be filled, because a reading that stops
// early leaves the later entries as they were.
constexpr int kShadeStep = 32;
constexpr int kLighterLimit = 256;  // above it a lighter part becomes 254
constexpr int kLighterCap = 254;
constexpr int kDarkerFloor = 8;     // a darker part below 1 becomes this
constexpr int kMaxPart = 255;
constexpr const char* kHeaderMark = ".col";
constexpr size_t kShownLineLimit = 40;  // longest part of a bad line a problem quotes

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The longest decimal number at the start of `text`: sign, digits, a
// fraction and an exponent (only when digits follow its letter).
size_t NumberLength(const std::string& text, size_t i) {
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // A sign or a point without digits is no number: "-." gives 0.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // The exponent is tried with a second index, so an incomplete one is left out: "12e+" has
    // length 2, "12e+3" length 5.
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i - start;
}

// Empty parts are kept: "1;;3" gives "1", "" and "3", and an empty line gives one empty part, so
// the result is never empty.
std::vector<std::string> SplitParts(const std::string& line) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t at = line.find(';', from);
    parts.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

// Only the upper end is held here. Negative parts are refused by PartsToColour before it calls
// this, and DarkerEntry replaces them itself.
int ClampPart(int part) { return std::min(part, kMaxPart); }

}  // namespace

// 236, 233, 216 become 268, 265, 248 and so 254, 254, 248. A part of 224 reaches exactly 256,
// escapes the replacement and is clamped to 255, one more than 225 gives.
Colour LighterEntry(int red, int green, int blue) {
  auto lighter = [](int part) {
    part += kShadeStep;
    return ClampPart(part > kLighterLimit ? kLighterCap : part);
  };
  return Rgb(lighter(red), lighter(green), lighter(blue));
}

// 220, 215, 195 become 188, 183, 163. A part of 33 gives 1, but 32 gives 0 and is therefore raised
// to 8.
Colour DarkerEntry(int red, int green, int blue) {
  auto darker = [](int part) {
    part -= kShadeStep;
    return ClampPart(part < 1 ? kDarkerFloor : part);
  };
  return Rgb(darker(red), darker(green), darker(blue));
}

SchemeTable StartSchemeColours() {
  // The colours of xp.col in the shipped all.col.
  SchemeTable t{};
  t[0] = Rgb(49, 106, 197);
  t[1] = Rgb(255, 255, 255);
  t[kWindowEntry] = Rgb(236, 233, 216);
  t[kMenuEntry] = LighterEntry(236, 233, 216);
  t[kButtonEntry] = Rgb(220, 215, 195);
  t[kButtonShadeEntry] = DarkerEntry(220, 215, 195);
  t[6] = Rgb(0, 0, 128);
  t[7] = Rgb(128, 128, 128);
  t[8] = Rgb(192, 192, 192);
  t[9] = Rgb(255, 255, 225);
  t[10] = Rgb(0, 128, 0);
  t[11] = Rgb(128, 0, 0);
  t[12] = Rgb(0, 0, 0);
  // Zero means that no button colour is saved, so ApplySavedButtonColour will copy entry 4 here.
  t[kSavedButtonEntry] = 0;
  return t;
}

bool ParseColourPart(const std::string& part, int& value) {
  size_t i = 0;
  while (i < part.size() && IsBlank(part[i])) ++i;
  const size_t length = NumberLength(part, i);
  double number = 0;
  // strtod sees only the measured text, which keeps out forms it would otherwise accept: "0x10" is
  // read as 0, and "inf" has no digits and stays 0.
  if (length > 0) number = std::strtod(part.substr(i, length).c_str(), nullptr);
  // Clamping bounds the value before it is rounded: 1e300 becomes 1e9, which the 16-bit test below
  // then refuses.
  const double rounded = static_cast<double>(RoundHalfEven(std::clamp(number, -1e9, 1e9)));
  if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
    return false;
  value = static_cast<int>(rounded);
  return true;
}

bool ParseColourLine(const std::string& line, int& red, int& green, int& blue) {
  const std::vector<std::string> parts = SplitParts(line);
  if (parts.size() < 3) return false;
  // Evaluation stops at the first bad part, so the outputs may be half changed: "10;20;99999" sets
  // red and green, then returns false.
  return ParseColourPart(parts[0], red) && ParseColourPart(parts[1], green) &&
         ParseColourPart(parts[2], blue);
}

bool PartsToColour(int red, int green, int blue, Colour& colour) {
  // Tested before clamping, which would let negatives through; `colour` is untouched on failure.
  if (red < 0 || green < 0 || blue < 0) return false;
  colour = Rgb(ClampPart(red), ClampPart(green), ClampPart(blue));
  return true;
}

SchemeReadResult ReadSchemeSection(const std::string& listFile, const std::string& name,
                                   SchemeTable& table, SectionReading reading) {
  SchemeReadResult result;
  LineReader reader(listFile);
  if (!reader.IsOpen()) {
    result.problem = reader.Error();
    return result;
  }
  std::string line;
  bool header = false;
  while (!header && reader.ReadLine(line)) header = line == name;
  if (!header) {
    result.problem = reader.Failed() ? reader.Error() : "it has no section " + name;
    return result;
  }
  // Kept now because the reader will have moved on by the time a short section is reported.
  const long long headerLine = reader.LineNumber();
  int red = 0, green = 0, blue = 0;  // the parts of the last colour line read
  // These hold the parts as read, not clamped to 255, and the shade can depend on it: a button
  // part of 300 darkens to 268, stored as 255, while 255 would darken to 223.
  std::array<int, 3> window{}, button{};
  for (int i = 0; i < kSchemeLineCount; ++i) {
    if (!reader.ReadLine(line)) {
      result.problem = reader.Failed() ? reader.Error()
                                       : "its section " + name + " (from line " + std::to_string(headerLine) +
                                             ") ends after " + std::to_string(i) + " of its " +
                                             std::to_string(kSchemeLineCount) + " colour lines";
      return result;
    }
    // The line has been read by now, so a derived entry's line must exist although its text is not
    // checked. Entries 2 and 4 come earlier in the loop, so their parts are ready when 3 and 5
    // need them.
    const bool derived = reading == SectionReading::Load && (i == kMenuEntry || i == kButtonShadeEntry);
    if (derived) {
      table[i] = i == kMenuEntry ? LighterEntry(window[0], window[1], window[2])
                                 : DarkerEntry(button[0], button[1], button[2]);
      continue;
    }
    Colour colour = 0;
    if (!ParseColourLine(line, red, green, blue) || !PartsToColour(red, green, blue, colour)) {
      result.problem = "line " + std::to_string(reader.LineNumber()) + ", colour line " + std::to_string(i) + " of " +
                       name + ", is not red;green;blue: \"" + line.substr(0, kShownLineLimit) + "\"";
      return result;
    }
    if (i == kWindowEntry) window = {red, green, blue};
    if (i == kButtonEntry) button = {red, green, blue};
    table[i] = colour;
  }
  result.found = true;
  return result;
}

bool SchemeShortNames(const std::string& listFile, std::vector<std::string>& names) {
  names.clear();
  LineReader reader(listFile);
  if (!reader.IsOpen()) return false;
  std::string line;
  while (reader.ReadLine(line)) {
    // The mark counts anywhere in the line and the first one ends the name; a line that starts
    // with it adds an empty name.
    const size_t at = line.find(kHeaderMark);
    if (at != std::string::npos) names.push_back(line.substr(0, at));
  }
  // ReadLine returns false both at the end and on an error; only Failed tells them apart, and a
  // partial list is dropped.
  if (reader.Failed()) {
    names.clear();
    return false;
  }
  return true;
}

void ApplySavedButtonColour(SchemeTable& table) {
  // The order matters: an empty slot is filled first, then copied back unchanged. Once filled, the
  // slot overrides entry 4 of any scheme loaded later into the same table, until it is set to 0
  // again.
  if (table[kSavedButtonEntry] == 0) table[kSavedButtonEntry] = table[kButtonEntry];
  if (table[kSavedButtonEntry] >= 1) table[kButtonEntry] = table[kSavedButtonEntry];
}

namespace {

std::string Cased(std::string s, bool upper) {
  // The parameter is unsigned because toupper and tolower are undefined for negative char values
  // other than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [upper](unsigned char c) {
    return static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
  });
  return s;
}

}  // namespace

bool SchemeColoursMenu(const std::string& schemeName) {
  return Cased(schemeName, true).find("DEFAULT") == std::string::npos;
}

bool IsPlatformScheme(const std::string& schemeName) {
  // Only the argument is lowered, so kPlatformSchemeName must itself be in lower case to match.
  return Cased(schemeName, false) == kPlatformSchemeName;
}

std::optional<std::string> SchemeShortName(const std::string& schemeName) {
  const size_t dot = schemeName.find('.');
  // No dot and a leading dot differ: "xp" gives nothing, ".col" gives an empty name.
  if (dot == std::string::npos) return std::nullopt;
  return schemeName.substr(0, dot);
}

std::string SchemeNotFoundMessage(const std::string& name) {
  return "Colour Scheme: " + name + " not found";
}

std::string SchemeProblemMessage(const std::string& name, const std::string& listFile,
                                 const std::string& problem) {
  return SchemeNotFoundMessage(name) + "\r\n" + listFile + ": " + problem;
}

std::string PreviewNotFoundMessage(const std::string& name) {
  return "Color Scheme: " + name + " not found";
}

}  // namespace qv
