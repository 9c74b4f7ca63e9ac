// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the game knows during a run, owned by the main window and
// handed by reference to the logic that needs it.

#include <string>

#include "board/BoardModel.h"
#include "board/Geometry.h"
#include "board/Play.h"
#include "board/UndoList.h"
#include "board/PuzzleLoader.h"
#include "board/PuzzleRecord.h"
#include "creation/WordStore.h"
#include "files/Progress.h"
#include "files/RecentFiles.h"
#include "platform/LineIndex.h"
#include "platform/Colour.h"
#include "platform/Random.h"
#include "platform/UserFolders.h"
#include "settings/ColourScheme.h"
#include "settings/Config.h"

namespace qv {

struct GameState {
  BoardModel board;
  BoardGeometry geometry;
  PuzzleState puzzle;         // PuzFile, PuzNo, PuzCount
  LineIndex puzzleLines;      // where the lines of the puzzle file last counted begin
  SolutionLists solution;     // List2a, List2b
  WordStore words;            // Words3 .. Words6, List6, Meanings, DictFile
  Settings settings;          // appearance and remembered files
  RecentFiles recent;         // mnuoldfiles 0 .. 5
  ProgressFile progress;      // the letters kept per puzzle, in folders.data
  PuzzleKey shownPuzzle;      // the puzzle on the board, as the progress file knows it
  UndoList undo;
  RandomSource random;

  std::string AppFolder;      // the program's folder, ending in "/"
  WritableFolders folders;    // where the files the program writes go
  std::string ProductName = "Quilvane";
  int HexShrink = 0;
  Colour TextColour = Rgb(2, 2, 2);
  double canvasFontSize = 10;  // the board canvas font, changed by zoom

  SchemeTable SchemeColours = StartSchemeColours();  // the current scheme's colours
  int ButtonColourIndex = 0;   // the button colour's entry, once the appearance is applied
  std::string SchemeListFile;  // AppFolder + "all.col"

  std::string MeaningsFile() const { return AppFolder + "mean3456.txt"; }
};

}  // namespace qv
