// Quilvane: a game of hexagonal crosswords.
#include <QApplication>
#include <QDir>

#include "platform/UserFolders.h"
#include "platform/Version.h"
#include "ui/Form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Names the player's own folders for a read-only program folder.
  qv::NameApplication();
  QApplication::setApplicationVersion(qv::kVersion);
  // Lets the desktop match the window with the installed menu entry and icon.
  QGuiApplication::setDesktopFileName("quilvane");
  std::string appFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString();
  if (appFolder.empty() || appFolder.back() != '/') appFolder += '/';
  qv::Form1 window(appFolder);
  window.show();
  return app.exec();
}
