// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/BatchCreation.h"

#include "creation/BatchGenerator.h"
#include "creation/DictionaryFile.h"
#include "creation/MeaningLookup.h"
#include "platform/Numbers.h"
#include "platform/LineReader.h"
#include "platform/LineWriter.h"
#include "platform/OutputTarget.h"

namespace qv {

namespace {

// Runs a batch in stages: check the output path, load the word data, open the output for
// appending, then let StreamRecords push records through a sink into the file. Each stage that
// fails returns at once with its message, so the writer is opened only after the word data has
// been read. In the outcome, fileProblem tells trouble with files from a cancel or a puzzle that
// could not be made.
constexpr const char* kOutputName = "puz-18sepsize17D.txt";
constexpr const char* kDictionaryName = "english3.txt";
constexpr const char* kMeaningsName = "mean3456.txt";

std::string InFolder(const std::string& folder, const char* name) {
  // An empty folder gives the bare name, which the system resolves against the current directory.
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Why a file cannot be read, for messages.
std::string ReadProblem(const std::string& path) {
  // The failed read left no reason behind, so the file is opened once more to get one. If it opens
  // this time, only the general "read error" can be reported.
  LineReader reader(path);
  return reader.IsOpen() ? std::string("read error") : reader.Error();
}

// Lets the reading yield and be cancelled without reporting its own status.
class QuietFeedback : public Feedback {
 public:
  explicit QuietFeedback(Feedback& outer) : outer_(outer) {}
  void Yield() override { outer_.Yield(); }
  bool CancelRequested() override { return outer_.CancelRequested(); }

 private:
  // Held by reference, so the outer feedback must outlive this object.
  Feedback& outer_;
};

}  // namespace

std::string BatchOutputFile(const std::string& folder) { return InFolder(folder, kOutputName); }
std::string BatchDictionaryFile(const std::string& folder) { return InFolder(folder, kDictionaryName); }
std::string BatchMeaningsFile(const std::string& folder) { return InFolder(folder, kMeaningsName); }

bool LoadWordData(WordStore& store, const std::string& dictPath, const std::string& meaningsPath,
                  Feedback& feedback, std::string& message) {
  if (!ReadDictionary(store, dictPath, feedback)) {
    // ReadDictionary returns false for a cancel as well as for a failure, so the feedback is asked
    // which it was before the file is blamed.
    message = feedback.CancelRequested() ? "Puzzle creation cancelled"
                                         : "cannot read dictionary " + dictPath + ": " + ReadProblem(dictPath);
    return false;
  }
  if (!ReadMeanings(store, meaningsPath, feedback)) {
    message = "cannot read meanings file " + meaningsPath + ": " + ReadProblem(meaningsPath);
    return false;
  }
  return true;
}

BatchOutcome CreateBatch(const std::string& folder, const std::string& outputFolder, uint64_t seed,
                         int jobs, Feedback& progress) {
  BatchOutcome outcome;
  outcome.outputPath = BatchOutputFile(outputFolder);
  // Appending to its own word data would ruin it for every later batch.
  OutputTarget target;
  // The check also fills target, which the writer opens later in place of the plain path.
  if (!CheckOutput(outcome.outputPath,
                   {{BatchDictionaryFile(folder), "the dictionary"}, {BatchMeaningsFile(folder), "the meanings file"}},
                   target, outcome.message)) {
    outcome.fileProblem = true;
    return outcome;
  }
  WordStore store;
  QuietFeedback reading(progress);
  if (!LoadWordData(store, BatchDictionaryFile(folder), BatchMeaningsFile(folder), reading,
                    outcome.message)) {
    // A cancel during loading also arrives here as false, and must not be reported as a file
    // problem.
    outcome.fileProblem = !progress.CancelRequested();
    return outcome;
  }
  // The records go into the file as they are made, whole lines only.
  class FileSink : public RecordSink {
   public:
    explicit FileSink(LineWriter& writer) : writer_(writer) {}
    bool Put(std::string_view record) override { return writer_.WriteLine(record); }
    // Flushing each round passes the finished records on while the batch is still running, and a
    // failed flush stops the run like a failed Put.
    bool RoundDone() override { return writer_.Flush(); }

   private:
    LineWriter& writer_;
  };
  LineWriter writer(target, LineWriter::Mode::Append);
  if (!writer.IsOpen()) {
    outcome.fileProblem = true;
    outcome.message = "cannot write " + outcome.outputPath + ": " + writer.Error();
    return outcome;
  }
  FileSink sink(writer);
  BatchOptions options;
  options.jobs = jobs;
  const StreamOutcome made =
      StreamRecords(store, kBatchBoardSize, kBatchPuzzleCount, seed, options, sink, progress);
  // Closed before the result is judged: a failed close counts as a file problem even when every
  // puzzle was made.
  const bool closed = writer.Close();
  outcome.written = made.written;
  outcome.ok = made.ok && closed;
  outcome.fileProblem = made.sinkFailed || !closed;
  if (outcome.fileProblem)
    outcome.message = "error writing " + outcome.outputPath + ": " + writer.Error();
  else if (!made.ok)
    outcome.message = made.message;
  // Added to either kind of message, since earlier records stay in the file. A cancel after 750
  // gives "Puzzle creation cancelled; 750 of 2000 puzzles were appended to" and the path.
  if (!outcome.ok)
    outcome.message += "; " + NumText(outcome.written) + " of " + NumText(kBatchPuzzleCount) +
                       " puzzles were appended to " + outcome.outputPath;
  return outcome;
}

}  // namespace qv
