#include "daemons.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
int ConnectTo(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int Listen(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = 0;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(fd, 4);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  port = ntohs(a.sin_port);
  return fd;
}
}  // namespace

bool Eventually(const std::function<bool()>& done, int pauseMs) {
  for (int i = 0; i < 60000 / pauseMs; ++i) {
    if (done()) return true;
    ::usleep(static_cast<useconds_t>(pauseMs) * 1000);
  }
  return done();
}

int FreePort() {
  int port = 0;
  ::close(Listen(port));
  return port;
}

Daemon::Daemon(const std::string& program, int port) : port_(port) {
  const std::string path = "/usr/bin/" + program;
  if (::access(path.c_str(), X_OK) != 0) return;
  // Another test may take the same free port first: then the daemon cannot
  // listen and ends, and it is started again on another port.
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (attempt > 0) port_ = FreePort();
    pid_ = ::fork();
    if (pid_ == 0) {
      const std::string p = std::to_string(port_);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      ::execl(path.c_str(), program.c_str(), "-m", "1", "-T", "127.0.0.1", "-t", p.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int i = 0; i < 200; ++i) {  // up to 10 s for the daemon to listen
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) break;  // it ended: port taken
      const int fd = ConnectTo(port_);
      if (fd >= 0) {
        ::close(fd);
        ::usleep(100000);
        if (::waitpid(pid_, nullptr, WNOHANG) == 0) return;  // still ours and listening
        break;
      }
      ::usleep(50000);
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
}

Daemon::~Daemon() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
}

namespace {
std::string AskOnce(int port, const std::string& command, int lines) {
  int fd = -1;
  for (int i = 0; i < 50 && fd < 0; ++i) {  // a busy daemon may take a moment to accept
    fd = ConnectTo(port);
    if (fd < 0) ::usleep(20000);
  }
  if (fd < 0) return "";
  const std::string out = command + "\n";
  ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
  std::string in;
  int seen = 0;
  char buf[256];
  while (seen < lines) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) break;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    in.append(buf, static_cast<size_t>(n));
    seen = 0;
    for (char c : in) seen += c == '\n';
  }
  ::close(fd);
  while (!in.empty() && in.back() == '\n') in.pop_back();
  return in;
}
}  // namespace

DaemonConnection::~DaemonConnection() {
  if (fd_ >= 0) ::close(fd_);
}

std::string DaemonConnection::Ask(const std::string& command, int lines) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (fd_ < 0) fd_ = ConnectTo(port_);
    if (fd_ < 0) return "";
    const std::string out = command + "\n";
    std::string in;
    int seen = 0;
    bool lost = ::send(fd_, out.data(), out.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(out.size());
    char buf[256];
    while (!lost && seen < lines) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) break;
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) {
        lost = true;
        break;
      }
      in.append(buf, static_cast<size_t>(n));
      seen = 0;
      for (char c : in) seen += c == '\n';
    }
    // A late answer would be taken for the next question's: start afresh.
    if (!lost && seen < lines) {
      ::close(fd_);
      fd_ = -1;
      return "";
    }
    if (!lost) {
      while (!in.empty() && in.back() == '\n') in.pop_back();
      return in;
    }
    ::close(fd_);
    fd_ = -1;
  }
  return "";
}

std::string Ask(int port, const std::string& command, int lines) {
  // A daemon on a loaded machine now and then drops a fresh connection's
  // first question; ask again before calling it no answer.
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::string answer = AskOnce(port, command, lines);
    if (!answer.empty()) return answer;
    ::usleep(200000);
  }
  return "";
}

FakeServer::FakeServer(std::function<std::string(const std::string&)> answer) : answer_(std::move(answer)) {
  listenFd_ = Listen(port_);
  thread_ = std::thread([this] { Run(); });
}

FakeServer::~FakeServer() {
  stop_ = true;
  thread_.join();
  ::close(listenFd_);
}

bool FakeServer::Busy() const {
  std::unique_lock<std::mutex> lock(serving_, std::try_to_lock);
  if (!lock.owns_lock()) return true;
  // The server is between two waits: what it has to do stands in the queues.
  pollfd p{listenFd_, POLLIN, 0};
  if (::poll(&p, 1, 0) > 0) return true;
  int waiting = 0;
  return connFd_ >= 0 && ::ioctl(connFd_, FIONREAD, &waiting) == 0 && waiting > 0;
}

void FakeServer::Run() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd;
    {
      std::lock_guard<std::mutex> lock(serving_);
      fd = connFd_ = ::accept(listenFd_, nullptr, nullptr);
    }
    if (fd < 0) continue;
    std::string in;
    bool open = true;
    // Hung up while the lock is still held: nothing seems idle in between.
    auto hangUp = [&] {
      connFd_ = -1;
      ::close(fd);
      open = false;
    };
    while (open) {
      if (stop_) {
        std::lock_guard<std::mutex> lock(serving_);
        hangUp();
        break;
      }
      pollfd q{fd, POLLIN, 0};
      if (::poll(&q, 1, 20) <= 0) continue;
      std::lock_guard<std::mutex> lock(serving_);
      char buf[256];
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) {
        hangUp();
        break;
      }
      in.append(buf, static_cast<size_t>(n));
      size_t nl;
      while (open && (nl = in.find('\n')) != std::string::npos) {
        const std::string line = in.substr(0, nl);
        in.erase(0, nl + 1);
        const std::string reply = answer_(line);
        if (reply == "CLOSE") {
          hangUp();
        } else if (!reply.empty()) {
          ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
      }
    }
  }
}

std::string StillRotator::Answer(const std::string& line) {
  std::lock_guard<std::mutex> lock(m_);
  double az = 0, el = 0;
  if (std::sscanf(line.c_str(), "P %lf %lf", &az, &el) == 2) {
    told_ = std::to_string(az) + "\n" + std::to_string(el) + "\n";
    return "RPRT 0\n";
  }
  return follows ? told_ : std::string("10.000000\n20.000000\n");
}
