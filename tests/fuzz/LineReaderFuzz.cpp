// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader, on blocks as small as one byte so that line ends fall on
// every block boundary, and with a small line limit: it agrees with a plain
// splitter on lines, refused lines, where each line ends and where reading
// gives up, also when lines are read as views of its buffer (every other
// line, when the first byte says so); the line index agrees with it too.
//
// Input: a byte for the block size (and whether views are read), a byte for
// the line limit, the file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/LineIndex.h"
#include "platform/TextFile.h"

namespace {

struct PlainLine {
  std::string text;
  size_t end;  // offset after its terminator
};

// LF, CR LF and a lone CR end a line; a terminator at the very end adds no
// line.
std::vector<PlainLine> PlainSplit(const std::string& bytes) {
  std::vector<PlainLine> lines;
  std::string current;
  bool open = false;
  for (size_t i = 0; i < bytes.size();) {
    const char c = bytes[i++];
    if (c != '\r' && c != '\n') {
      current += c;
      open = true;
      continue;
    }
    if (c == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
    lines.push_back({current, i});
    current.clear();
    open = false;
  }
  if (open) lines.push_back({current, bytes.size()});
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  qv::LineReader::Options options = qv::LineReader::DefaultOptions();
  options.blockSize = 1 + data[0] % 64;
  options.maxLineLength = data[1] % 48;
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string path = qvfuzz::WriteScratch("lines.txt", data + 2, size - 2);
  const std::vector<PlainLine> expected = PlainSplit(bytes);

  const bool views = (data[0] & 0x40) != 0;
  qv::LineReader reader(path, options);
  FUZZ_CHECK(reader.IsOpen());
  std::string line, storage;
  auto read = [&](size_t k) {
    if (!views || k % 2 == 0) return reader.ReadLine(line);
    std::string_view view;
    const bool got = reader.ReadLineView(view, storage);
    line.assign(view);
    return got;
  };
  size_t k = 0;
  for (; k < expected.size(); ++k) {
    const PlainLine& e = expected[k];
    if (e.text.size() / qv::kPassOverFactor > options.maxLineLength) {
      // No line end for that long: the reader gives up here.
      FUZZ_CHECK(!read(k));
      FUZZ_CHECK(reader.Failed());
      FUZZ_CHECK(reader.Error().find("line " + std::to_string(k + 1) + " is longer than") == 0);
      break;
    }
    FUZZ_CHECK(read(k));
    FUZZ_CHECK(reader.LineNumber() == static_cast<long long>(k + 1));
    FUZZ_CHECK(reader.Offset() == e.end);
    if (e.text.size() > options.maxLineLength) {
      FUZZ_CHECK(reader.LineTooLong());
      FUZZ_CHECK(line.empty());
    } else {
      FUZZ_CHECK(!reader.LineTooLong());
      FUZZ_CHECK(line == e.text);
    }
  }
  if (k == expected.size()) {
    FUZZ_CHECK(!read(k));
    FUZZ_CHECK(!reader.Failed());
  }

  // With the usual limit every line of a small file is read, through the
  // index as well.
  qv::LineIndex index(3);
  FUZZ_CHECK(index.Count(path) == static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    FUZZ_CHECK(index.ReadLine(path, static_cast<int>(i + 1), line));
    FUZZ_CHECK(line == expected[i].text);
  }
  return 0;
}
