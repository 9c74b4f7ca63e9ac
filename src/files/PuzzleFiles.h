// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for puzzle files and other files the game reads and writes.
// They keep no state and never throw: a file that cannot be examined simply
// counts as missing or empty.

#include <functional>
#include <string>

namespace qv {

// Number of lines in a file (every line is one puzzle, an empty one
// included; a terminator at the very end adds no line). 0 when the file is
// missing, a folder or cannot be read.
int CountPuzzles(const std::string& path);

// True when `path` is a regular file longer than 0 bytes.
bool FileExists(const std::string& path);

// Asks before an existing, non-empty file is replaced. The question goes to
// `askYesNo`, which returns true for Yes. Returns 1 when writing may go
// ahead and 0 when it may not (also when there is no one to ask).
int ConfirmOverwrite(const std::string& path,
                     const std::function<bool(const std::string& question)>& askYesNo);

// The question ConfirmOverwrite asks.
std::string OverwriteQuestion(const std::string& path);

// Appends "." and the extension when the path holds no full stop anywhere
// (a full stop in a folder name counts as an extension).
void AddExtension(std::string& path, const std::string& extension);

// Appends ".pdf" unless the file name already ends in ".pdf" (in any letter
// case): a PDF file dialog names a PDF file, whatever the name typed
// (puzzles.txt becomes puzzles.txt.pdf).
void AddPdfExtension(std::string& path);

// The part after the last "/" or "\", the whole path when it has neither.
std::string FileNamePart(const std::string& path);

}  // namespace qv
