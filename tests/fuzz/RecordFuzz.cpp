// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle record reader: it agrees with reading the record the plain
// way, the one-pass rewriter agrees with reading and writing it (also when
// it leaves a line that is already written alone), and a sound record
// round-trips through writing and reading.
#include <cstdint>
#include <string>

#include "board/PuzzleRecord.h"
#include "board/PuzzleRecordScan.h"
#include "common/PlainRecord.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  qv::PuzzleRecord record, plain;
  const bool sound = qv::ParsePuzzleRecord(line, record);
  FUZZ_CHECK(sound == qvtest::PlainParsePuzzleRecord(line, plain));
  std::string rewritten;
  FUZZ_CHECK(sound == qv::RewritePuzzleRecord(line, rewritten));
  std::string unlessWritten = "untouched";
  const qv::RecordRewrite how = qv::RewritePuzzleRecordUnlessWritten(line, unlessWritten);
  FUZZ_CHECK((how == qv::RecordRewrite::Unsound) == !sound);
  if (!sound) return 0;
  // A line taken as written is its own written form, and is left alone.
  if (qv::IsWrittenRecord(line)) FUZZ_CHECK(rewritten == line);
  if (how == qv::RecordRewrite::AsWritten)
    FUZZ_CHECK(rewritten == line && unlessWritten == "untouched");
  else
    FUZZ_CHECK(unlessWritten == rewritten);
  FUZZ_CHECK(qvtest::SameRecord(record, plain));

  qv::BoardModel board;
  qv::ApplyPuzzleRecord(board, record);
  const std::string written = qv::FormatPuzzleRecord(board);
  FUZZ_CHECK(written == qv::FormatPuzzleRecord(record));
  FUZZ_CHECK(written == rewritten);
  FUZZ_CHECK(qv::ExpandDotRuns(qv::CompressDotRuns(record.grid)) == record.grid);

  qv::PuzzleRecord again;
  FUZZ_CHECK(qv::ParsePuzzleRecord(written, again));
  qv::BoardModel reread;
  qv::ApplyPuzzleRecord(reread, again);
  FUZZ_CHECK(reread.SolLetter == board.SolLetter);
  FUZZ_CHECK(reread.Word == board.Word);
  FUZZ_CHECK(reread.MeaningNo == board.MeaningNo);
  FUZZ_CHECK(qv::FormatPuzzleRecord(reread) == written);
  return 0;
}
