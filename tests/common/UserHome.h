// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A home of the test's own: while a UserHome lives, HOME points at a folder
// of the test and the XDG folder variables are unset, so Qt's per-user
// folders are that home's ~/.config/quilvane and ~/.local/share/quilvane.
// The application is named as both programs name it.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/UserFolders.h"

namespace qvtest {

class UserHome {
 public:
  explicit UserHome(const std::string& folder) : folder_(folder) {
    std::filesystem::create_directories(folder_);
    Set("HOME", folder_);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR"}) Set(name, std::nullopt);
    qv::NameApplication();
  }
  ~UserHome() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Put(it->first, it->second);
  }
  UserHome(const UserHome&) = delete;
  UserHome& operator=(const UserHome&) = delete;

  const std::string& Path() const { return folder_; }
  std::string ConfigFolder() const { return folder_ + "/.config/quilvane/"; }
  std::string DataFolder() const { return folder_ + "/.local/share/quilvane/"; }
  std::string Documents() const { return folder_ + "/Documents/"; }
  // Sets (or with nullopt unsets) a variable, given back when the home goes.
  void Set(const std::string& name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    Put(name, value);
  }

 private:
  static void Put(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }

  std::string folder_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace qvtest
