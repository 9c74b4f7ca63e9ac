// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool picture FILE N [--solution] --png OUT.png: the picture the game
// copies to the clipboard for puzzle N, as a PNG file ("-" for standard
// output), which takes the place of an older one only once it is whole.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "app/qvtool/ExportSupport.h"
#include "app/qvtool/FileChecks.h"
#include "app/qvtool/Help.h"
#include "app/qvtool/ToolOutput.h"
#include "files/gui/ClipboardCopy.h"
#include "platform/AtomicWrite.h"
#include "platform/gui/PainterSurface.h"
#include "platform/gui/ScreenUnits.h"

namespace qvtool {

namespace {
// Turns one puzzle of a file into a PNG. The arguments are parsed first and the output is checked
// against the input, so a refusal comes before any puzzle is read or drawn. The board then goes to
// a painter surface, its image is encoded into memory, and the finished bytes are written to the
// target in one call.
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
  qv::OutputTarget target;
  // Any status but kExitOk (0) ends the command here, its reason already on stderr. The target
  // filled in by this call is the one written to and reported on below.
  if (const int status = ToolOutputStatus("picture", png, {{file, "the input"}}, target)) return status;

  // Declared before the surface, so it is destroyed after it.
  ExportGui gui;
  qv::BoardModel board;
  if (!ReadPuzzle("picture", file, n, board)) return kExitFailed;
  qv::PainterSurface picture(qv::ScreenTwipsPerPixelX(), qv::ScreenTwipsPerPixelY(), 1.0);
  qv::DrawPicture2(picture, board, ExportContext(file, n), solution);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // Stands for a buffer that did not open or an image that could not be encoded, as neither step
  // sets an error text; only WriteWholeFile is given the string to fill. The || chain stops at the
  // first failure, so nothing is written unless the encoding succeeded.
  std::string error = "the picture could not be made";
  if (!buffer.open(QIODevice::WriteOnly) || !picture.Image().save(&buffer, "PNG") ||
      !qv::WriteWholeFile(target, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                          &error)) {
    std::fprintf(stderr, "qvtool picture: cannot write %s: %s\n", target.Shown().c_str(), error.c_str());
    return kExitFailed;
  }
  std::fprintf(ReportStream(target), "%s: %d x %d pixels, the %s of puzzle %d of %s\n",
               target.Shown().c_str(), picture.Image().width(), picture.Image().height(),
               solution ? "solution" : "puzzle", n, file.c_str());
  return kExitOk;
}

}  // namespace qvtool
