#include "hostile_daemon.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

std::string HostileDaemon::Answer(const std::string& command) {
  // What a well-behaved daemon would answer: a rotator that is where it was
  // told to be, a radio on its frequency.
  if (command == "p") return position_;
  if (command == "f") return "144120000\n";
  double az = 0, el = 0;
  char extra = 0;
  if (std::sscanf(command.c_str(), "P %lf %lf%c", &az, &el, &extra) == 2) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f\n%.2f\n", az, el);
    position_ = buf;
  }
  return "RPRT 0\n";
}

const char* HostilityName(Hostility how) {
  switch (how) {
    case Hostility::Nothing:
      return "nothing";
    case Hostility::Late:
      return "very late";
    case Hostility::InPieces:
      return "in pieces";
    case Hostility::Garbage:
      return "garbage lines";
    case Hostility::Error:
      return "RPRT -5";
    case Hostility::EndlessLine:
      return "endless line";
    case Hostility::Flood:
      return "flood of lines";
    case Hostility::Reset:
      return "reset mid-answer";
  }
  return "?";
}

HostileDaemon::HostileDaemon(Hostility how, std::function<int64_t()> clockMicros)
    : how_(how), clock_(std::move(clockMicros)) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(listenFd_, 8);
  socklen_t len = sizeof a;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
}

HostileDaemon::~HostileDaemon() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
  }
  if (thread_.joinable()) thread_.join();
  Drop();
  ::close(listenFd_);
}

void HostileDaemon::PumpInBackground() {
  thread_ = std::thread([this] {
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(m_);
        if (stop_) return;
        PumpLocked();
      }
      ::usleep(200);
    }
  });
}

void HostileDaemon::Pump() {
  std::lock_guard<std::mutex> lock(m_);
  PumpLocked();
}

std::vector<std::pair<int64_t, std::string>> HostileDaemon::Commands() const {
  std::lock_guard<std::mutex> lock(m_);
  return commands_;
}

int HostileDaemon::Connections() const {
  std::lock_guard<std::mutex> lock(m_);
  return connections_;
}

int64_t HostileDaemon::BytesSent() const {
  std::lock_guard<std::mutex> lock(m_);
  return bytesSent_;
}

void HostileDaemon::Drop() {
  if (conn_ >= 0) ::close(conn_);
  conn_ = -1;
  in_.clear();
  due_.clear();
  streaming_ = false;
}

void HostileDaemon::Take(const std::string& line, int64_t now) {
  commands_.push_back({now, line});
  const std::string answer = Answer(line);
  switch (how_) {
    case Hostility::Nothing:
      break;
    case Hostility::Late:
      due_.push_back({now + LateMicros, answer});
      break;
    case Hostility::InPieces:
      for (size_t i = 0; i < answer.size(); ++i)
        due_.push_back({now + static_cast<int64_t>(i + 1) * PieceMicros, answer.substr(i, 1)});
      break;
    case Hostility::Garbage:
      due_.push_back({now, "?? \x01\x7f not an answer\n"});
      break;
    case Hostility::Error:
      due_.push_back({now, "RPRT -5\n"});
      break;
    case Hostility::EndlessLine:
      streaming_ = true;
      break;
    case Hostility::Flood:
      // The answer and the first of the flood in one piece, as a bridge
      // empties its buffer.
      due_.push_back({now, answer + FloodLines()});
      streaming_ = true;
      break;
    case Hostility::Reset:
      due_.push_back({now, answer.substr(0, answer.size() / 2)});
      due_.push_back({now, ""});  // then the reset
      break;
  }
}

const std::string& HostileDaemon::FloodLines() {
  static const std::string lines = [] {
    std::string out;
    while (out.size() < 16384) out += "RPRT 0\n";
    return out;
  }();
  return lines;
}

void HostileDaemon::Stream() {
  // As much as the connection takes now, never a line end (EndlessLine) or
  // short lines that answer nothing (Flood).
  static const std::string endless(16384, 'x');
  const std::string& chunk = how_ == Hostility::EndlessLine ? endless : FloodLines();
  for (int i = 0; i < 16; ++i) {
    const ssize_t n = ::send(conn_, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n <= 0) {
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) Drop();
      return;
    }
    bytesSent_ += n;
  }
}

void HostileDaemon::PumpLocked() {
  const int64_t now = clock_();
  // The newest connection is the one served: the client has given up the older one.
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) break;
    Drop();
    conn_ = fd;
    ++connections_;
    const int one = 1;
    ::setsockopt(conn_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  }
  if (conn_ < 0) return;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::recv(conn_, buf, sizeof buf, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      Drop();
      return;
    }
    if (n < 0) break;
    in_.append(buf, static_cast<size_t>(n));
  }
  for (size_t nl; (nl = in_.find('\n')) != std::string::npos;) {
    std::string line = in_.substr(0, nl);
    in_.erase(0, nl + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Take(line, now);
  }
  // Due answers in order; a piece at a time when they come in pieces.
  while (conn_ >= 0 && !due_.empty() && due_.front().at <= now) {
    const Due d = due_.front();
    due_.erase(due_.begin());
    if (d.bytes.empty()) {  // the reset: an abortive close sends RST
      const linger hard{1, 0};
      ::setsockopt(conn_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
      Drop();
      return;
    }
    const ssize_t n = ::send(conn_, d.bytes.data(), d.bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) bytesSent_ += n;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      Drop();
      return;
    }
    if (how_ == Hostility::InPieces) break;  // one byte per pump at most
  }
  if (conn_ >= 0 && streaming_) Stream();
}
