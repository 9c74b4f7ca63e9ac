// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/PrinterSurface.h"

#include <QPrinter>

namespace qv {

namespace {

// Prints by sending each drawing step to one painter that stays open for the whole document. The
// first Paint starts the document, NewPage only notes that a break is due, and the next Paint
// carries it out, so blank pages are not sent. EndDoc closes the painter and reports the outcome.
// The first failure is kept in error_, and while it is set Paint draws nothing and NewPage and
// EndDoc return false.
constexpr double kTwipsPerInch = 1440;

double TwipsPerDot(const QPrinter& printer) {
  const int dpi = printer.resolution();
  // 600 dots per inch give 2.4 twips per dot; an unknown resolution falls back to 1, which avoids
  // dividing by zero.
  return dpi > 0 ? kTwipsPerInch / dpi : 1;
}

}  // namespace

PrinterSurface::PrinterSurface(QPrinter& printer)
    : PainterSurfaceBase(TwipsPerDot(printer), TwipsPerDot(printer)), printer_(printer) {}

PrinterSurface::~PrinterSurface() {
  if (painter_.isActive()) painter_.end();
}

std::string PrinterSurface::DeviceText() const {
  if (printer_.outputFormat() == QPrinter::PdfFormat)
    return "the file " + printer_.outputFileName().toStdString();
  return "the printer " + printer_.printerName().toStdString();
}

void PrinterSurface::Fail(const std::string& reason) {
  // Later failures tend to follow from the first, so the first reason stands.
  if (error_.empty()) error_ = reason;
}

bool PrinterSurface::Begin() {
  // Paint calls this for every step; a running document must keep its page count.
  if (painter_.isActive()) return true;
  if (!painter_.begin(&printer_)) {
    Fail(printer_.outputFormat() == QPrinter::PdfFormat ? DeviceText() + " could not be written"
                                                         : DeviceText() + " could not be started");
    return false;
  }
  pages_ = 0;
  pageHasInk_ = false;
  pagePending_ = false;
  return true;
}

void PrinterSurface::Paint(const std::function<void(QPainter&)>& step) {
  if (!error_.empty() || !Begin()) return;
  if (pagePending_) {
    // Cleared before the page is asked for, so the break is tried once only.
    pagePending_ = false;
    pageHasInk_ = false;
    if (!printer_.newPage()) {
      Fail(DeviceText() + " refused a new page");
      return;
    }
  }
  // A page counts from its first drawing step, not from NewPage.
  if (!pageHasInk_) ++pages_;
  pageHasInk_ = true;
  // The painter outlives the step, so its state is saved and restored to keep pens, fonts and
  // clips from leaking into the next one.
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  step(painter_);
  painter_.restore();
}

bool PrinterSurface::NewPage() {
  if (!error_.empty()) return false;
  // Several calls in a row make one break, and a call before any drawing makes none.
  if (pageHasInk_) pagePending_ = true;
  return true;
}

bool PrinterSurface::EndDoc() {
  // A break still waiting is dropped, so the document does not end on an empty page.
  pagePending_ = false;
  pageHasInk_ = false;
  if (!painter_.isActive()) return error_.empty();  // nothing drawn: nothing to send
  const bool ended = painter_.end();
  // Checked after the painter has ended, so a failed document is closed too.
  if (!error_.empty()) return false;
  if (!ended || printer_.printerState() == QPrinter::Error) {
    Fail(DeviceText() + " reported an error");
    return false;
  }
  return true;
}

double PrinterSurface::PageHeight() const {
  // The printable part inside the margins, in twips; PaperWidth measures the full sheet instead.
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height() * TwipsPerPixelY();
}

double PrinterSurface::PageWidth() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width() * TwipsPerPixelX();
}

double PrinterSurface::PaperWidth() const {
  return printer_.pageLayout().fullRectPixels(printer_.resolution()).width() * TwipsPerPixelX();
}

const QPaintDevice* PrinterSurface::MetricsDevice() const { return &printer_; }

QRectF PrinterSurface::Area() const {
  const QRect r = printer_.pageLayout().paintRectPixels(printer_.resolution());
  return QRectF(0, 0, r.width(), r.height());
}

}  // namespace qv
