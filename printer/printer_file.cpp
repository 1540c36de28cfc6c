#include "printer/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "console/cp437.h"

namespace {
std::string path = "PRINTER.TXT";

// The UTF-8 form of every code page 437 character.
struct Utf8Char {
  char bytes[3];
  uint8_t size;
};
const std::array<Utf8Char, 256>& Utf8Table() {
  static const std::array<Utf8Char, 256> table = [] {
    std::array<Utf8Char, 256> t{};
    for (int c = 0; c < 256; ++c)
      t[static_cast<size_t>(c)].size = static_cast<uint8_t>(Cp437CharToUtf8(static_cast<uint8_t>(c), t[static_cast<size_t>(c)].bytes));
    return t;
  }();
  return table;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

class PrintJob {
 public:
  ~PrintJob() { Close(); }
  bool running = false;

  bool Add(std::string_view text) {
    const auto& table = Utf8Table();
    while (!text.empty()) {
      // Each character takes at most three bytes.
      if (used_ + 3 > sizeof buffer_ && !Flush()) return false;
      const size_t take = std::min(text.size(), (sizeof buffer_ - used_) / 3);
      char* out = buffer_ + used_;
      for (char ch : text.substr(0, take)) {
        const auto c = static_cast<uint8_t>(ch);
        if (c >= ' ' && c < 127) {
          *out++ = ch;  // plain ASCII, the most of a report
        } else {
          const Utf8Char& u = table[c];
          for (int i = 0; i < u.size; ++i) *out++ = u.bytes[i];
        }
      }
      used_ = static_cast<size_t>(out - buffer_);
      text.remove_prefix(take);
    }
    return true;
  }

  bool Flush() {
    const size_t size = used_;
    used_ = 0;
    if (size == 0) return true;
    if (!FileStillThere()) {
      Close();
      fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
      if (fd_ < 0) return false;
    }
    return WriteAll(fd_, buffer_, size);
  }

  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  void Drop() { used_ = 0; }

 private:
  // The open file is still the one the printer's name leads to.
  bool FileStillThere() const {
    if (fd_ < 0) return false;
    struct stat open {}, named {};
    return ::fstat(fd_, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
  }

  int fd_ = -1;
  size_t used_ = 0;
  char buffer_[1 << 16];
};
PrintJob job;
}  // namespace

void SetPrinterPath(const std::string& p) { path = p; }
const std::string& PrinterPath() { return path; }

bool PrinterReady() {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  return std::fclose(f) == 0;
}

bool PrinterWrite(std::string_view text) {
  if (job.running) return job.Add(text);
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  const std::string utf8 = Cp437ToUtf8(text);
  const bool written = std::fwrite(utf8.data(), 1, utf8.size(), f) == utf8.size();
  const bool closed = std::fclose(f) == 0;
  return written && closed;
}

bool PrinterWriteLine(std::string_view line) {
  if (job.running) return job.Add(line) && job.Add("\n");
  std::string text(line);
  text.push_back('\n');
  return PrinterWrite(text);
}

void PrinterStartJob() {
  job.Drop();
  job.running = true;
}

bool PrinterJobRunning() { return job.running; }

bool PrinterFlush() { return !job.running || job.Flush(); }

bool PrinterEndJob() {
  if (!job.running) return true;
  const bool flushed = job.Flush();
  job.Close();
  job.running = false;
  return flushed;
}
