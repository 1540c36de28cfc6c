#include "console/keydecode.h"

#include <array>
#include <cstddef>
#include <limits>

#include "console/cp437.h"
#include "console/pckeys.h"

namespace {
constexpr uint8_t kEsc = 0x1b;
constexpr size_t kMaxHeld = 16;  // longer than any key sequence
constexpr uint8_t kNoKey = 0;

// CSI <n> ~ : the keys named by their number.
struct TildeKey {
  int n;
  uint8_t scan;     // a navigation key, or 0 for a function key
  int function;     // function key number 1-10, or 0
};
constexpr std::array<TildeKey, 18> kTildeKeys{{
    {1, scan::Home, 0},   {7, scan::Home, 0},  {2, scan::Insert, 0}, {3, scan::Delete, 0},
    {4, scan::End, 0},    {8, scan::End, 0},   {5, scan::PgUp, 0},   {6, scan::PgDn, 0},
    {11, kNoKey, 1},      {12, kNoKey, 2},     {13, kNoKey, 3},      {14, kNoKey, 4},
    {15, kNoKey, 5},      {17, kNoKey, 6},     {18, kNoKey, 7},      {19, kNoKey, 8},
    {20, kNoKey, 9},      {21, kNoKey, 10},
}};

// Final letters shared by the CSI and SS3 forms of the cursor keys.
uint8_t CursorScan(uint8_t final) {
  switch (final) {
    case 'A': return scan::Up;
    case 'B': return scan::Down;
    case 'C': return scan::Right;
    case 'D': return scan::Left;
    case 'H': return scan::Home;
    case 'F': return scan::End;
    default: return kNoKey;
  }
}

// SS3 keys of the keypad in application mode: the characters they stand for.
uint8_t KeypadChar(uint8_t final) {
  if (final == 'M') return 13;
  if (final == 'X') return '=';
  if (final >= 'j' && final <= 'y') {
    static constexpr char kChars[] = "*+,-./0123456789";
    return static_cast<uint8_t>(kChars[final - 'j']);
  }
  return 0;
}

// Parameters of a key sequence: digits separated by ';', at most two, where
// an empty one is -1. False for anything else (private or unusual forms).
bool ParseParams(const std::string& held, int (&p)[2], int& count) {
  p[0] = p[1] = -1;
  count = 0;
  if (held.empty()) return true;
  int value = -1;
  for (char c : held) {
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 999) return false;
    } else if (c == ';') {
      if (count >= 1) return false;
      p[count++] = value;
      value = -1;
    } else {
      return false;
    }
  }
  p[count++] = value;
  return true;
}
}  // namespace

void KeyDecoder::Feed(std::string_view bytes, int64_t nowMicros) {
  Tick(nowMicros);
  now_ = nowMicros;
  for (char c : bytes) Byte(static_cast<uint8_t>(c));
}

void KeyDecoder::Tick(int64_t nowMicros) {
  now_ = nowMicros;
  if (state_ == State::Ground) return;
  if (nowMicros < Deadline()) return;
  if (state_ == State::Escape) Emit(kc::Escape);
  Reset();
}

int64_t KeyDecoder::Deadline() const {
  switch (state_) {
    case State::Ground: return std::numeric_limits<int64_t>::max();
    case State::Escape: return since_ + kEscapeMicros;
    default: return since_ + kIncompleteMicros;
  }
}

uint8_t KeyDecoder::Pop() {
  if (out_.empty()) return 0;
  const uint8_t b = out_.front();
  out_.pop_front();
  return b;
}

void KeyDecoder::Reset() {
  state_ = State::Ground;
  held_.clear();
  overlong_ = false;
  dropUtf8_ = false;
  utf8Left_ = utf8Length_ = 0;
  codePoint_ = 0;
}

void KeyDecoder::Extended(uint8_t scanCode) {
  Emit(0);
  Emit(scanCode);
}

void KeyDecoder::Ground(uint8_t b) {
  const bool cr = b == 13;
  const bool pairedLf = b == 10 && lastWasCr_;
  lastWasCr_ = cr;
  if (pairedLf) return;  // CR LF from one Enter
  if (b == kEsc) {
    state_ = State::Escape;
    since_ = now_;
    return;
  }
  if (b == 0) return;  // Ctrl-Space: a 0 here would read as an extended-key prefix
  if (b == 0x7f || b == 8) return Emit(kc::Backspace);
  if (b == 13 || b == 10) return Emit(kc::Enter);
  if (b < 0x80) return Emit(b);
  // The lead byte of a UTF-8 character.
  if (b >= 0xC2 && b <= 0xDF) {
    utf8Length_ = 2;
    codePoint_ = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    utf8Length_ = 3;
    codePoint_ = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    utf8Length_ = 4;
    codePoint_ = b & 0x07;
  } else {
    dropUtf8_ = false;
    return;  // a stray continuation or invalid byte is no key
  }
  utf8Left_ = utf8Length_ - 1;
  state_ = State::Utf8;
  since_ = now_;
}

