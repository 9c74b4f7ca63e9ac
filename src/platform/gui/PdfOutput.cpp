// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/PdfOutput.h"

#include <QPrinter>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileFacts.h"
#include "platform/gui/Printers.h"

namespace qv {

namespace {

// A PDF ends with this mark, followed by a line end at most.
constexpr char kEndMark[] = "%%EOF";
// Room for the five characters of the mark and a generous run of line ends after it.
constexpr size_t kTailLength = 32;

// Why a file was not written whole: the disk it is on is full, or the
// printer did not say.
std::string ShortReason(const std::string& path) {
  struct statvfs vfs {};
  const size_t slash = path.rfind('/');
  // The slash is kept, so "/a.pdf" asks about "/" and not an empty path; a bare file name asks
  // about the current folder.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  // f_bavail counts the blocks open to ordinary users, so space reserved for root does not hide a
  // full disk.
  if (::statvfs(folder.c_str(), &vfs) == 0 && vfs.f_bavail == 0) return ErrorText(ENOSPC);
  return "the printer could not write all of it";
}

}  // namespace

bool PdfIsWhole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  char tail[kTailLength + 1] = {};
  // Stays -1 for an empty file or a failed fstat, so both end as not whole.
  ssize_t n = -1;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    // Reads only the tail: a 1000-byte file from offset 968, a 20-byte one from its start.
    const off_t from = st.st_size > static_cast<off_t>(kTailLength) ? st.st_size - kTailLength : 0;
    n = ::pread(fd, tail, static_cast<size_t>(st.st_size - from), from);
  }
  ::close(fd);
  if (n <= 0) return false;
  std::string end(tail, static_cast<size_t>(n));
  while (!end.empty() && (end.back() == '\n' || end.back() == '\r')) end.pop_back();
  const std::string mark = kEndMark;
  return end.size() >= mark.size() && end.compare(end.size() - mark.size(), mark.size(), mark) == 0;
}

bool PdfOutput::Begin(QPrinter& printer, const OutputTarget& target, std::string* error) {
  if (!out_.OpenForNamedWriter(target)) {
    if (error) *error = out_.Error();
    return false;
  }
  // Must follow the opening, which settles the path the printer is to write.
  UsePdfFile(printer, out_.WorkPath());
  return true;
}

bool PdfOutput::Finish(std::string* error) {
  // With no output open there is nothing to finish, and the error text is left as it was.
  if (!out_.IsOpen()) return false;
  if (!PdfIsWhole(out_.WorkPath())) {
    // Worked out before Discard, while the incomplete file still counts towards the space used on
    // the disk.
    const std::string why = ShortReason(out_.WorkPath());
    out_.Discard();
    if (error) *error = why;
    return false;
  }
  if (out_.Commit()) return true;
  if (error) *error = out_.Error();
  return false;
}

void PdfOutput::Abandon() { out_.Discard(); }

}  // namespace qv
