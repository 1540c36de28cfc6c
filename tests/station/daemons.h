#pragma once
// Test helpers: hamlib's dummy daemons and small scripted fake servers on
// 127.0.0.1, and a blocking client to read back what a daemon was told.
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Calls `done` until it is true, `pauseMs` apart, however long the machine
// takes; the limit (a minute of pauses) only ends a test that would
// otherwise never end. Returns what `done` said last.
bool Eventually(const std::function<bool()>& done, int pauseMs = 1);

// A free TCP port on 127.0.0.1 (bound once and released).
int FreePort();

// rotctld -m 1 or rigctld -m 1 on 127.0.0.1:port (or another free port when
// that one is taken); stopped by its pid.
class Daemon {
 public:
  Daemon(const std::string& program, int port);
  ~Daemon();
  bool Running() const { return pid_ > 0; }
  int port() const { return port_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int port_;
};

// One blocking query; returns the answer lines joined by '\n'.
std::string Ask(int port, const std::string& command, int lines);

// One connection to a daemon kept open for many questions, as a relay in
// front of it keeps one: a daemon answers that at once, where a fresh
// connection for each line can keep it busy.
class DaemonConnection {
 public:
  explicit DaemonConnection(int port) : port_(port) {}
  ~DaemonConnection();
  DaemonConnection(const DaemonConnection&) = delete;
  DaemonConnection& operator=(const DaemonConnection&) = delete;
  // The answer lines joined by '\n'; a lost connection is made again once.
  std::string Ask(const std::string& command, int lines);

 private:
  int port_;
  int fd_ = -1;
};

// A fake daemon: for each line it receives, `answer` returns what to send
// back (may sleep, may return "" to send nothing, or "CLOSE" to hang up).
class FakeServer {
 public:
  explicit FakeServer(std::function<std::string(const std::string&)> answer);
  ~FakeServer();
  int port() const { return port_; }
  // Something sent to it is not yet answered: a connection waits to be
  // taken, bytes wait to be read, or a line is being answered. Read from
  // the kernel's queues, so that it holds from the moment a client's
  // connect or send returns until the answer is on its way back.
  bool Busy() const;

 private:
  void Run();
  int listenFd_ = -1;
  int port_ = 0;
  // Held while the server takes a connection or reads and answers its lines.
  mutable std::mutex serving_;
  int connFd_ = -1;  // the connection being served
  std::atomic<bool> stop_{false};
  std::function<std::string(const std::string&)> answer_;
  std::thread thread_;
};

// A rotator that takes every command and stays at 10, 20 until `follows` is
// set; from then on it reports the last position it was sent.
class StillRotator {
 public:
  StillRotator() : server_([this](const std::string& line) { return Answer(line); }) {}
  int port() const { return server_.port(); }
  std::atomic<bool> follows{false};

 private:
  std::string Answer(const std::string& line);
  std::mutex m_;
  std::string told_ = "0\n0\n";
  FakeServer server_;  // last: it answers from its own thread once made
};
