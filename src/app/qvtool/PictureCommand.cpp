// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool picture FILE N [--solution] --png OUT.png: the picture the game
// copies to the clipboard for puzzle N, as a PNG file.
#include <QImage>
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "app/qvtool/ExportSupport.h"
#include "app/qvtool/FileChecks.h"
#include "app/qvtool/Help.h"
#include "files/gui/ClipboardCopy.h"
#include "platform/gui/PainterSurface.h"
#include "platform/gui/ScreenUnits.h"

namespace qvtool {

namespace {
constexpr const char* kUsage = "usage: qvtool picture FILE N [--solution] --png OUT.png\n";
}  // namespace

int RunPicture(const std::vector<std::string>& args) {
  ExportArgs a;
  int n = 0;
  if (!ParseExportArgs("picture", args, {"--solution", "--png"}, {"--solution"}, a) ||
      a.positional.size() != 2 || !a.Has("--png")) {
    std::fprintf(stderr, "%s", kUsage);
    return kExitUsage;
  }
  if (!ParsePuzzleNumber("picture", a.positional[1], n)) return kExitUsage;
  const std::string file = FullPath(a.positional[0]);
  const std::string png = a.options["--png"];
  const bool solution = a.flags.count("--solution") > 0;

  if (!OutputUsable("picture", png)) return kExitFailed;
  ExportGui gui;
  qv::BoardModel board;
  if (!ReadPuzzle("picture", file, n, board)) return kExitFailed;
  qv::PainterSurface picture(qv::ScreenTwipsPerPixelX(), qv::ScreenTwipsPerPixelY(), 1.0);
  qv::DrawPicture2(picture, board, ExportContext(file, n), solution);
  if (!picture.Image().save(QString::fromStdString(png), "PNG")) {
    std::fprintf(stderr, "qvtool picture: cannot write %s\n", png.c_str());
    return kExitFailed;
  }
  std::printf("%s: %d x %d pixels, the %s of puzzle %d of %s\n", png.c_str(), picture.Image().width(),
              picture.Image().height(), solution ? "solution" : "puzzle", n, file.c_str());
  return kExitOk;
}

}  // namespace qvtool
