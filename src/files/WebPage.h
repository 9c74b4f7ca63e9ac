// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A puzzle as one self-contained web page: the board as inline SVG, the
// clues linked to their hexagons, and an inline script for playing it
// (typing, the arrow keys, progress kept in the browser's local storage,
// and with the solution check: verify with the game's crosses, reveal).
// Nothing is loaded from anywhere: the page forbids every request.
//
// And a small site of such pages with an index.

#include <string>
#include <vector>

#include "board/BoardModel.h"

namespace qv {

struct WebPuzzle {
  BoardModel board;       // laid out, with solution letters, words and clue texts
  int number = 0;         // the puzzle's number in its file
  std::string fileName;   // the puzzle file's name, for the title
  std::string grade;      // "easy 31", or "" when not graded
  std::string record;     // the record line: its digest keys the kept progress
  bool solutionCheck = false;  // verify and reveal (the solution is in the page)
  std::string indexLink;  // "" or the index page of a site, for a link back
};

// The page, UTF-8 (the texts are Latin-1).
std::string PuzzlePage(const WebPuzzle& puzzle);

struct WebIndexEntry {
  std::string link;   // the page's file name
  int number = 0;
  int size = 0;
  std::string grade;
};

// The index page of a site of puzzle pages.
std::string SiteIndexPage(const std::string& fileName, const std::vector<WebIndexEntry>& entries);

// The file name of puzzle n's page in a site: "puzzle-12.html".
std::string SitePageName(int n);

// Latin-1 text made safe for HTML text and attribute values, in UTF-8.
std::string HtmlText(const std::string& latin1);

namespace web {
// The page's script and style (WebPageScript.cpp).
extern const char* const kScript;
extern const char* const kStyle;
}  // namespace web

}  // namespace qv
