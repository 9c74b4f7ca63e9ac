// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Randomize" tool: a copy of a puzzle file without repeated records, in
// random order, written beside the source as <name>-noduprandom.txt.

#include <string>
#include <vector>

#include "platform/Feedback.h"
#include "platform/OutputTarget.h"
#include "platform/Random.h"

namespace qv {

struct ShuffleResult {
  bool ok = false;
  std::string outputPath;  // set whenever the source name allows one
  int read = 0;            // lines read from the source
  int kept = 0;            // lines written to the copy
  int dropped = 0;         // repeats left out
  std::string error;       // why there is no copy ("" when ok)
};

// Sort keys run from 1 to this number.
constexpr int kShuffleKeyLimit = 99997;
constexpr const char* kShuffleSuffix = "-noduprandom.txt";

// The copy's path: the source path before its last full stop followed by
// "-noduprandom.txt". "" when the file name itself has no full stop (a full
// stop in a folder name does not count here).
std::string ShuffleOutputPath(const std::string& puzFile);

// Reads the whole source, drops every line that a kept line begins with
// (letter case ignored; the first occurrence stays), gives each kept line a
// random key from 1 to 99997 and writes the lines ordered by key, then by
// text without regard to case. The source is never replaced, and the copy
// is written through a temporary file, so a failure leaves no partial copy.
//
// Progress texts, as the window caption shows them: "source" with the
// numbers read, kept and dropped after every kept line, "no dup" with the
// keys drawn so far, "random" with the lines placed so far. Yields once per
// line in each pass; a cancel request stops the tool before anything is
// written.
//
// `outputFolder` (ending in "/") puts the copy, under the same name, into
// that folder instead of beside the source: the game does so for a source
// in a folder the player cannot write (the installed game's own puzzles).
// The copy is never the source, nor any of `inUse` (the files the caller
// reads or keeps), whatever links lead there; a copy that is a link is
// written through it.
ShuffleResult ShufflePuzzleFile(const std::string& puzFile, RandomSource& random,
                                Feedback& progress, const std::string& outputFolder = "",
                                const std::vector<FileInUse>& inUse = {});

// The report shown when the copy is done: the copy's path and " randomized".
std::string ShuffleDoneMessage(const std::string& outputPath);

}  // namespace qv
