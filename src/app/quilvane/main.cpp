// SPDX-License-Identifier: GPL-3.0-or-later
// Quilvane: a game of hexagonal crosswords.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <vector>

#include "app/quilvane/GameCommandLine.h"
#include "platform/UserFolders.h"
#include "platform/Version.h"
#include "ui/Form1.h"

namespace {

std::vector<std::string> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

// Answers help, version and bad usage; -1 when the game is to be played.
int Answer(const qv::GameCommandLine& line) {
  switch (line.action) {
    case qv::GameCommandLine::Action::Help:
      std::fputs(qv::GameHelpText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case qv::GameCommandLine::Action::Version:
      std::fputs(qv::GameVersionText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case qv::GameCommandLine::Action::BadUsage:
      std::fprintf(stderr, "quilvane: %s\nTry 'quilvane --help' for more information.\n",
                   line.error.c_str());
      return qv::kGameExitUsage;
    case qv::GameCommandLine::Action::Play:
      break;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  // Help and version need no display.
  const int early = Answer(qv::ReadGameCommandLine(Arguments(argc, argv), true));
  if (early >= 0) return early;
  QApplication app(argc, argv);
  // What is left once Qt has taken its own options.
  const qv::GameCommandLine line = qv::ReadGameCommandLine(Arguments(argc, argv), false);
  const int answered = Answer(line);
  if (answered >= 0) return answered;
  // Names the player's own folders for an installed game.
  qv::NameApplication();
  QApplication::setApplicationVersion(qv::kVersion);
  // Lets the desktop match the window with the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quilvane.quilvane"));
  // The shipped data: beside the program in a build folder, in
  // <prefix>/share/quilvane for an installed game.
  const std::string dataFolder =
      qv::FindDataFolder(QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString());
  qv::Form1 window(dataFolder);
  if (!line.file.empty())
    window.OpenAtStart(QFileInfo(QString::fromLocal8Bit(line.file.c_str())).absoluteFilePath().toStdString());
  window.show();
  return app.exec();
}
