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
#include <vector>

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

// Puts every number of `s` that lies outside its range back to its value in
// `defaults`, and says which: "FontSize 5000 (now 10)" for each.
std::vector<std::string> ResetOutOfRange(Settings& s, const Settings& defaults);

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

// What reading the file found, and what it did about it.
struct ConfigReadResult {
  // The file's settings are in use, but for those in resetValues.
  bool read = false;
  // There was no file (a first start): the defaults, written out.
  bool missing = false;
  // The file is there but could not be read (no permission, a FIFO or a
  // device, a folder, a read error): the defaults are in use for this run
  // and the file is left as it is.
  bool unreadable = false;
  // What stopped the reading ("" when read).
  std::string readProblem;
  // The values that could not be used (out of their range, or not a
  // whole number) and are back at their own defaults: "FontSize 5000
  // (now 10)". The file is then rewritten with the corrected values.
  std::vector<std::string> resetValues;
  // Where the file as it was is kept before it is rewritten ("" when it
  // was not rewritten), and why it could not be kept (it is then not
  // rewritten either).
  std::string keptAs;
  std::string keepError;
  // The rewritten file could not be written, and why.
  bool rewriteFailed = false;
  std::string rewriteError;
};

// The name the file as it was is kept under before a recovery rewrites it.
constexpr const char* kDamagedConfigSuffix = ".bad";

// Reads the file into `s` and `recentLines`. A stored dictionary that is
// missing or empty is replaced by appFolder + "english3.txt".
//  - A value out of its range, or a number that is not whole ("10.5"), is
//    put back to its own default; the others are kept.
//  - A file too short, a line 5 with something that is not a number or a
//    number too large for 32 bits, or a line longer than the reader's
//    limit: every setting becomes the default.
// Either way the file as it was is first kept as quilvane.cfg.bad, then the
// file is rewritten; if that fails, the settings still stand in memory. A
// file that cannot be read at all is never rewritten.
ConfigReadResult ReadcfgFile(const std::string& appFolder, Settings& s, RecentLines& recentLines);

// What the player is told once after the reading: what was reset and why,
// and where the old file is kept. "" when there is nothing to tell (the
// file was sound, or there was none).
std::string ConfigReadMessage(const ConfigReadResult& result, const std::string& path);

// Writes the settings and the five recent captions (shown or not) through a
// temporary file beside the target (through its links). False with the
// reason in `error` when the file could not be written; the old file then
// stays as it was. An old file that cannot be read (its permissions) is
// moved aside as quilvane.cfg.bad first, so that nothing of it is lost.
bool SavecfgFile(const std::string& appFolder, const Settings& s, const RecentLines& recentCaptions,
                 std::string* error = nullptr);

// The report for a configuration file that could not be written.
std::string ConfigSaveErrorMessage(const std::string& path);

}  // namespace qv
