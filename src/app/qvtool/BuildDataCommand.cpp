// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool build-data: derives the game's word data at build time.
//
// From the English word list, the WordNet database and the three lists of
// words a family game leaves out (the project's own list, the pinned public
// list and the reviewed decision table) it writes, into the program's
// folder or --out DIR, the dictionary english3.txt, the meanings file
// mean3456.txt, WordNet's licence WORDNET-LICENSE.txt and the readymade
// puzzle file puzzles.txt, made by the game's own generator with fixed
// seeds, and prints a short report of the content.
//
// The lists are named by the build; by default they are read from the
// wordlists folder beside the program, never from a source tree.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/qvtool/Commands.h"
#include "app/qvtool/CreationSupport.h"
#include "app/qvtool/ToolOutput.h"
#include "creation/ContentReport.h"
#include "creation/DataBuilder.h"
#include "creation/DictionaryFile.h"
#include "creation/MeaningLookup.h"
#include "creation/OffensiveWords.h"
#include "creation/ReadymadePuzzles.h"
#include "creation/WordDecisions.h"
#include "creation/WordNetLicence.h"
#include "creation/WordStore.h"
#include "platform/Feedback.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/UserFolders.h"

namespace qvtool {
namespace {

constexpr const char* kUsage =
    "usage: qvtool build-data [--out DIR] [--wamerican FILE] [--wordnet DIR]\n"
    "                         [--offensive FILE] [--public-list FILE] [--decisions FILE]\n"
    "                         [--count-per-size N] [--jobs J]\n";
constexpr const char* kDefaultWordList = "/usr/share/dict/american-english";
constexpr const char* kDefaultWordNet = "/usr/share/wordnet";
// The word lists' folder beside the program, and their names in it.
constexpr const char* kWordListsFolder = "/wordlists/";
constexpr const char* kOwnListName = "offensive-words.txt";
constexpr const char* kPublicListName = "naughty-words-en.txt";
constexpr const char* kDecisionsName = "word-decisions.txt";
// Debian keeps the licence beside the package's documentation.
constexpr const char* kCopyrightFromWordNet = "/../doc/wordnet-base/copyright";
constexpr const char* kWordsName = "english3.txt";
constexpr const char* kMeaningsName = "mean3456.txt";
constexpr const char* kPuzzlesName = "puzzles.txt";
constexpr const char* kLicenceName = "WORDNET-LICENSE.txt";
constexpr int kDefaultCountPerSize = 5000;
// Fixed so that the build is reproducible ("Quilvane" in ASCII).
constexpr uint64_t kPuzzleSeed = 0x5175696C76616E65ULL;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct Options {
  std::string out;
  std::string wordList = kDefaultWordList;
  std::string wordNet = kDefaultWordNet;
  std::string offensive;
  std::string publicList;
  std::string decisions;
  long countPerSize = kDefaultCountPerSize;
  long jobs = 0;
};

class Stopwatch {
 public:
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  std::set<std::string> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (!seen.insert(name).second) {
      error = name + " is given twice";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = "missing value after " + name;
      return false;
    }
    const std::string& value = args[++i];
    if (name == "--out") {
      options.out = value;
    } else if (name == "--wamerican") {
      options.wordList = value;
    } else if (name == "--wordnet") {
      options.wordNet = value;
    } else if (name == "--offensive") {
      options.offensive = value;
    } else if (name == "--public-list") {
      options.publicList = value;
    } else if (name == "--decisions") {
      options.decisions = value;
    } else if (name == "--count-per-size") {
      if (!qv::ParseInt32(value, options.countPerSize) || options.countPerSize < 0) {
        error = "--count-per-size needs a whole number of 0 or more";
        return false;
      }
    } else if (name == "--jobs") {
      if (!qv::ParseInt32(value, options.jobs) || options.jobs < 1) {
        error = "--jobs needs a whole number of 1 or more";
        return false;
      }
    } else {
      error = "unknown option " + name;
      return false;
    }
  }
  if (options.out.empty()) {
    // Beside the program in a build folder; an installed game's data is
    // never written over.
    if (qv::IsInstalledDataFolder(DataFolder())) {
      error = "--out DIR is needed: the installed game's data is not written over";
      return false;
    }
    options.out = DataFolder();
  }
  // The lists with the game's data: beside the program in a build folder,
  // in the installed data folder of an installed qvtool.
  const std::string lists = DataFolder() + kWordListsFolder;
  if (options.offensive.empty()) options.offensive = lists + kOwnListName;
  if (options.publicList.empty()) options.publicList = lists + kPublicListName;
  if (options.decisions.empty()) options.decisions = lists + kDecisionsName;
  if (options.jobs == 0)
    options.jobs = static_cast<long>(std::max(1u, std::thread::hardware_concurrency()));
  return true;
}

// The WordNet files the word data is derived from.
std::vector<std::string> WordNetFiles(const Options& options) {
  std::vector<std::string> files = {options.wordNet + "/cntlist.rev"};
  for (const auto wordClass : {qv::WordClass::Noun, qv::WordClass::Verb, qv::WordClass::Adjective,
                               qv::WordClass::Adverb}) {
    const std::string stem = qv::WordClassFileStem(wordClass);
    for (const std::string& name : {"data." + stem, "index." + stem, stem + ".exc"})
      files.push_back(options.wordNet + "/" + name);
  }
  return files;
}

// The first input that is missing, "" when all are there.
std::string MissingInput(const Options& options) {
  if (qv::FileLength(options.wordList) < 0)
    return "word list " + options.wordList + " not found (Debian package wamerican)";
  for (const std::string& path : WordNetFiles(options)) {
    if (qv::FileLength(path) < 0)
      return "WordNet file " + path + " not found (Debian package wordnet-base)";
  }
  const struct {
    const std::string& path;
    const char* what;
    const char* option;
  } lists[] = {
      {options.offensive, "own list of offensive words", "--offensive"},
      {options.publicList, "public list of offensive words", "--public-list"},
      {options.decisions, "decision table", "--decisions"},
  };
  for (const auto& list : lists)
    if (qv::FileLength(list.path) < 0)
      return std::string(list.what) + " " + list.path + " not found (name it with " + list.option +
             " FILE)";
  return {};
}

// WordNet's licence from the package's copyright file, else from the notice
// heading its noun data file.
std::vector<std::string> WordNetLicence(const std::string& wordNet) {
  std::vector<std::string> licence;
  std::vector<std::string> lines;
  if (qv::ReadAllLines(wordNet + kCopyrightFromWordNet, lines))
    licence = qv::LicenceFromCopyright(lines);
  if (licence.empty()) {
    qv::LineReader reader(wordNet + "/data.noun");
    lines.clear();
    std::string line;
    while (reader.ReadLine(line) && !line.empty() && line.front() == ' ') lines.push_back(line);
    licence = qv::LicenceFromDataHeader(lines);
  }
  if (licence.empty()) return licence;
  std::vector<std::string> notice = {
      "The word list " + std::string(kWordsName) + " and the clues in " + kMeaningsName +
          " are derived from WordNet 3.0,",
      "which is distributed under the following licence.",
      "",
  };
  notice.insert(notice.end(), licence.begin(), licence.end());
  return notice;
}

// The own list, the public list and the decision table; false with a
// message naming the file when one cannot be read or the table is malformed.
bool ReadExclusionLists(const Options& options, qv::ExclusionLists& lists, std::string& publicListName,
                        std::string& error) {
  std::vector<std::string> own, pub, table;
  if (!qv::ReadAllLines(options.offensive, own, &error) ||
      !qv::ReadAllLines(options.publicList, pub, &error) ||
      !qv::ReadAllLines(options.decisions, table, &error))
    return false;
  lists.ownList = qv::OwnWordList(own);
  lists.publicList = qv::OwnWordList(pub);
  publicListName = qv::WordListName(pub, std::filesystem::path(options.publicList).filename().string());
  if (!qv::ParseWordDecisions(table, lists.decisions, &error)) {
    error = "decision table " + options.decisions + ", " + error;
    return false;
  }
  return true;
}

bool WriteOutput(const std::string& dir, const char* name, const std::vector<std::string>& lines) {
  std::string error;
  if (qv::WriteAllLinesAtomic(dir + "/" + name, lines, &error)) return true;
  std::fprintf(stderr, "qvtool build-data: cannot write %s/%s: %s\n", dir.c_str(), name,
               error.c_str());
  return false;
}

}  // namespace

