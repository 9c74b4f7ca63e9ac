// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool generate --size N [--count K] [--dict FILE] [--meanings FILE]
//                 [--seed S] [--jobs J] [--out FILE] [--with WORD[,WORD...]]
//                 [--clue WORD=TEXT]... [--difficulty easy|medium|hard]
// Makes K puzzles of board size N and appends their records to FILE, or
// writes them to standard output (also for "-"), each as soon as it and
// those before it are made.
// The same seed gives the same puzzles for any number of jobs. SIGINT or
// SIGTERM stops the run with whole records only and tells how many.
// --with builds every puzzle round the given words (a word the meanings do
// not know needs a --clue, kept in the added clues' file); --difficulty
// keeps only puzzles of that grade.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>

#include "app/qvtool/Commands.h"
#include "app/qvtool/CreationSupport.h"
#include "app/qvtool/FileChecks.h"
#include "app/qvtool/Help.h"
#include "app/qvtool/ToolOutput.h"
#include "board/BoardModel.h"
#include "creation/BatchGenerator.h"
#include "creation/AddedClues.h"
#include "creation/Difficulty.h"
#include "creation/DictionaryFile.h"
#include "creation/ThemeWords.h"
#include "platform/Numbers.h"
#include "platform/UserFolders.h"

namespace qvtool {

namespace {

constexpr const char* kUsage =
    "usage: qvtool generate --size N [--count K] [--dict FILE] [--meanings FILE] [--seed S] "
    "[--jobs J] [--out FILE] [--with WORD[,WORD...]] [--clue WORD=TEXT]... "
    "[--difficulty easy|medium|hard]\n";

struct GenerateArgs {
  int size = 0;
  int count = 1;
  int jobs = 0;  // one per core
  bool seeded = false;
  uint64_t seed = 0;
  std::string dict, meanings, out;
  std::vector<std::string> with;                           // the given words
  std::vector<std::pair<std::string, std::string>> clues;  // --clue WORD=TEXT
  std::string difficulty;
};

// Most puzzles one run makes.
constexpr long kMaxCount = 2000000000;
constexpr long kMaxJobs = 256;

bool ParseCount(const std::string& text, long low, long high, int& value) {
  long v = 0;
  if (!qv::ParseInt32(text, v) || v < low || v > high) return false;
  value = static_cast<int>(v);
  return true;
}

bool ParseSeed(const std::string& text, uint64_t& seed) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  return ec == std::errc() && ptr == end && !text.empty();
}

// False with a message on stderr for arguments that make no sense.
bool Parse(const std::vector<std::string>& args, GenerateArgs& a) {
  bool haveSize = false;
  std::set<std::string> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    // Every option but --clue (one a word) is given once.
    if (opt != "--clue" && !seen.insert(opt).second) {
      std::fprintf(stderr, "qvtool generate: %s is given twice\n%s", opt.c_str(), kUsage);
      return false;
    }
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "qvtool generate: %s needs a value\n", opt.c_str());
      return false;
    }
    const std::string& value = args[++i];
    bool ok = true;
    if (opt == "--size") {
      ok = ParseCount(value, 0, 100, a.size) && qv::IsBoardSize(a.size);
      haveSize = true;
      if (!ok) {
        std::fprintf(stderr, "qvtool generate: --size must be 22, 17, 10 or 7\n");
        return false;
      }
    } else if (opt == "--count") {
      ok = ParseCount(value, 1, kMaxCount, a.count);
    } else if (opt == "--jobs") {
      ok = ParseCount(value, 1, kMaxJobs, a.jobs);
    } else if (opt == "--seed") {
      ok = ParseSeed(value, a.seed);
      a.seeded = true;
    } else if (opt == "--dict") {
      a.dict = value;
    } else if (opt == "--meanings") {
      a.meanings = value;
    } else if (opt == "--out") {
      a.out = value;
    } else if (opt == "--with") {
      for (const std::string& w : qv::SplitWordList(value)) a.with.push_back(w);
      ok = !a.with.empty();
    } else if (opt == "--clue") {
      const size_t eq = value.find('=');
      ok = eq != std::string::npos && eq > 0;
      if (ok) {
        const std::vector<std::string> word = qv::SplitWordList(value.substr(0, eq));
        ok = word.size() == 1;
        if (ok) a.clues.emplace_back(word[0], value.substr(eq + 1));
      }
    } else if (opt == "--difficulty") {
      a.difficulty = value;
      qv::Level level;
      ok = qv::ParseLevel(value, level);
    } else {
      std::fprintf(stderr, "qvtool generate: unknown option %s\n%s", opt.c_str(), kUsage);
      return false;
    }
    if (!ok) {
      std::fprintf(stderr, "qvtool generate: bad value for %s: %s\n", opt.c_str(), value.c_str());
      return false;
    }
  }
  if (!haveSize) {
    std::fprintf(stderr, "%s", kUsage);
    return false;
  }
  const std::string refusal = qv::CheckGivenWords(a.with, a.size);
  if (!refusal.empty()) {
    std::fprintf(stderr, "qvtool generate: %s\n", refusal.c_str());
    return false;
  }
  for (const auto& [word, text] : a.clues)
    if (std::find(a.with.begin(), a.with.end(), word) == a.with.end()) {
      std::fprintf(stderr, "qvtool generate: --clue %s=...: %s is not one of the --with words\n",
                   word.c_str(), word.c_str());
      return false;
    }
  return true;
}

}  // namespace

