// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// qvtool's help: the list of commands, each with its synopsis, a one-line
// summary and its full help, and the texts made from it.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace qvtool {

// Exit statuses, as the manual page tells them.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // the command could not do its work
constexpr int kExitUsage = 2;   // unknown command or option, missing or bad arguments

struct CommandHelp {
  const char* name;
  const char* synopsis;  // after "qvtool ", its lines apart by "\n" (indented when shown)
  const char* summary;   // one line for the command list
  const char* details;   // the command's help: what it does, then its options
  int (*run)(const std::vector<std::string>& args);
};

class CommandList {
 public:
  CommandList(const CommandHelp* first, size_t count) : first_(first), count_(count) {}
  const CommandHelp* begin() const { return first_; }
  const CommandHelp* end() const { return first_ + count_; }
  // The command of that name, null when there is none.
  const CommandHelp* Find(const std::string& name) const;

 private:
  const CommandHelp* first_;
  size_t count_;
};

// The short usage (for no arguments or an unknown command) and the full help.
void PrintUsage(std::FILE* to, const CommandList& commands);
void PrintHelp(std::FILE* to, const CommandList& commands);
void PrintCommandHelp(std::FILE* to, const CommandHelp& command);
// Says that there is no such command, with the usage; returns kExitUsage.
int UnknownCommand(const std::string& name, const CommandList& commands);
// True when the arguments of a command ask for its help (--help or -h).
bool AsksForHelp(const std::vector<std::string>& args);
// kExitOk once the stream's output has gone out, else kExitFailed (a full
// disk, a closed pipe).
int Flushed(std::FILE* stream);

}  // namespace qvtool
