// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands of qvtool. Each takes the arguments after its name and
// returns the exit status.

#include <string>
#include <vector>

namespace qvtool {

int RunCheck(const std::vector<std::string>& args);
// shuffle FILE: the copy without repeats in random order, beside FILE.
int RunShuffle(const std::vector<std::string>& args);
// build-data [--out DIR] [--wamerican FILE] [--wordnet DIR] [--count-per-size N]
// [--jobs J]: the word list, meanings, WordNet licence and readymade puzzles.
int RunBuildData(const std::vector<std::string>& args);

// generate --size N [--count K] [--dict FILE] [--meanings FILE] [--seed S]
// [--jobs J] [--out FILE]: new puzzles, appended to FILE or on stdout.
int RunGenerate(const std::vector<std::string>& args);
// batch: 2000 puzzles of size 17 appended to puz-18sepsize17D.txt.
int RunBatch(const std::vector<std::string>& args);

// print FILE [--range A-B] [--paper a4|letter|legal] --pdf OUT.pdf: the
// puzzles, one page each with the solution, as the game prints them.
int RunPrint(const std::vector<std::string>& args);
// picture FILE N [--solution] --png OUT.png: the game's clipboard picture.
int RunPicture(const std::vector<std::string>& args);
// clues FILE N --out OUT.txt [--meanings FILE]: the clue text file.
int RunClues(const std::vector<std::string>& args);

// commonness --dict FILE --wordnet DIR --out FILE [--lists FILE,...]: the
// words' commonness for the difficulty grade (the build runs it).
int RunCommonness(const std::vector<std::string>& args);
// grade FILE [--dict FILE]: each puzzle's grade and the file's spread.
int RunGrade(const std::vector<std::string>& args);
// html FILE N [--solution-check] --out PAGE.html, or FILE --range A-B
// [--solution-check] --out FOLDER: the puzzle as a web page.
int RunHtml(const std::vector<std::string>& args);

}  // namespace qvtool
