// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper a printout goes on: the locale's paper, a printer's own
// default, and the margins the game leaves on every side of a page.

#include <QPageSize>
#include <string>

class QPrinter;

namespace qv {

// Left free on every side of the page, in millimetres, where the printer
// can print that close to the edge.
constexpr double kPageMarginMm = 10;

// The locale's paper: the C library's paper size where the locale sets one
// (LC_PAPER), else US Letter in the countries that use it (by the locale's
// territory) and A4 everywhere else.
QPageSize LocalePaper();

// The default paper of an installed printer; the locale's when the printer
// does not name one or writes a PDF file.
QPageSize DefaultPaper(const QPrinter& printer);

// Gives the printer its default paper (DefaultPaper) and the game's
// margins.
void UseDefaultPaper(QPrinter& printer);

// Puts the paper on the printer, keeping its orientation, with the game's
// margins; false, with the printer as it was, when the printer does not
// take it.
bool UsePaper(QPrinter& printer, const QPageSize& paper);

// The paper a command-line name stands for: "a4", "letter" or "legal", in
// any case; false for any other.
bool PaperByName(const std::string& name, QPageSize& paper);

}  // namespace qv
