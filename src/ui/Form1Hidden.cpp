// SPDX-License-Identifier: GPL-3.0-or-later
// The two commands whose buttons lie outside the visible part of the
// window: the check of the meanings look-up and the batch creation.
#include <QMessageBox>
#include <QPushButton>

#include "creation/BatchCreation.h"
#include "platform/DisplayText.h"
#include "platform/gui/BusyCursor.h"
#include "platform/gui/ScreenUnits.h"
#include "ui/CaptionFeedback.h"
#include "ui/Form1.h"

namespace qv {

namespace {

// The key the check looks up in the meanings.
constexpr const char* kCheckedKey = "MOON:";

// Design size of the two buttons and their distance from the client
// area's right edge, in twips.
constexpr int kHiddenW = 1215;
constexpr int kHiddenH = 375;
constexpr int kHiddenGap = 600;
// The re-apply button Command2 lies this many pixels beyond the edge.
constexpr int kCommand2Gap = 100;

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

void Form1::BuildHiddenButtons(QWidget* client) {
  auto hidden = [&](const char* name, const char* caption, int row, void (Form1::*handler)()) {
    auto* b = new QPushButton(QString::fromLatin1(caption), client);
    b->setObjectName(name);
    const double tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
    b->setGeometry(client->width() + qRound(kHiddenGap / tx), qRound(row * kHiddenH / ty),
                   qRound(kHiddenW / tx), qRound(kHiddenH / ty));
    // No keyboard focus either, so Tab cannot reach them.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  Command1 = hidden("Command1", "verifyclues", 0, &Form1::VerifyCluesCommand);
  Command3 = hidden("Command3", "CreateMulti", 1, &Form1::CreateMultiCommand);
}

void Form1::PlaceHiddenButtons() {
  // Beyond the right edge of the client area, which clips them, whatever
  // its size.
  const int right = centralWidget()->width();
  const int gap = qRound(kHiddenGap / ScreenTwipsPerPixelX());
  for (QPushButton* b : {Command1, Command3})
    if (b) b->move(right + gap, b->y());
  if (Command2) Command2->move(right + kCommand2Gap, 0);
}

void Form1::PlainMessageBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(state_.ProductName),
                  DisplayText(text), QMessageBox::Ok, this);
  box.exec();
  eventYield_.Now();
}

void Form1::VerifyCluesCommand() {
  if (Busy()) return;
  const clsSimpleArray& meanings = state_.words.Meanings;
  const int i = meanings.FindWordInDict(kCheckedKey);
  PlainMessageBox(std::to_string(i) + "\n" + (i >= 0 ? meanings.list(i) : std::string()));
}

void Form1::CreateMultiCommand() {
  if (Busy()) return;
  BatchOutcome outcome;
  {
    BusyCursor busy;
    SetBusy(true);
    CaptionFeedback progress(this, eventYield_, cancelRequested_);
    state_.random.ReseedFromClock();
    outcome = CreateBatch(state_.AppFolder, state_.folders.data, state_.random.NextBits(), 0, progress);
    progress.Finish();
    SetBusy(false);
  }
  if (outcome.ok) {
    PlainMessageBox("done");
  } else if (!LeaveAsked()) {
    MsgboxA(Capitalised(outcome.message), "vbok+vbcritical");
  }
  LeaveIfAsked();
}

}  // namespace qv
