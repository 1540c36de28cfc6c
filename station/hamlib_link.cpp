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
int64_t (*linkClock)() = nullptr;  // a test's clock, or a dry run's
constexpr size_t kMaxLine = 256;  // a daemon's answer lines are short; a longer one is cut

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
  lines_.clear();
  answered_ = false;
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
  // A connection that answered and then let the daemon be asked again is
  // sound: the back-off starts afresh. One that fails right after its
  // answer (a daemon that floods or hangs up each time) backs off further.
  if (answered_) backoffMs_ = 0;
  out_ = command + "\n";
  in_.clear();
  lines_.clear();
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

LinkReply HamlibLink::Refused(int code) {
  // A question the daemon cannot answer (a rotator that cannot tell its
  // position): it is there, and the connection is as good as before.
  lines_.clear();
  inFlight_ = false;
  answered_ = true;
  LinkReply r;
  r.command = command_;
  r.error = "RPRT " + std::to_string(code);
  return r;
}

std::optional<LinkReply> HamlibLink::ParseAnswer() {
  // A setting command is answered by "RPRT n"; a query by its answer lines,
  // or by "RPRT n" with n < 0 when it failed. The lines are taken as they
  // come, so that no more than a line is ever held unfinished.
  for (;;) {
    const size_t nl = in_.find('\n');
    if (nl == std::string::npos) break;
    std::string line = in_.substr(0, nl);
    in_.erase(0, nl + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kMaxLine) return Fail("too long");
    // Answers are plain text: a control byte is line noise or another protocol.
    for (const char ch : line)
      if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return Fail("garbage");
    int code = 0;
    const bool report = ParseReport(line, code);
    if (report) {
      if (code != 0 && answerLines_ == 0) return Fail("RPRT " + std::to_string(code));
      if (code == 0 && answerLines_ != 0) return Fail("garbage");
    } else {
      if (answerLines_ == 0) return Fail("garbage");
      lines_.push_back(std::move(line));
      if (static_cast<int>(lines_.size()) < answerLines_) continue;
    }
    // A daemon that says more than the answer talks of something else: what
    // it says next could not be told from the answer to the next command.
    char extra;
    if (!in_.empty() || ::recv(fd_, &extra, 1, MSG_PEEK | MSG_DONTWAIT) > 0) return Fail("flood");
    if (report && code != 0) return Refused(code);
    inFlight_ = false;
    answered_ = true;
    LinkReply r;
    r.command = command_;
    r.lines = std::move(lines_);
    lines_.clear();
    r.ok = true;
    return r;
  }
  if (in_.size() > kMaxLine) return Fail("too long");  // an endless line is cut here
  return std::nullopt;
}

std::optional<LinkReply> HamlibLink::Poll() {
  if (!inFlight_) {
    // An idle daemon has nothing to say. One that hangs up meanwhile has
    // ended or restarted and kept nothing of what it was told: that is said
    // at once, not at the next command, which would find a new daemon and go
    // through as if nothing had happened. One that talks unasked (a flood, a
    // controller's chatter) is no daemon to follow.
    if (conn_ == Conn::Open) {
      char buf[1];
      const ssize_t n = ::recv(fd_, buf, sizeof buf, MSG_PEEK | MSG_DONTWAIT);
      const bool lost = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
      if (lost || n > 0) {
        command_.clear();
        return Fail(lost ? "closed" : "flood");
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
  // A piece at a time, each parsed before the next is read: a flood or an
  // endless line is cut after a line's length, whatever the daemon sends.
  char buf[512];
  for (;;) {
    const ssize_t n = ::recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
    if (n == 0) return Fail("closed");
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) return std::nullopt;
      if (errno == EINTR) continue;
      return Fail("closed");
    }
    in_.append(buf, static_cast<size_t>(n));
    if (auto reply = ParseAnswer()) return reply;
  }
}
