// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/WordNetLicence.h"

#include <string_view>

#include "creation/WordDataText.h"

namespace qv {
namespace {

using wordtext::Trim;

}  // namespace

std::vector<std::string> LicenceFromCopyright(const std::vector<std::string>& copyrightLines) {
  constexpr std::string_view kLicenseField = "License:";
  constexpr std::string_view kCopyrightField = "Copyright:";
  constexpr std::string_view kLicenceName = "WordNet";
  constexpr std::string_view kEmptyLineMark = ".";

  // Stanzas are separated by blank lines; find the one licensing WordNet.
  size_t start = 0;
  while (start < copyrightLines.size()) {
    size_t stop = start;
    while (stop < copyrightLines.size() && !Trim(copyrightLines[stop]).empty()) ++stop;
    std::vector<std::string> licence;
    std::string copyright;
    bool inLicence = false;
    bool isWordNet = false;
    for (size_t i = start; i < stop; ++i) {
      const std::string_view line = copyrightLines[i];
      const bool continuation = !line.empty() && (line.front() == ' ' || line.front() == '\t');
      if (!continuation) {
        inLicence = line.substr(0, kLicenseField.size()) == kLicenseField;
        if (inLicence) isWordNet = line.find(kLicenceName) != std::string_view::npos;
        if (line.substr(0, kCopyrightField.size()) == kCopyrightField)
          copyright = Trim(line.substr(kCopyrightField.size()));
        continue;
      }
      if (!inLicence) continue;
      const std::string text = Trim(line);
      // Only one leading character goes, so deeper indentation in the text survives; a lone "."
      // stands for an empty line.
      licence.push_back(text == kEmptyLineMark ? std::string() : std::string(line.substr(1)));
    }
    if (isWordNet && !licence.empty()) {
      std::vector<std::string> out;
      if (!copyright.empty()) {
        out.push_back("Copyright " + copyright);
        out.emplace_back();
      }
      for (auto& l : licence) {
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.pop_back();
        out.push_back(l);
      }
      return out;
    }
    // Steps over the blank line; several in a row just give empty stanzas, which never match.
    start = stop + 1;
  }
  return {};
}

std::vector<std::string> LicenceFromDataHeader(const std::vector<std::string>& dataLines) {
  std::vector<std::string> licence;
  for (const auto& line : dataLines) {
    if (line.empty() || line.front() != ' ') break;
    const size_t number = line.find_first_not_of(' ');
    if (number == std::string::npos) break;
    const size_t text = line.find_first_not_of("0123456789", number);
    if (text == number) break;
    // The line "  12 Some text" ends up as "Some text": the character after the digits goes with
    // them, and a line with only a number gives an empty line.
    const std::string rest = text == std::string::npos ? std::string() : line.substr(text);
    std::string body = rest.empty() ? rest : rest.substr(1);
    while (!body.empty() && body.back() == ' ') body.pop_back();
    licence.push_back(std::move(body));
  }
  return licence;
}

}  // namespace qv
