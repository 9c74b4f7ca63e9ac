// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LineReader.h"

#include <bit>
#include <cerrno>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// The first CR or LF at or after p, or end: one pass for both, sixteen
// bytes at a time where the processor allows.
const char* FindLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; end - p >= 16; p += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf)));
    if (found) return p + std::countr_zero(static_cast<unsigned>(found));
  }
#endif
  while (p != end && *p != '\r' && *p != '\n') ++p;
  return p;
}

}  // namespace

std::string LineTooLongMessage(long long lineNumber, size_t limit) {
  return "line " + std::to_string(lineNumber) + " is longer than " + std::to_string(limit) +
         " bytes";
}

std::string NotTextMessage(long long lineNumber, size_t limit) {
  return LineTooLongMessage(lineNumber, limit) + " and has no line end in its first " +
         std::to_string(limit * kPassOverFactor) + " bytes: not a text file";
}

LineReader::LineReader(const std::string& path) : LineReader(path, DefaultOptions()) {}

LineReader::LineReader(const std::string& path, const Options& options)
    : buffer_(options.blockSize > 0 ? options.blockSize : 1),
      maxLine_(options.maxLineLength),
      blockStart_(options.startOffset),
      lineNumber_(options.firstLineNumber - 1) {
  Open(path, options.startOffset, options.streams);
}

void LineReader::Open(const std::string& path, uint64_t startOffset, bool streams) {
  // Where a regular file is meant, the open does not wait: a FIFO without a
  // writer would keep it waiting for ever. It is then refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (streams ? 0 : O_NONBLOCK));
  if (fd < 0) {
    error_ = ErrorText(errno);
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error_ = ErrorText(errno);
    ::close(fd);
    return;
  }
  if (S_ISDIR(st.st_mode) || (!streams && !S_ISREG(st.st_mode))) {
    error_ = NotRegularReason(st.st_mode);
    ::close(fd);
    return;
  }
  if (!streams) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  file_.reset(::fdopen(fd, "rb"));
  if (!file_) {
    error_ = ErrorText(errno);
    ::close(fd);
    return;
  }
  if (startOffset > 0 && fseeko(file_.get(), static_cast<off_t>(startOffset), SEEK_SET) != 0) {
    error_ = ErrorText(errno);
    file_.reset();
  }
}

bool LineReader::Fill() {
  if (eof_ || !file_) return false;
  blockStart_ += end_;
  pos_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
  if (end_ == 0) {
    eof_ = true;
    if (std::ferror(file_.get())) {
      failed_ = true;
      error_ = ErrorText(errno);
    }
    return false;
  }
  return true;
}

bool LineReader::ReadLineView(std::string_view& line, std::string& storage) {
  tooLong_ = false;
  if (file_ && !failed_ && pos_ < end_) {
    const char* const start = buffer_.data() + pos_;
    const char* const stop = buffer_.data() + end_;
    const char* const p = FindLineEnd(start, stop);
    // The line and its end within the block: a CR needs the byte after it
    // there too, to tell CR LF from a lone CR.
    if (p != stop && (*p == '\n' || p + 1 != stop) && static_cast<size_t>(p - start) <= maxLine_) {
      line = std::string_view(start, static_cast<size_t>(p - start));
      pos_ = static_cast<size_t>(p - buffer_.data()) + 1;
      if (*p == '\r' && buffer_[pos_] == '\n') ++pos_;
      ++lineNumber_;
      return true;
    }
  }
  const bool read = NextLine(&storage);
  line = storage;
  return read;
}

bool LineReader::NextLine(std::string* line) {
  if (line) line->clear();
  tooLong_ = false;
  if (!file_ || failed_) return false;
  bool any = false;
  size_t length = 0;  // bytes of this line so far, kept or not
  for (;;) {
    if (pos_ >= end_ && !Fill()) {
      if (!any || failed_) return false;
      ++lineNumber_;
      return true;
    }
    any = true;
    const char* start = buffer_.data() + pos_;
    const char* stop = buffer_.data() + end_;
    const char* p = FindLineEnd(start, stop);
    const size_t piece = static_cast<size_t>(p - start);
    if (!tooLong_ && length + piece > maxLine_) {
      tooLong_ = true;
      if (line) line->clear();
    }
    if (!tooLong_ && line) line->append(start, p);
    length += piece;
    pos_ = static_cast<size_t>(p - buffer_.data());
    if (tooLong_ && length / kPassOverFactor > maxLine_) {
      failed_ = true;
      notText_ = true;
      error_ = NotTextMessage(lineNumber_ + 1, maxLine_);
      if (line) line->clear();
      return false;
    }
    if (p == stop) continue;  // the line goes on in the next block
    char terminator = *p;
    ++pos_;
    if (terminator == '\r') {
      // CR LF counts as one terminator, even when split across blocks.
      if (pos_ >= end_) Fill();
      if (pos_ < end_ && buffer_[pos_] == '\n') ++pos_;
    }
    ++lineNumber_;
    return true;
  }
}

bool ReadAllLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  lines.clear();
  LineReader reader(path);
  if (!reader.IsOpen()) {
    if (error) *error = reader.Error();
    return false;
  }
  std::string line;
  while (reader.ReadLine(line)) {
    if (reader.LineTooLong()) {
      if (error) *error = reader.TooLongMessage();
      return false;
    }
    lines.push_back(line);
  }
  if (reader.Failed()) {
    if (error) *error = reader.Error();
    return false;
  }
  return true;
}

}  // namespace qv
