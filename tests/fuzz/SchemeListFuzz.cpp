// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-scheme list: whatever the file holds, every section a header
// line names either loads or is reported as not found, and a section that
// loads gives a table of real colours with entry 3 the lighter entry 2 and
// entry 5 the darker entry 4, agreeing with the options window's preview of
// the same section on every entry the two read alike. Entry 13, the saved
// button colour, is never touched.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "settings/ColourScheme.h"

namespace {

constexpr qv::Colour kUntouched = 0x123456;
constexpr size_t kMostHeadersTried = 8;

bool RealColour(qv::Colour c) { return c >= 0 && c <= 0xFFFFFF; }

int Red(qv::Colour c) { return c & 0xFF; }
int Green(qv::Colour c) { return (c >> 8) & 0xFF; }
int Blue(qv::Colour c) { return (c >> 16) & 0xFF; }
bool BelowTop(qv::Colour c) { return Red(c) < 255 && Green(c) < 255 && Blue(c) < 255; }

// The lines holding ".col", split at LF, CR LF or a lone CR.
std::vector<std::string> HeaderLines(const std::string& bytes) {
  std::vector<std::string> headers;
  std::string line;
  auto take = [&] {
    if (line.find(".col") != std::string::npos && headers.size() < kMostHeadersTried) headers.push_back(line);
    line.clear();
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      take();
    } else {
      line += c;
    }
  }
  take();
  return headers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string list = qvfuzz::WriteScratch(qv::kSchemeListName, data, size);

  std::vector<std::string> names;
  if (qv::SchemeShortNames(list, names)) {
    for (const std::string& name : names) FUZZ_CHECK(name.find(".col") == std::string::npos);
  }

  for (const std::string& header : HeaderLines(bytes)) {
    qv::SchemeTable loaded;
    loaded.fill(kUntouched);
    const qv::SchemeReadResult load = qv::ReadSchemeSection(list, header, loaded, qv::SectionReading::Load);
    FUZZ_CHECK(loaded[qv::kSavedButtonEntry] == kUntouched);
    if (!load.found) {
      FUZZ_CHECK(!load.problem.empty());
      continue;
    }
    for (int i = 0; i < qv::kSchemeLineCount; ++i) FUZZ_CHECK(RealColour(loaded[i]));
    const qv::Colour window = loaded[qv::kWindowEntry], button = loaded[qv::kButtonEntry];
    // The shades come from the parts as read; a part read above 255 is
    // stored as 255, so only colours below that show what was read.
    if (BelowTop(window))
      FUZZ_CHECK(loaded[qv::kMenuEntry] == qv::LighterEntry(Red(window), Green(window), Blue(window)));
    if (BelowTop(button))
      FUZZ_CHECK(loaded[qv::kButtonShadeEntry] == qv::DarkerEntry(Red(button), Green(button), Blue(button)));

    qv::SchemeTable previewed;
    previewed.fill(kUntouched);
    const qv::SchemeReadResult preview =
        qv::ReadSchemeSection(list, header, previewed, qv::SectionReading::Preview);
    if (!preview.found) continue;  // the preview also reads the lines the load skips
    for (int i = 0; i < qv::kSchemeLineCount; ++i) {
      if (i == qv::kMenuEntry || i == qv::kButtonShadeEntry) continue;
      FUZZ_CHECK(previewed[i] == loaded[i]);
    }
  }
  return 0;
}
