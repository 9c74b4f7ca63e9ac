// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer service: the installed printers, and a printer's device name
// as the game shows it.

#include <string>
#include <vector>

class QPrinter;

namespace qv {

// The device name shown for a printer that writes a PDF file.
constexpr const char* kPdfFileDevice = "Print to File (PDF)";

// Device names of the installed printers, in the order the system lists them.
std::vector<std::string> InstalledPrinters();

// The printer's device name, or kPdfFileDevice when it writes a PDF file.
std::string PrinterDeviceName(const QPrinter& printer);

// True when the printer writes a PDF file but no file has been named: there
// is no installed printer to use, and the player has not chosen a file.
bool NeedsPdfFileName(const QPrinter& printer);

// Sends the printer's output to a PDF file.
void UsePdfFile(QPrinter& printer, const std::string& path);

}  // namespace qv
