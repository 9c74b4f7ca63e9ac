// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch of puzzles the program makes on request, from the main window
// and by `qvtool batch`: 2000 puzzles of board size 17 made from the
// dictionary and the meanings file in the program's folder and appended to
// one puzzle file there (in the user's data folder when the program's
// folder is read-only). The word data is read into a store of the batch's
// own, so the player's dictionary and board are left as they are.
//
// Also the step the puzzle-making commands share: reading word data.

#include <cstdint>
#include <string>
#include <vector>

#include "creation/WordStore.h"
#include "platform/Feedback.h"

namespace qv {

constexpr int kBatchBoardSize = 17;
constexpr int kBatchPuzzleCount = 2000;

// The batch's files in a folder (given with or without a trailing "/"):
// the word data it reads, and the output file, named here and nowhere else.
std::string BatchOutputFile(const std::string& folder);
std::string BatchDictionaryFile(const std::string& folder);
std::string BatchMeaningsFile(const std::string& folder);

// Reads a dictionary and a meanings file into `store`; false with a message
// ("cannot read dictionary PATH: why") when either cannot be read. Stops
// with false when `feedback` asks to cancel.
bool LoadWordData(WordStore& store, const std::string& dictPath, const std::string& meaningsPath,
                  Feedback& feedback, std::string& message);

struct BatchOutcome {
  bool ok = false;
  bool fileProblem = false;  // a file could not be read or written (else the making failed)
  std::string message;       // why not, when !ok
  std::string outputPath;  // the file appended to
  int written = 0;         // puzzles appended, whole lines only
};

// Makes the batch from the word data in `folder` and appends it to the
// output file in `outputFolder` (the program's folder, or the user's data
// folder when that is read-only), on `jobs` threads (0 or less: one per
// core) from `seed`.
// `progress` gets Status with the number of puzzles appended so far, Yield
// while it waits, and is polled for a cancel, as StreamRecords does. The
// puzzles are appended as they are made; a cancel or a failure leaves the
// ones made before it, as whole lines, and the message says how many (a
// file made for the batch that got none is removed again). The output is
// never the dictionary or the meanings file, whatever links lead there.
BatchOutcome CreateBatch(const std::string& folder, const std::string& outputFolder, uint64_t seed,
                         int jobs, Feedback& progress);

}  // namespace qv
