// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface that records what is drawn instead of making pixels, so
// tests can check positions, colours and texts. Its text metrics are fixed:
// every character is 0.5 x font size x 20 twips wide and a line is
// 1.2 x font size x 20 twips high. Pages are recorded as NewPage and EndDoc
// operations; a page height and a failing device can be set for tests of
// paged output.

#include <string>
#include <vector>

#include "platform/DrawSurface.h"

namespace qv {

struct DrawOp {
  enum class Kind { Clear, Polygon, Line, Circle, Text, NewPage, EndDoc };
  Kind kind = Kind::Clear;
  Colour colour = 0;      // pen colour (text, outline) or the clear colour
  Colour fill = 0;        // fill colour in effect
  int penWidth = 1;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, circle centre (x1, y1) and radius (x2), text position
  std::vector<PixelPoint> points;
  std::string text;
  double fontSize = 0;
  bool bold = false;
};

class RecordingSurface : public DrawSurface {
 public:
  explicit RecordingSurface(double twipsPerPixelX = 15, double twipsPerPixelY = 15)
      : tppX_(twipsPerPixelX), tppY_(twipsPerPixelY) {}

  double TwipsPerPixelX() const override { return tppX_; }
  double TwipsPerPixelY() const override { return tppY_; }
  void Clear(Colour background) override;
  void SetFont(const std::string& name, double points) override;
  double FontSize() const override { return fontSize_; }
  std::string FontName() const override { return fontName_; }
  void SetPenWidth(int pixels) override { penWidth_ = pixels; }
  void SetPenColour(Colour colour) override { pen_ = colour; }
  void SetFillColour(Colour colour) override { fill_ = colour; }
  void Polygon(const std::vector<PixelPoint>& points) override;
  void Line(double x1, double y1, double x2, double y2, Colour colour) override;
  void Circle(double cx, double cy, double radius, Colour outline) override;
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;
  void SetFontBold(bool bold) override { bold_ = bold; }
  bool Bold() const { return bold_; }
  bool NewPage() override;
  bool EndDoc() override;
  std::string PageError() const override { return failure_; }
  double PageHeight() const override { return pageHeight_; }
  double PageWidth() const override { return pageWidth_; }
  double PaperWidth() const override { return paperWidth_; }
  void SetPageHeight(double twips) { pageHeight_ = twips; }
  // A page of width x height twips to draw on, on a sheet paperWidth wide.
  void SetPage(double width, double height, double paperWidth) {
    pageWidth_ = width;
    pageHeight_ = height;
    paperWidth_ = paperWidth;
  }
  // From now on NewPage and EndDoc fail with this reason.
  void SetFailure(const std::string& reason) { failure_ = reason; }
  // The whole line box.
  InkBox TextInk(const std::string& text) const override;

  const std::vector<DrawOp>& Ops() const { return ops_; }
  std::vector<DrawOp> OpsOf(DrawOp::Kind kind) const;
  std::vector<std::string> Texts() const;
  void Reset() { ops_.clear(); }

 protected:
  void DrawText(double x, double y, const std::string& text) override;

 private:
  DrawOp Make(DrawOp::Kind kind) const;

  double tppX_, tppY_;
  double fontSize_ = 10;
  std::string fontName_ = "Arial";
  int penWidth_ = 1;
  Colour pen_ = 0;
  Colour fill_ = 0;
  bool bold_ = false;
  double pageHeight_ = 0;
  double pageWidth_ = 0;
  double paperWidth_ = 0;
  std::string failure_;
  std::vector<DrawOp> ops_;
};

}  // namespace qv
