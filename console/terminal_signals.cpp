#include "console/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace terminal_signals {
namespace {
// Everything the handlers touch is set up before they are installed and
// stays fixed while they are: no allocation, no locks inside a handler.
int ttyFd = -1;
termios savedModes{};
std::array<char, 512> restoreBytes{};
size_t restoreLength = 0;
int resizePipe[2] = {-1, -1};
volatile sig_atomic_t resized = 0;  // spares the pipe a read on every frame

constexpr std::array kEndSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array kCrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction previous[65];

void RestoreTerminal() {
  if (ttyFd < 0) return;
  size_t done = 0;
  while (done < restoreLength) {
    const ssize_t n = write(ttyFd, restoreBytes.data() + done, restoreLength - done);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      break;
    }
    done += static_cast<size_t>(n);
  }
  tcsetattr(ttyFd, TCSANOW, &savedModes);
}

// For the end signals and the crash signals alike: the handler was reset to
// the default on entry and the signal is not blocked, so raising it again
// ends the process the way the signal would have. A shell then sees 128 +
// the signal (130 for Ctrl-C, 143 for SIGTERM), and a crash still shows.
void OnSignal(int sig) {
  RestoreTerminal();
  raise(sig);
}

void OnResize(int) {
  const int saved = errno;
  const char b = 1;
  resized = 1;
  if (resizePipe[1] >= 0) {
    [[maybe_unused]] const ssize_t n = write(resizePipe[1], &b, 1);
  }
  errno = saved;
}

void Set(int sig, void (*handler)(int), int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  sigaction(sig, &sa, &previous[sig]);
}
}  // namespace

void Install(int fd, const termios& saved, std::string_view restore) {
  ttyFd = fd;
  savedModes = saved;
  restoreLength = std::min(restore.size(), restoreBytes.size());
  std::memcpy(restoreBytes.data(), restore.data(), restoreLength);
  if (resizePipe[0] < 0 && pipe(resizePipe) == 0) {
    for (int end : resizePipe) {
      fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
      fcntl(end, F_SETFD, FD_CLOEXEC);
    }
  }
  for (int sig : kEndSignals) Set(sig, OnSignal, SA_RESETHAND | SA_NODEFER);
  for (int sig : kCrashSignals) Set(sig, OnSignal, SA_RESETHAND | SA_NODEFER);
  Set(SIGWINCH, OnResize, SA_RESTART);
}

void Uninstall() {
  for (int sig : kEndSignals) sigaction(sig, &previous[sig], nullptr);
  for (int sig : kCrashSignals) sigaction(sig, &previous[sig], nullptr);
  sigaction(SIGWINCH, &previous[SIGWINCH], nullptr);
  ttyFd = -1;
  for (int& end : resizePipe) {
    if (end >= 0) close(end);
    end = -1;
  }
}

int ResizeFd() { return resizePipe[0]; }

bool ResizePending() { return resized != 0; }

bool TakeResize() {
  if (resizePipe[0] < 0) return false;
  bool any = resized != 0;
  resized = 0;
  char buf[64];
  while (read(resizePipe[0], buf, sizeof buf) > 0) any = true;
  return any;
}
}  // namespace terminal_signals
