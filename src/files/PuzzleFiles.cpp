// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PuzzleFiles.h"

#include <cctype>

#include "platform/FileFacts.h"
#include "platform/LineReader.h"

namespace qv {

int CountPuzzles(const std::string& path) {
  LineReader reader(path);
  if (!reader.IsOpen()) return 0;
  int count = 0;
  while (reader.SkipLine()) ++count;
  // Lines counted before a read error are dropped, so a partial count cannot pass for the length
  // of the file.
  return reader.Failed() ? 0 : count;
}

bool FileExists(const std::string& path) { return FileLength(path) > 0; }

std::string OverwriteQuestion(const std::string& path) {
  return "OverWrite file: " + path + " ?";
}

int ConfirmOverwrite(const std::string& path,
                     const std::function<bool(const std::string& question)>& askYesNo) {
  if (FileLength(path) <= 0) return 1;  // missing or empty: nothing to lose
  if (!askYesNo) return 0;
  return askYesNo(OverwriteQuestion(path)) ? 1 : 0;
}

void AddExtension(std::string& path, const std::string& extension) {
  // The extension comes without its full stop: "txt" turns "set1" into "set1.txt".
  if (path.find('.') == std::string::npos) path += "." + extension;
}

void AddPdfExtension(std::string& path) {
  const std::string name = FileNamePart(path);
  // A name under four characters is taken whole, because size() - 4 would wrap round to a huge
  // start and make substr throw.
  std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : name;
  // tolower is undefined for negative values, which bytes above 127 are where char is signed,
  // hence the cast.
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (tail != ".pdf") path += ".pdf";
}

std::string FileNamePart(const std::string& path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace qv