void KeyDecoder::Byte(uint8_t b) {
  switch (state_) {
    case State::Ground:
      Ground(b);
      return;

    case State::Escape:
      if (b == '[') {
        state_ = State::Csi;
      } else if (b == 'O') {
        state_ = State::Ss3;
      } else if (b == kEsc) {
        Emit(kc::Escape);  // Escape pressed twice: the first stands alone
        since_ = now_;
      } else if (b < 0x20 || b == 0x7f) {
        Emit(kc::Escape);  // Escape, then a control key
        Reset();
        Ground(b);
      } else if (b < 0x80) {
        Reset();  // Alt+character: no key of the program
      } else {
        Reset();
        dropUtf8_ = true;  // Alt+character beyond ASCII: read it whole, then drop it
        Ground(b);
      }
      return;

    case State::Csi:
    case State::Ss3:
      if (b >= 0x20 && b <= 0x3f) {
        if (held_.size() < kMaxHeld) {
          held_.push_back(static_cast<char>(b));
        } else {
          overlong_ = true;
        }
      } else if (b >= 0x40 && b <= 0x7e) {
        if (state_ == State::Csi && b == '[' && held_.empty() && !overlong_) {
          state_ = State::LinuxF;
          return;
        }
        Finish(b);
        Reset();
      } else if (b == kEsc) {
        Reset();  // a broken sequence, and a new one begins
        state_ = State::Escape;
        since_ = now_;
      } else {
        Reset();  // a broken sequence is dropped whole
        if (b < 0x20) Ground(b);
      }
      return;

    case State::LinuxF:  // ESC [ [ A..E: F1-F5 of the Linux console
      if (b >= 'A' && b <= 'E') {
        FunctionKey(b - 'A' + 1, 1);
        Reset();
      } else if (b >= 0x40 && b <= 0x7e) {
        Reset();
      } else {
        Reset();
        if (b == kEsc || b < 0x20) Ground(b);
      }
      return;

    case State::Utf8:
      if (b >= 0x80 && b <= 0xBF) {
        codePoint_ = (codePoint_ << 6) | (b & 0x3F);
        if (--utf8Left_ > 0) return;
        const char32_t cp = codePoint_;
        static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        const bool valid = cp >= kSmallest[utf8Length_] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        const bool drop = dropUtf8_;
        Reset();
        if (!valid || drop) return;
        // Only the characters above ASCII count: the glyphs code page 437
        // shows for control codes (a note sign for 13, ...) must not act as keys.
        const uint8_t c = UnicodeToCp437(cp);
        if (c >= 0x80) Emit(c);
      } else {
        Reset();  // an unfinished character is dropped
        Ground(b);
      }
      return;
  }
}

void KeyDecoder::FunctionKey(int n, int modifier) {
  if (n < 1 || n > 10) return;
  const auto i = static_cast<uint8_t>(n - 1);
  switch (modifier) {
    case 1: return Extended(static_cast<uint8_t>(scan::F1 + i));
    case 2: return Extended(static_cast<uint8_t>(scan::ShiftF1 + i));
    case 5: return Extended(static_cast<uint8_t>(scan::CtrlF1 + i));
    case 3:
      // The PC keyboard has Alt-F3 and the like too, but no screen knows
      // them: they are dropped rather than sent as codes that change nothing.
      if (n == 1 || n == 2 || n == 5 || n == 6 || n == 10) Extended(static_cast<uint8_t>(scan::AltF1 + i));
      return;
    default: return;
  }
}

void KeyDecoder::Finish(uint8_t final) {
  if (overlong_) return;
  int p[2];
  int count = 0;
  if (!ParseParams(held_, p, count)) return;
  const int modifier = count == 2 ? (p[1] < 0 ? 1 : p[1]) : 1;
  const bool firstIsOne = p[0] < 0 || p[0] == 1;

  if (state_ == State::Ss3) {
    // ESC O <m> P is an old form of a modified F1-F4.
    const int ss3Modifier = count == 1 && p[0] >= 0 ? p[0] : 1;
    if (count == 2) return;
    if (final >= 'P' && final <= 'S') return FunctionKey(final - 'P' + 1, ss3Modifier);
    if (ss3Modifier != 1) return;
    if (const uint8_t s = CursorScan(final)) return Extended(s);
    if (const uint8_t c = KeypadChar(final)) return Emit(c);
    return;
  }

  if (final == '~') {
    if (p[0] < 0) return;
    for (const TildeKey& k : kTildeKeys) {
      if (k.n != p[0]) continue;
      if (k.function) return FunctionKey(k.function, modifier);
      if (modifier == 1) Extended(k.scan);
      return;
    }
    return;
  }
  if (!firstIsOne) return;
  if (final >= 'P' && final <= 'S') return FunctionKey(final - 'P' + 1, modifier);
  if (modifier != 1) return;  // modified cursor keys have no PC meaning here
  if (const uint8_t s = CursorScan(final)) return Extended(s);
  if (final == 'Z' && count == 0) return Extended(scan::ShiftTab);
}
