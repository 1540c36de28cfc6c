// The terminal backend on a pseudo-terminal: what it sends for a frame, and
// the keys it reads back.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/colors.h"
#include "console/terminal.h"

namespace {
using namespace std::chrono_literals;

// An 80x25 pseudo-terminal; everything the backend sends is collected by a
// reader thread, so the backend never waits on a full buffer.
class Pty {
 public:
  Pty() {
    winsize ws{};
    ws.ws_row = ScreenRows;
    ws.ws_col = ScreenCols;
    // On failure the reader is never started and master_ stays -1; Open reports that, and the
    // fixture skips the test.
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
    reader_ = std::thread([this] { Read(); });
  }
  ~Pty() {
    // Joining a thread that was never started would throw.
    if (!Open()) return;
    // The order matters: the reader is stopped and joined before the descriptors close, or it
    // could poll a closed or reused number.
    stop_ = true;
    reader_.join();
    close(slave_);
    close(master_);
  }
  bool Open() const { return master_ >= 0; }
  int Slave() const { return slave_; }
  // What arrived since the last call, once the line has been quiet a moment.
  std::string Take() {
    // No real size equals this value, so the loop runs at least twice and Take needs some 60 ms
    // even when nothing arrives.
    size_t last = static_cast<size_t>(-1);
    for (;;) {
      std::this_thread::sleep_for(30ms);
      // Taken after the sleep and released at the end of each round, so the reader can append in
      // the meantime. It is also gone by the time the loop is left, which is why the mutex can be
      // locked again below.
      std::lock_guard lock(mutex_);
      if (received_.size() == last) break;
      last = received_.size();
    }
    std::lock_guard lock(mutex_);
    std::string out;
    out.swap(received_);
    return out;
  }
  void Type(const std::string& bytes) const { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }

 private:
  void Read() {
    char buf[65536];
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      // The 5 ms limit lets the loop notice stop_ when no output comes.
      if (poll(&p, 1, 5) <= 0) continue;
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) continue;
      // Only the append is locked; poll and read run without the mutex, so Take never waits for
      // the device.
      std::lock_guard lock(mutex_);
      received_.append(buf, static_cast<size_t>(n));
    }
  }
  int master_ = -1, slave_ = -1;
  // Set by the test's thread and read by the reader, hence atomic.
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string received_;
  std::thread reader_;
};

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pty.Open()) GTEST_SKIP() << "no pseudo-terminal on this machine";
    TerminalOptions o;
    o.inFd = o.outFd = pty.Slave();
    // A fixed terminal type, so the sequences expected below do not depend on the TERM of the
    // machine running the tests.
    o.term = "xterm-256color";
    o.sound = false;
    o.signals = false;
    backend = MakeTerminalPlatformOn(o);
    blank.fill(ScreenChars{' ', Attr(LightGray, Black)});
  }
  // The backend goes first, while the pseudo-terminal it writes to is still open.
  void TearDown() override { backend.reset(); }
  // Presents one frame and returns just the bytes sent for it, since Take empties the buffer each
  // time. A test must show a first frame before it can measure a difference.
  std::string Show(const Grid& g, int x = 1, int y = 1, CursorShape s = CursorShape::Hidden) {
    backend->Present(g, x, y, s);
    return pty.Take();
  }
  // n counts values, not keys: Up takes two. ReadByte waits for input, so asking for more than was
  // typed would hang the test.
  std::vector<int> ReadKeys(size_t n) {
    std::vector<int> out;
    while (out.size() < n) out.push_back(backend->ReadByte());
    return out;
  }

  Pty pty;
  std::unique_ptr<Platform> backend;
  Grid blank{};
};

bool Has(const std::string& haystack, const std::string& needle) { return haystack.find(needle) != std::string::npos; }

// True when some SGR sequence (ESC [ n;n;... m) in the output has the parameter.
bool SetsGraphicMode(const std::string& out, int parameter) {
  for (size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
    // Skips ESC and [ and finds the first byte that is neither digit nor semicolon. Unless that
    // byte is m, the sequence is something else, such as a cursor move.
    const size_t end = out.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || out[end] != 'm') continue;
    std::istringstream params(out.substr(at + 2, end - at - 2));
    // Parameters are compared whole: looking for 5 in "45;93" finds nothing.
    for (std::string p; std::getline(params, p, ';');)
      if (p == std::to_string(parameter)) return true;
  }
  return false;
}

