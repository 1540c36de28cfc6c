#include "station/hamlib_link.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

int64_t SteadyMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {
int64_t (*linkClock)() = nullptr;  // a test's clock
constexpr size_t kMaxLine = 256;  // a daemon's answer lines are short; more is garbage

// "RPRT n": true and the code when the line is a report.
bool ParseReport(const std::string& line, int& code) {
  if (line.rfind("RPRT ", 0) != 0) return false;
  char* end = nullptr;
  const long v = std::strtol(line.c_str() + 5, &end, 10);
  if (end == line.c_str() + 5 || *end != '\0') return false;
  code = static_cast<int>(v);
  return true;
}
}  // namespace

int64_t LinkMillis() { return linkClock ? linkClock() : SteadyMillis(); }
void UseLinkClock(int64_t (*millis)()) { linkClock = millis; }

HamlibLink::HamlibLink(Endpoint endpoint, LinkTiming timing) : endpoint_(std::move(endpoint)), timing_(timing) {}

HamlibLink::~HamlibLink() { Close(); }

void HamlibLink::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  conn_ = Conn::Closed;
  in_.clear();
  out_.clear();
}

bool HamlibLink::Ready() const { return !inFlight_ && LinkMillis() >= retryAt_; }

bool HamlibLink::StartConnect() {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(endpoint_.port);
  if (::getaddrinfo(endpoint_.host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return false;
  fd_ = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  bool ok = fd_ >= 0;
  if (ok && ::connect(fd_, found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS) ok = false;
  ::freeaddrinfo(found);
  if (!ok) {
    Close();
    return false;
  }
  conn_ = Conn::Connecting;
  return true;
}

bool HamlibLink::Send(const std::string& command, int answerLines) {
  if (!Ready()) return false;
  command_ = command;
  answerLines_ = answerLines;
  out_ = command + "\n";
  in_.clear();
  inFlight_ = true;
  deadline_ = LinkMillis() + (conn_ == Conn::Open ? 0 : timing_.connectTimeoutMs) + timing_.replyTimeoutMs;
  return true;
}

LinkReply HamlibLink::Fail(const std::string& why) {
  Close();
  inFlight_ = false;
  backoffMs_ = backoffMs_ == 0 ? timing_.backoffFirstMs : std::min(backoffMs_ * 2, timing_.backoffMaxMs);
  retryAt_ = LinkMillis() + backoffMs_;
  LinkReply r;
  r.command = command_;
  r.error = why;
  return r;
}

LinkReply HamlibLink::Refused(size_t answered, int code) {
  // A question the daemon cannot answer (a rotator that cannot tell its
  // position): it is there, and the connection is as good as before.
  in_.erase(0, answered);
  inFlight_ = false;
  backoffMs_ = 0;
  LinkReply r;
  r.command = command_;
  r.error = "RPRT " + std::to_string(code);
  return r;
}

std::optional<LinkReply> HamlibLink::ParseAnswer() {
  // A setting command is answered by "RPRT n"; a query by its answer lines,
  // or by "RPRT n" with n < 0 when it failed.
  std::vector<std::string> lines;
  size_t pos = 0;
  for (;;) {
    const size_t nl = in_.find('\n', pos);
    if (nl == std::string::npos) break;
    std::string line = in_.substr(pos, nl - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pos = nl + 1;
    int code = 0;
    if (ParseReport(line, code)) {
      if (code != 0 && answerLines_ != 0) return Refused(pos, code);
      if (code != 0) return Fail("RPRT " + std::to_string(code));
      if (answerLines_ != 0) return Fail("garbage");
    } else {
      if (answerLines_ == 0) return Fail("garbage");
      lines.push_back(line);
      if (static_cast<int>(lines.size()) < answerLines_) continue;
    }
    in_.erase(0, pos);
    inFlight_ = false;
    backoffMs_ = 0;
    LinkReply r;
    r.command = command_;
    r.lines = std::move(lines);
    r.ok = true;
    return r;
  }
  if (in_.size() - pos > kMaxLine) return Fail("garbage");
  return std::nullopt;
}

std::optional<LinkReply> HamlibLink::Poll() {
  if (!inFlight_) {
    // Drain what an idle daemon sends (a late report of an earlier command).
    // A daemon that hangs up meanwhile has ended or restarted and kept
    // nothing of what it was told: that is said at once, not at the next
    // command, which would find a new daemon and go through as if nothing
    // had happened.
    if (conn_ == Conn::Open) {
      char buf[512];
      const ssize_t n = ::recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        command_.clear();
        return Fail("closed");
      }
    }
    return std::nullopt;
  }
  if (LinkMillis() > deadline_) return Fail("no answer");
  if (conn_ == Conn::Closed && !StartConnect()) return Fail("refused");
  if (conn_ == Conn::Connecting) {
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, 0) <= 0) return std::nullopt;
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) return Fail("refused");
    conn_ = Conn::Open;
  }
  while (!out_.empty()) {
    const ssize_t n = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return std::nullopt;
      return Fail("closed");
    }
    out_.erase(0, static_cast<size_t>(n));
  }
  char buf[512];
  for (;;) {
    const ssize_t n = ::recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
    if (n == 0) return Fail("closed");
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      if (errno == EINTR) continue;
      return Fail("closed");
    }
    in_.append(buf, static_cast<size_t>(n));
    if (in_.size() > 4 * kMaxLine) return Fail("garbage");
  }
  return ParseAnswer();
}
