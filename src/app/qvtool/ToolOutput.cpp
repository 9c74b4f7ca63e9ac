// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qvtool/ToolOutput.h"

#include "app/qvtool/Help.h"

namespace qvtool {

// Fills in the target that a command writes through, and tells from it where the report goes. The
// path is examined first because the clash check works on the filled target; an empty clash text
// means that no input is hit.
int ToolOutputStatus(const char* command, const std::string& path,
                     const std::vector<qv::FileInUse>& inUse, qv::OutputTarget& target) {
  std::string message;
  if (!qv::ExamineOutput(path, target, &message, true)) {
    std::fprintf(stderr, "qvtool %s: cannot write %s: %s\n", command, path.c_str(), message.c_str());
    return kExitFailed;
  }
  message = qv::OutputClash(target, inUse);
  if (message.empty()) return kExitOk;
  std::fprintf(stderr, "qvtool %s: %s\n", command, message.c_str());
  return kExitUsage;
}

std::FILE* ReportStream(const qv::OutputTarget& target) {
  // Descriptor 1 is standard output.
  return target.descriptor == 1 ? stderr : stdout;
}

}  // namespace qvtool