TEST_F(TerminalTest, OnlyChangedCellsAreSent) {
  Show(blank);
  EXPECT_EQ(Show(blank), "") << "an unchanged frame sends nothing";
  Grid g = blank;
  // Offset 410 counts from zero: column 11 of row 6.
  g[5 * ScreenCols + 10] = {201, Attr(LightGray, Black)};
  const std::string one = Show(g);
  EXPECT_TRUE(Has(one, "\xE2\x95\x94")) << "the double corner as UTF-8";
  EXPECT_LT(one.size(), 40u) << ::testing::PrintToString(one);
  EXPECT_EQ(Show(g), "");
}

TEST_F(TerminalTest, TheLastCellIsDrawnWithoutScrolling) {
  Show(blank);
  Grid g = blank;
  // Column 80 of row 25: a terminal that wraps after writing there would scroll the whole picture
  // up.
  g[ScreenCells - 1] = {'Z', Attr(Yellow, Black)};
  EXPECT_TRUE(Has(Show(g), "Z"));
  // Z is still in the grid, so only the new A differs from the frame before.
  g[0] = {'A', Attr(Yellow, Black)};
  const std::string next = Show(g);
  EXPECT_TRUE(Has(next, "A"));
  EXPECT_LT(next.size(), 40u) << "a scrolled screen would be drawn again";
}

TEST_F(TerminalTest, CodePage437GlyphsAsUtf8) {
  Grid g = blank;
  const std::pair<uint8_t, const char*> glyphs[] = {
      {176, "\xE2\x96\x91"}, {219, "\xE2\x96\x88"}, {248, "\xC2\xB0"}, {171, "\xC2\xBD"},
      {1, "\xE2\x98\xBA"},   {179, "\xE2\x94\x82"}, {130, "\xC3\xA9"}, {27, "\xE2\x86\x90"},
  };
  int i = 0;
  // Offsets 3, 6 and so on up to 24, with blanks between the glyphs. Codes 1 and 27 have to go out
  // as pictures: a raw 27 would start an escape sequence.
  for (const auto& [ch, utf8] : glyphs) g[static_cast<size_t>(i += 3)] = {ch, Attr(LightGray, Black)};
  const std::string out = Show(g);
  for (const auto& [ch, utf8] : glyphs) EXPECT_TRUE(Has(out, utf8)) << int(ch);
}

TEST_F(TerminalTest, SixteenColoursAndBlink) {
  Show(blank);
  Grid g = blank;
  // The PC and ANSI number colours with the red and blue bits exchanged: blue 1 becomes 4, red 4
  // becomes 1, brown 6 becomes 3. Yellow is 14, bright brown, and so becomes bright 3, sent as 93.
  g[0] = {'A', Attr(Yellow, Blue)};
  g[2] = {'B', Attr(Brown, Red)};
  g[4] = {'C', static_cast<uint8_t>(Attr(White, Black) | Blink)};
  const std::string out = Show(g);
  EXPECT_TRUE(Has(out, "\x1b[93m")) << "yellow is bright colour 11";
  EXPECT_TRUE(Has(out, "\x1b[44m")) << "blue background";
  EXPECT_TRUE(Has(out, "\x1b[33m")) << "brown is colour 3";
  EXPECT_TRUE(Has(out, "\x1b[41m")) << "red background";
  // Blink may share a sequence with other parameters, so the search is by parameter and not for a
  // fixed string.
  EXPECT_TRUE(SetsGraphicMode(out, 5)) << "blink: " << ::testing::PrintToString(out);
}

