// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Config.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/Numbers.h"
#include "platform/AtomicWrite.h"
#include "platform/FileFacts.h"
#include "platform/LineReader.h"
#include "platform/OutputTarget.h"
#include "platform/UserFolders.h"

namespace qv {

namespace {

// Loads, repairs and saves the player's settings as a text file of four text lines, nine numbers
// and the recent-file lines. ReadcfgFile drives the loading: ReadSettings parses into scratch
// copies, ResetOutOfRange puts bad values back to their defaults, and the result is handed over
// only when the whole file could be parsed. A file that needs repair is copied aside before
// SavecfgFile writes it anew. Reading and writing depend on one order of lines and numbers,
// spelled out separately in ConfigLines, FormatNumbersLine, kNumberNames and the tables of
// ReadSettings, so they must change together.
constexpr int kNumberCount = 9;
constexpr size_t kShownTokenLimit = 40;  // longest bad value quoted in a problem text
constexpr const char* kSeparators = " \t,";

// The sign takes the place of a leading blank and a blank always follows, so joined pieces stay
// apart: 10 and -5 give " 10 -5 ".
std::string SignedPiece(long long n) {
  return (n < 0 ? "-" : " ") + std::to_string(std::llabs(n)) + " ";
}

// ReadSettings reads the lines back by position, so the order here is the file format.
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
    // ReadLine is false both for an error and for the end of the file; `shortage` describes only
    // the latter.
    problem = reader.Failed() ? reader.Error() : shortage;
    return false;
  }
  // A line flagged as too long fails the reading, so that no part of it is taken for a setting.
  if (reader.LineTooLong()) {
    problem = reader.TooLongMessage();
    return false;
  }
  return true;
}

// The names of the nine numbers of line 5, in their order.
constexpr const char* kNumberNames[kNumberCount] = {"PuzNo",     "FontSize",   "BorderColour",
                                                    "FixedColour", "GridColour", "UserColour",
                                                    "FillColour",  "BorderWidth", "ButtonColour"};

// True for a decimal number that is not a whole one: "10.5", "1e3", ".5".
bool IsFractionalNumber(const std::string& token) {
  // Looking at token[0] needs a token that is not empty, which the splitting in ReadNumbers
  // guarantees.
  size_t i = token[0] == '-' || token[0] == '+' ? 1 : 0;
  size_t digits = 0;
  while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i, ++digits;
  bool fraction = false;
  if (i < token.size() && token[i] == '.') {
    fraction = true;
    ++i;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    fraction = true;
    ++i;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
    const size_t start = i;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
    // An exponent letter without digits, as in "1e", makes the token no number at all, so the file
    // counts as damaged.
    if (i == start) return false;
  }
  // Text left over after the number, as in "10.5x", also disqualifies it.
  return fraction && i == token.size();
}

// The nine numbers as read: a value, or a number that is no whole one
// (kept as text, to be put back to its default).
struct ReadNumber {
  long value = 0;
  // Empty means that `value` counts; otherwise this is the token, cut to 40 characters, for the
  // list of reset settings.
  std::string unusable;
};

// Takes the nine numbers from the next line on; a line that runs out of
// numbers early sends the search on to the line after it.
bool ReadNumbers(LineReader& reader, std::array<ReadNumber, kNumberCount>& values,
                 std::string& problem) {
  int got = 0;
  std::string line;
  while (got < kNumberCount) {
    if (!NextLine(reader, line, problem, "only " + std::to_string(got) + " of the nine numbers"))
      return false;
    size_t pos = 0;
    // Five numbers on one line and four on the next are accepted. Once nine are found, the rest of
    // the line is ignored, and the next read starts with the recent-file lines.
    while (got < kNumberCount) {
      pos = line.find_first_not_of(kSeparators, pos);
      if (pos == std::string::npos) break;
      const size_t stop = line.find_first_of(kSeparators, pos);
      // For the last token `stop` may be npos; the length is then huge and substr cuts it at the
      // end of the line. The next search from npos finds nothing and ends the inner loop.
      const std::string token = line.substr(pos, stop - pos);
      if (!ParseInt32(token, values[got].value)) {
        // "10.5" costs only its own setting, which goes back to the default, while "abc" or a
        // whole number too large for 32 bits makes the whole file count as damaged.
        if (!IsFractionalNumber(token)) {
          problem = "not a number or too large: " + token.substr(0, kShownTokenLimit);
          return false;
        }
        values[got].unusable = token.substr(0, kShownTokenLimit);
      }
      ++got;
      pos = stop;
    }
  }
  return true;
}

