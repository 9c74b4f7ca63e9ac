// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qvtool/Help.h"

#include <algorithm>
#include <cstring>

namespace qvtool {

namespace {

// Writes the texts that qvtool shows about itself, made from the command table that main passes in
// as a CommandList. The short usage and the full help share the opening lines below and then loop
// over the table, so a new table entry shows up in both without a change here. The caller picks
// the stream: standard error after a usage mistake, standard output when help was asked for.
constexpr const char* kUsageLines =
    "Usage: qvtool COMMAND [ARGUMENT]...\n"
    "       qvtool COMMAND --help\n"
    "       qvtool --help\n"
    "       qvtool --version\n";
// The summaries start in this column of the command list.
constexpr size_t kSummaryColumn = 14;

}  // namespace

const CommandHelp* CommandList::Find(const std::string& name) const {
  // The list's iterators are plain pointers into the table, so the match is the result itself. The
  // std::string on the left makes == compare the text and not the addresses.
  const auto it = std::find_if(begin(), end(), [&](const CommandHelp& c) { return name == c.name; });
  return it == end() ? nullptr : it;
}

void PrintUsage(std::FILE* to, const CommandList& commands) {
  std::fputs(kUsageLines, to);
  std::fputs("Commands:", to);
  for (const CommandHelp& c : commands) std::fprintf(to, " %s", c.name);
  std::fputs("\nTry 'qvtool --help' for more information.\n", to);
}

void PrintHelp(std::FILE* to, const CommandList& commands) {
  std::fputs(kUsageLines, to);
  std::fputs("The command-line companion of Quilvane, the game of hexagonal crosswords:\n"
             "it checks, makes, shuffles and prints puzzle files.\n\nCommands:\n",
             to);
  for (const CommandHelp& c : commands) {
    // Compared before subtracting because size_t cannot go below zero: "check" (5 letters) gets 9
    // spaces and "commonness" (10) gets 4, while a name of 14 letters or more still gets one. The
    // two spaces of indent come on top.
    const size_t pad = kSummaryColumn > std::strlen(c.name) ? kSummaryColumn - std::strlen(c.name) : 1;
    std::fprintf(to, "  %s%*s%s\n", c.name, static_cast<int>(pad), "", c.summary);
  }
  std::fputs("\n"
             "'qvtool COMMAND --help' (or 'qvtool help COMMAND') tells a command's\n"
             "arguments and options.\n"
             "\n"
             "Exit status: 0 when all went well, 1 when the command failed (a file that is\n"
             "missing, unreadable or not a puzzle file, an output that cannot be written,\n"
             "invalid records), 2 for bad usage (an unknown command or option, a missing\n"
             "or malformed argument).\n"
             "See qvtool(6) for more.\n",
             to);
}

void PrintCommandHelp(std::FILE* to, const CommandHelp& command) {
  // Later lines of the synopsis stand under the command's arguments.
  const std::string head = std::string("Usage: qvtool ") + command.name + " ";
  std::string synopsis = command.synopsis;
  // The head is as long as the text before the first argument, 19 characters for "html". The
  // search goes on from at + 1, over the spaces just put in, so each line break is handled once.
  for (size_t at = synopsis.find('\n'); at != std::string::npos; at = synopsis.find('\n', at + 1))
    synopsis.insert(at + 1, head.size(), ' ');
  std::fprintf(to, "Usage: qvtool %s\n\n%s", synopsis.c_str(), command.details);
}

int UnknownCommand(const std::string& name, const CommandList& commands) {
  std::fprintf(stderr, "qvtool: unknown command '%s'\n", name.c_str());
  PrintUsage(stderr, commands);
  return kExitUsage;
}

bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    // What follows "--" is not looked at, so a file named "--help" can still be given after it.
    if (a == "--") return false;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

int Flushed(std::FILE* stream) {
  // Output is buffered, so a full disk may show only when the buffer is flushed; ferror adds a
  // failure from an earlier write.
  return std::fflush(stream) == 0 && !std::ferror(stream) ? kExitOk : kExitFailed;
}

}  // namespace qvtool
