// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the puzzle, a range of the puzzle file and the clues, the clue
// text file, and the clipboard copies.
#include <QMessageBox>
#include <QPrinter>

#include "creation/MeaningLookup.h"
#include "files/ClueSheet.h"
#include "files/PrintRange.h"
#include "files/PuzzleFiles.h"
#include "files/PuzzlePrinting.h"
#include "files/gui/ClipboardCopy.h"
#include "files/gui/PrntForm.h"
#include "files/gui/clsPrintDialog.h"
#include "platform/gui/BusyCursor.h"
#include "platform/gui/PainterSurface.h"
#include "platform/gui/Paper.h"
#include "platform/gui/PrinterSurface.h"
#include "platform/gui/Printers.h"
#include "platform/gui/ScreenUnits.h"
#include "ui/FNDialog.h"
#include "ui/Form1.h"
#include "ui/Form1Printing.h"
#include "ui/MsgIcons.h"
#include "ui/SchemePaint.h"

namespace qv {

namespace {

constexpr int kYes = 6;
constexpr int kPrinterPicturePx = 24;

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

Form1Printing::Form1Printing() = default;
Form1Printing::~Form1Printing() = default;

void Form1::CreatePrinting() {
  printing_ = std::make_unique<Form1Printing>();
  printing_->PrintDialog = std::make_unique<clsPrintDialog>([this]() -> QPrinter& { return Printer(); });
}

QPrinter& Form1::Printer() {
  if (!printing_->printer) {
    printing_->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The printer's own paper (the locale's without a printer) from the start.
    UseDefaultPaper(*printing_->printer);
  }
  return *printing_->printer;
}

clsPrintDialog& Form1::PrintDialog() { return *printing_->PrintDialog; }

const PainterSurface* Form1::Picture2() const { return printing_->Picture2.get(); }

PrintContext Form1::CurrentPrintContext() const {
  PrintContext context;
  context.FontName = state_.settings.FontName;
  context.FontSize = state_.settings.FontSize;
  context.BorderWidth = state_.settings.BorderWidth;
  context.ProductName = state_.ProductName;
  context.PuzFile = state_.puzzle.PuzFile;
  context.PuzNo = state_.puzzle.PuzNo;
  return context;
}

bool Form1::AskOverwrite(const std::string& path) {
  return ConfirmOverwrite(path, [this](const std::string& question) {
           return QMessageBox::question(this, QString::fromStdString(state_.ProductName),
                                        QString::fromStdString(question),
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
         }) == 1;
}

bool Form1::ChoosePdfFile(const std::string& proposed, std::string& path) {
  gf1->SetDefaultFileName(QString::fromStdString(proposed));
  path = ChooseFile("Select a PDF file to print to", "*.pdf", "SAVE");
  gf1->SetDefaultFileName(QString());
  if (IsBlank(path)) return false;
  AddPdfExtension(path);
  return true;
}

bool Form1::ChoosePrinterForJob(const std::string& title) {
  Printer().setDocName(QString::fromStdString(state_.ProductName + " " + title));
  return !PrintDialog().ShowPrinter().empty();
}

bool Form1::PreparePrintTarget(PrintTarget& target, const std::string& title, const PrintFileChoice& file) {
  QPrinter& printer = Printer();
  printer.setDocName(QString::fromStdString(state_.ProductName + " " + title));
  target = PrintTarget{};
  std::string path;
  bool askToReplace = true;
  if (NeedsPdfFileName(printer)) {
    // No printer to print on: the printout goes to a PDF file the player
    // names, for this printout only.
    if (!ChoosePdfFile("", path)) return false;
    target.forThisJob = true;
  } else if (printer.outputFormat() == QPrinter::PdfFormat) {
    path = printer.outputFileName().toStdString();
    if (file.chosenNow) {
      // Named in the printer dialog just now, which asked about replacing
      // it; a name without ".pdf" gets it, and is asked about as itself.
      const std::string named = path;
      AddPdfExtension(path);
      askToReplace = path != named;
    } else if (file.askEachTime && !ChoosePdfFile(path, path)) {
      // A file chosen for an earlier printout is not written over unasked:
      // its name is asked afresh (proposing it), or only whether to replace it.
      return false;
    }
  } else {
    return true;  // a printer
  }
  // Whichever way it was named, the PDF file must not be one the game
  // reads or keeps, and takes that file's place only once it is whole.
  OutputTarget output;
  const std::string intro = "The printout could not be written to:";
  if (!CheckPlayerOutput(path, true, output, intro)) return false;
  if (askToReplace && !AskOverwrite(path)) return false;
  std::string error;
  if (!printing_->pdf.Begin(printer, output, &error)) {
    MsgboxA(intro + "\r\n" + path + "\r\n" + error, "vbok+vbcritical");
    return false;
  }
  target.pdfFile = path;
  return true;
}

bool Form1::FinishPrintTarget(const PrintTarget& target, bool printed, std::string& error) {
  if (target.pdfFile.empty()) return printed;
  std::string why;
  if (printed && !printing_->pdf.Finish(&why)) {
    printed = false;
    error = "the file " + target.pdfFile + " could not be written: " + why;
  }
  if (!printed) printing_->pdf.Abandon();
  // A file named for this printout alone is forgotten; one chosen in the
  // printer dialog is proposed again for the next printout.
  if (target.forThisJob) {
    Printer().setOutputFileName(QString());
  } else {
    UsePdfFile(Printer(), target.pdfFile);
  }
  return printed;
}

void Form1::PrintPuzzleAndSolutionCommand() {
  if (MsgboxA("Print current puzzle and its solution?", "vbquestion+vbyesno") != kYes) return;
  if (!ChoosePrinterForJob("puzzle")) return;
  PrintTarget target;
  if (!PreparePrintTarget(target, "puzzle", {.chosenNow = true})) return;
  std::string error;
  bool printed = false;
  {
    BusyCursor busy;
    PrinterSurface printer(Printer());
    printed = PrintPuzzleAndSolution(printer, state_.board, CurrentPrintContext(), &error);
  }
  printed = FinishPrintTarget(target, printed, error);
  if (!printed) {
    MsgboxA(PrintFailedMessage("puzzle", error), "vbok+vbcritical");
  } else if (!target.pdfFile.empty()) {
    MsgboxA(PrintedToFileMessage("Puzzle", target.pdfFile), "vbinformation+vbok");
  }
}

PrntForm& Form1::PrintForm() {
  if (!printing_->form) {
    printing_->form = std::make_unique<PrntForm>(
        *printing_->PrintDialog,
        [this](const std::string& message, const std::string& style) { return MsgboxA(message, style); },
        this);
    printing_->form->SetPrinterPicture(MsgIconPixmap(MsgIcon::Print, kPrinterPicturePx, devicePixelRatioF()));
    PaintPrintRangeWindow(printing_->form.get(), state_.SchemeColours, state_.ButtonColourIndex,
                          state_.TextColour);
  }
  return *printing_->form;
}

void Form1::PrintPuzzleFileCommand() {
  const PuzzleState& p = state_.puzzle;
  // The run marks itself busy; it waits while something else does.
  if (p.PuzCount == 0 || Busy()) return;
  PrntForm& form = PrintForm();
  QPrinter& program = Printer();
  form.SetPrinterName(PrinterDeviceName(program));
  form.SetPrintsToFile(program.outputFormat() == QPrinter::PdfFormat && !NeedsPdfFileName(program));
  form.SetPuzFile(p.PuzFile);
  form.SetPuzCount(p.PuzCount);
  form.SetTag("X");
  const int choicesBefore = PrintDialog().Choices();
  form.exec();
  eventYield_.Now();
  const bool accepted = form.Tag() == "Y";
  const bool current = form.CurrentPuzzleChosen();
  const std::string rangeTag = form.RangeTag().toStdString();
  // A file chosen in the printer dialog just now is the one to print to.
  const PrintFileChoice file{PrintDialog().Choices() != choicesBefore, form.AskFileNameEachTime()};
  if (form.Unloaded()) printing_->form.reset();
  if (!accepted) return;

  int first = p.PuzNo, last = p.PuzNo;
  if (!current && !ParseRangeTag(rangeTag, first, last)) return;
  PrintTarget target;
  if (!PreparePrintTarget(target, "puzzles", file)) return;
  RangePrintResult result;
  {
    BusyCursor busy;
    SetBusy(true);
    // Escape or the close box stop the run between pages.
    busyNotice_ = "Puzzles are being printed: press Escape to stop the printing";
    PrinterSurface printer(Printer());
    result = PrintPuzzleRange(printer, state_.board, CurrentPrintContext(), first, last, p.PuzCount, *this);
    SetBusy(false);
  }
  result.ok = FinishPrintTarget(target, result.ok, result.error);
  const std::string report = RangePrintedMessage(result, target.pdfFile);
  if (!result.ok) {
    SetStatus("Printing failed");
    MsgboxA(PrintFailedMessage("puzzles", result.error), "vbok+vbcritical");
  } else {
    SetStatus(result.stopped ? PuzzlesPrintedOfMessage(result.printed, result.pages)
                             : PuzzlesPrintedMessage(result.printed));
    MsgboxA(report, "vbinformation+vbok");
  }
  // The close box or Exit stopped it: now the window closes, or asks.
  LeaveIfAsked();
}

void Form1::PrintCluesCommand() {
  if (MsgboxA("Print current clues to printer?", "vbquestion+vbyesno") != kYes) return;
  if (!ChoosePrinterForJob("clues")) return;
  PrintTarget target;
  if (!PreparePrintTarget(target, "clues", {.chosenNow = true})) return;
  bool printed = false;
  std::string error;
  {
    BusyCursor busy;
    PrinterSurface printer(Printer());
    PrintClues(printer, state_.board, CurrentPrintContext(), kClueSheetX0, kClueSheetY0);
    printed = printer.EndDoc();
    error = printer.PageError();
  }
  printed = FinishPrintTarget(target, printed, error);
  if (!printed) {
    MsgboxA(PrintFailedMessage("clues", error), "vbok+vbcritical");
  } else if (!target.pdfFile.empty()) {
    MsgboxA(PrintedToFileMessage("Clues", target.pdfFile), "vbinformation+vbok");
  }
  eventYield_.Now();
}

void Form1::CluesToFileCommand() {
  std::string path = ChooseFile("Select output file", "*.txt", "SAVE");
  if (IsBlank(path)) return;
  AddExtension(path, "txt");
  OutputTarget target;
  if (!CheckPlayerOutput(path, true, target, "The clues could not be written to:") || !AskOverwrite(path)) return;
  std::string error;
  bool written = false;
  {
    BusyCursor busy;
    ReadMeanings(state_.words, state_.MeaningsFile(), *this);
    written = WriteCluesFile(target, state_.board, CurrentPrintContext(), &error);
  }
  if (!written) {
    MsgboxA(CluesNotWrittenMessage(path, error), "vbok+vbcritical");
    return;
  }
  MsgboxA(CluesWrittenMessage(path), "vbinformation+vbok");
}

void Form1::CopyToClipboardCommand(bool solution) {
  if (state_.board.BoardSize < 0) {
    SetStatus("There is no puzzle to copy");
    return;
  }
  auto& picture = printing_->Picture2;
  if (!picture) picture = std::make_unique<PainterSurface>(ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY(), 1.0);
  DrawPicture2(*picture, state_.board, CurrentPrintContext(), solution);
  const std::string what = solution ? "Solution" : "Puzzle";
  SetStatus(SavePic(*picture) ? what + " copied to the clipboard"
                              : what + " could not be copied to the clipboard");
}

}  // namespace qv
