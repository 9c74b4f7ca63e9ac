// qvtool: the command-line companion of the game.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/qvtool/Commands.h"
#include "platform/UserFolders.h"
#include "platform/Version.h"

namespace {

struct Command {
  const char* name;
  const char* usage;
  int (*run)(const std::vector<std::string>& args);
};

const Command kCommands[] = {
    {"check", "check IN OUT", qvtool::RunCheck},
    {"generate",
     "generate --size N [--count K] [--dict FILE] [--meanings FILE] [--seed S] [--jobs J] "
     "[--out FILE] [--with WORD[,WORD...]] [--clue WORD=TEXT]... [--difficulty easy|medium|hard]",
     qvtool::RunGenerate},
    {"grade", "grade FILE [--dict FILE]", qvtool::RunGrade},
    {"html", "html FILE N [--solution-check] --out PAGE.html | html FILE --range A-B "
     "[--solution-check] --out FOLDER", qvtool::RunHtml},
    {"batch", "batch", qvtool::RunBatch},
    {"shuffle", "shuffle FILE", qvtool::RunShuffle},
    {"build-data",
     "build-data [--out DIR] [--wamerican FILE] [--wordnet DIR] [--offensive FILE] "
     "[--count-per-size N] [--jobs J]",
     qvtool::RunBuildData},
    {"print", "print FILE [--range A-B] --pdf OUT.pdf", qvtool::RunPrint},
    {"picture", "picture FILE N [--solution] --png OUT.png", qvtool::RunPicture},
    {"clues", "clues FILE N --out OUT.txt [--meanings FILE]", qvtool::RunClues},
    {"commonness", "commonness --dict FILE --wordnet DIR --out FILE [--lists FILE,...]",
     qvtool::RunCommonness},
};

void Usage() {
  std::fprintf(stderr, "usage: qvtool COMMAND ...\n       qvtool --version\ncommands:\n");
  for (const auto& c : kCommands) std::fprintf(stderr, "  qvtool %s\n", c.usage);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    Usage();
    return 2;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("qvtool %s\n", qv::kVersion);
    return 0;
  }
  // The folders it writes into when its own folder is read-only are the game's.
  qv::NameApplication();
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const auto& c : kCommands)
    if (std::strcmp(argv[1], c.name) == 0) return c.run(args);
  std::fprintf(stderr, "qvtool: unknown command '%s'\n", argv[1]);
  Usage();
  return 2;
}
