// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the pictures of the help page: the worked example's board as a new
// puzzle, in play, checked with the verify button and solved, drawn by the
// game's own board drawing, and the icons of the main window's buttons.
//
// Usage: qvhelppictures FOLDER   (the pictures go into FOLDER, which is made)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <string>

#include "board/BoardDrawing.h"
#include "board/PuzzleRecord.h"
#include "settings/ColourScheme.h"
#include "settings/Config.h"
#include "ui/BoardPicture.h"
#include "ui/ButtonIcons.h"

namespace {

// The worked example: a 7-board.
constexpr const char* kExample =
    "7;^EES%PERPSIDIE*DAIEOMGLD*UPIDTECNS*ERMDNEOLU%RET%%%;ROD,1;ESPIES,1;PEP,1;PAIRED,3;"
    "MIN,1;GLIDED,1;ICINGS,2;EMOTED,1;DAD,1;UMPIRE,1;LEE,2;CONSUL,1;TOM,1;TENDER,1;";
constexpr int kCellW = 300;  // twips
constexpr int kCellH = 500;
constexpr double kFontSize = 12;
constexpr int kIconSize = 28;  // pixels

struct Icon {
  qv::ButtonGlyph glyph;
  const char* file;
};
constexpr Icon kIcons[] = {
    {qv::ButtonGlyph::OpenPuzzleFile, "icon-open.png"},
    {qv::ButtonGlyph::Previous, "icon-previous.png"},
    {qv::ButtonGlyph::Random, "icon-random.png"},
    {qv::ButtonGlyph::Next, "icon-next.png"},
    {qv::ButtonGlyph::Create, "icon-create.png"},
    {qv::ButtonGlyph::ShowSolution, "icon-solution.png"},
    {qv::ButtonGlyph::LoadDictionary, "icon-dictionary.png"},
    {qv::ButtonGlyph::Verify, "icon-verify.png"},
    {qv::ButtonGlyph::ResetZoom, "icon-zoom-reset.png"},
    {qv::ButtonGlyph::ZoomIn, "icon-zoom-in.png"},
    {qv::ButtonGlyph::ZoomOut, "icon-zoom-out.png"},
    {qv::ButtonGlyph::Undo, "icon-undo.png"},
};

// The board without the empty canvas around it, less a margin.
QImage Trimmed(const QImage& image, QRgb background) {
  constexpr int kMargin = 8;
  QRect used;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) used |= QRect(x, y, 1, 1);
  if (used.isEmpty()) return image;
  return image.copy(used.adjusted(-kMargin, -kMargin, kMargin, kMargin) & image.rect());
}

bool Save(const QImage& image, const QDir& dir, const char* name) {
  const QString path = dir.filePath(name);
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "qvhelppictures: cannot write %s\n", path.toLocal8Bit().constData());
  return false;
}

// The player's letters: hexagon 1 filled in right, and one cell of
// hexagon 2 with a wrong letter.
void PlaySomeLetters(qv::BoardModel& board) {
  for (int k = 1; k <= 6; ++k) {
    const int cell = board.InsideCell[1][k];
    const int r = board.CellRow[cell], c = board.CellCol[cell];
    if (!board.GivenCell[r][c]) board.UserLetter[r][c] = board.SolLetter[r][c];
  }
  for (int k = 1; k <= 6; ++k) {
    const int cell = board.InsideCell[2][k];
    const int r = board.CellRow[cell], c = board.CellCol[cell];
    if (!board.GivenCell[r][c] && board.UserLetter[r][c] == 0) {
      board.UserLetter[r][c] = board.SolLetter[r][c] == 'A' ? 'E' : 'A';
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: qvhelppictures FOLDER\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "qvhelppictures: cannot make %s\n", argv[1]);
    return 1;
  }

  qv::PuzzleRecord record;
  if (!qv::ParsePuzzleRecord(kExample, record)) {
    std::fprintf(stderr, "qvhelppictures: the example puzzle is not a sound record\n");
    return 1;
  }
  qv::BoardModel board;
  qv::ApplyPuzzleRecord(board, record);

  // The colours a new player sees: the default settings on the default scheme.
  const qv::Settings settings = qv::DefaultSettings("");
  qv::BoardPictureStyle style;
  style.colours.Border = settings.BorderColour;
  style.colours.Fixed = settings.FixedColour;
  style.colours.Grid = settings.GridColour;
  style.colours.User = settings.UserColour;
  style.colours.Fill = settings.FillColour;
  style.colours.BorderWidth = settings.BorderWidth;
  style.colours.Background = qv::StartSchemeColours()[qv::kWindowEntry];
  // As the screen draws them.
  style.colours = qv::ReadableOnFill(style.colours);
  style.cellW = kCellW;
  style.cellH = kCellH;
  style.fontName = settings.FontName;
  style.fontSize = kFontSize;

  const QRgb ground = qRgb(qv::RedOf(style.colours.Background), qv::GreenOf(style.colours.Background),
                           qv::BlueOf(style.colours.Background));
  auto picture = [&](const qv::BoardModel& b, int showAll, const char* name) {
    return Save(Trimmed(qv::BoardPicture(b, style, showAll), ground), dir, name);
  };
  bool ok = picture(board, 0, "board-new.png");
  ok = picture(board, 1, "board-solved.png") && ok;
  qv::BoardModel playing = board;
  PlaySomeLetters(playing);
  ok = picture(playing, 0, "board-playing.png") && ok;
  style.verifyCrosses = true;  // holding the verify button
  ok = picture(playing, 0, "board-verify.png") && ok;
  for (const Icon& icon : kIcons)
    ok = Save(qv::ButtonIcon(icon.glyph, kIconSize, 1.0).toImage(), dir, icon.file) && ok;
  return ok ? 0 : 1;
}
