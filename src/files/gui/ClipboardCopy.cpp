// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/gui/ClipboardCopy.h"

#include <QClipboard>
#include <QGuiApplication>

#include "files/ClipboardPicture.h"

namespace qv {

void DrawPicture2(PainterSurface& Picture2, const BoardModel& board, const PrintContext& context,
                  bool solution) {
  // The picture is made its final size before drawing: what would lie
  // beyond it is cut off either way.
  const TwipsSize size = ClipboardPictureSize(board);
  Picture2.Resize(size.width, size.height);
  RenderClipboardPicture(Picture2, board, context, solution);
}

bool SavePic(const PainterSurface& picture) {
  const QImage& image = picture.Image();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (image.isNull() || !clipboard) return false;
  // An opaque bitmap, as other programs expect from the clipboard.
  clipboard->setImage(image.convertToFormat(QImage::Format_RGB32));
  return true;
}

}  // namespace qv