// How far the reading got.
enum class ReadState { Read, Unreadable, Damaged };

// `s` and `recent` are filled as the lines arrive, so after any result but Read they may be half
// filled and must not be used. `resets` gets its entries only after all the lines have been read.
ReadState ReadSettings(const std::string& path, const Settings& defaults, Settings& s,
                       RecentLines& recent, std::vector<std::string>& resets, std::string& problem) {
  LineReader reader(path);
  if (!reader.IsOpen()) {
    problem = reader.Error();
    return ReadState::Unreadable;
  }
  // A read error leaves the file unknown; anything else it holds is damage.
  auto stopped = [&reader] { return reader.Failed() && !reader.NotText() ? ReadState::Unreadable : ReadState::Damaged; };
  for (std::string* text : {&s.SchemeName, &s.PuzFile, &s.DictFile, &s.FontName}) {
    if (!NextLine(reader, *text, problem, "too few lines")) return stopped();
  }
  std::array<ReadNumber, kNumberCount> n{};
  if (!ReadNumbers(reader, n, problem)) return stopped();
  for (auto& line : recent) {
    if (!NextLine(reader, line, problem, "too few recent-file lines")) return stopped();
  }
  // These four tables run parallel to kNumberNames. Each index has a target in either `whole` or
  // `colours` and null in the other, and the default tables have their nulls in the same places; a
  // new number needs a slot in all of them.
  int* const whole[] = {&s.PuzNo, &s.FontSize, nullptr, nullptr, nullptr, nullptr, nullptr, &s.BorderWidth, nullptr};
  Colour* const colours[] = {nullptr, nullptr, &s.BorderColour, &s.FixedColour, &s.GridColour,
                             &s.UserColour, &s.FillColour, nullptr, &s.ButtonColour};
  const int* const wholeDefaults[] = {&defaults.PuzNo, &defaults.FontSize, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, &defaults.BorderWidth, nullptr};
  const Colour* const colourDefaults[] = {nullptr, nullptr, &defaults.BorderColour, &defaults.FixedColour,
                                          &defaults.GridColour, &defaults.UserColour, &defaults.FillColour,
                                          nullptr, &defaults.ButtonColour};
  for (int i = 0; i < kNumberCount; ++i) {
    const bool unusable = !n[i].unusable.empty();
    // An unusable number takes its default here, before the range check that looks at all the
    // settings together.
    if (whole[i]) *whole[i] = unusable ? *wholeDefaults[i] : static_cast<int>(n[i].value);
    if (colours[i]) *colours[i] = unusable ? *colourDefaults[i] : static_cast<Colour>(n[i].value);
    if (unusable)
      resets.push_back(std::string(kNumberNames[i]) + " " + n[i].unusable + " (now " +
                       std::to_string(whole[i] ? *wholeDefaults[i] : *colourDefaults[i]) + ")");
  }
  // This second pass catches numbers that were parsed but lie outside their limits; both kinds of
  // reset go into one list. PuzNo has no limits here.
  const std::vector<std::string> outOfRange = ResetOutOfRange(s, defaults);
  resets.insert(resets.end(), outOfRange.begin(), outOfRange.end());
  return ReadState::Read;
}

// Both limits are inclusive, and an empty text means that the value is in range.
std::string RangeProblem(const char* name, long long value, long long low, long long high) {
  if (value >= low && value <= high) return {};
  return std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
         " to " + std::to_string(high);
}

}  // namespace