int RunGenerate(const std::vector<std::string>& args) {
  GenerateArgs a;
  if (!Parse(args, a)) return kExitUsage;
  const std::string folder = DataFolder();
  if (a.dict.empty()) a.dict = folder + "/english3.txt";
  if (a.meanings.empty()) a.meanings = folder + "/mean3456.txt";
  if (!a.seeded) a.seed = ClockSeed();

  std::string message;
  qv::OutputTarget target;
  if (const int status = ToolOutputStatus("generate", a.out.empty() ? "-" : a.out,
                                          {{a.dict, "the dictionary"}, {a.meanings, "the meanings file"}}, target))
    return status;
  qv::WordStore store;
  RecordOutput output(target);
  if (!InputUsable("generate", a.dict) || !InputUsable("generate", a.meanings)) return kExitFailed;
  if (!LoadWordStore(store, a.dict, a.meanings, message) || !output.Open(message)) {
    std::fprintf(stderr, "qvtool generate: %s\n", message.c_str());
    return kExitFailed;
  }
  // A given word the meanings do not know needs a clue of the maker's own,
  // kept for later runs and for the game.
  const std::string cluesFile = qv::AddedCluesFile(qv::FindWritableFolders(folder).data);
  for (const auto& [word, text] : a.clues) {
    if (qv::WordsWithoutMeaning(store, {word}).empty()) continue;
    // A clue the rules refuse is a bad argument.
    if (!qv::AddClue(store, cluesFile, word, text, message)) {
      std::fprintf(stderr, "qvtool generate: %s\n", message.c_str());
      return kExitUsage;
    }
  }
  for (const std::string& word : qv::WordsWithoutMeaning(store, a.with)) {
    std::fprintf(stderr, "qvtool generate: %s has no meaning in %s; give it a clue with --clue %s=TEXT\n",
                 word.c_str(), a.meanings.c_str(), word.c_str());
    return kExitUsage;
  }
  if (store.SkippedLines > 0)
    std::fprintf(stderr, "%s of %s (not 3 to 6 letters A to Z)\n",
                 qv::DictionaryReadText(store.SkippedLines).c_str(), a.dict.c_str());
  std::fprintf(stderr, "seed %llu\n", static_cast<unsigned long long>(a.seed));

  qv::BatchOptions options;
  options.jobs = a.jobs;
  options.given = a.with;
  std::unique_ptr<qv::PuzzleGrader> grader;
  if (!a.difficulty.empty()) {
    grader = std::make_unique<qv::PuzzleGrader>(store);
    if (!grader->ReadCommonness(folder + "/" + qv::kCommonnessFile, message)) {
      std::fprintf(stderr, "qvtool generate: %s\n", message.c_str());
      return kExitFailed;
    }
    qv::Level level = qv::Level::Medium;
    qv::ParseLevel(a.difficulty, level);
    options.accept = [&grader, level](const qv::BoardModel& board) {
      return grader->GradeBoard(board).level == level;
    };
  }
  qv::StreamOutcome outcome;
  int signal = 0;
  {
    // Ctrl+C or a kill ends the run after the last whole record.
    SignalStop stop;
    StderrProgress progress(a.count);
    outcome = qv::StreamRecords(store, a.size, a.count, a.seed, options, output, progress);
    signal = SignalStop::Caught();
  }
  std::string closeMessage;
  const bool closed = output.Close(closeMessage);
  if (outcome.ok && closed) return kExitOk;
  const std::string written = qv::NumText(outcome.written) + " of " + qv::NumText(a.count) +
                              " puzzles written to " + output.Name();
  if (!closed || outcome.sinkFailed) {
    std::fprintf(stderr, "qvtool generate: %s; %s\n",
                 closeMessage.empty() ? "writing failed" : closeMessage.c_str(), written.c_str());
    return kExitFailed;
  }
  if (outcome.cancelled && signal != 0) {
    std::fprintf(stderr, "qvtool generate: stopped by %s: %s\n", SignalStop::Name(signal),
                 written.c_str());
    return 128 + signal;
  }
  std::string why = outcome.message;
  if (!a.with.empty() && why.rfind("No puzzle could be made", 0) == 0) {
    qv::Feedback quiet;
    why = qv::ExplainThemeFailure(a.size, store, a.with, a.seed, quiet);
  }
  std::fprintf(stderr, "qvtool generate: %s; %s\n", why.c_str(), written.c_str());
  return 1;
}

}  // namespace qvtool
