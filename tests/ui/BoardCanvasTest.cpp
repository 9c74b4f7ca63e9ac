// The board canvas: keyboard and mouse input in the game's codes, and the
// cell marker on top of the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <vector>

#include "ui/BoardCanvas.h"

namespace {

using qv::BoardCanvas;

void Press(QWidget& w, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&w, &press);
}

void Release(QWidget& w, int key, bool autoRepeat = false) {
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(&w, &release);
}

TEST(BoardCanvas, TypedCharactersIncludeEscapeAndDot) {
  BoardCanvas canvas;
  std::vector<char> typed;
  QObject::connect(&canvas, &BoardCanvas::characterTyped, [&](char ch) { typed.push_back(ch); });
  Press(canvas, Qt::Key_A, "a");
  Press(canvas, Qt::Key_Period, ".");
  Press(canvas, Qt::Key_Escape);
  Press(canvas, Qt::Key_E, QString(QChar(0xE9)));
  Press(canvas, Qt::Key_Shift);  // types nothing
  EXPECT_EQ(typed, (std::vector<char>{'a', '.', 27, static_cast<char>(0xE9)}));
}

TEST(BoardCanvas, NavigationKeysReportedOnReleaseOnce) {
  BoardCanvas canvas;
  std::vector<int> codes;
  std::vector<char> typed;
  QObject::connect(&canvas, &BoardCanvas::keyReleased, [&](int code) { codes.push_back(code); });
  QObject::connect(&canvas, &BoardCanvas::characterTyped, [&](char ch) { typed.push_back(ch); });
  for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End}) {
    Press(canvas, key);
    Release(canvas, key);
  }
  Release(canvas, Qt::Key_Right, true);  // auto-repeat while held
  Release(canvas, Qt::Key_A);
  EXPECT_EQ(codes, (std::vector<int>{37, 39, 38, 40, 36, 35}));
  EXPECT_TRUE(typed.empty());
}

TEST(BoardCanvas, ChordsWithCtrlAltOrMetaAreNeitherLettersNorMoves) {
  BoardCanvas canvas;
  std::vector<int> codes;
  std::vector<char> typed;
  QObject::connect(&canvas, &BoardCanvas::keyReleased, [&](int code) { codes.push_back(code); });
  QObject::connect(&canvas, &BoardCanvas::characterTyped, [&](char ch) { typed.push_back(ch); });
  for (Qt::KeyboardModifier chord : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
    for (auto [key, text] : {std::pair{Qt::Key_Home, ""}, std::pair{Qt::Key_End, ""}, std::pair{Qt::Key_Q, "q"}}) {
      QKeyEvent press(QEvent::KeyPress, key, chord, QString::fromLatin1(text));
      QApplication::sendEvent(&canvas, &press);
      EXPECT_FALSE(press.isAccepted()) << key << " left to the window";
      QKeyEvent release(QEvent::KeyRelease, key, chord);
      QApplication::sendEvent(&canvas, &release);
    }
  }
  EXPECT_TRUE(codes.empty());
  EXPECT_TRUE(typed.empty());
  // Shift still types capitals and moves.
  QKeyEvent shifted(QEvent::KeyPress, Qt::Key_Q, Qt::ShiftModifier, "Q");
  QApplication::sendEvent(&canvas, &shifted);
  EXPECT_EQ(typed, std::vector<char>{'Q'});
}

TEST(BoardCanvas, MouseButtonsAndModifiersInGameCodes) {
  BoardCanvas canvas;
  canvas.resize(100, 100);
  int pressed = 0, shift = 0, moved = 0;
  QPoint at;
  QObject::connect(&canvas, &BoardCanvas::mousePressed, [&](int b, int s, QPoint p) {
    pressed = b;
    shift = s;
    at = p;
  });
  QObject::connect(&canvas, &BoardCanvas::mouseMoved, [&](int b, int, QPoint) { moved = b; });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 34), QPointF(12, 34), Qt::RightButton,
                    Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
  QApplication::sendEvent(&canvas, &press);
  EXPECT_EQ(pressed, 2);
  EXPECT_EQ(shift, 3);
  EXPECT_EQ(at, QPoint(12, 34));
  QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton,
                   Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier);
  QApplication::sendEvent(&canvas, &move);
  EXPECT_EQ(moved, 5);
}

TEST(BoardCanvas, MarkerIsPaintedOverThePicture) {
  BoardCanvas canvas;
  canvas.Surface().Resize(1500, 1500);
  canvas.Surface().Clear(qv::Rgb(255, 255, 255));
  canvas.resize(canvas.Surface().WidthPx(), canvas.Surface().HeightPx());
  canvas.SetMarkerColour(qv::Rgb(200, 0, 0));
  canvas.SetMarker(QRect(10, 10, 8, 8), true);
  QImage shot = canvas.grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  EXPECT_EQ(shot.pixelColor(static_cast<int>(14 * ratio), static_cast<int>(14 * ratio)), QColor(200, 0, 0));
  EXPECT_EQ(shot.pixelColor(static_cast<int>(40 * ratio), static_cast<int>(40 * ratio)), QColor(Qt::white));
  canvas.SetMarker(QRect(), false);
  shot = canvas.grab().toImage();
  EXPECT_EQ(shot.pixelColor(static_cast<int>(14 * ratio), static_cast<int>(14 * ratio)), QColor(Qt::white));
}

}  // namespace
