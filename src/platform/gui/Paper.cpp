// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/Paper.h"

#include <langinfo.h>

#include <QLocale>
#include <QMarginsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <clocale>
#include <cstdint>
#include <cstring>

namespace qv {

namespace {

// Where US Letter is the usual paper.
bool LetterTerritory(QLocale::Territory t) {
  switch (t) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::ElSalvador:
    case QLocale::Panama:
    case QLocale::DominicanRepublic:
    case QLocale::PuertoRico:
    case QLocale::Nicaragua:
    case QLocale::Honduras:
      return true;
    default:
      return false;
  }
}

// The C library's paper for a locale that is not the plain C one; false
// when there is none.
bool LibraryPaper(QPageSize& paper) {
#if defined(__GLIBC__)
  // A null locale only asks for the current setting and changes nothing.
  const char* name = std::setlocale(LC_PAPER, nullptr);
  // The plain C locales, "C.UTF-8" among them, say nothing about the user's country, so
  // LocalePaper goes on to the territory.
  if (!name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
      std::strncmp(name, "C.", 2) == 0)
    return false;
  // For these two items glibc returns the number itself in place of a string pointer, in
  // millimetres; it must be cast, never read through.
  const auto height = static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
  const auto width = static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
  if (width <= 0 || height <= 0) return false;
  // Qt matches the measures to a standard size where one is close enough: 210 by 297 becomes A4.
  paper = QPageSize(QSizeF(width, height), QPageSize::Millimeter);
  return paper.isValid();
#else
  (void)paper;
  return false;
#endif
}

}  // namespace

QPageSize LocalePaper() {
  QPageSize paper;
  if (LibraryPaper(paper)) return paper;
  return QPageSize(LetterTerritory(QLocale::system().territory()) ? QPageSize::Letter : QPageSize::A4);
}

QPageSize DefaultPaper(const QPrinter& printer) {
  // Only native output has an installed printer to ask; a PDF goes straight to the locale's paper.
  if (printer.outputFormat() == QPrinter::NativeFormat) {
    const QPageSize own = QPrinterInfo(printer).defaultPageSize();
    if (own.isValid()) return own;
  }
  return LocalePaper();
}

bool UsePaper(QPrinter& printer, const QPageSize& paper) {
  // Saved before the paper changes, both to undo a refusal and to carry the orientation over to
  // the new paper.
  const QPageLayout before = printer.pageLayout();
  if (!paper.isValid() || !printer.setPageSize(paper)) {
    printer.setPageLayout(before);
    return false;
  }
  printer.setPageOrientation(before.orientation());
  // Set after the paper, so that the margins apply to the new page size. Their outcome does not
  // change the result, which tells only whether the paper was taken.
  printer.setPageMargins(QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                         QPageLayout::Millimeter);
  return true;
}

// If the printer refuses the paper, UsePaper puts its old layout back and the refusal goes
// unreported.
void UseDefaultPaper(QPrinter& printer) { UsePaper(printer, DefaultPaper(printer)); }

bool PaperByName(const std::string& name, QPageSize& paper) {
  // Lower case first, so "A4" and "Letter" match as well.
  const QString n = QString::fromStdString(name).toLower();
  if (n == "a4") {
    paper = QPageSize(QPageSize::A4);
  } else if (n == "letter") {
    paper = QPageSize(QPageSize::Letter);
  } else if (n == "legal") {
    paper = QPageSize(QPageSize::Legal);
  } else {
    // An unknown name leaves the caller's paper untouched.
    return false;
  }
  return true;
}

}  // namespace qv
