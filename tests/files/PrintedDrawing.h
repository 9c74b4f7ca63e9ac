// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printed and copied pictures must show, read from a recording:
// every hexagon number on a disc of its own, drawn over the lines beneath
// it, and every letter clear of its hexagon's lines.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/RecordingSurface.h"

namespace qvtest {

// The text box of a recorded text (the recording surface's metrics).
struct TextBox {
  double left, top, right, bottom;
};
inline TextBox BoxOf(const qv::DrawOp& op) {
  return {op.x1, op.y1, op.x1 + op.text.size() * op.fontSize * 10.0, op.y1 + op.fontSize * 24.0};
}

inline bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Numbers 1 to hexCount each printed once, each on a white disc with a dark
// grey outline that was drawn just before it, after the hexagon's middle
// divider (the line through the disc's centre), and holds the number's box.
inline void ExpectDiscUnderEveryNumber(const qv::RecordingSurface& s, int hexCount) {
  std::vector<int> seen(hexCount + 1, 0);
  const std::vector<qv::DrawOp>& ops = s.Ops();
  for (size_t i = 0; i < ops.size(); ++i) {
    const qv::DrawOp& op = ops[i];
    if (op.kind != qv::DrawOp::Kind::Text || !IsNumber(op.text)) continue;
    const int h = std::stoi(op.text);
    ASSERT_GE(h, 1);
    ASSERT_LE(h, hexCount);
    ++seen[h];
    ASSERT_GT(i, 0u);
    const qv::DrawOp& disc = ops[i - 1];
    ASSERT_EQ(disc.kind, qv::DrawOp::Kind::Circle) << "number " << h << " has no disc under it";
    EXPECT_EQ(disc.fill, qv::Rgb(255, 255, 255)) << h;
    EXPECT_EQ(disc.colour, qv::Rgb(128, 128, 128)) << h;
    const TextBox box = BoxOf(op);
    for (double x : {box.left, box.right})
      for (double y : {box.top, box.bottom})
        EXPECT_LE(std::hypot(x - disc.x1, y - disc.y1), disc.x2 + 1) << "number " << h << " reaches off its disc";
    bool dividerBelow = false;
    for (size_t j = 0; j + 1 < i; ++j) {
      const qv::DrawOp& line = ops[j];
      dividerBelow = dividerBelow || (line.kind == qv::DrawOp::Kind::Line && line.y1 == line.y2 &&
                                      std::abs(line.y1 - disc.y1) < 1 && line.x1 < disc.x1 && line.x2 > disc.x1);
    }
    EXPECT_TRUE(dividerBelow) << "the disc of " << h << " is not drawn over the middle divider";
  }
  for (int h = 1; h <= hexCount; ++h) EXPECT_EQ(seen[h], 1) << "number " << h;
}

}  // namespace qvtest
