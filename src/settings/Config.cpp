// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Config.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/UserFolders.h"

namespace qv {

namespace {

constexpr int kNumberCount = 9;
constexpr size_t kShownTokenLimit = 40;  // longest bad value quoted in a problem text
constexpr const char* kSeparators = " \t,";

std::string SignedPiece(long long n) {
  return (n < 0 ? "-" : " ") + std::to_string(std::llabs(n)) + " ";
}

std::vector<std::string> ConfigLines(const Settings& s, const RecentLines& recent) {
  std::vector<std::string> lines = {s.SchemeName, s.PuzFile, s.DictFile, s.FontName,
                                    FormatNumbersLine(s)};
  lines.insert(lines.end(), recent.begin(), recent.end());
  return lines;
}

// Reads one more line; at the end of the file (or a read error) says why.
bool NextLine(LineReader& reader, std::string& line, std::string& problem,
              const std::string& shortage) {
  if (!reader.ReadLine(line)) {
    problem = reader.Failed() ? reader.Error() : shortage;
    return false;
  }
  if (reader.LineTooLong()) {
    problem = reader.TooLongMessage();
    return false;
  }
  return true;
}

// Takes the nine numbers from the next line on; a line that runs out of
// numbers early sends the search on to the line after it.
bool ReadNumbers(LineReader& reader, std::array<long, kNumberCount>& values,
                 std::string& problem) {
  int got = 0;
  std::string line;
  while (got < kNumberCount) {
    if (!NextLine(reader, line, problem, "only " + std::to_string(got) + " of the nine numbers"))
      return false;
    size_t pos = 0;
    while (got < kNumberCount) {
      pos = line.find_first_not_of(kSeparators, pos);
      if (pos == std::string::npos) break;
      const size_t stop = line.find_first_of(kSeparators, pos);
      const std::string token = line.substr(pos, stop - pos);
      if (!ParseInt32(token, values[got])) {
        problem = "not a number: " + token.substr(0, kShownTokenLimit);
        return false;
      }
      ++got;
      pos = stop;
    }
  }
  return true;
}

bool ReadSettings(const std::string& path, Settings& s, RecentLines& recent,
                  std::string& problem) {
  LineReader reader(path);
  if (!reader.IsOpen()) {
    problem = reader.Error();
    return false;
  }
  for (std::string* text : {&s.SchemeName, &s.PuzFile, &s.DictFile, &s.FontName}) {
    if (!NextLine(reader, *text, problem, "too few lines")) return false;
  }
  std::array<long, kNumberCount> n{};
  if (!ReadNumbers(reader, n, problem)) return false;
  s.PuzNo = static_cast<int>(n[0]);
  s.FontSize = static_cast<int>(n[1]);
  s.BorderColour = static_cast<Colour>(n[2]);
  s.FixedColour = static_cast<Colour>(n[3]);
  s.GridColour = static_cast<Colour>(n[4]);
  s.UserColour = static_cast<Colour>(n[5]);
  s.FillColour = static_cast<Colour>(n[6]);
  s.BorderWidth = static_cast<int>(n[7]);
  s.ButtonColour = static_cast<Colour>(n[8]);
  for (auto& line : recent) {
    if (!NextLine(reader, line, problem, "too few recent-file lines")) return false;
  }
  problem = SettingOutOfRange(s);
  return problem.empty();
}

std::string RangeProblem(const char* name, long long value, long long low, long long high) {
  if (value >= low && value <= high) return {};
  return std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
         " to " + std::to_string(high);
}

}  // namespace

std::string SettingOutOfRange(const Settings& s) {
  struct Check {
    const char* name;
    long long value, low, high;
  };
  const Check numbers[] = {
      {"FontSize", s.FontSize, kMinFontSize, kMaxFontSize},
      {"BorderWidth", s.BorderWidth, kMinBorderWidth, kMaxBorderWidth},
  };
  for (const auto& c : numbers) {
    std::string problem = RangeProblem(c.name, c.value, c.low, c.high);
    if (!problem.empty()) return problem;
  }
  const std::pair<const char*, Colour> colours[] = {
      {"BorderColour", s.BorderColour}, {"FixedColour", s.FixedColour},
      {"GridColour", s.GridColour},     {"UserColour", s.UserColour},
      {"FillColour", s.FillColour},     {"ButtonColour", s.ButtonColour},
  };
  for (const auto& [name, colour] : colours) {
    if (IsKnownSystemColour(colour)) continue;
    std::string problem = RangeProblem(name, colour, 0, kMaxColour);
    if (!problem.empty()) return problem;
  }
  return {};
}

Settings DefaultSettings(const std::string& appFolder) {
  Settings s;
  s.SchemeName = "xp.col";
  s.PuzFile = "";
  s.PuzNo = 0;
  s.BorderColour = 0;
  s.FixedColour = 255;
  s.GridColour = 0;
  s.UserColour = Rgb(0, 0, 128);  // navy: another hue than the given letters' red
  s.ButtonColour = 0;
  s.BorderWidth = 2;
  s.DictFile = appFolder + kDefaultDictName;
  s.FillColour = 16777215;
  s.FontName = "Arial";
  s.FontSize = 10;
  return s;
}

std::string ConfigFolder(const std::string& appFolder) { return FindWritableFolders(appFolder).config; }

std::string ConfigFilePath(const std::string& appFolder) {
  return ConfigFolder(appFolder) + kConfigFileName;
}

std::string FormatNumbersLine(const Settings& s) {
  std::string line;
  for (long long n : {static_cast<long long>(s.PuzNo), static_cast<long long>(s.FontSize),
                      static_cast<long long>(s.BorderColour), static_cast<long long>(s.FixedColour),
                      static_cast<long long>(s.GridColour), static_cast<long long>(s.UserColour),
                      static_cast<long long>(s.FillColour), static_cast<long long>(s.BorderWidth),
                      static_cast<long long>(s.ButtonColour)})
    line += SignedPiece(n);
  return line;
}

ConfigReadResult ReadcfgFile(const std::string& appFolder, Settings& s, RecentLines& recentLines) {
  ConfigReadResult result;
  const std::string path = ConfigFilePath(appFolder);
  Settings read;
  RecentLines recent;
  if (ReadSettings(path, read, recent, result.readProblem)) {
    if (FileLength(read.DictFile) <= 0) read.DictFile = appFolder + kDefaultDictName;
    s = read;
    recentLines = recent;
    result.read = true;
    return result;
  }

  s = DefaultSettings(appFolder);
  recentLines.fill(" ");
  if (!SavecfgFile(appFolder, s, recentLines, &result.rewriteError)) result.rewriteFailed = true;
  return result;
}

bool SavecfgFile(const std::string& appFolder, const Settings& s, const RecentLines& recentCaptions,
                 std::string* error) {
  return WriteAllLinesAtomic(ConfigFilePath(appFolder), ConfigLines(s, recentCaptions), error);
}

std::string ConfigSaveErrorMessage(const std::string& path) {
  return "Configuration file:\r\n" + path + "\r\ncould not be accessed, options not saved";
}

}  // namespace qv
