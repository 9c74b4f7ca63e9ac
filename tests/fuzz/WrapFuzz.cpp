// SPDX-License-Identifier: GPL-3.0-or-later
// Text wrapping of the clue page: every line fits the width unless it is
// one word too wide for any line, no wrapped line starts or ends with a
// blank, and the words come out whole and in order.
//
// Input: two bytes for the width, the text.
#include <cstdint>
#include <string>
#include <vector>

#include "files/ClueLayout.h"
#include "fuzz/FuzzSupport.h"
#include "platform/RecordingSurface.h"

namespace {

// The words of a text: runs of characters above the blank, parted by
// blanks, tabs and carriage returns; the other control characters are
// dropped, so the characters on either side of one join.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string current;
  for (char c : text) {
    if (static_cast<unsigned char>(c) > ' ') {
      current += c;
    } else if ((c == ' ' || c == '\t' || c == '\r') && !current.empty()) {
      words.push_back(current);
      current.clear();
    }
  }
  if (!current.empty()) words.push_back(current);
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const double width = data[0] + 256.0 * data[1];
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  qv::RecordingSurface surface;
  surface.SetFont("Arial", 10);
  const std::vector<std::string> lines = qv::WrapText(text, surface, width);
  FUZZ_CHECK(!lines.empty());
  if (text.find('\r') == std::string::npos && surface.TextWidth(text) <= width) {
    FUZZ_CHECK(lines.size() == 1 && lines[0] == text);
    return 0;
  }
  std::vector<std::string> words;
  for (const auto& line : lines) {
    if (!line.empty()) {
      FUZZ_CHECK(line.front() != ' ' && line.back() != ' ');
    }
    for (char c : line) FUZZ_CHECK(c == ' ' || static_cast<unsigned char>(c) > ' ');
    if (surface.TextWidth(line) > width) FUZZ_CHECK(line.find(' ') == std::string::npos);
    for (const auto& w : Words(line)) words.push_back(w);
  }
  FUZZ_CHECK(words == Words(text));
  return 0;
}
