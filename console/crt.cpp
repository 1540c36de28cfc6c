#include "console/crt.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "console/console_state.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "shared/civil_date.h"

using namespace console_state;

void UsePlatform(Platform& p) { platform = &p; }

void ResetConsole() {
  grid.fill(ScreenChars{' ', 7});
  generation = 1;
  presentedGeneration = 0;
  pacedFrameAt = 0;
  cursorX = cursorY = 1;
  textAttr = 7;
  cursor = CursorShape::Underline;
  clockKeepsLocal = false;
  clockOffset = 0;
  UseMonochrome(false);
  Key = NullKey;
  InsertOn = true;
  Is.clear();
}

Platform& CurrentPlatform() {
  if (!platform) std::abort();  // a program always installs its backend first
  return *platform;
}

void console_state::PresentIfChanged() {
  if (presentedGeneration == generation || !platform) return;
  platform->Present(grid, cursorX, cursorY, cursor);
  presentedGeneration = generation;
}

void Refresh() { PresentIfChanged(); }

void RefreshPaced() {
  constexpr int64_t kFrameMicros = 1000000 / 60;
  if (presentedGeneration == generation || !platform) return;
  const int64_t now = platform->NowMicros();
  // A clock set back counts as a frame due.
  if (now >= pacedFrameAt && now - pacedFrameAt < kFrameMicros) return;
  pacedFrameAt = now;
  PresentIfChanged();
}

void ClrScr() {
  const ScreenChars blank{' ', textAttr};
  const bool blankAlready = std::all_of(grid.begin(), grid.end(), [&](const ScreenChars& c) { return c == blank; });
  if (blankAlready && cursorX == 1 && cursorY == 1) return;
  grid.fill(blank);
  cursorX = cursorY = 1;
  ++generation;
}

void TextColor(int fg) { textAttr = static_cast<uint8_t>((textAttr & 0x70) | (fg & 0x8F)); }
void TextBackground(int bg) { textAttr = static_cast<uint8_t>((textAttr & 0x8F) | ((bg & 7) << 4)); }
uint8_t TextAttr() { return textAttr; }
void SetTextAttr(uint8_t at) { textAttr = at; }

void GotoXY(int x, int y) {
  if (x < 1 || x > ScreenCols || y < 1 || y > ScreenRows) return;
  if (x == cursorX && y == cursorY) return;
  cursorX = x;
  cursorY = y;
  ++generation;
}
int WhereX() { return cursorX; }
int WhereY() { return cursorY; }

namespace {
void ScrollUp() {
  std::copy(grid.begin() + ScreenCols, grid.end(), grid.begin());
  std::fill(grid.end() - ScreenCols, grid.end(), ScreenChars{' ', textAttr});
  ++generation;
}

void NextRow() {
  if (cursorY < ScreenRows) {
    ++cursorY;
  } else {
    ScrollUp();
  }
}

// The screen counts as changed only when a cell or the cursor really does.
void Put(char c) {
  const int x = cursorX, y = cursorY;
  switch (static_cast<uint8_t>(c)) {
    case 7:
      Beep();
      return;
    case 8:
      if (cursorX > 1) --cursorX;
      break;
    case 10:
      NextRow();
      break;
    case 13:
      cursorX = 1;
      break;
    default: {
      ScreenChars& cell = grid[(cursorY - 1) * ScreenCols + (cursorX - 1)];
      const ScreenChars wanted{static_cast<uint8_t>(c), textAttr};
      if (!(cell == wanted)) {
        cell = wanted;
        ++generation;
      }
      if (++cursorX > ScreenCols) {
        cursorX = 1;
        NextRow();
      }
    }
  }
  if (cursorX != x || cursorY != y) ++generation;
}
}  // namespace

namespace {
bool Printable(char c) {
  const auto u = static_cast<uint8_t>(c);
  return u != 7 && u != 8 && u != 10 && u != 13;
}

// Printable characters from the cursor to the end of its row at most,
// straight into the grid; how many were written.
size_t PutRun(std::string_view text) {
  const size_t room = static_cast<size_t>(ScreenCols - cursorX + 1);
  size_t n = 0;
  while (n < text.size() && n < room && Printable(text[n])) ++n;
  if (n == 0) return 0;
  ScreenChars* cell = grid.data() + (cursorY - 1) * ScreenCols + (cursorX - 1);
  bool changed = false;
  for (size_t i = 0; i < n; ++i) {
    const ScreenChars wanted{static_cast<uint8_t>(text[i]), textAttr};
    if (cell[i] == wanted) continue;
    cell[i] = wanted;
    changed = true;
  }
  if (changed) ++generation;
  if (n == room) {
    // The last cell of the row: on to the next one, as Put goes.
    cursorX = ScreenCols;
    Put(text[n - 1]);
  } else {
    cursorX += static_cast<int>(n);
    ++generation;
  }
  return n;
}
}  // namespace

