// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool: the command-line companion of the game.
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/qvtool/Commands.h"
#include "app/qvtool/Help.h"
#include "platform/UserFolders.h"
#include "platform/Version.h"

namespace {

// Every command, in the order the help lists them. A new command is one
// more entry here (and its section in the manual page, qvtool.6).
const qvtool::CommandHelp kCommands[] = {
    {"check", "check IN OUT", "re-write every sound record of IN into OUT",
     "Reads every line of the puzzle file IN with the game's own reader and appends\n"
     "each sound record, in the game's written form, to OUT; names every line that\n"
     "is not a puzzle record. Exits with 1 when there was one.\n",
     qvtool::RunCheck},
    {"generate",
     "generate --size N [--count K] [--dict FILE] [--meanings FILE] [--seed S]\n"
     "[--jobs J] [--out FILE] [--with WORD[,WORD...]] [--clue WORD=TEXT]...\n"
     "[--difficulty easy|medium|hard]",
     "make K puzzles of size N (7, 10, 17, 22)",
     "Makes K puzzles (1 by default) of board size N and appends their records to\n"
     "FILE, or writes them to standard output, as they are made. The same seed\n"
     "makes the same puzzles for any number of jobs. Ctrl+C or SIGTERM stops it\n"
     "after the last whole record (exit status 130 or 143).\n"
     "\n"
     "  --size N          the board: 7, 10, 17 or 22 hexagons (needed)\n"
     "  --count K         how many puzzles (1 to 1000000)\n"
     "  --dict FILE       the dictionary (english3.txt of the game's data)\n"
     "  --meanings FILE   the clues (mean3456.txt of the game's data)\n"
     "  --seed S          the random seed (from the clock when not given)\n"
     "  --jobs J          threads (one per core when not given)\n"
     "  --out FILE        the puzzle file to append to (standard output when not\n"
     "                    given)\n"
     "  --with WORDS      build each puzzle round these words (comma-separated)\n"
     "  --clue WORD=TEXT  the clue of a given word the meanings do not know\n"
     "  --difficulty L    keep only puzzles of grade L: easy, medium or hard\n",
     qvtool::RunGenerate},
    {"grade", "grade FILE [--dict FILE]", "each puzzle's grade and the file's spread",
     "Prints the grade (easy, medium or hard, with a score from 0 to 100) of every\n"
     "puzzle of FILE and how the file's puzzles spread over the grades.\n"
     "\n"
     "  --dict FILE     the dictionary (english3.txt of the game's data)\n",
     qvtool::RunGrade},
    {"html", "html FILE N [--solution-check] [--meanings FILE] --out PAGE.html\n"
     "| html FILE --range A-B [--solution-check] [--meanings FILE] --out FOLDER",
     "puzzles of FILE as web pages",
     "Puzzle N of FILE as one self-contained web page, or puzzles A to B as a\n"
     "small site with index.html in FOLDER.\n"
     "\n"
     "  --range A-B        puzzles A to B, into a folder\n"
     "  --solution-check   the page checks the player's letters\n"
     "  --meanings FILE    the clues (mean3456.txt of the game's data)\n"
     "  --out PATH         the page, or the folder of the site (needed)\n",
     qvtool::RunHtml},
    {"batch", "batch", "append 2,000 size-17 puzzles to puz-18sepsize17D.txt",
     "Appends 2,000 puzzles of size 17, made from the game's own dictionary and\n"
     "clues, to puz-18sepsize17D.txt beside the program in a build folder, or in\n"
     "the user's data folder (~/.local/share/quilvane) for an installed game or a\n"
     "read-only folder, and prints \"done\".\n",
     qvtool::RunBatch},
    {"shuffle", "shuffle FILE", "copy FILE without repeats in random order",
     "Copies the puzzle file FILE.txt without repeated records, in random order, to\n"
     "FILE-noduprandom.txt beside it; into the user's data folder\n"
     "(~/.local/share/quilvane) when FILE's folder cannot be written or is the\n"
     "installed game's own, as the game's File > Shuffle Puzzle File does.\n",
     qvtool::RunShuffle},
    {"build-data",
     "build-data [--out DIR] [--wamerican FILE] [--wordnet DIR] [--offensive FILE]\n"
     "[--public-list FILE] [--decisions FILE] [--count-per-size N] [--jobs J]",
     "derive the word data and the readymade puzzles",
     "Derives english3.txt, mean3456.txt, WORDNET-LICENSE.txt and puzzles.txt and\n"
     "reports on them; the build runs this.\n"
     "\n"
     "  --out DIR            where to write (the program's folder in a build folder;\n"
     "                       needed for an installed qvtool)\n"
     "  --wamerican FILE     the English word list (/usr/share/dict/american-english)\n"
     "  --wordnet DIR        the WordNet database (/usr/share/wordnet)\n"
     "  --offensive FILE     the project's own list of offensive words\n"
     "  --public-list FILE   the pinned public list of offensive words\n"
     "  --decisions FILE     the reviewed table of words the lists keep or drop\n"
     "                       (the three lists: wordlists/ of the game's data)\n"
     "  --count-per-size N   readymade puzzles of each size (5000)\n"
     "  --jobs J             threads (one per core when not given)\n",
     qvtool::RunBuildData},
    {"print", "print FILE [--range A-B] [--paper a4|letter|legal] --pdf OUT.pdf",
     "the puzzles of FILE as a PDF file",
     "The puzzles of FILE (all, or A to B) as the game prints them, a page per\n"
     "puzzle with its solution, in the PDF file OUT.pdf. Needs no display.\n"
     "\n"
     "  --range A-B     only puzzles A to B\n"
     "  --paper NAME    a4, letter or legal (the locale's paper by default)\n"
     "  --pdf OUT.pdf   the PDF file to write (needed)\n",
     qvtool::RunPrint},
    {"picture", "picture FILE N [--solution] --png OUT.png",
     "the game's clipboard picture of puzzle N",
     "The picture the game copies to the clipboard for puzzle N of FILE, as a PNG\n"
     "file. Needs no display.\n"
     "\n"
     "  --solution      the solution instead of the empty puzzle\n"
     "  --png OUT.png   the PNG file to write (needed)\n",
     qvtool::RunPicture},
    {"clues", "clues FILE N --out OUT.txt [--meanings FILE]", "the clue text file of puzzle N",
     "The clue text file of puzzle N of FILE, as the game's Clues to File writes it.\n"
     "\n"
     "  --out OUT.txt     the text file to write (needed)\n"
     "  --meanings FILE   the clues (mean3456.txt of the game's data)\n",
     qvtool::RunClues},
    {"commonness", "commonness --dict FILE --wordnet DIR --out FILE [--lists FILE,FILE...]",
     "the words' commonness for the difficulty grade",
     "Writes how common each word of the dictionary is, from the word lists' size\n"
     "tiers and WordNet's tag counts, for the difficulty grade; the build runs\n"
     "this (commonness.txt of the game's data).\n"
     "\n"
     "  --dict FILE       the dictionary (needed)\n"
     "  --wordnet DIR     the WordNet database (needed)\n"
     "  --out FILE        the file to write (needed)\n"
     "  --lists FILES     the word lists of the size tiers, comma-separated\n",
     qvtool::RunCommonness},
};

// Qt's own warnings (a painter that could not begin, a missing runtime
// folder when run as root) are not this program's messages: each command
// says what went wrong itself. Critical messages still go out.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Qt hands its messages to this function instead of printing them, so what returns here is never
  // shown. Critical and fatal messages pass; after a fatal one Qt ends the program itself.
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  // The byte array is a temporary that lives to the end of this statement, long enough for fprintf
  // to read its text.
  std::fprintf(stderr, "qvtool: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

// Answers what concerns the program itself first (no arguments, version, help), then looks the
// first word up in the table and hands the remaining words to that command's run function. Version
// and help return through Flushed, so "qvtool --help" sent to a full disk exits with 1 and not 0.
int main(int argc, char** argv) {
  // The list keeps only a pointer and a count. The table is static, so the entries that Find
  // returns stay valid for the whole run.
  const qvtool::CommandList commands(kCommands, std::size(kCommands));
  // Leaves out the program's name: "qvtool grade a.txt" has argc 3 and gives the two words "grade"
  // and "a.txt".
  std::vector<std::string> args(argv + 1, argv + argc);
  // Must come before front() below, which is undefined on an empty vector. A call without
  // arguments counts as bad usage: the text goes to stderr and the status is 2, unlike help that
  // was asked for.
  if (args.empty()) {
    qvtool::PrintUsage(stderr, commands);
    return qvtool::kExitUsage;
  }
  // A reference into args, not a copy: it is good only until the erase below, which moves or
  // destroys the string it names.
  const std::string& first = args.front();
  // Only the first word is compared here, so "qvtool grade --version" goes on to the grade command
  // with "--version" as its argument.
  if (first == "--version") {
    std::printf("qvtool %s\n", qv::kVersion);
    return qvtool::Flushed(stdout);
  }
  if (first == "--help" || first == "-h") {
    qvtool::PrintHelp(stdout, commands);
    return qvtool::Flushed(stdout);
  }
  // "help" is handled here and has no entry in the table, so the command lists do not show it. An
  // entry of that name would never be run, since this branch always returns.
  if (first == "help") {
    if (args.size() == 1) {
      qvtool::PrintHelp(stdout, commands);
      return qvtool::Flushed(stdout);
    }
    // args[1] exists here: the vector is not empty and the case of a single word has just
    // returned.
    const qvtool::CommandHelp* c = commands.Find(args[1]);
    // The null test also guards the dereference in the next step.
    if (!c || args.size() > 2) return qvtool::UnknownCommand(args[1], commands);
    qvtool::PrintCommandHelp(stdout, *c);
    return qvtool::Flushed(stdout);
  }
  // Options that stand first and were not handled above, such as "--out", are looked up like any
  // other word and end as an unknown command.
  const qvtool::CommandHelp* c = commands.Find(first);
  // Returns while the reference to the name is still valid, so this has to stay ahead of the
  // erase.
  if (!c) return qvtool::UnknownCommand(first, commands);
  // The run functions expect only what follows the command's name. RunShuffle, for one, wants
  // exactly one argument: "qvtool shuffle a.txt" must reach it as "a.txt" alone.
  args.erase(args.begin());
  // Asked here once for all commands, so their own parsers need no help option. Without it "qvtool
  // shuffle --help" would reach RunShuffle, which would take "--help" for the name of a file.
  if (qvtool::AsksForHelp(args)) {
    qvtool::PrintCommandHelp(stdout, *c);
    return qvtool::Flushed(stdout);
  }
  // Installed before the command runs, so that what Qt reports while a command draws or prints
  // goes through the filter above. The paths that returned earlier do not need it.
  qInstallMessageHandler(QtMessages);
  // The folders it writes into for an installed game are the game's.
  qv::NameApplication();
  // The entry lies in the static table and not in args, so the erase has not touched it. The
  // command's own status becomes the exit status unchanged, which is how generate can end with 130
  // or 143 beside the usual 0, 1 and 2.
  return c->run(args);
}
