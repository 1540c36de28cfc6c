#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The mode a newly created file would get, or the old file's mode when it exists.
mode_t TargetMode(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

SaveStepHook saveStepHook = nullptr;

void Reached(SaveStep step) {
  if (saveStepHook) saveStepHook(step);
}

}  // namespace

void SetSaveStepHook(SaveStepHook hook) { saveStepHook = hook; }

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
  std::string why;
  return WriteFileAtomic(path, bytes, Flush::ToDisk, why);
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, Flush flush, std::string& why) {
  if (path.empty()) {
    why = "no file name";
    return false;
  }
  std::string name = path + ".XXXXXX";
  std::vector<char> tmpl(name.begin(), name.end());
  tmpl.push_back('\0');
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  const std::string tmp(tmpl.data());
  Reached(SaveStep::TempCreated);

  // The first failure's errno is the reason; later steps are skipped.
  int err = 0;
  const auto step = [&err](bool done) {
    if (!done && err == 0) err = errno ? errno : EIO;
    return done;
  };
  const size_t half = bytes.size() / 2;
  bool ok = step(::fchmod(fd, TargetMode(path)) == 0) && step(WriteAll(fd, bytes.substr(0, half)));
  if (ok) Reached(SaveStep::HalfWritten);
  ok = ok && step(WriteAll(fd, bytes.substr(half)));
  if (ok) Reached(SaveStep::Written);
  ok = ok && (flush == Flush::No || step(::fsync(fd) == 0));
  if (!step(::close(fd) == 0)) ok = false;
  if (ok) Reached(SaveStep::Synced);
  ok = ok && step(::rename(tmp.c_str(), path.c_str()) == 0);
  if (!ok) {
    ::unlink(tmp.c_str());
    why = std::strerror(err);
    return false;
  }
  Reached(SaveStep::Renamed);
  if (flush == Flush::No) return true;
  // Make the rename itself durable; a failure here no longer endangers the data.
  std::string dir = ".";
  if (const size_t slash = path.find_last_of('/'); slash != std::string::npos)
    dir = slash == 0 ? "/" : path.substr(0, slash);
  if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}