// Reports the first problem only and changes nothing. The checks mirror those of ResetOutOfRange,
// so a new limit belongs in both.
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
    // System colours are let through first, since they need not lie between 0 and kMaxColour.
    if (IsKnownSystemColour(colour)) continue;
    std::string problem = RangeProblem(name, colour, 0, kMaxColour);
    if (!problem.empty()) return problem;
  }
  return {};
}

// Changes `s` in place and returns one text for each setting it put back; an empty list means that
// nothing was changed.
std::vector<std::string> ResetOutOfRange(Settings& s, const Settings& defaults) {
  std::vector<std::string> resets;
  auto reset = [&resets](const char* name, long long value, long long shown) {
    resets.push_back(std::string(name) + " " + std::to_string(value) + " (now " + std::to_string(shown) + ")");
  };
  struct Whole {
    const char* name;
    // A reference, so that assigning through the temporary table reaches the setting itself, even
    // though the loop variable is const.
    int& value;
    int fallback, low, high;
  };
  for (const Whole& w : {Whole{"FontSize", s.FontSize, defaults.FontSize, kMinFontSize, kMaxFontSize},
                         Whole{"BorderWidth", s.BorderWidth, defaults.BorderWidth, kMinBorderWidth, kMaxBorderWidth}}) {
    if (w.value >= w.low && w.value <= w.high) continue;
    // Recorded before the assignment below, which would otherwise lose the old value the text
    // quotes.
    reset(w.name, w.value, w.fallback);
    w.value = w.fallback;
  }
  const std::pair<const char*, std::pair<Colour*, Colour>> colours[] = {
      {"BorderColour", {&s.BorderColour, defaults.BorderColour}}, {"FixedColour", {&s.FixedColour, defaults.FixedColour}},
      {"GridColour", {&s.GridColour, defaults.GridColour}},       {"UserColour", {&s.UserColour, defaults.UserColour}},
      {"FillColour", {&s.FillColour, defaults.FillColour}},       {"ButtonColour", {&s.ButtonColour, defaults.ButtonColour}},
  };
  for (const auto& [name, colour] : colours) {
    Colour& value = *colour.first;
    // The same test as in SettingOutOfRange: a known system colour, or a value from 0 to
    // kMaxColour.
    if (IsKnownSystemColour(value) || (value >= 0 && value <= kMaxColour)) continue;
    reset(name, value, colour.second);
    value = colour.second;
  }
  return resets;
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
  // The folder and the name are joined as they are; no separator is put between them here.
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

// The order must be that of kNumberNames, because the numbers are read back by position. Widening
// to long long lets one list hold both the int and the Colour settings.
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

// Four outcomes: no file (defaults, written out), unreadable (defaults, file untouched), read
// (perhaps with some values reset), and damaged (all defaults). Only resets and damage lead to the
// copy and the rewrite at the end.
ConfigReadResult ReadcfgFile(const std::string& appFolder, Settings& s, RecentLines& recentLines) {
  ConfigReadResult result;
  const std::string path = ConfigFilePath(appFolder);
  const Settings defaults = DefaultSettings(appFolder);
  struct stat st {};
  // Only these two errors mean that there is no file. Any other failure goes on to ReadSettings,
  // so a file that merely cannot be reached is not taken for a first start and written over.
  if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
    // A first start: the defaults, written out.
    result.missing = true;
    s = defaults;
    recentLines.fill(" ");
    if (!SavecfgFile(appFolder, s, recentLines, &result.rewriteError)) result.rewriteFailed = true;
    return result;
  }
  // Scratch copies, so that a reading that stops half-way leaves nothing of the file in the
  // caller's settings.
  Settings read;
  RecentLines recent;
  const ReadState state = ReadSettings(path, defaults, read, recent, result.resetValues, result.readProblem);
  if (state == ReadState::Unreadable) {
    // Nothing of it is known: the defaults for this run, the file left alone.
    result.unreadable = true;
    result.resetValues.clear();
    s = defaults;
    recentLines.fill(" ");
    return result;
  }
  if (state == ReadState::Read) {
    // A dictionary that is missing or empty is replaced by the default one. This is not listed
    // among the reset values, so on its own it does not cause a rewrite.
    if (FileLength(read.DictFile) <= 0) read.DictFile = appFolder + kDefaultDictName;
    s = read;
    recentLines = recent;
    result.read = true;
    // Nothing was repaired, so the file stays as it is.
    if (result.resetValues.empty()) return result;
  } else {
    result.resetValues.clear();
    s = defaults;
    recentLines.fill(" ");
  }
  // The file is rewritten with what is in use now, once the file as it was
  // is kept: the player may want something back from it.
  const std::string kept = path + kDamagedConfigSuffix;
  // Without the copy there is no rewrite: the file on disk would then be the only record of the
  // player's values. `keptAs` is set only once the copy has succeeded.
  if (!CopyWholeFile(path, kept, &result.keepError)) return result;
  result.keptAs = kept;
  if (!SavecfgFile(appFolder, s, recentLines, &result.rewriteError)) result.rewriteFailed = true;
  return result;
}

