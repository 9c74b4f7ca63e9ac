// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
// Word data for the creation tests: a realistic dictionary taken from the
// system's word list at test time, and meanings made up for its words.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/TestFiles.h"
#include "creation/BatchGenerator.h"
#include "creation/DictionaryFile.h"
#include "creation/MeaningLookup.h"
#include "creation/WordStore.h"
#include "platform/Feedback.h"
#include "platform/TextFile.h"

namespace qvtest {

inline const char* kSystemWordList = "/usr/share/dict/american-english";

// The word list's lines of 3 to 6 small letters a-z, upper-cased; empty
// when the system has no word list.
inline std::vector<std::string> SystemWords() {
  std::vector<std::string> lines, words;
  if (!qv::ReadAllLines(kSystemWordList, lines)) return words;
  for (const auto& line : lines) {
    if (line.size() < 3 || line.size() > 6) continue;
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) continue;
    std::string w = line;
    for (char& c : w) c = static_cast<char>(c - 'a' + 'A');
    words.push_back(w);
  }
  return words;
}

// "WORD:clue for word" for every word, a second line for every third word,
// sorted by byte value as a meanings file must be.
inline std::vector<std::string> MadeUpMeanings(const std::vector<std::string>& words) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < words.size(); ++i) {
    lines.push_back(words[i] + ":clue for " + words[i]);
    if (i % 3 == 0) lines.push_back(words[i] + ":another clue for " + words[i]);
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

// Fills the store through the game's own readers from files in dir; false
// when there is no system word list.
inline bool LoadSystemStore(qv::WordStore& store, const TempDir& dir) {
  const std::vector<std::string> words = SystemWords();
  if (words.empty()) return false;
  WriteLines(dir.File("dict.txt"), words);
  WriteLines(dir.File("meanings.txt"), MadeUpMeanings(words));
  qv::Feedback quiet;
  return qv::ReadDictionary(store, dir.File("dict.txt"), quiet) &&
         qv::ReadMeanings(store, dir.File("meanings.txt"), quiet);
}

// Lists that pass the generator's refusal but never fill a board: the
// three-letter words' letters are in no six-letter word, so every
// placement fails its check.
inline qv::WordStore UnfillableStore() {
  qv::WordStore store;
  for (int i = 0; i < 60; ++i) qv::AddDictionaryLine(store, "XYZ");
  qv::AddDictionaryLine(store, "ABCD");
  qv::AddDictionaryLine(store, "ABCDE");
  for (int i = 0; i < 60; ++i) qv::AddDictionaryLine(store, "ABCDEF");
  qv::IndexSixLetterWords(store);
  return store;
}

// The records a run with these options hands on, in order; a run that
// does not end well fails the test.
inline std::vector<std::string> StreamedRecords(const qv::WordStore& store, int size, int count,
                                                uint64_t seed, const qv::BatchOptions& options) {
  struct ListSink : qv::RecordSink {
    std::vector<std::string> records;
    bool Put(std::string_view r) override {
      records.emplace_back(r);
      return true;
    }
  } sink;
  qv::Feedback quiet;
  const qv::StreamOutcome outcome = qv::StreamRecords(store, size, count, seed, options, sink, quiet);
  EXPECT_TRUE(outcome.ok) << outcome.message;
  return sink.records;
}

// Tests that share one store filled from the system word list, read once
// for the whole suite; they skip when there is no system word list.
class SystemStoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = std::make_unique<Data>();
    data_->loaded = LoadSystemStore(data_->store, data_->dir);
  }
  static void TearDownTestSuite() { data_.reset(); }
  void SetUp() override {
    if (!data_->loaded) GTEST_SKIP() << "no system word list at " << kSystemWordList;
  }
  static qv::WordStore& Store() { return data_->store; }

 private:
  struct Data {
    TempDir dir;
    qv::WordStore store;
    bool loaded = false;
  };
  static inline std::unique_ptr<Data> data_;
};

}  // namespace qvtest
