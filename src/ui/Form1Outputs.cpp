// SPDX-License-Identifier: GPL-3.0-or-later
// What the game writes, checked before it is written: never a file the
// game reads or keeps, whatever name or link leads there.
#include <QTimer>

#include "files/Progress.h"
#include "settings/Config.h"
#include "ui/Form1.h"

namespace qv {

namespace {
// How often a report waits for the program to be no longer busy, in ms.
constexpr int kReportRetry = 100;
}  // namespace

std::vector<FileInUse> Form1::FilesInUse(bool withPuzzleFile, bool ownFiles) const {
  std::vector<FileInUse> files;
  if (withPuzzleFile) files.push_back({state_.puzzle.PuzFile, "the open puzzle file"});
  files.push_back({state_.words.DictFile, "the dictionary"});
  files.push_back({state_.MeaningsFile(), "the meanings file"});
  files.push_back({state_.SchemeListFile, "the colour scheme file"});
  if (ownFiles) {
    files.push_back({state_.folders.config + kConfigFileName, "the settings file"});
    files.push_back({state_.progress.Path(), "the file of kept letters"});
  }
  return files;
}

bool Form1::CheckPlayerOutput(const std::string& path, bool withPuzzleFile, OutputTarget& target,
                              const std::string& intro) {
  std::string why;
  if (!ExamineOutput(path, target, &why)) {
    MsgboxA(intro + "\r\n" + path + "\r\n" + why, "vbok+vbcritical");
    return false;
  }
  const std::vector<FileInUse> files = FilesInUse(withPuzzleFile, true);
  const FileInUse* clash = ClashingFile(target, files);
  if (!clash) return true;
  MsgboxA(intro + "\r\n" + path + "\r\nIt is " + clash->role + ":\r\n" + clash->path +
              "\r\nwhich would be lost. Nothing was written.",
          "vbok+vbcritical");
  return false;
}

std::string Form1::OwnFileClash(const std::string& path, bool withPuzzleFile) const {
  OutputTarget target;
  if (!ExamineOutput(path, target, nullptr)) return {};
  const std::vector<FileInUse> files = FilesInUse(withPuzzleFile, false);
  const FileInUse* clash = ClashingFile(target, files);
  return clash ? path + " is " + clash->role + " " + clash->path + "; it was not written over" : std::string();
}

void Form1::ReportConfigRead() {
  if (configMessage_.empty() || closing_) return;
  if (Busy()) {
    QTimer::singleShot(kReportRetry, this, &Form1::ReportConfigRead);
    return;
  }
  const std::string message = configMessage_;
  configMessage_.clear();
  MsgboxA(message, "vbok+vbexclamation");
}

}  // namespace qv
