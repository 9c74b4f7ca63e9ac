// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PDF file that a printer writes, put in place under the programs' one
// rule for output files (platform/OutputFile.h): the printer writes a file
// of the output's own first, and only a whole PDF then takes the target's
// place, or goes into the stream. A printer that could not write all of it
// (a full disk) leaves the old file as it was, and no new one.

#include <string>

#include "platform/OutputFile.h"
#include "platform/OutputTarget.h"

class QPrinter;

namespace qv {

class PdfOutput {
 public:
  // Opens the target and points the printer at the file it is to write,
  // in PDF. False with the reason.
  bool Begin(QPrinter& printer, const OutputTarget& target, std::string* error);
  // Once the document is ended: checks that the file is a whole PDF and
  // puts it in place. False with the reason; nothing is then in place.
  bool Finish(std::string* error);
  // Takes the printout back: a failed or cancelled one.
  void Abandon();
  bool Active() const { return out_.IsOpen(); }

 private:
  OutputFile out_;
};

// True when the file at `path` ends as a whole PDF does ("%%EOF" at its end).
bool PdfIsWhole(const std::string& path);

}  // namespace qv
