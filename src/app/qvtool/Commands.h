#pragma once
// The subcommands of qvtool. Each takes the arguments after its name and
// returns the exit status.

#include <string>
#include <vector>

namespace qvtool {

int RunCheck(const std::vector<std::string>& args);

}  // namespace qvtool
