// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outputs of qvtool's subcommands: every one is written under the
// programs' one rule (platform/OutputFile.h), "-" is standard output, and
// an output that is a file the command reads is refused before anything is
// done: a command that wrote into its own input would destroy it, or read
// what it appends and never end.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/OutputTarget.h"

namespace qvtool {

// Looks at the output of `command` and checks it against the files the
// command reads: kExitOk when it can be written; else, with the reason on
// stderr ("qvtool COMMAND: ..."), kExitFailed when it cannot be written and
// kExitUsage when it is one of the files the command reads.
int ToolOutputStatus(const char* command, const std::string& path,
                     const std::vector<qv::FileInUse>& inUse, qv::OutputTarget& target);

// Where a command's report goes: standard error when its output is
// standard output (so that the two do not mix), else standard output.
std::FILE* ReportStream(const qv::OutputTarget& target);

}  // namespace qvtool