void Write(std::string_view text) {
  while (!text.empty()) {
    const size_t n = PutRun(text);
    if (n == 0) {
      Put(text.front());
      text.remove_prefix(1);
    } else {
      text.remove_prefix(n);
    }
  }
}
void Write(char c) { Put(c); }
void WriteLn(std::string_view text) {
  Write(text);
  Put('\r');
  Put('\n');
}

bool KeyPressed() {
  PresentIfChanged();
  return CurrentPlatform().KeyWaiting();
}

char ReadKey() {
  PresentIfChanged();
  return static_cast<char>(CurrentPlatform().ReadByte());
}

void Delay(int ms) {
  PresentIfChanged();
  if (ms > 0) CurrentPlatform().Sleep(ms);
}

void Sound(int hz) { CurrentPlatform().ToneOn(hz); }
void NoSound() { CurrentPlatform().ToneOff(); }
void Tone(int hz, int ms) {
  Sound(hz);
  if (CurrentPlatform().TonesLast()) Delay(ms);
  NoSound();
}
void Beep() { CurrentPlatform().Bell(); }

[[noreturn]] void EndProgram(int code) {
  PresentIfChanged();
  throw ProgramExit{code};
}

// ---- clock ----

namespace {
constexpr int64_t kMicrosPerDay = int64_t{86400} * 1000000;

// The program's clock in microseconds since 1970 of its own time scale
// (UTC, or local time when the computer clock keeps local time).
int64_t ProgramClockAt(Platform& p, int64_t utc) {
  const int64_t local = clockKeepsLocal ? int64_t{p.LocalOffsetSeconds(utc)} * 1000000 : 0;
  return utc + local + clockOffset;
}

int64_t ProgramClock() {
  Platform& p = CurrentPlatform();
  return ProgramClockAt(p, p.NowMicros());
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

bool KeyPressedBeforeNextSecond() {
  PresentIfChanged();
  Platform& p = CurrentPlatform();
  const int64_t utc = p.NowMicros();
  const int64_t program = ProgramClockAt(p, utc);
  const int64_t intoSecond = ((program % 1000000) + 1000000) % 1000000;
  return p.KeyWaitingBefore(utc + 1000000 - intoSecond);
}

void AwaitKey() {
  PresentIfChanged();
  CurrentPlatform().KeyWaitingBefore(INT64_MAX);
}

void SetClockKeepsLocal(bool local) { clockKeepsLocal = local; }
int64_t ClockOffsetMicros() { return clockOffset; }
void SetClockOffsetMicros(int64_t offset) { clockOffset = offset; }

namespace {
void DateAt(int64_t now, uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& dayOfWeek) {
  const int64_t days = FloorDiv(now, kMicrosPerDay);
  const auto [y, m, d] = CivilFromDays(days);
  year = static_cast<uint16_t>(y);
  month = static_cast<uint16_t>(m);
  day = static_cast<uint16_t>(d);
  dayOfWeek = static_cast<uint16_t>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

void TimeAt(int64_t now, uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths) {
  const int64_t inDay = now - FloorDiv(now, kMicrosPerDay) * kMicrosPerDay;
  const int64_t centis = inDay / 10000;
  hour = static_cast<uint16_t>(centis / 360000);
  minute = static_cast<uint16_t>(centis / 6000 % 60);
  second = static_cast<uint16_t>(centis / 100 % 60);
  hundredths = static_cast<uint16_t>(centis % 100);
}
}  // namespace

void GetDate(uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& dayOfWeek) {
  DateAt(ProgramClock(), year, month, day, dayOfWeek);
}

void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths) {
  TimeAt(ProgramClock(), hour, minute, second, hundredths);
}

void GetDateAndTime(uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& hour, uint16_t& minute,
                    uint16_t& second) {
  const int64_t now = ProgramClock();
  uint16_t dayOfWeek = 0, hundredths = 0;
  DateAt(now, year, month, day, dayOfWeek);
  TimeAt(now, hour, minute, second, hundredths);
}

bool SetDate(int year, int month, int day) {
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  const int64_t now = ProgramClock();
  const int64_t today = FloorDiv(now, kMicrosPerDay);
  clockOffset += (DaysFromCivil(year, month, day) - today) * kMicrosPerDay;
  return true;
}

bool SetTime(int hour, int minute, int second, int hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || hundredths < 0 ||
      hundredths > 99)
    return false;
  const int64_t now = ProgramClock();
  const int64_t dayStart = FloorDiv(now, kMicrosPerDay) * kMicrosPerDay;
  const int64_t wanted =
      dayStart + ((int64_t{hour} * 3600 + minute * 60 + second) * 100 + hundredths) * 10000;
  clockOffset += wanted - now;
  return true;
}
