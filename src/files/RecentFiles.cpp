// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecentFiles.h"

namespace qv {

namespace {

// Empty text counts as blank too; a tab or a carriage return does not.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Caption returns a reference, so the answer for a bad index needs a string that outlives the
// call.
const std::string kNoCaption;

}  // namespace

void RecentFiles::Add(const std::string& path) {
  for (const auto& caption : captions_)
    if (caption == path) return;
  // Works from the bottom up so that each caption is copied before it is overwritten. With entries
  // 0 and 1 shown, 1 goes to 2, then 0 to 1. Captions of hidden entries are not passed down.
  for (int i = kCount - 1; i >= 1; --i) {
    if (shown_[i - 1]) {
      captions_[i] = captions_[i - 1];
      shown_[i] = true;
    }
  }
  captions_[0] = path;
  shown_[0] = true;
  separatorShown_ = true;
}

void RecentFiles::ApplyConfigLines(const std::array<std::string, kCount>& lines) {
  for (int i = 0; i < kCount; ++i) {
    if (IsBlank(lines[i])) {
      shown_[i] = false;
    } else {
      captions_[i] = lines[i];
      shown_[i] = true;
    }
  }
  UpdateSeparator();
}

void RecentFiles::HideAll() {
  shown_.fill(false);
  separatorShown_ = false;
}

const std::string& RecentFiles::Caption(int index) const {
  return InRange(index) ? captions_[index] : kNoCaption;
}

bool RecentFiles::Shown(int index) const { return InRange(index) && shown_[index]; }

// Needed after changes that may hide entries; Add skips it because entry 0 is then shown.
void RecentFiles::UpdateSeparator() {
  separatorShown_ = false;
  for (bool shown : shown_) separatorShown_ = separatorShown_ || shown;
}

}  // namespace qv
