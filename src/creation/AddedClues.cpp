// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/AddedClues.h"

#include <vector>

#include "creation/ClueRules.h"
#include "creation/Latin1Case.h"
#include "creation/MeaningLookup.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qv {

namespace {

// Keeps hand-written clues in a text file and merges them into a word store's meanings.
// CheckClueText judges a clue both when it is added and when it is read back, so a line edited by
// hand meets the same rules. Adding writes the file first and touches the store only after that
// succeeded.
constexpr const char* kAddedCluesName = "added-clues.txt";

// The colon belongs to the key, so that CAT is not taken as known because of a line for CATS.
bool Known(const WordStore& store, const std::string& word) {
  const std::string key = word + ":";
  return FirstMeaningLine(store, key, static_cast<int>(key.size())) >= 0;
}

std::string Upper(std::string text) {
  for (char& c : text) c = UpperLatin1(c);
  return text;
}

}  // namespace

std::string AddedCluesFile(const std::string& folder) {
  if (folder.empty()) return kAddedCluesName;
  return folder.back() == '/' ? folder + kAddedCluesName : folder + "/" + kAddedCluesName;
}

int ReadAddedClues(WordStore& store, const std::string& path) {
  std::vector<std::string> lines, fresh;
  if (!ReadAllLines(path, lines)) return 0;
  for (const std::string& line : lines) {
    const size_t colon = line.find(':');
    // The colon's position is the word's length, so words of 3 to 6 characters pass.
    if (colon == std::string::npos || colon < 3 || colon > 6) continue;
    const std::string word = line.substr(0, colon);
    if (!CheckClueText(word, line.substr(colon + 1)).empty() || Known(store, word)) continue;
    bool repeat = false;
    // Known cannot see lines still waiting in fresh, so repeats are caught here and the first line
    // for a word wins. Comparing colon + 1 characters includes the colon, which keeps CAT: apart
    // from CATS:.
    for (const std::string& f : fresh) repeat = repeat || f.compare(0, colon + 1, line, 0, colon + 1) == 0;
    if (!repeat) fresh.push_back(line);
  }
  return MergeMeaningLines(store, fresh);
}

std::string CheckClueText(const std::string& word, const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return "The clue of " + word + " is empty";
  if (text.size() > kMaxClueLength)
    return "The clue of " + word + " is longer than " + NumText(static_cast<long>(kMaxClueLength)) +
           " characters";
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      return "The clue of " + word + " holds a line break or a control character";
  // Both sides are upper-cased and the word is looked for anywhere, even inside another: for CAT,
  // "Scatter" is refused.
  if (Upper(text).find(Upper(word)) != std::string::npos)
    return "The clue of " + word + " gives the word away";
  return std::string();
}

bool AddClue(WordStore& store, const std::string& path, const std::string& word,
             const std::string& text, std::string& message) {
  message = CheckClueText(word, text);
  if (!message.empty()) return false;
  const std::string line = word + ":" + text;
  const AppendResult appended = AppendLineWhole(path, line);
  if (!appended.ok) {
    message = "The clue of " + word + " could not be kept in " + path + ": " + appended.error;
    return false;
  }
  // A word the store already knows keeps its present meanings there, though the line is in the
  // file.
  if (!Known(store, word)) MergeMeaningLines(store, {line});
  return true;
}

}  // namespace qv
