// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recent-files entries of the File menu: five captions, each shown or
// hidden, the most recent at index 0, and the separator line below them
// that is shown whenever one of the five is.

#include <array>
#include <string>

namespace qv {

class RecentFiles {
 public:
  static constexpr int kCount = 5;

  // Puts a path at the top. A path already among the captions (compared
  // exactly, letter case included) leaves the list unchanged; otherwise the
  // shown entries move down one place, the fifth drops out, and the path
  // becomes entry 0.
  void Add(const std::string& path);

  // Takes the five lines stored in the configuration file: a line that is
  // blank after trimming hides its entry (its caption stays as it was);
  // any other line becomes the caption, as read, and is shown.
  void ApplyConfigLines(const std::array<std::string, kCount>& lines);

  // Hides the five entries and the separator; the captions stay.
  void HideAll();

  // Index 0..4; anything else gives "" and false.
  const std::string& Caption(int index) const;
  bool Shown(int index) const;
  bool SeparatorShown() const { return separatorShown_; }
  // Captions of entries 0..4, shown or hidden, as the configuration keeps them.
  std::array<std::string, kCount> Captions() const { return captions_; }

 private:
  static bool InRange(int index) { return index >= 0 && index < kCount; }
  void UpdateSeparator();

  std::array<std::string, kCount> captions_{};
  std::array<bool, kCount> shown_{};
  bool separatorShown_ = false;
};

}  // namespace qv
