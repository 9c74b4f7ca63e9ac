// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window on a scratch program folder holding the shipped word data
// and colour schemes, with the current folder moved there, and helpers to
// reach its controls.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "common/ModalAnswer.h"
#include "common/TestFiles.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "ui/BoardCanvas.h"
#include "platform/gui/controls/BoxControl.h"
#include "ui/Form1.h"

namespace qvtest {

using qv::BoardModel;
using qv::BoxControl;
using qv::Form1;

// The shipped word data, made by the build.
const std::string kShipped = QV_BIN_DIR "/";

class Form1Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    for (const char* name : {"english3.txt", "mean3456.txt", "all.col"})
      fs::copy_file(kShipped + name, dir.File(name));
    oldDir = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.Path()));
  }
  void TearDown() override {
    window.reset();
    QDir::setCurrent(oldDir);
  }

  // Writes the first n shipped puzzles to a file of the scratch folder.
  std::string WritePuzzles(int n, const std::string& name = "puzzles.txt") {
    qv::LineReader reader(kShipped + "puzzles.txt");
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < n && reader.ReadLine(line)) lines.push_back(line);
    WriteLines(dir.File(name), lines);
    return dir.File(name);
  }

  Form1& Start() {
    window = std::make_unique<Form1>(dir.Path() + "/");
    window->show();
    window->DeferredStartUp();
    return *window;
  }

  template <typename T>
  T* Child(const char* name) {
    // The main window's own controls (the message box has a Label1 too).
    T* w = window->centralWidget()->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString Text(const char* label) { return Child<QLabel>(label)->text(); }
  qv::GameState& State() { return window->State(); }

  // Pixel position of the middle of grid cell (row, col) on the canvas.
  QPoint CellPoint(int row, int col) {
    const BoardModel& b = State().board;
    QWidget* canvas = Child<QWidget>("Picture1");
    const double tx = (b.CellX[row][col] + b.CellW / 2.0);
    const double ty = (b.CellY[row][col] + b.CellH / 2.0);
    const double tppX = canvas->logicalDpiX() > 0 ? 1440.0 / canvas->logicalDpiX() : 15;
    const double tppY = canvas->logicalDpiY() > 0 ? 1440.0 / canvas->logicalDpiY() : 15;
    return QPoint(static_cast<int>(tx / tppX), static_cast<int>(ty / tppY));
  }

  // A letter cell of hexagon h that is not given.
  std::pair<int, int> OpenCell(int h) {
    const BoardModel& b = State().board;
    for (int k = 1; k <= 6; ++k) {
      int cell = b.InsideCell[h][k];
      int r = b.CellRow[cell], c = b.CellCol[cell];
      if (!b.GivenCell[r][c]) return {r, c};
    }
    return {0, 0};
  }

  // Waits until the newly shown window has had its fits to the screen, so
  // that a resize of the test's own is not undone by one of them.
  void WaitForScreenFit() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->FittingToScreen(); }, kWindowWaitMs));
  }
  // Resizes the window and waits for its client area to follow: the window
  // system answers the resize, and the main window's layout then follows the
  // client area, each in events of their own.
  void ResizeWindow(QSize size) {
    WaitForScreenFit();
    const QSize frame = window->size() - window->centralWidget()->size();
    const QSize want = size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize()) - frame;
    window->resize(size);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->centralWidget()->size() == want; }, kWindowWaitMs))
        << "client area " << window->centralWidget()->width() << "x" << window->centralWidget()->height()
        << ", wanted " << want.width() << "x" << want.height();
  }
  static constexpr int kWindowWaitMs = 10000;

  void Press(const char* button, Qt::MouseButton b = Qt::LeftButton) {
    MousePress(Child<QWidget>(button), b);
  }
  void Release(const char* button, Qt::MouseButton b = Qt::LeftButton) {
    MouseRelease(Child<QWidget>(button), b);
  }
  void Click(const char* button, Qt::MouseButton b = Qt::LeftButton) {
    MouseClick(Child<QWidget>(button), b);
  }

  TempDir dir;
  QString oldDir;
  std::unique_ptr<Form1> window;
};


// A step for a message box: adds the texts of its labels to `shown`, then
// presses the button with the caption.
inline ModalAnswer::Step ReadAndClick(QString& shown, const char* caption) {
  return [&shown, caption](QWidget* modal) {
    for (auto* l : modal->findChildren<QLabel*>()) shown += l->text();
    ClickCaption(modal, caption);
  };
}

// A step for a file dialog: types the path into its name field and presses Enter.
inline ModalAnswer::Step TypeFileName(const std::string& path) {
  return [path](QWidget* modal) {
    auto* edit = modal->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr) << "not a file dialog";
    edit->setText(QString::fromStdString(path));
    KeyClick(edit, Qt::Key_Return);
  };
}

}  // namespace qvtest
