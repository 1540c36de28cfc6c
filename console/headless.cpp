#include "console/headless.h"

#include "console/console_state.h"
#include "console/cp437.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "shared/civil_date.h"

HeadlessPlatform::HeadlessPlatform() { SetNowUtc(2001, 12, 5, 9, 15, 7); }

void HeadlessPlatform::SetNowUtc(int year, int month, int day, int hour, int minute, int second) {
  now_ = (DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second) * int64_t{1000000};
  idleSince_ = now_;
}

void HeadlessPlatform::Queue(uint8_t b) {
  if (keys_.empty() && scriptTime_ < now_) scriptTime_ = now_;
  keys_.push_back({scriptTime_, b});
}

HeadlessPlatform& HeadlessPlatform::Type(std::string_view chars) {
  for (char c : chars) Queue(static_cast<uint8_t>(c));
  return *this;
}

HeadlessPlatform& HeadlessPlatform::Ext(uint8_t scanCode) {
  Queue(0);
  Queue(scanCode);
  return *this;
}

HeadlessPlatform& HeadlessPlatform::Wait(int ms) {
  if (keys_.empty() && scriptTime_ < now_) scriptTime_ = now_;
  scriptTime_ += int64_t{ms} * 1000;
  return *this;
}

void HeadlessPlatform::Present(const Grid& cells, int x, int y, CursorShape shape) {
  ++presents;
  presented = cells;
  cursorX = x;
  cursorY = y;
  cursor = shape;
}

bool HeadlessPlatform::KeyWaiting() {
  if (!keys_.empty() && keys_.front().at <= now_) return true;
  now_ += pollStepMicros;
  if (keys_.empty() && now_ - idleSince_ > idleLimitMicros) throw ScriptEnded{};
  return !keys_.empty() && keys_.front().at <= now_;
}

uint8_t HeadlessPlatform::ReadByte() {
  if (keys_.empty()) throw ScriptEnded{};
  const Scripted k = keys_.front();
  keys_.pop_front();
  if (k.at > now_) now_ = k.at;
  idleSince_ = now_;
  return k.byte;
}

void HeadlessPlatform::Sleep(int ms) { now_ += int64_t{ms} * 1000; }
void HeadlessPlatform::ToneOn(int hz) { tones.push_back({now_, hz}); }
void HeadlessPlatform::ToneOff() { tones.push_back({now_, 0}); }
void HeadlessPlatform::Bell() { ++bells; }

HeadlessConsole::HeadlessConsole() {
  ResetConsole();
  UsePlatform(platform);
}

HeadlessConsole::~HeadlessConsole() { console_state::platform = nullptr; }

std::string ScreenText(int x, int y, int len) {
  std::string out;
  for (int i = 0; i < len; ++i) {
    const int cell = (y - 1) * ScreenCols + (x - 1) + i;
    if (cell < 0 || cell >= ScreenCells) break;
    out.push_back(static_cast<char>(ScreenGrid()[static_cast<size_t>(cell)].ch));
  }
  return out;
}

std::string ScreenRow(int y) { return ScreenText(1, y, ScreenCols); }

uint8_t ScreenChar(int x, int y) { return ScreenGrid()[static_cast<size_t>((y - 1) * ScreenCols + x - 1)].ch; }
uint8_t ScreenAttr(int x, int y) { return ScreenGrid()[static_cast<size_t>((y - 1) * ScreenCols + x - 1)].at; }

std::string ScreenDump() {
  std::string out;
  for (int y = 1; y <= ScreenRows; ++y) {
    out += Cp437ToUtf8(ScreenRow(y));
    out += '\n';
  }
  return out;
}
