// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running a program as a test step and reading what it wrote, and looking
// into PDF files with poppler's tools.

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace qvtest {

struct CommandRun {
  int status = -1;  // the exit status, -1 when the program did not run or exit
  std::string out;  // standard output and standard error together
};

inline CommandRun RunCommand(const std::string& command) {
  CommandRun run;
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// The page count pdfinfo reports, -1 when it cannot read the file.
inline int PdfPages(const std::string& pdf) {
  const CommandRun run = RunCommand("pdfinfo " + Quoted(pdf));
  const size_t at = run.out.find("Pages:");
  if (run.status != 0 || at == std::string::npos) return -1;
  return std::stoi(run.out.substr(at + 6));
}

// The text of a PDF file as pdftotext reads it, in reading order.
inline std::string PdfText(const std::string& pdf) {
  return RunCommand("pdftotext " + Quoted(pdf) + " -").out;
}

}  // namespace qvtest
