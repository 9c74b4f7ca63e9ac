// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the board and the clue page, and the play commands: pointing,
// typing, undo, reset, verification, the solution display and zoom.
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWheelEvent>

#include "board/BoardDrawing.h"
#include "board/CellDescription.h"
#include "board/Zoom.h"
#include "files/ClueLayout.h"
#include "files/gui/CluePage.h"
#include "files/PuzzleFiles.h"
#include "platform/Numbers.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "platform/gui/ScreenUnits.h"
#include "settings/SchemeTexts.h"
#include "ui/BoardCanvas.h"
#include "platform/gui/controls/Announce.h"
#include "platform/gui/controls/BoxControl.h"
#include "ui/FitLabel.h"
#include "ui/Form1.h"
#include "ui/MainLayout.h"

namespace qv {

namespace {

constexpr int kCanvasOffset = 64;   // twips inside the viewport
// A highlighted hexagon outline is this many pixels wider than the others.
constexpr int kHighlightExtraWidth = 2;

constexpr int kVbKeyLeft = 37, kVbKeyUp = 38, kVbKeyRight = 39, kVbKeyDown = 40;
constexpr int kVbKeyHome = 36, kVbKeyEnd = 35;

// What holding the verify button tells in the status line.
constexpr const char* kAllDoneStatus = "All Done ...";
constexpr const char* kNotDoneStatus = "Not done yet";

// The settings' colours as the screen draws them: readable on the fill.
BoardColours ColoursOf(const GameState& s) {
  BoardColours c;
  c.Border = s.settings.BorderColour;
  c.Fixed = s.settings.FixedColour;
  c.Grid = s.settings.GridColour;
  c.User = s.settings.UserColour;
  c.Fill = s.settings.FillColour;
  c.BorderWidth = s.settings.BorderWidth;
  c.HexShrink = s.HexShrink;
  c.Background = s.SchemeColours[kWindowEntry];
  return ReadableOnFill(c);
}

int PxX(double twips) { return qRound(twips / ScreenTwipsPerPixelX()); }
int PxY(double twips) { return qRound(twips / ScreenTwipsPerPixelY()); }

}  // namespace

void Form1::DrawBoard(int showAll) {
  if (state_.board.BoardSize < 0) return;
  const BoardColours colours = ColoursOf(state_);
  qv::DrawBoard(Picture1->Surface(), state_.board, state_.geometry, colours, showAll);
  // The hexagon of a clicked clue: its outline again, wider, in the
  // player's letter colour, which reads on the hexagons' fill.
  if (boardHex_ > 0)
    DrawHexagonHighlight(Picture1->Surface(), state_.board, state_.geometry, colours, boardHex_,
                         colours.User, colours.BorderWidth + kHighlightExtraWidth);
  Picture1->update();
  TellBoard(showAll == 1);
}

void Form1::ApplyGeometry() {
  ComputeGeometry(state_.board, state_.geometry, ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY(),
                  state_.settings.BorderWidth);
  Picture1->Surface().Resize(state_.geometry.CanvasW, state_.geometry.CanvasH);
  Picture1->resize(PxX(state_.geometry.CanvasW), PxY(state_.geometry.CanvasH));
}

void Form1::LayoutForSize(int size) {
  state_.board.BoardSize = size;
  LayoutBoard(state_.board);
  FitCanvas();
}

void Form1::FitCanvas() {
  BoardModel& b = state_.board;
  const double tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
  ChooseCellSize(b, qRound(Picture5->width() * tx), qRound(Picture5->height() * ty));
  Picture1->move(PxX(kCanvasOffset), PxY(kCanvasOffset));
  state_.undo.Clear();
  state_.geometry.ShiftX = state_.geometry.ShiftY = 0;
  ApplyGeometry();
  Frame1->setTitle("Clues");
}

void Form1::ShowUnreadablePuzzle(int k) {
  // Nothing of the board left behind may take letters, be checked or be
  // kept under the number reached; the next puzzle read is laid out anew.
  state_.board = BoardModel{};
  state_.solution = {};
  state_.undo.Clear();
  state_.shownPuzzle = {};
  ClearClueLinks();
  HideMarker();
  UpdatePuzzleLabels();
  ShowGrade();  // none
  // Where the board stood, the canvas says why there is none.
  PainterSurface& canvas = Picture1->Surface();
  Picture1->move(PxX(kCanvasOffset), PxY(kCanvasOffset));
  const double tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
  const int w = qRound((Picture5->width() - PxX(kCanvasOffset)) * tx);
  const int h = qRound((Picture5->height() - PxY(kCanvasOffset)) * ty);
  canvas.Resize(std::max(w, 1), std::max(h, 1));
  Picture1->resize(PxX(std::max(w, 1)), PxY(std::max(h, 1)));
  const Colour background = state_.SchemeColours[kWindowEntry];
  canvas.Clear(background);
  canvas.SetFont(state_.settings.FontName, state_.settings.FontSize);
  canvas.SetPenColour(TextColourOn(background, state_.TextColour));
  const std::string notice = "Puzzle" + BlankLed(k) + " cannot be read";
  canvas.MoveTo(std::max(0.0, (w - canvas.TextWidth(notice)) / 2), (h - canvas.TextHeight(notice)) / 2);
  canvas.Print(notice);
  Picture1->update();
  TellBoard();
  // No clues either: the page is emptied and hidden until the next puzzle.
  ShowClues();
  picinner->hide();
}

void Form1::ShowMarkerColours() { Picture1->SetMarkerColour(state_.settings.BorderColour); }

void Form1::HideMarker() {
  Picture1->SetMarker(QRect(), false);
  TellSelection();
}

void Form1::UpdateMarker() {
  const BoardModel& b = state_.board;
  if (b.CurRow == 0) {
    HideMarker();
    return;
  }
  const int size = state_.geometry.MarkerSize;
  double x = 0, y = 0;
  MarkerPosition(b, state_.geometry, b.CurRow, b.CurCol, x, y);
  Picture1->SetMarker(QRect(PxX(x), PxY(y), PxX(size), PxY(size)), true);
  TellSelection();
}

void Form1::WireBoardCanvas() {
  Picture1->setFocusPolicy(Qt::StrongFocus);
  connect(Picture1, &BoardCanvas::mousePressed, this, [this](int button, int, QPoint pos) {
    if (button != 1) return;
    // Grab offset in the viewport, which stays put while the canvas moves
    // under the pointer.
    QPoint p = Picture1->mapToParent(pos);
    dragX_ = p.x() - Picture1->x();
    dragY_ = p.y() - Picture1->y();
  });
  connect(Picture1, &BoardCanvas::mouseMoved, this, [this](int buttons, int, QPoint pos) {
    if (buttons == 1) {
      QPoint p = Picture1->mapToParent(pos);
      Picture1->move(p.x() - dragX_, p.y() - dragY_);
      return;
    }
    // Without a board (a record that could not be read) there is nothing
    // to point at, and the status line keeps what it tells.
    if (state_.board.BoardSize < 0) return;
    SelectionResult r = SelectCellAt(state_.board, state_.geometry, pos.x() * ScreenTwipsPerPixelX(),
                                     pos.y() * ScreenTwipsPerPixelY(), Busy());
    if (Busy()) {
      HideMarker();
      HighlightClues(0);
      return;
    }
    SetStatus(r.status);
    UpdateMarker();
    HighlightClues(SelectedHex());
    if (r.selected) Picture1->setFocus();
  });
  connect(Picture1, &BoardCanvas::characterTyped, this, [this](char ch) {
    if (Busy()) return;
    if (TypeCharacter(state_.board, state_.undo, ch)) {
      DrawBoard(0);
      LettersChanged();
      Picture1->setFocus();
    }
  });
  connect(Picture1, &BoardCanvas::focusEntered, this, &Form1::CanvasFocused);
  connect(Picture1, &BoardCanvas::keyReleased, this, [this](int code) {
    char direction = 0;
    switch (code) {
      case kVbKeyLeft: direction = 'L'; break;
      case kVbKeyRight: direction = 'R'; break;
      case kVbKeyUp: direction = 'U'; break;
      case kVbKeyDown: direction = 'D'; break;
      case kVbKeyHome: direction = 'H'; break;
      case kVbKeyEnd: direction = 'E'; break;
      default: return;
    }
    // Without a selection the keys start at the first open cell.
    if (state_.board.CurRow == 0) {
      SelectForKeys();
      return;
    }
    if (MoveCursor(state_.board, direction)) {
      // The status names the hexagon the keys reached, as pointing does.
      SetStatus(SelectionStatus(state_.board));
      UpdateMarker();
      HighlightClues(SelectedHex());
    }
  });
}

void Form1::UndoCommand(int button) {
  if (Busy()) return;
  if (state_.undo.size() == 0) return;
  if (button != 2) {
    int row = 0, col = 0;
    const BoardModel before = state_.board;
    if (state_.undo.Undo(state_.board, &row, &col)) {
      DrawBoard(0);
      LettersChanged();
      TellUndone(before, row, col);
    }
    return;
  }
  ResetPuzzle();
  state_.undo.Clear();
}

void Form1::ResetPuzzle() {
  if (Busy()) return;
  // No puzzle, or a record that could not be read: nothing to reset.
  if (state_.puzzle.PuzFile.empty() || state_.board.BoardSize < 0) return;
  // No is where the focus starts: Yes throws the letters away.
  if (MsgboxA("Reset puzzle?", "vbquestion+vbyesno+vbdefaultbutton2") != 6) return;
  ForgetProgress();
  int k = state_.puzzle.PuzNo;
  state_.puzzle.PuzCount = state_.puzzleLines.Count(state_.puzzle.PuzFile);
  LoadPuzzle(state_.puzzle.PuzFile, k);
  DrawBoard(0);
  ShowClues();
  SetStatus("Puzzle reset");
  Announce(this, "Puzzle reset");
}

void Form1::VerifyPressed() {
  if (Busy() || state_.solution.inside.empty()) return;
  int wrong = DrawVerificationCrosses(Picture1->Surface(), state_.board, ColoursOf(state_));
  Picture1->update();
  if (wrong == 0) {
    SetStatus(kAllDoneStatus);
    MsgboxA("All done !", "vbhappy+vbok");
  } else {
    SetStatus(kNotDoneStatus);
    Announce(this, QString::fromStdString(NotRightText(state_.board)));
  }
}

void Form1::VerifyReleased() { DrawBoard(0); }

void Form1::LettersChanged() {
  // The verification's verdict was about the letters as they were.
  const QString shown = Statx->FullText();
  if (shown == kAllDoneStatus || shown == kNotDoneStatus) SetStatus(SelectionStatus(state_.board));
}

void Form1::ShowSolutionLists(bool show) {
  if (show) {
    List2a->clear();
    List2b->clear();
    for (const auto& line : state_.solution.inside) List2a->addItem(QString::fromLatin1(line.c_str()));
    for (const auto& line : state_.solution.outside) List2b->addItem(QString::fromLatin1(line.c_str()));
    List2a->raise();
    List2b->raise();
  }
  List2a->setVisible(show);
  List2b->setVisible(show);
}

void Form1::ShowSolutionPressed() {
  if (Busy() || state_.solution.inside.empty()) return;
  DrawBoard(1);
  ShowSolutionLists(true);
  Frame1->setTitle("Solution");
}

void Form1::ShowSolutionReleased() {
  if (Busy()) return;
  DrawBoard(0);
  ShowSolutionLists(false);
  Frame1->setTitle("Clues");
}

double Form1::BaseCanvasFontSize() const {
  const QSize design = MainDesign(ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY()).DesignViewport();
  const double scale = std::min(static_cast<double>(Picture5->width()) / design.width(),
                                static_cast<double>(Picture5->height()) / design.height());
  return std::min(state_.settings.FontSize * std::max(scale, 1.0), kZoomMaxFontSize);
}

double Form1::CluePageFontSize() const {
  // As the board's letters grow with their viewport, so do the clues with
  // theirs: in proportion where it is larger than its design both ways.
  const MainDesign design(ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY());
  const QSize room = design.At(design.DesignClient()).picouter.size();
  const double scale = std::min(static_cast<double>(picouter->width()) / room.width(),
                                static_cast<double>(picouter->height()) / room.height());
  return std::min(state_.settings.FontSize * std::max(scale, 1.0), kZoomMaxFontSize);
}

QPoint Form1::CanvasHome() const { return QPoint(PxX(kCanvasOffset), PxY(kCanvasOffset)); }

void Form1::CentreAtLayoutZoom() {
  const QSize design = MainDesign(ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY()).DesignViewport();
  if (Picture5->width() <= design.width() && Picture5->height() <= design.height()) return;
  // A viewport larger than its design (a larger or maximised window): the
  // drawing moves right and down on the canvas until the board stands in
  // the viewport's middle, so that the canvas still covers the viewport
  // from its usual place.
  const double tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
  double left = 0, top = 0;
  CentreBoard(state_.geometry, left, top, Picture5->width() * tx, Picture5->height() * ty);
  state_.geometry.ShiftX = std::max(0, qRound(left - CanvasHome().x() * tx));
  state_.geometry.ShiftY = std::max(0, qRound(top - CanvasHome().y() * ty));
  ApplyGeometry();
}

void Form1::KeepCanvasInView() {
  const double tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
  const double pen = state_.settings.BorderWidth * std::max(tx, ty);
  double left = Picture1->x() * tx, top = Picture1->y() * ty;
  KeepBoardInView(state_.geometry, left, top, Picture5->width() * tx, Picture5->height() * ty, pen);
  // Rounded inwards, so that the pixel rounding cannot cut the edge off.
  const int x = left > Picture1->x() * tx ? static_cast<int>(std::ceil(left / tx))
                                           : static_cast<int>(std::floor(left / tx));
  const int y = top > Picture1->y() * ty ? static_cast<int>(std::ceil(top / ty))
                                          : static_cast<int>(std::floor(top / ty));
  if (QPoint(x, y) != Picture1->pos()) Picture1->move(x, y);
}

void Form1::Zoom(int index) {
  double size = Picture1->Surface().FontSize();
  ZoomStep(state_.board, size, index, BaseCanvasFontSize());
  state_.canvasFontSize = size;
  Picture1->Surface().SetFont(state_.settings.FontName, size);
  if (index == kZoomReset) state_.geometry.ShiftX = state_.geometry.ShiftY = 0;
  ApplyGeometry();
  if (index != kZoomReset) return;
  CentreAtLayoutZoom();
  Picture1->move(CanvasHome());
}

void Form1::ShowWholeBoard(bool newLayout) {
  if (newLayout) FitCanvas();
  const double tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
  const double pen = state_.settings.BorderWidth * std::max(tx, ty);
  const double viewW = Picture5->width() * tx, viewH = Picture5->height() * ty;
  auto fitsAt = [&](double left, double top) {
    return BoardInViewport(state_.geometry, left, top, viewW, viewH, pen);
  };
  const QPoint home = CanvasHome();
  if (newLayout || !fitsAt(home.x() * tx, home.y() * ty)) {
    Zoom(kZoomReset);
  } else if (!fitsAt(Picture1->x() * tx, Picture1->y() * ty)) {
    Picture1->move(home);
  }
}

void Form1::ViewportResized() {
  BoardModel& b = state_.board;
  if (b.BoardSize < 0) return;
  const bool zoomed = b.CellW != b.BaseCellW || b.CellH != b.BaseCellH;
  const int cellW = b.CellW, cellH = b.CellH;
  const double tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
  // The layout's own cell size for the new viewport, which zoom reset
  // returns to.
  ChooseCellSize(b, qRound(Picture5->width() * tx), qRound(Picture5->height() * ty));
  if (!zoomed) {
    Zoom(kZoomReset);
  } else {
    b.CellW = cellW;
    b.CellH = cellH;
    ApplyGeometry();
    const double pen = state_.settings.BorderWidth * std::max(tx, ty);
    if (!BoardInViewport(state_.geometry, Picture1->x() * tx, Picture1->y() * ty, Picture5->width() * tx,
                         Picture5->height() * ty, pen))
      Picture1->move(CanvasHome());
  }
  DrawBoard(0);
  UpdateMarker();
}

void Form1::ZoomCommand(int index) {
  if (Busy() || state_.board.BoardSize < 0) return;
  Picture5->setUpdatesEnabled(false);
  Zoom(index);
  // The board grows and shrinks from the canvas's corner: where that leaves
  // part of it outside the viewport (after a drag, say) while there is
  // room, it comes back into view.
  if (index != kZoomReset) KeepCanvasInView();
  DrawBoard(0);
  // The marker stays on the selected cell, which has moved with the zoom.
  UpdateMarker();
  Picture5->setUpdatesEnabled(true);
}

void Form1::ShowClues() {
  clueHex_ = SelectedHex();
  LayOutCluePage(0, true);
  ShowSolutionLists(false);
  picinner->show();
  eventYield_.Now();
}

void Form1::LayOutCluePage(int top, bool relayout) {
  PainterSurface& page = picinner->Surface();
  const double tx = ScreenTwipsPerPixelX();
  const double pageWidth = picinner->width() * tx;
  const Colour background = state_.SchemeColours[kWindowEntry];
  const Colour text = TextColourOn(background, state_.TextColour);
  const SchemeText marked = HighlightedClues(state_.SchemeColours, state_.TextColour);
  ClueMarks marks{{2 * clueHex_, 2 * clueHex_ - 1}, marked.ground, marked.text, text};
  if (clueHex_ < 1) marks.words = {0, 0};
  if (relayout) {
    // Drawn on a page tall enough for the clues, then cut to what they take.
    cluePageFont_ = CluePageFontSize();
    const double height = DrawCluePage(page, state_.board, pageWidth, state_.settings.FontName, cluePageFont_,
                                       background, text, &marks, &clueSpans_);
    picinner->SetPageText(QString::fromLatin1(CluePageText(state_.board).c_str()));
    picinner->resize(picinner->width(), PxY(height));
    picinner->move(0, ClueWheelTop(top, picinner->height(), picouter->height(), 0));
  } else {
    // The same clues with other highlights fit the page as it is.
    page.SetPenColour(text);
    clueSpans_.clear();
    qv::ShowClues(page, state_.board, pageWidth, state_.settings.FontName, cluePageFont_, background, &marks,
                  &clueSpans_);
  }
  picinner->update();
  cluePageShown_ = true;
  // The strip around the page looks like the page.
  QPalette pal = picouter->palette();
  pal.setColor(QPalette::Window, ToQColor(background));
  picouter->setPalette(pal);
}

int Form1::SelectedHex() const {
  const BoardModel& b = state_.board;
  return b.CurRow > 0 && b.InGrid(b.CurRow, b.CurCol) ? b.HexAt[b.CurRow][b.CurCol] : 0;
}

void Form1::HighlightClues(int h) {
  if (h == clueHex_ || !cluePageShown_) return;
  clueHex_ = h;
  LayOutCluePage(picinner->y(), false);
  if (h < 1) return;
  // Both clues of the hexagon in view where they fit together, else the
  // inside clue, unless one of them is in view already.
  const double ty = ScreenTwipsPerPixelY();
  const ClueSpan inside = SpanOfWord(clueSpans_, 2 * h), outside = SpanOfWord(clueSpans_, 2 * h - 1);
  if (inside.word == 0 || outside.word == 0) return;
  auto px = [&](double twips) { return qRound(twips / ty); };
  const int half = px(kClueGap / 2);
  const int top = ClueRevealTop(picinner->y(), picinner->height(), picouter->height(), px(inside.top) - half,
                                px(inside.bottom) + half, px(outside.top) - half, px(outside.bottom) + half);
  picinner->move(picinner->x(), top);
}

void Form1::ClueClicked(int y) {
  const int word = ClueWordAt(clueSpans_, y * ScreenTwipsPerPixelY());
  const int h = word > 0 ? (word + 1) / 2 : 0;
  // The same clue once more takes the highlight away again.
  boardHex_ = h == boardHex_ ? 0 : h;
  if (boardHex_ > 0) HighlightClues(boardHex_);
  DrawBoard(0);
}

void Form1::ClearClueLinks() {
  clueHex_ = 0;
  boardHex_ = 0;
}

void Form1::WireCluePage() {
  connect(picinner, &BoardCanvas::mousePressed, this, [this](int button, int, QPoint pos) {
    if (button != 1) return;
    // Positions relative to the viewport, which does not move with the page.
    QPoint p = picinner->mapToParent(pos);
    clueDragY_ = p.y() - picinner->y();
    cluePress_ = p;
    clueDragged_ = false;
  });
  connect(picinner, &BoardCanvas::mouseMoved, this, [this](int buttons, int, QPoint pos) {
    if (buttons != 1) return;
    QPoint p = picinner->mapToParent(pos);
    if ((p - cluePress_).manhattanLength() >= QApplication::startDragDistance()) clueDragged_ = true;
    int top = ClueDragTop(picinner->y(), picinner->height(), picouter->height(), p.y() - clueDragY_);
    picinner->move(picinner->x(), top);
  });
  // A press and release without dragging is a click on a clue.
  connect(picinner, &BoardCanvas::mouseReleased, this, [this](int button, int, QPoint pos) {
    if (button != 1 || clueDragged_ || Busy() || state_.board.BoardSize < 0) return;
    ClueClicked(pos.y());
  });
  // The wheel over the page reaches its viewport, which does not move.
  picouter->installEventFilter(this);
}

void Form1::ScrollCluePage(const QWheelEvent& wheel) {
  // A touchpad reports pixels; a wheel notch (120) scrolls the system's
  // number of lines of the page's text.
  int delta = wheel.pixelDelta().y();
  if (delta == 0) {
    const double linePx = PxY(picinner->Surface().TextHeight("X"));
    delta = qRound(wheel.angleDelta().y() / 120.0 * QApplication::wheelScrollLines() * linePx);
  }
  picinner->move(picinner->x(),
                 ClueWheelTop(picinner->y(), picinner->height(), picouter->height(), delta));
}

}  // namespace qv