// The text is empty when the file was read without resets and when there was none. In the latter
// case a failed first write is not mentioned either; it shows only in the fields of `r`.
std::string ConfigReadMessage(const ConfigReadResult& r, const std::string& path) {
  std::string text;
  if (r.unreadable) {
    return "The settings file:\r\n" + path + "\r\ncould not be read (" + r.readProblem +
           ").\r\nThe default settings are used; the file is left as it is.";
  }
  if (r.read && !r.resetValues.empty()) {
    text = "Some settings in the file:\r\n" + path + "\r\ncould not be used and are back at their defaults:";
    for (const std::string& value : r.resetValues) text += "\r\n  " + value;
    text += "\r\nThe other settings are kept.";
  } else if (!r.read && !r.missing) {
    text = "The settings file:\r\n" + path + "\r\ncould not be read (" + r.readProblem +
           "),\r\nso every setting is back at its default.";
  } else {
    return text;
  }
  if (!r.keptAs.empty()) text += "\r\nThe file as it was is kept as:\r\n" + r.keptAs;
  // In a result from ReadcfgFile this and the failed rewrite below exclude each other, since a
  // failed copy ends the work before any writing.
  if (!r.keepError.empty())
    text += "\r\nThe file as it was could not be kept (" + r.keepError + "), so it is left as it is.";
  if (r.rewriteFailed) text += "\r\nThe file could not be written anew: " + r.rewriteError;
  return text;
}

bool SavecfgFile(const std::string& appFolder, const Settings& s, const RecentLines& recentCaptions,
                 std::string* error) {
  const std::string path = ConfigFilePath(appFolder);
  OutputTarget target;
  if (!ExamineOutput(path, target, error)) return false;
  // A file that cannot be read is not replaced: it is moved aside, whole.
  if (target.kind == OutputKind::Regular && ::access(target.file.c_str(), R_OK) != 0 && errno == EACCES) {
    // Renaming depends on permissions for the folder, not for the file, so it can work where
    // reading is refused. A file that already has the new name is replaced.
    if (::rename(target.file.c_str(), (path + kDamagedConfigSuffix).c_str()) != 0) {
      // errno is used at once, before another call can change it.
      if (error) *error = ErrorText(errno);
      return false;
    }
    // The target was examined while the old file was in place, so it is examined again after the
    // move.
    if (!ExamineOutput(path, target, error)) return false;
  }
  return WriteAllLines(target, ConfigLines(s, recentCaptions), error);
}

std::string ConfigSaveErrorMessage(const std::string& path) {
  return "Configuration file:\r\n" + path + "\r\ncould not be accessed, options not saved";
}

}  // namespace qv
