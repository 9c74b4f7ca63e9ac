// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool check IN OUT: reads every line of a puzzle file with the game's own
// record reader and appends each sound record, in the game's own written
// form, to OUT ("-" for standard output). IN may be a stream (standard
// input, a pipe). When IN cannot be read to its end, nothing is added to
// OUT.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/qvtool/Commands.h"
#include "app/qvtool/FileChecks.h"
#include "app/qvtool/Help.h"
#include "app/qvtool/ToolOutput.h"
#include "board/PuzzleRecordScan.h"
#include "board/PuzzleRecordWrite.h"
#include "platform/LineReader.h"
#include "platform/LineWriter.h"

namespace qvtool {

int RunCheck(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: qvtool check IN OUT\n");
    return kExitUsage;
  }
  const std::string& in = args[0];
  const std::string& out = args[1];
  qv::OutputTarget target;
  if (const int status = ToolOutputStatus("check", out, {{in, "the input"}}, target)) return status;
  if (!InputUsable("check", in)) return kExitFailed;
  qv::LineReader reader(in, qv::LineReader::StreamOptions());
  if (!reader.IsOpen()) {
    std::fprintf(stderr, "qvtool check: cannot read %s: %s\n", in.c_str(), reader.Error().c_str());
    return kExitFailed;
  }
  // The whole output goes out in large writes, made by a thread of their
  // own while the next lines are read and checked.
  qv::LineWriter writer(target, qv::LineWriter::Mode::Append, qv::LineWriter::kLargeBuffer, true);
  if (!writer.IsOpen()) {
    std::fprintf(stderr, "qvtool check: cannot write %s: %s\n", target.Shown().c_str(), writer.Error().c_str());
    return kExitFailed;
  }
  std::FILE* report = ReportStream(target);
  long total = 0, valid = 0;
  std::string_view view;
  std::string storage, line;
  // The written line, its storage used again for every line.
  std::string written;
  while (reader.ReadLineView(view, storage)) {
    ++total;
    if (reader.LineTooLong()) {
      std::fprintf(report, "%s: not a valid puzzle record\n", reader.TooLongMessage().c_str());
      continue;
    }
    // A line the game wrote is its own written form and goes out as it
    // is, straight from the reader's buffer.
    if (qv::IsWrittenRecord(view)) {
      ++valid;
      writer.WriteLine(view);
      continue;
    }
    line.assign(view);
    const qv::RecordRewrite rewrite = qv::RewritePuzzleRecordUnlessWritten(line, written);
    if (rewrite == qv::RecordRewrite::Unsound) {
      std::fprintf(report, "line %ld: not a valid puzzle record\n", total);
      continue;
    }
    ++valid;
    writer.WriteLine(rewrite == qv::RecordRewrite::AsWritten ? line : written);
  }
  if (reader.Failed()) {
    writer.Discard();
    std::fprintf(stderr, "qvtool check: error reading %s: %s\n", in.c_str(), reader.Error().c_str());
    return kExitFailed;
  }
  if (!writer.Close()) {
    std::fprintf(stderr, "qvtool check: error writing %s: %s\n", target.Shown().c_str(), writer.Error().c_str());
    return kExitFailed;
  }
  std::fprintf(report, "%ld records, %ld valid, %ld invalid\n", total, valid, total - valid);
  return valid == total ? kExitOk : kExitFailed;
}

}  // namespace qvtool
