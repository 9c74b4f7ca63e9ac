#include "platform/TextFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

constexpr size_t kBufferSize = 1 << 16;

std::string Reason(int err) { return std::strerror(err); }

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

LineReader::LineReader(const std::string& path) : buffer_(kBufferSize) {
  if (IsDirectory(path)) {
    error_ = "is a folder, not a file";
    return;
  }
  file_.reset(std::fopen(path.c_str(), "rb"));
  if (!file_) error_ = Reason(errno);
}

bool LineReader::Fill() {
  if (eof_ || !file_) return false;
  pos_ = 0;
  lfKnown_ = false;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
  if (end_ == 0) {
    eof_ = true;
    if (std::ferror(file_.get())) {
      failed_ = true;
      error_ = Reason(errno);
    }
    return false;
  }
  return true;
}

bool LineReader::NextLine(std::string* line) {
  if (line) line->clear();
  if (!file_ || failed_) return false;
  bool any = false;
  for (;;) {
    if (pos_ >= end_ && !Fill()) return any && !failed_;
    any = true;
    const char* start = buffer_.data() + pos_;
    const char* stop = buffer_.data() + end_;
    // The first LF of the block is found once and remembered, so a file
    // with CR-only lines is not searched to the block's end for every line.
    if (!lfKnown_ || nextLf_ < pos_) {
      lfKnown_ = true;
      const void* lf = std::memchr(start, '\n', static_cast<size_t>(stop - start));
      nextLf_ = lf ? static_cast<size_t>(static_cast<const char*>(lf) - buffer_.data()) : end_;
    }
    const char* lineEnd = buffer_.data() + nextLf_;
    const void* cr = std::memchr(start, '\r', static_cast<size_t>(lineEnd - start));
    const char* p = cr ? static_cast<const char*>(cr) : lineEnd;
    if (line) line->append(start, p);
    pos_ = static_cast<size_t>(p - buffer_.data());
    if (p == stop) continue;  // the line goes on in the next block
    char terminator = *p;
    ++pos_;
    if (terminator == '\r') {
      // CR LF counts as one terminator, even when split across blocks.
      if (pos_ >= end_) Fill();
      if (pos_ < end_ && buffer_[pos_] == '\n') ++pos_;
    }
    return true;
  }
}

LineWriter::LineWriter(const std::string& path, Mode mode) {
  if (IsDirectory(path)) {
    error_ = "is a folder, not a file";
    return;
  }
  file_.reset(std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb"));
  if (!file_) error_ = Reason(errno);
}

bool LineWriter::WriteLine(const std::string& line) {
  if (!file_ || failed_) return false;
  if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
      std::fwrite("\r\n", 1, 2, file_.get()) != 2) {
    failed_ = true;
    error_ = Reason(errno);
    return false;
  }
  return true;
}

bool LineWriter::Close() {
  if (!file_) return false;
  std::FILE* f = file_.release();
  bool ok = !failed_;
  if (std::fflush(f) != 0) {
    if (ok) error_ = Reason(errno);
    ok = false;
  }
  if (std::fclose(f) != 0) {
    if (ok) error_ = Reason(errno);
    ok = false;
  }
  failed_ = !ok;
  return ok;
}

LineWriter::~LineWriter() {
  if (file_) Close();
}

bool ReadAllLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  lines.clear();
  LineReader reader(path);
  if (!reader.IsOpen()) {
    if (error) *error = reader.Error();
    return false;
  }
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  if (reader.Failed()) {
    if (error) *error = reader.Error();
    return false;
  }
  return true;
}

bool WriteAllLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error) {
  // A temporary file of our own beside the target, so the rename stays on
  // one file system and no existing file of the user's is touched.
  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) {
    if (error) *error = Reason(errno);
    return false;
  }
  // mkstemp makes the file private; give it the permissions a new file gets.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  {
    LineWriter writer(temp, LineWriter::Mode::Replace);
    if (!writer.IsOpen()) {
      if (error) *error = writer.Error();
      return false;
    }
    for (const auto& line : lines) writer.WriteLine(line);
    if (!writer.Close()) {
      if (error) *error = writer.Error();
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    if (error) *error = ec.message();
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

long long FileLength(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return -1;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) return -1;
  return static_cast<long long>(size);
}

}  // namespace qv
