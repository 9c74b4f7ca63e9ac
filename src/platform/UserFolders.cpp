// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UserFolders.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

namespace qv {

namespace {

// "" stays "" (the current folder).
std::string WithSlash(std::string folder) {
  // back() needs a non-empty string, and a slash added to "" would turn the current folder into
  // the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// A per-user folder of `kind`, made when missing. The program's folder when
// Qt knows no such folder (no home at all), so writes fail and are reported
// there as they always were.
std::string UserFolder(QStandardPaths::StandardLocation kind, const std::string& fallback) {
  const QString folder = QStandardPaths::writableLocation(kind);
  if (folder.isEmpty()) return fallback;
  // The result of mkpath is not checked here: if it fails, the path is still returned and the
  // trouble shows when a file is written.
  QDir().mkpath(folder);
  return WithSlash(QDir::cleanPath(folder).toStdString());
}

std::string DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Unlike UserFolder, this makes nothing: a documents folder that does not exist gives way to the
  // home folder.
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return WithSlash(documents.toStdString());
  return WithSlash(QDir::homePath().toStdString());
}

// Works on the text of the path, without following symbolic links: "/usr/games/../share/quilvane"
// becomes "/usr/share/quilvane". A relative path is taken from the current folder.
std::string CleanFolder(const std::string& folder) {
  return QDir::cleanPath(QDir(QString::fromStdString(folder)).absolutePath()).toStdString();
}

}  // namespace

std::string FindDataFolder(const std::string& programFolder) {
  const QDir programs(QString::fromStdString(programFolder.empty() ? "." : programFolder));
  const QString installed = programs.filePath(QString::fromLatin1(kInstalledDataFromPrograms));
  if (QFileInfo(installed).isDir()) return WithSlash(CleanFolder(installed.toStdString()));
  return WithSlash(CleanFolder(programs.path().toStdString()));
}

bool IsInstalledDataFolder(const std::string& dataFolder) {
  if (dataFolder.empty()) return false;
  // kInstalledDataFromPrograms without its "../".
  const std::string tail = std::string("/") + (kInstalledDataFromPrograms + 3);
  const std::string folder = CleanFolder(dataFolder);
  // The tail's leading slash makes it match whole folder names, so "/opt/myshare/quilvane" fails.
  // The strict > also turns down "/share/quilvane" itself, which has nothing before the tail.
  return folder.size() > tail.size() && folder.compare(folder.size() - tail.size(), tail.size(), tail) == 0;
}

void NameApplication() {
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
}

bool FolderReadOnly(const std::string& folder) {
  if (folder.empty()) return false;
  // Making a file in a folder takes both write and search permission. The next line reads the
  // errno this call leaves, so nothing may come between them.
  if (::access(folder.c_str(), W_OK | X_OK) == 0) return false;
  return errno != ENOENT && errno != ENOTDIR;
}

WritableFolders FindWritableFolders(const std::string& appFolder) {
  WritableFolders folders;
  const std::string app = WithSlash(appFolder);
  folders.config = folders.data = folders.documents = app;
  if (IsInstalledDataFolder(app)) folders.installed = WithSlash(CleanFolder(app));
  // The installed test counts on its own because access() usually grants root everything, and root
  // must not write there either.
  if (folders.installed.empty() && !FolderReadOnly(app)) return folders;
  // Unnamed, Qt's application folders would be ~/.config and
  // ~/.local/share themselves.
  if (QCoreApplication::applicationName().isEmpty()) NameApplication();
  folders.perUser = true;
  folders.config = UserFolder(QStandardPaths::AppConfigLocation, app);
  folders.data = UserFolder(QStandardPaths::AppDataLocation, app);
  folders.documents = DocumentsFolder();
  return folders;
}

std::string CopyFolderFor(const WritableFolders& folders, const std::string& source) {
  if (!folders.perUser) return {};
  const std::string beside = WithSlash(QFileInfo(QString::fromStdString(source)).absolutePath().toStdString());
  // Compares text, which works because both sides are absolute and end in one slash;
  // folders.installed was cleaned for this in FindWritableFolders.
  const bool installedData = !folders.installed.empty() && beside == folders.installed;
  return installedData || FolderReadOnly(beside) ? folders.data : std::string();
}

}  // namespace qv