TEST_F(TerminalTest, CursorShapes) {
  // The grid stays the same from here on, so later output comes from the cursor alone.
  Show(blank, 1, 1, CursorShape::Block);
  EXPECT_TRUE(Has(Show(blank, 3, 4, CursorShape::Underline), "\x1b[4 q"));
  EXPECT_TRUE(Has(Show(blank, 3, 4, CursorShape::Block), "\x1b[2 q"));
  EXPECT_TRUE(Has(Show(blank, 3, 4, CursorShape::Hidden), "\x1b[?25l"));
  EXPECT_EQ(Show(blank, 9, 9, CursorShape::Hidden), "") << "a hidden cursor's place does not matter";
  const std::string shown = Show(blank, 9, 9, CursorShape::Underline);
  EXPECT_TRUE(Has(shown, "\x1b[?25h"));
  // The move to 9,9 was not sent while the cursor was hidden, so showing it again has to bring the
  // position along.
  EXPECT_TRUE(Has(shown, "\x1b[9;9H"));
}

TEST_F(TerminalTest, KeysBecomePcKeyCodes) {
  Show(blank);
  pty.Type("\x1b[A\x1bOP\x1b[21;2~\xc3\xa9\r\n\x7fq");
  // Ten values from seven keys: three pairs for Up, F1 and Shift-F10, then 130, one 13 for \r\n, 8
  // for the delete byte, and q.
  EXPECT_EQ(ReadKeys(10), (std::vector<int>{0, 72, 0, 59, 0, 93, 130, 13, 8, 'q'}));
}

TEST_F(TerminalTest, LoneEscapeArrivesAfterItsSilence) {
  Show(blank);
  pty.Type("\x1b");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(backend->ReadByte(), 27);
  // Only a lower limit is checked, so a slow machine cannot fail it.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);
}

TEST_F(TerminalTest, KeyWaitingDoesNotConsume) {
  Show(blank);
  EXPECT_FALSE(backend->KeyWaiting());
  pty.Type("x");
  bool waiting = false;
  // The byte may take a moment to pass through the pseudo-terminal, so the question is repeated,
  // up to 200 times.
  for (int i = 0; i < 200 && !waiting; ++i) waiting = backend->KeyWaiting();
  EXPECT_TRUE(waiting);
  EXPECT_TRUE(backend->KeyWaiting());
  EXPECT_EQ(backend->ReadByte(), 'x');
  EXPECT_FALSE(backend->KeyWaiting());
}

TEST_F(TerminalTest, KeyWaitingBeforeADeadlineSleepsUntilItOrAKey) {
  Show(blank);
  // A deadline already past gives an answer instead of a wait.
  EXPECT_FALSE(backend->KeyWaitingBefore(backend->NowMicros() - 1));
  const int64_t deadline = backend->NowMicros() + 30000;
  EXPECT_FALSE(backend->KeyWaitingBefore(deadline));
  EXPECT_GE(backend->NowMicros(), deadline);
  pty.Type("k");
  // The largest time there is stands for no deadline; only the key can end this wait.
  EXPECT_TRUE(backend->KeyWaitingBefore(INT64_MAX));
  EXPECT_EQ(backend->ReadByte(), 'k');
  pty.Type("\x1b[B");  // a key sequence is taken whole
  EXPECT_TRUE(backend->KeyWaitingBefore(INT64_MAX));
  EXPECT_EQ(ReadKeys(2), (std::vector<int>{0, 80}));
}

TEST_F(TerminalTest, SystemClockAndZoneOffset) {
  const int64_t now = backend->NowMicros();
  // Microseconds since the Unix epoch. time() counts whole seconds, hence the tolerance.
  EXPECT_NEAR(static_cast<double>(now) / 1e6, static_cast<double>(std::time(nullptr)), 2.0);
  const char* old = std::getenv("TZ");
  // Copied, because the setenv calls below may invalidate the pointer that getenv returned.
  const std::string saved = old ? old : "";
  // POSIX writes the offset with the sign reversed: -5:30 is a zone east of Greenwich, 19800
  // seconds ahead.
  setenv("TZ", "<+0530>-5:30", 1);
  tzset();
  EXPECT_EQ(backend->LocalOffsetSeconds(now), 5 * 3600 + 1800);
  setenv("TZ", "<-0330>3:30", 1);
  tzset();
  EXPECT_EQ(backend->LocalOffsetSeconds(now), -(3 * 3600 + 1800));
  if (old) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    // Unset and empty are different: an empty TZ means UTC, an unset one the system's own zone.
    unsetenv("TZ");
  }
  tzset();
}
}  // namespace
