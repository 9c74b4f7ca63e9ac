// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the programs read their data and write their own files between
// runs, decided from where the programs live.
//
// A build folder (or a copy of one in the player's home) holds the programs
// and their data side by side, and keeps everything the programs write
// beside them, as always, as long as it can be written. An installed game
// lives in <prefix>/games with its data in <prefix>/share/quilvane; that
// tree is never written, by root either, and every player's files go to
// their own folders instead (root's to root's home):
//   config  ~/.config/quilvane       the configuration file
//   data    ~/.local/share/quilvane  the kept progress, the temporary
//                                    puzzle and the batch output
// (Qt's per-user application folders, which follow $XDG_CONFIG_HOME and
// $XDG_DATA_HOME.) A build folder that cannot be written is treated the
// same way. The shipped data is read from the data folder in either case.

#include <string>

namespace qv {

// The name Qt's per-user application folders are made from.
constexpr const char* kApplicationName = "quilvane";

// The data folder of an installed game, relative to the folder its programs
// are installed in (<prefix>/games and <prefix>/share/quilvane).
constexpr const char* kInstalledDataFromPrograms = "../share/quilvane";

// The folder holding the shipped data of the programs in `programFolder`,
// ending in "/": <prefix>/share/quilvane for installed programs, else the
// program's folder itself (a build folder). Decided from the layout alone.
std::string FindDataFolder(const std::string& programFolder);

// True when `dataFolder` is the data folder of an installed game
// (<prefix>/share/quilvane), which is never written.
bool IsInstalledDataFolder(const std::string& dataFolder);

// Names the application to Qt (no organisation: the folders are
// ~/.config/quilvane and ~/.local/share/quilvane). Both programs call it
// before anything looks for a folder.
void NameApplication();

struct WritableFolders {
  std::string config;     // the configuration file's folder, ending in "/"
  std::string data;       // the kept progress, temporary puzzle and batch output, ending in "/"
  std::string documents;  // where the file dialogs open, ending in "/"
  bool perUser = false;   // installed, or a read-only program folder: the user's own folders
  std::string installed;  // the installed data folder, ending in "/"; "" for a build folder
};

// True when `folder` exists but this process cannot make files in it (no
// permission, a read-only file system). A missing folder is not read-only:
// there is nothing to fall back from.
bool FolderReadOnly(const std::string& folder);

// The folders for the data folder `appFolder` (with or without its trailing
// "/"): all three are that folder itself for a build folder that can be
// written; for an installed game or a read-only folder, the user's
// configuration and data folders, made when missing, and the user's
// documents folder (their home when there is none).
WritableFolders FindWritableFolders(const std::string& appFolder);

// Where a copy made from the file `source` goes (the shuffled copy of a
// puzzle file), ending in "/": "" (beside the source) unless the user's own
// folders are in use and the source lies in a folder that cannot be written
// or in the installed data; then the user's data folder.
std::string CopyFolderFor(const WritableFolders& folders, const std::string& source);

}  // namespace qv
