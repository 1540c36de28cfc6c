#include "cli/output.h"

#include <unistd.h>

#include <cerrno>

namespace {
constexpr size_t kFlushAt = 1 << 16;
}

void Output::Write(std::string_view text) {
  if (closed_ || error_) return;
  buffer_.append(text);
  if (buffer_.size() >= kFlushAt) Flush();
}

void Output::Line(std::string_view text) {
  Write(text);
  Write("\n");
}

bool Output::Flush() {
  size_t done = 0;
  while (done < buffer_.size() && !closed_ && !error_) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n >= 0) {
      done += static_cast<size_t>(n);
    } else if (errno == EPIPE) {
      closed_ = true;
    } else if (errno != EINTR && errno != EAGAIN) {
      error_ = errno;
    }
  }
  buffer_.clear();
  return !closed_ && !error_;
}

Output& StandardOutput() {
  static Output out(STDOUT_FILENO);
  return out;
}
