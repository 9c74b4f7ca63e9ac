// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration file quilvane.cfg (in ConfigFolder): colour
// scheme, current puzzle file and number, dictionary, font, board colours,
// border width, saved button colour and the five recent puzzle files.
//
// Lines, each ended by CR LF:
//   1 SchemeName   2 PuzFile   3 DictFile   4 FontName
//   5 nine integers: PuzNo FontSize BorderColour FixedColour GridColour
//     UserColour FillColour BorderWidth ButtonColour, each written as a sign
//     place (blank or "-"), the digits and one blank
//   6-10 the captions of the five recent-file entries
//
// The application folder is passed in and ends in the platform's separator;
// the shipped dictionary is looked for there.

#include <array>
#include <string>

#include "platform/Colour.h"

namespace qv {

constexpr const char* kConfigFileName = "quilvane.cfg";
constexpr const char* kDefaultDictName = "english3.txt";
constexpr int kRecentLineCount = 5;

struct Settings {
  std::string SchemeName;
  std::string PuzFile;
  std::string DictFile;
  std::string FontName;
  int PuzNo = 0;
  int FontSize = 10;
  Colour BorderColour = 0;
  Colour FixedColour = 0;
  Colour GridColour = 0;
  Colour UserColour = 0;
  Colour FillColour = 0;
  int BorderWidth = 2;
  Colour ButtonColour = 0;  // entry 13 of the scheme colours; 0 = none saved

  bool operator==(const Settings&) const = default;
};

using RecentLines = std::array<std::string, kRecentLineCount>;

// The ranges a read setting must lie in: the options window's font sizes,
// the border widths it offers, and colours that are plain RGB values (0 to
// kMaxColour) or system colour references the program can translate.
constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 32;
constexpr int kMinBorderWidth = 1;
constexpr int kMaxBorderWidth = 20;
constexpr Colour kMaxColour = 0xFFFFFF;

// "" when every number of `s` lies in its range, else what is out of it.
std::string SettingOutOfRange(const Settings& s);

// The settings a first start begins with (and a damaged file falls back to).
Settings DefaultSettings(const std::string& appFolder);

// The folder the configuration file is kept in: the program's folder when
// it can be written, else the user's own configuration folder (see
// platform/UserFolders.h). Every reader and writer of the file, and the
// clean-up of its unfinished writes, take its folder from here.
std::string ConfigFolder(const std::string& appFolder);

// ConfigFolder followed by "quilvane.cfg".
std::string ConfigFilePath(const std::string& appFolder);

// Line 5: each number as a sign place, its digits and a blank.
std::string FormatNumbersLine(const Settings& s);

struct ConfigReadResult {
  // False when the file was missing, short or malformed: the settings are
  // then the defaults and the recent lines five blanks (hide every entry).
  bool read = false;
  // What stopped the reading ("" when read).
  std::string readProblem;
  // Only after a failed read: the defaults file could not be written, and why.
  bool rewriteFailed = false;
  std::string rewriteError;
};

// Reads the file into `s` and `recentLines`. A stored dictionary that is
// missing or empty is replaced by appFolder + "english3.txt". On any error
// (a number out of its range and a line longer than the reader's limit
// included) every setting becomes the default and the file is rewritten
// with the defaults; if that fails too, the defaults still stand in memory.
ConfigReadResult ReadcfgFile(const std::string& appFolder, Settings& s, RecentLines& recentLines);

// Writes the settings and the five recent captions (shown or not) through a
// temporary file beside the target. False with the reason in `error` when
// the file could not be written; the old file then stays as it was.
bool SavecfgFile(const std::string& appFolder, const Settings& s, const RecentLines& recentCaptions,
                 std::string* error = nullptr);

// The report for a configuration file that could not be written.
std::string ConfigSaveErrorMessage(const std::string& path);

}  // namespace qv
