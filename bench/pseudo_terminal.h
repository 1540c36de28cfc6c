#pragma once
// A pseudo-terminal of 80x25 for driving the terminal backend in a
// benchmark. Its far end is read continuously, so the backend never waits
// for a full buffer; every byte received is counted, and keys can be typed.
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>

#include "console/platform.h"
#include "console/terminal.h"

class PseudoTerminal {
 public:
  PseudoTerminal() {
    winsize ws{};
    ws.ws_row = ScreenRows;
    ws.ws_col = ScreenCols;
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
    reader_ = std::thread([this] { Drain(); });
  }
  ~PseudoTerminal() {
    if (!Open()) return;
    stop_ = true;
    reader_.join();
    close(slave_);
    close(master_);
  }
  bool Open() const { return master_ >= 0; }
  int Slave() const { return slave_; }
  int64_t Bytes() const { return bytes_.load(); }
  // The byte count once the terminal has received everything sent so far.
  int64_t SettledBytes() {
    int64_t last = -1;
    while (last != bytes_.load()) {
      last = bytes_.load();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return last;
  }
  // Keys as the user's terminal sends them.
  void Type(std::string_view bytes) const {
    if (write(master_, bytes.data(), bytes.size()) < 0) return;
  }

  // The terminal backend on this terminal, without sound.
  std::unique_ptr<Platform> Backend(const char* term, bool signals = false) const {
    TerminalOptions o;
    o.inFd = o.outFd = slave_;
    o.term = term;
    o.sound = false;
    o.signals = signals;
    return MakeTerminalPlatformOn(o);
  }

 private:
  void Drain() {
    char buf[65536];
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0) continue;
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n > 0) bytes_ += n;
    }
  }
  int master_ = -1, slave_ = -1;
  std::atomic<int64_t> bytes_{0};
  std::atomic<bool> stop_{false};
  std::thread reader_;
};
