// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "board/BoardModel.h"
#include "platform/Version.h"
#include "platform/gui/ControlPaint.h"
#include "platform/gui/ScreenUnits.h"
#include "ui/BoardPicture.h"
#include "platform/gui/controls/BoxControl.h"
#include "ui/SchemePaint.h"

namespace qv {

namespace {

// Twips.
constexpr int kWindowWidth = 8400;
constexpr int kWindowHeight = 5100;
constexpr int kMargin = 120;
constexpr int kImageWidth = 1800;
// 120 + 1800 + 120 = 2040: the text starts one margin to the right of the picture.
constexpr int kTextLeft = kMargin + kImageWidth + kMargin;
constexpr int kButtonWidth = 885;
constexpr int kButtonHeight = 345;
constexpr int kLabelHeight = 300;
// 5100 - 120 - 345 = 4635, the top of the row that holds the version and the button. The picture
// and the text end one margin above it.
constexpr int kLowerRow = kWindowHeight - kMargin - kButtonHeight;
constexpr int kPictureBoard = 7;
constexpr int kPictureCellW = 120;
constexpr int kPictureCellH = 200;

// Builds a throwaway board and renders it to a pixmap, so nothing of the board outlives the call.
// The size is set before LayoutBoard gets the model.
QPixmap SmallBoardPicture(Colour background, qreal ratio) {
  BoardModel board;
  board.BoardSize = kPictureBoard;
  LayoutBoard(board);
  BoardPictureStyle style;
  style.cellW = kPictureCellW;
  style.cellH = kPictureCellH;
  style.fontSize = 5;
  style.devicePixelRatio = ratio;
  style.colours.Border = Rgb(40, 40, 40);
  style.colours.Fill = Rgb(255, 236, 170);
  style.colours.Grid = Rgb(120, 90, 30);
  style.colours.Background = background;
  QImage image = BoardPicture(board, style, 0);
  return QPixmap::fromImage(image);
}

}  // namespace

QStringList AboutForm::AboutLines() {
  return {
      "Quilvane - September 2012",
      "Contact: the Quilvane project, through its home page",
      "",
      "A hexagonal X-word puzzle",
      "Clues are given for words inside and outside each hexagon.",
      "20,000 readymade puzzles available",
      "",
      "Free to play, copy and pass on.",
      "Provided as it is, without warranty of any kind.",
      "You use it at your own risk.",
      "",
      "The clues are taken from WordNet 3.0, Princeton University;",
      "its licence is in WORDNET-LICENSE.txt with the game's data.",
      "",
      "Quilvane is free software under the GNU General Public License,",
      "version 3 or later (GPL-3.0-or-later): you may share and change it",
      "under its terms. See the file LICENSE, or on Debian",
      "/usr/share/doc/quilvane/copyright.",
  };
}

// The table is kept by reference, so it must outlive the form. buttonIndex is used as an index
// without a range check and must name an entry of the table.
AboutForm::AboutForm(const SchemeTable& colours, int buttonIndex, Colour textColour,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      colours_(colours),
      buttonIndex_(buttonIndex),
      textColour_(textColour) {
  setObjectName("AboutForm");
  setWindowTitle("About Quilvane");
  setModal(true);
  // Positions are summed in twips and converted last, so each coordinate is converted once instead
  // of adding up rounded parts.
  auto px = [this](int twips) { return TwipsToPixelsX(this, twips); };
  auto py = [this](int twips) { return TwipsToPixelsY(this, twips); };
  setFixedSize(px(kWindowWidth), py(kWindowHeight));

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setGeometry(px(kMargin), py(kMargin), px(kImageWidth), py(kLowerRow - 2 * kMargin));
  // The picture is made once, on the window colour of this moment; PaintFromScheme does not renew
  // it.
  Image1->setPixmap(SmallBoardPicture(ScreenRgb(colours_[kWindowEntry]), devicePixelRatioF()));

  AboutText = new QPlainTextEdit(this);
  AboutText->setObjectName("AboutText");
  AboutText->setReadOnly(true);
  AboutText->setFrameShape(QFrame::NoFrame);
  AboutText->setPlainText(AboutLines().join('\n'));
  // The width is 8400 - 2040 - 120 = 6240 twips and the height 4635 - 240 = 4395, the same height
  // as the picture.
  AboutText->setGeometry(px(kTextLeft), py(kMargin), px(kWindowWidth - kTextLeft - kMargin),
                         py(kLowerRow - 2 * kMargin));
  // Mouse presses in a text edit arrive at its viewport, while keys go to the edit itself, so both
  // need the filter.
  AboutText->viewport()->installEventFilter(this);
  AboutText->installEventFilter(this);

  // The project's one version number, as qvtool --version tells it too.
  Label1 = new QLabel(QStringLiteral("Version ") + QString::fromLatin1(kVersion), this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  // Centres the lower label on the button's height: (345 - 300) / 2 is 22 in whole twips, so its
  // top is at 4657.
  Label1->setGeometry(px(kMargin), py(kLowerRow + (kButtonHeight - kLabelHeight) / 2),
                      px(kImageWidth), py(kLabelHeight));

  aboutok = new BoxControl(this);
  aboutok->setObjectName("aboutok");
  aboutok->SetCaption("OK");
  aboutok->setFocusPolicy(Qt::StrongFocus);
  aboutok->setGeometry(px(kWindowWidth - kMargin - kButtonWidth), py(kLowerRow), px(kButtonWidth),
                       py(kButtonHeight));
  aboutok->installEventFilter(this);
  // The four numbers of the signal are ignored. This way out gives the dialog result Accepted; Esc
  // and a press on the text give Rejected.
  connect(aboutok, &BoxControl::MouseUp, this, [this](int, int, int, int) { accept(); });
}

// Reads the table afresh on each show, so colours changed while the form was hidden appear the
// next time.
void AboutForm::PaintFromScheme() {
  const Colour window = colours_[kWindowEntry];
  const Colour button = colours_[buttonIndex_];
  PaintControl(this, window, textColour_);
  PaintControl(AboutText, window, textColour_);
  // The viewport is a widget of its own that covers the inside of the edit, so it is painted as
  // well.
  PaintControl(AboutText->viewport(), window, textColour_);
  PaintControl(Label1, button, textColour_);
  PaintButton(aboutok, button, textColour_);
}

void AboutForm::showEvent(QShowEvent* event) {
  // Painted before the base class handles the event, so the form does not first appear in other
  // colours.
  PaintFromScheme();
  QDialog::showEvent(event);
  aboutok->setFocus();
}

void AboutForm::keyPressEvent(QKeyEvent* event) {
  // Handles an Esc delivered to the form itself; eventFilter catches it earlier when the text or
  // the button has the focus.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Runs before the watched widget sees the event. Returning true consumes it, so a press on the
// text closes the form without starting a selection there.
bool AboutForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    reject();
    return true;  // goes no further
  }
  if (watched == AboutText->viewport() && event->type() == QEvent::MouseButtonPress) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qv
