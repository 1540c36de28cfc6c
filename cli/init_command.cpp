// init: a working directory for the operator, filled with the shipped data
// files. A file already there is the operator's own and is never replaced.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "cli/data_folder.h"
#include "cli/output.h"
#include "core/atomic_file.h"

namespace {

namespace fs = std::filesystem;

// Writes the bytes as a new file: through a temporary file linked to its
// name, so that a file of that name that appeared meanwhile is kept and no
// half-written file is ever seen. False with errno set when it failed;
// EEXIST when the name was taken.
bool CreateNew(const std::string& path, const std::string& bytes) {
  std::string tmpl = path + ".XXXXXX";
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) ok = false;
    if (n > 0) done += static_cast<size_t>(n);
  }
  ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  const int saved = errno;
  ok = ::close(fd) == 0 && ok;
  if (ok && ::link(tmpl.c_str(), path.c_str()) != 0) ok = false;
  const int linkError = errno;
  ::unlink(tmpl.c_str());
  errno = ok ? 0 : (linkError ? linkError : saved);
  return ok;
}

}  // namespace

Outcome RunInit(const Invocation& inv) {
  if (inv.operands.size() > 1) return UsageFailure("init takes at most one directory");
  const fs::path dir = inv.operands.empty() ? fs::path(".") : fs::path(inv.operands.front());
  const std::string from = ShippedDataFolder();
  for (int i = 0; i < kRequiredShippedFiles; ++i) {
    if (from.empty() || !fs::exists(fs::path(from) / kShippedFiles[i]))
      return FileFailure("the shipped data file " + (fs::path(from) / kShippedFiles[i]).string() + " is missing");
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) return FileFailure("cannot make the directory " + dir.string());

  Output& out = StandardOutput();
  for (const char* name : kShippedFiles) {
    const fs::path source = fs::path(from) / name;
    if (!fs::exists(source)) continue;  // an optional file not shipped
    const fs::path target = dir / name;
    if (fs::exists(fs::symlink_status(target))) {
      out.Line(std::string("kept ") + target.string() + " (already there)");
      continue;
    }
    std::string bytes;
    if (!ReadWholeFile(source.string(), bytes)) return FileFailure("cannot read " + source.string());
    if (!CreateNew(target.string(), bytes)) {
      if (errno == EEXIST) {
        out.Line(std::string("kept ") + target.string() + " (already there)");
        continue;
      }
      return FileFailure("cannot write " + target.string() + ": " + std::strerror(errno));
    }
    out.Line(std::string("copied ") + target.string());
  }
  return std::nullopt;
}
