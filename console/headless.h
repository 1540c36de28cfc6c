#pragma once
// The headless backend for tests: keys scripted with the virtual time at
// which they arrive, a virtual clock that pause and idle key tests advance,
// and capture of everything the program shows, sounds and prints.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/platform.h"

// Thrown when a screen wants a key and the script has none left (or a live
// screen polls for longer than the idle limit): ends the run under test.
struct ScriptEnded {};

struct ToneEvent {
  int64_t atMicros;
  int hz;  // 0 for tone off
};

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();

  // --- script ---
  // Plain characters, arriving at the current script time.
  HeadlessPlatform& Type(std::string_view chars);
  // An extended key: 0 then its scan code.
  HeadlessPlatform& Ext(uint8_t scanCode);
  HeadlessPlatform& Enter() { return Type("\r"); }
  HeadlessPlatform& Esc() { return Type("\x1b"); }
  // Keys queued after this arrive that many virtual milliseconds later than
  // the previous ones (or than now, when nothing is queued).
  HeadlessPlatform& Wait(int ms);
  bool ScriptDone() const { return keys_.empty(); }

  // --- virtual clock (UTC microseconds since 1970) ---
  void SetNow(int64_t micros) { now_ = micros; }
  // Sets the clock to a UTC date and time.
  void SetNowUtc(int year, int month, int day, int hour, int minute, int second);
  int64_t Now() const { return now_; }
  int localOffsetSeconds = 0;  // what the system's time zone says
  int64_t idleLimitMicros = int64_t{6} * 3600 * 1000000;  // then ScriptEnded
  int pollStepMicros = 10000;  // one idle key test waits this long
  bool soundDevice = true;     // tones last until switched off (or only ring the bell)

  // --- capture ---
  std::vector<ToneEvent> tones;
  int bells = 0;
  int presents = 0;
  Grid presented{};
  int cursorX = 1, cursorY = 1;
  CursorShape cursor = CursorShape::Underline;

  // Platform
  void Present(const Grid& cells, int x, int y, CursorShape shape) override;
  bool KeyWaiting() override;
  uint8_t ReadByte() override;
  void Sleep(int ms) override;
  void ToneOn(int hz) override;
  void ToneOff() override;
  bool TonesLast() override { return soundDevice; }
  void Bell() override;
  int64_t NowMicros() override { return now_; }
  int LocalOffsetSeconds(int64_t) override { return localOffsetSeconds; }

 private:
  struct Scripted {
    int64_t at;
    uint8_t byte;
  };
  std::deque<Scripted> keys_;
  int64_t scriptTime_ = 0;
  int64_t now_ = 0;
  int64_t idleSince_ = 0;
  void Queue(uint8_t b);
};

// Installs a fresh headless backend and a blank console for one test.
struct HeadlessConsole {
  HeadlessPlatform platform;
  HeadlessConsole();
  ~HeadlessConsole();
};

// Reading the grid in tests. Texts are code page 437 bytes.
std::string ScreenText(int x, int y, int len);
std::string ScreenRow(int y);  // all 80 columns
uint8_t ScreenChar(int x, int y);
uint8_t ScreenAttr(int x, int y);
// The whole grid as 25 lines of UTF-8, for failure messages.
std::string ScreenDump();
