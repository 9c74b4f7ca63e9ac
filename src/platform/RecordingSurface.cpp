// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RecordingSurface.h"

namespace qv {

// Copies the pen, fill and font settings into the operation, so later setter calls leave recorded
// operations as they were. Coordinates, points and text keep their defaults for the caller to fill
// in.
DrawOp RecordingSurface::Make(DrawOp::Kind kind) const {
  DrawOp op;
  op.kind = kind;
  op.colour = pen_;
  op.fill = fill_;
  op.penWidth = penWidth_;
  op.fontSize = fontSize_;
  op.bold = bold_;
  return op;
}

// The operation is recorded even when a failure is set; only the return value tells the caller.
bool RecordingSurface::NewPage() {
  ops_.push_back(Make(DrawOp::Kind::NewPage));
  return failure_.empty();
}

bool RecordingSurface::EndDoc() {
  ops_.push_back(Make(DrawOp::Kind::EndDoc));
  return failure_.empty();
}

// Earlier operations go, page marks included, so the record restarts with this Clear. Pen, fill
// and font settings carry over.
void RecordingSurface::Clear(Colour background) {
  ops_.clear();
  DrawOp op = Make(DrawOp::Kind::Clear);
  op.colour = background;
  ops_.push_back(op);
}

void RecordingSurface::SetFont(const std::string& name, double points) {
  fontName_ = name;
  fontSize_ = points;
}

void RecordingSurface::Polygon(const std::vector<PixelPoint>& points) {
  DrawOp op = Make(DrawOp::Kind::Polygon);
  op.points = points;
  ops_.push_back(op);
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
  DrawOp op = Make(DrawOp::Kind::Line);
  // Replaces the pen colour in this operation only; pen_ stays as set.
  op.colour = colour;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  ops_.push_back(op);
}

void RecordingSurface::Circle(double cx, double cy, double radius, Colour outline) {
  DrawOp op = Make(DrawOp::Kind::Circle);
  op.colour = outline;
  op.x1 = cx;
  op.y1 = cy;
  op.x2 = radius;
  ops_.push_back(op);
}

double RecordingSurface::TextWidth(const std::string& text) const {
  // The factor is 0.5 x 20, and size() counts bytes: "abc" at 10 points gives 3 * 10 * 10 = 300
  // twips.
  return static_cast<double>(text.size()) * fontSize_ * 10.0;
}

double RecordingSurface::TextHeight(const std::string&) const { return fontSize_ * 24.0; }

InkBox RecordingSurface::TextInk(const std::string& text) const {
  return {0, 0, TextWidth(text), TextHeight(text)};
}

void RecordingSurface::DrawText(double x, double y, const std::string& text) {
  DrawOp op = Make(DrawOp::Kind::Text);
  op.x1 = x;
  op.y1 = y;
  op.text = text;
  ops_.push_back(op);
}

// Returns copies in drawing order, which outlast a later Clear or Reset.
std::vector<DrawOp> RecordingSurface::OpsOf(DrawOp::Kind kind) const {
  std::vector<DrawOp> out;
  for (const auto& op : ops_)
    if (op.kind == kind) out.push_back(op);
  return out;
}

std::vector<std::string> RecordingSurface::Texts() const {
  std::vector<std::string> out;
  for (const auto& op : ops_)
    if (op.kind == DrawOp::Kind::Text) out.push_back(op.text);
  return out;
}

}  // namespace qv
