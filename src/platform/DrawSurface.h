// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one drawing interface behind the board canvas, the clue page, the
// printed page and the clipboard picture.
//
// Positions and sizes are in twips (1/1440 inch) unless they say pixels.
// Texts are 8-bit (Latin-1) strings. Print works like a line printer: it
// draws at the current position, then moves to x = 0 one text line lower.
//
// A paged surface (the printer) also has pages: NewPage and EndDoc. Every
// other surface is a single page and takes them as done.

#include <string>
#include <vector>

#include "platform/Colour.h"

namespace qv {

// Where the ink of a printed text lies, in twips, relative to the top-left
// corner of its line (the print position).
struct InkBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

class DrawSurface {
 public:
  virtual ~DrawSurface() = default;

  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;

  // Clears the whole surface to a colour.
  virtual void Clear(Colour background) = 0;
  virtual void SetFont(const std::string& name, double points) = 0;
  // The font's face name, as last set.
  virtual std::string FontName() const = 0;
  // The font size actually in effect (the system may round it).
  virtual double FontSize() const = 0;
  virtual void SetPenWidth(int pixels) = 0;
  // The pen colour is also the colour of printed text.
  virtual void SetPenColour(Colour colour) = 0;
  virtual void SetFillColour(Colour colour) = 0;

  // A polygon in pixels, filled with the fill colour and outlined with the pen.
  virtual void Polygon(const std::vector<PixelPoint>& points) = 0;
  // A line in twips in the given colour, with the current pen width.
  virtual void Line(double x1, double y1, double x2, double y2, Colour colour) = 0;
  // A circle in twips, filled with the fill colour and outlined in `outline`.
  virtual void Circle(double cx, double cy, double radius, Colour outline) = 0;

  virtual double TextWidth(const std::string& text) const = 0;
  virtual double TextHeight(const std::string& text) const = 0;
  // The ink of the text in the current font: the glyphs' own outline where
  // the surface knows it, else the whole line box.
  virtual InkBox TextInk(const std::string& text) const = 0;

  // Bold or regular type for the texts that follow.
  virtual void SetFontBold(bool bold) = 0;
  // Ends the current page; what is drawn next goes on a new page. A page
  // nothing has been drawn on is not added, so ending the document straight
  // after a new page adds no blank sheet.
  virtual bool NewPage() { return true; }
  // Ends the document and hands it to the device. The next drawing starts
  // a new document.
  virtual bool EndDoc() { return true; }
  // Why NewPage or EndDoc failed ("" while nothing has failed).
  virtual std::string PageError() const { return {}; }
  // Height of the drawing area of a page in twips; 0 when the surface has no
  // page bottom.
  virtual double PageHeight() const { return 0; }
  // Width of the drawing area of a page, and of the whole sheet of paper it
  // lies on, in twips; 0 when the surface has no pages.
  virtual double PageWidth() const { return 0; }
  virtual double PaperWidth() const { return 0; }

  // A line from the current position to (x, y); the position moves there.
  void LineTo(double x, double y, Colour colour) {
    Line(x_, y_, x, y, colour);
    MoveTo(x, y);
  }

  // The colour of the point (x, y) in twips as it was drawn, or -1 when the
  // point lies outside the surface or the surface keeps no pixels to read.
  virtual Colour PointColour(double /*x*/, double /*y*/) const { return -1; }

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double x) { x_ = x; }
  void SetCurrentY(double y) { y_ = y; }
  void MoveTo(double x, double y) { x_ = x; y_ = y; }

  // Prints text with its top-left corner at the current position in the pen
  // colour; afterwards the position is x = 0, one text line lower.
  void Print(const std::string& text) {
    DrawText(x_, y_, text);
    y_ += TextHeight(text.empty() ? std::string("X") : text);
    x_ = 0;
  }

 protected:
  virtual void DrawText(double x, double y, const std::string& text) = 0;

 private:
  double x_ = 0;
  double y_ = 0;
};

}  // namespace qv
