// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a printed PDF back as a reader sees it: the size of each page
// (pdfinfo), the words and where they stand (pdftotext -bbox), and how far
// the ink of a band of a page reaches across it (the page drawn by
// pdftoppm). Positions are in points from the page's top-left corner.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Commands.h"

namespace qvtest {

struct PdfSize {
  double width = 0;
  double height = 0;
};

// The size of every page, in order.
inline std::vector<PdfSize> PdfPageSizes(const std::string& pdf) {
  std::vector<PdfSize> sizes;
  const CommandRun run = RunCommand("pdfinfo -f 1 -l 100000 " + Quoted(pdf));
  size_t at = 0;
  while ((at = run.out.find(" size:", at)) != std::string::npos) {
    at += 6;
    PdfSize s;
    char* end = nullptr;
    s.width = std::strtod(run.out.c_str() + at, &end);
    const size_t x = run.out.find(" x ", at);
    if (x == std::string::npos) break;
    s.height = std::strtod(run.out.c_str() + x + 3, nullptr);
    sizes.push_back(s);
  }
  return sizes;
}

struct PdfWord {
  int page = 0;  // from 1
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Every word of the file with its box.
inline std::vector<PdfWord> PdfWords(const std::string& pdf) {
  std::vector<PdfWord> words;
  const std::string html = RunCommand("pdftotext -bbox " + Quoted(pdf) + " -").out;
  int page = 0;
  auto number = [&](size_t from, const char* name) {
    const size_t at = html.find(std::string(name) + "=\"", from);
    return at == std::string::npos ? 0.0 : std::strtod(html.c_str() + at + std::strlen(name) + 2, nullptr);
  };
  for (size_t at = 0; at < html.size();) {
    const size_t pageAt = html.find("<page ", at), wordAt = html.find("<word ", at);
    if (wordAt == std::string::npos) break;
    if (pageAt != std::string::npos && pageAt < wordAt) {
      ++page;
      at = pageAt + 6;
      continue;
    }
    PdfWord w;
    w.page = page;
    w.xMin = number(wordAt, "xMin");
    w.yMin = number(wordAt, "yMin");
    w.xMax = number(wordAt, "xMax");
    w.yMax = number(wordAt, "yMax");
    const size_t open = html.find('>', wordAt), close = html.find("</word>", wordAt);
    if (open == std::string::npos || close == std::string::npos) break;
    w.text = html.substr(open + 1, close - open - 1);
    words.push_back(w);
    at = close;
  }
  return words;
}

// The words of one page that read `text`.
inline std::vector<PdfWord> WordsOf(const std::vector<PdfWord>& words, int page, const std::string& text) {
  std::vector<PdfWord> out;
  for (const PdfWord& w : words)
    if (w.page == page && w.text == text) out.push_back(w);
  return out;
}

// How far the dark ink of page `page` between `top` and `bottom` reaches
// to the left and to the right; found is false when there is none.
struct InkSpan {
  bool found = false;
  double left = 0;
  double right = 0;
};
inline InkSpan PdfInkAcross(const std::string& pdf, int page, double top, double bottom) {
  constexpr int kDpi = 144;
  constexpr int kInk = 160;  // darker than this is ink
  constexpr double kPerPoint = kDpi / 72.0;
  InkSpan span;
  const std::filesystem::path prefix =
      std::filesystem::temp_directory_path() / ("qvtest-ink-" + std::to_string(::getpid()) + "-" + std::to_string(page));
  const std::string png = prefix.string() + ".png";
  RunCommand("pdftoppm -r " + std::to_string(kDpi) + " -gray -png -singlefile -f " + std::to_string(page) + " -l " +
             std::to_string(page) + " " + Quoted(pdf) + " " + Quoted(prefix.string()));
  const QImage image(QString::fromStdString(png));
  std::error_code ec;
  std::filesystem::remove(png, ec);
  if (image.isNull()) return span;
  int left = image.width(), right = -1;
  const int y0 = std::max(0, static_cast<int>(top * kPerPoint));
  const int y1 = std::min(image.height(), static_cast<int>(bottom * kPerPoint));
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < kInk) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  if (right < 0) return span;
  span.found = true;
  span.left = left / kPerPoint;
  span.right = (right + 1) / kPerPoint;
  return span;
}

// Every page of the file is `paper` large and reads as a player's page:
// the banner of its puzzle, the heading "Solution" once, "page N of
// pages" at its foot, and below the heading a solution drawn at least half
// as wide as the page and centred on it.
inline void ExpectReadablePages(const std::string& pdf, const PdfSize& paper, int pages) {
  const std::vector<PdfSize> sizes = PdfPageSizes(pdf);
  ASSERT_EQ(static_cast<int>(sizes.size()), pages) << pdf;
  const std::vector<PdfWord> words = PdfWords(pdf);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    EXPECT_NEAR(sizes[page - 1].width, paper.width, 0.5);
    EXPECT_NEAR(sizes[page - 1].height, paper.height, 0.5);
    EXPECT_EQ(WordsOf(words, page, "Quilvane").size(), 1u);
    const std::vector<PdfWord> heading = WordsOf(words, page, "Solution");
    ASSERT_EQ(heading.size(), 1u);
    // "page N of M": its words on one line, below everything else.
    const std::vector<PdfWord> of = WordsOf(words, page, "of");
    ASSERT_FALSE(of.empty());
    const PdfWord& foot = of.back();
    std::string line;
    for (const PdfWord& w : words)
      if (w.page == page && std::abs(w.yMin - foot.yMin) < 1) line += (line.empty() ? "" : " ") + w.text;
    EXPECT_EQ(line, "page " + std::to_string(page) + " of " + std::to_string(pages));
    for (const PdfWord& w : words)
      if (w.page == page) EXPECT_LE(w.yMax, foot.yMax + 0.5) << w.text;
    EXPECT_NEAR((heading[0].xMin + heading[0].xMax) / 2, paper.width / 2, 2);
    const InkSpan solution = PdfInkAcross(pdf, page, heading[0].yMax + 1, foot.yMin - 1);
    ASSERT_TRUE(solution.found);
    EXPECT_GE(solution.right - solution.left, paper.width / 2) << "the solution is too narrow";
    EXPECT_NEAR(solution.left, paper.width - solution.right, 2) << "the solution is not centred";
  }
}

}  // namespace qvtest
