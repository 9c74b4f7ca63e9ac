// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qvtool/OutputGuard.h"

#include "platform/TextFile.h"

namespace qvtool {

// Checks the output against each input in turn and stops at the first match. An empty output is
// compared as /dev/stdout, so standard output redirected into an input is caught too.
bool OutputIsNoInput(const std::string& output, const std::vector<std::string>& inputs,
                     std::string& message) {
  const std::string target = output.empty() ? "/dev/stdout" : output;
  for (const auto& input : inputs) {
    if (!qv::SameFile(target, input)) continue;
    message = "the output " + (output.empty() ? std::string("(standard output)") : output) +
              " is the input " + input + " itself; nothing was done";
    return false;
  }
  return true;
}

}  // namespace qvtool