int RunBuildData(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!ParseOptions(args, options, error)) {
    std::fprintf(stderr, "qvtool build-data: %s\n%s", error.c_str(), kUsage);
    return kExitUsage;
  }
  const std::string missing = MissingInput(options);
  if (!missing.empty()) {
    std::fprintf(stderr, "qvtool build-data: %s\n", missing.c_str());
    return kExitFailed;
  }
  std::vector<qv::FileInUse> inputs;
  for (const std::string& path : WordNetFiles(options)) inputs.push_back({path, "the input"});
  for (const std::string* path : {&options.wordList, &options.offensive, &options.publicList, &options.decisions})
    inputs.push_back({*path, "the input"});
  for (const char* name : {kWordsName, kMeaningsName, kLicenceName, kPuzzlesName}) {
    qv::OutputTarget target;
    if (const int status = ToolOutputStatus("build-data", options.out + "/" + name, inputs, target)) return status;
  }
  const Stopwatch total;

  std::vector<std::string> wordList;
  qv::ExclusionLists lists;
  std::string publicListName;
  if (!qv::ReadAllLines(options.wordList, wordList, &error) ||
      !ReadExclusionLists(options, lists, publicListName, error)) {
    std::fprintf(stderr, "qvtool build-data: %s\n", error.c_str());
    return kExitFailed;
  }
  qv::WordNetLexicon lexicon;
  if (!qv::ReadWordNet(options.wordNet, lexicon, &error)) {
    std::fprintf(stderr, "qvtool build-data: %s\n", error.c_str());
    return kExitFailed;
  }
  const std::vector<std::string> licence = WordNetLicence(options.wordNet);
  if (licence.empty()) {
    std::fprintf(stderr, "qvtool build-data: WordNet licence not found beside %s\n",
                 options.wordNet.c_str());
    return kExitFailed;
  }
  const qv::WordData data = qv::DeriveWordData(wordList, lexicon, lists);

  std::error_code ec;
  std::filesystem::create_directories(options.out, ec);
  if (!WriteOutput(options.out, kWordsName, data.words) ||
      !WriteOutput(options.out, kMeaningsName, data.meanings) ||
      !WriteOutput(options.out, kLicenceName, licence))
    return kExitFailed;
  std::fprintf(stderr, "qvtool build-data: %zu words, %zu meaning lines (%.2f s)\n",
               data.words.size(), data.meanings.size(), total.Seconds());
  for (const auto& line : qv::ContentReport(data, publicListName))
    std::fprintf(stderr, "qvtool build-data:   %s\n", line.c_str());

  // The puzzles come from the files just written, read the way the game reads them.
  const Stopwatch generation;
  qv::WordStore store;
  qv::Feedback quiet;
  if (!qv::ReadDictionary(store, options.out + "/" + kWordsName, quiet) ||
      !qv::ReadMeanings(store, options.out + "/" + kMeaningsName, quiet)) {
    std::fprintf(stderr, "qvtool build-data: cannot read back the word data\n");
    return kExitFailed;
  }
  std::vector<std::string> puzzles;
  if (!qv::BuildReadymadePuzzles(store, qv::kReadymadeSizes, static_cast<int>(options.countPerSize),
                                 kPuzzleSeed, static_cast<int>(options.jobs), quiet, puzzles,
                                 &error)) {
    std::fprintf(stderr, "qvtool build-data: puzzle creation failed: %s\n", error.c_str());
    return kExitFailed;
  }
  if (!WriteOutput(options.out, kPuzzlesName, puzzles)) return kExitFailed;
  std::fprintf(stderr, "qvtool build-data: %zu puzzles on %ld threads (%.2f s); total %.2f s\n",
               puzzles.size(), options.jobs, generation.Seconds(), total.Seconds());
  return 0;
}

}  // namespace qvtool
