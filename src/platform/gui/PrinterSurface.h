// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface on a printer (or a PDF file through the printer).
//
// Positions are twips from the top-left corner of the printable area; one
// pixel is one dot of the printer, so pen widths are in the printer's own
// dots and fonts come out at their point size. Twips per dot follow from
// the printer's resolution.
//
// The document starts with the first drawing and goes to the printer with
// EndDoc. NewPage only asks for a page: it is started when something is
// drawn on it, so no blank sheet is ever added. When the printer cannot be
// started or refuses a page, nothing more is drawn, and NewPage and EndDoc
// return false with the reason in PageError. A document that has not been
// ended when the surface goes away is ended then.

#include <string>

#include <QPainter>

#include "platform/gui/PainterSurfaceBase.h"

class QPrinter;

namespace qv {

class PrinterSurface : public PainterSurfaceBase {
 public:
  explicit PrinterSurface(QPrinter& printer);
  ~PrinterSurface() override;
  PrinterSurface(const PrinterSurface&) = delete;
  PrinterSurface& operator=(const PrinterSurface&) = delete;

  bool NewPage() override;
  bool EndDoc() override;
  std::string PageError() const override { return error_; }
  double PageHeight() const override;
  double PageWidth() const override;
  double PaperWidth() const override;

  // Pages of the current document that have something on them.
  int PagesDrawn() const { return pages_; }

 protected:
  void Paint(const std::function<void(QPainter&)>& step) override;
  const QPaintDevice* MetricsDevice() const override;
  QRectF Area() const override;

 private:
  bool Begin();
  void Fail(const std::string& reason);
  std::string DeviceText() const;

  QPrinter& printer_;
  QPainter painter_;
  bool pageHasInk_ = false;   // something is drawn on the current page
  bool pagePending_ = false;  // NewPage asked; the page starts with the next drawing
  int pages_ = 0;
  std::string error_;
};

}  // namespace qv
