#pragma once
// Where the programs write their own files between runs, decided from the
// program's folder.
//
// A program folder that can be written (the build folder, a copy of the
// game in the player's home) keeps everything beside the programs, as
// always. An installed game's folder cannot be written by its players, so
// their files go to their own folders instead:
//   config  ~/.config/quilvane       the configuration file
//   data    ~/.local/share/quilvane  the kept progress, the temporary
//                                    puzzle and the batch output
// (Qt's per-user application folders, which follow $XDG_CONFIG_HOME and
// $XDG_DATA_HOME.) The shipped data is read from the program's folder in
// either case.

#include <string>

namespace qv {

// The name Qt's per-user application folders are made from.
constexpr const char* kApplicationName = "quilvane";

// Names the application to Qt (no organisation: the folders are
// ~/.config/quilvane and ~/.local/share/quilvane). Both programs call it
// before anything looks for a folder.
void NameApplication();

struct WritableFolders {
  std::string config;     // the configuration file's folder, ending in "/"
  std::string data;       // the kept progress, temporary puzzle and batch output, ending in "/"
  std::string documents;  // where the file dialogs open, ending in "/"
  bool perUser = false;   // the program's folder cannot be written: the user's own folders
};

// True when `folder` exists but this process cannot make files in it (no
// permission, a read-only file system). A missing folder is not read-only:
// there is nothing to fall back from.
bool FolderReadOnly(const std::string& folder);

// The folders for the program's folder `appFolder` (with or without its
// trailing "/"): all three are the program's folder itself unless it is
// read-only; then the user's configuration and data folders, made when
// missing, and the user's documents folder (their home when there is none).
WritableFolders FindWritableFolders(const std::string& appFolder);

}  // namespace qv
