#pragma once
// A scripted fake of a rotator or radio daemon that misbehaves in one
// chosen way, as home-made controllers and serial bridges do. It is pumped:
// each Pump takes connections, reads command lines and sends what is due by
// the clock it is given, and never waits, so that a headless screen test
// can pump it on every pass of the screen on the virtual clock. For a
// program in another process it pumps itself on a thread of its own.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

enum class Hostility {
  Nothing,      // takes the command and never answers
  Late,         // answers correctly, long after the link's time-out
  InPieces,     // answers correctly, one byte at a time
  Garbage,      // answers with a line that is no answer
  Error,        // answers "RPRT -5" (the rotator behind the bridge timed out)
  EndlessLine,  // answers with a line that never ends
  Flood,        // answers, and then never stops sending lines
  Reset,        // sends half the answer and resets the connection
};

class HostileDaemon {
 public:
  HostileDaemon(Hostility how, std::function<int64_t()> clockMicros);
  ~HostileDaemon();
  HostileDaemon(const HostileDaemon&) = delete;
  HostileDaemon& operator=(const HostileDaemon&) = delete;

  int port() const { return port_; }
  void Pump();
  // From now on Pump runs on a thread of its own until the daemon ends.
  void PumpInBackground();

  // Each command line received, with the clock's time it came at.
  std::vector<std::pair<int64_t, std::string>> Commands() const;
  int Connections() const;
  int64_t BytesSent() const;

  // How late Late is, and how far apart InPieces sends its bytes.
  static constexpr int64_t LateMicros = 2000000;
  static constexpr int64_t PieceMicros = 10000;

 private:
  struct Due {
    int64_t at;
    std::string bytes;
  };
  void PumpLocked();
  std::string Answer(const std::string& command);
  void Take(const std::string& line, int64_t now);
  void Stream();
  static const std::string& FloodLines();
  void Drop();

  Hostility how_;
  std::function<int64_t()> clock_;
  int listenFd_ = -1;
  int port_ = 0;
  int conn_ = -1;
  std::string in_;
  std::vector<Due> due_;
  bool streaming_ = false;  // EndlessLine and Flood: sending without end
  std::string position_ = "0.00\n0.00\n";  // where the rotator was told to go
  mutable std::mutex m_;
  std::vector<std::pair<int64_t, std::string>> commands_;
  int connections_ = 0;
  int64_t bytesSent_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

const char* HostilityName(Hostility how);
