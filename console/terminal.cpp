#include "console/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <string>

#include "console/colors.h"
#include "console/cp437.h"
#include "console/keydecode.h"
#include "console/terminal_signals.h"
#include "console/tone.h"

namespace {
constexpr int kKeyPollMs = 5;  // how long a key test waits for a key

// PC colour numbers to curses colour numbers (blue and red, cyan and brown swap).
constexpr std::array<short, 8> kCursesColor = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Pair 0 is light grey on black, the PC's start colours; every other
// (foreground, background) pair is numbered around it.
short PairNumber(int fg, int bg, int foregrounds) {
  const int pairs = foregrounds * 8;
  return static_cast<short>((bg * foregrounds + fg - LightGray + pairs) % pairs);
}

int64_t Micros(const timespec& t) { return int64_t{t.tv_sec} * 1000000 + t.tv_nsec / 1000; }

int64_t MonotonicMicros() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return Micros(t);
}

// A terminfo string capability, or empty when the terminal lacks it.
std::string Cap(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  std::string out;
  // Drop padding marks ($<5>): they mean nothing to a terminal emulator.
  for (const char* p = s; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

// Why the terminal type cannot carry the screen, or empty when it can. A
// type without cursor addressing (dumb, a printing terminal) would get the
// screen as lines of garbage, so it is refused before anything is sent.
std::string TerminalRefusal(const char* term, int fd) {
  const std::string name = term ? term : "";
  int err = 0;
  if (setupterm(term, fd, &err) != OK)
    return "SELVORANTIS does not know this terminal type: TERM=" + name + ".";
  const bool addressable = !Cap("cup").empty();
  del_curterm(cur_term);
  if (addressable) return {};
  return "SELVORANTIS needs a terminal that can move the cursor; TERM=" + name + " cannot.";
}

// Only the character type follows the environment: numbers are always
// written and read with a decimal point, whatever the user's locale.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset && std::strcmp(codeset, "UTF-8") == 0) return;
  // The grid's glyphs need a UTF-8 terminal; most are, whatever the locale says.
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

class TerminalPlatform : public Platform {
 public:
  explicit TerminalPlatform(const TerminalOptions& options);
  ~TerminalPlatform() override;

  void Present(const Grid& cells, int cursorX, int cursorY, CursorShape shape) override;
  bool KeyWaiting() override;
  uint8_t ReadByte() override;
  bool KeyWaitingBefore(int64_t untilMicros) override;
  void Sleep(int ms) override;
  void ToneOn(int hz) override;
  void ToneOff() override;
  bool TonesLast() override { return tone_ && tone_->Ready(); }
  void Bell() override;
  int64_t NowMicros() override;
  int LocalOffsetSeconds(int64_t utcMicros) override;

 private:
  void SetUpColors();
  void SetUpGlyphs();
  std::string RestoreBytes() const;
  std::string LastRowBytes() const;
  void CellLook(const ScreenChars& c, attr_t& attrs, short& pair) const;
  void Draw();
  void FollowSize();
  bool Fits() const { return rows_ >= ScreenRows && cols_ >= ScreenCols; }
  void ShowTooSmall();
  void WaitUntilFits();
  void Pump(int timeoutMs);
  void HangUp();
  void SendRaw(const std::string& bytes) const;

  TerminalOptions options_;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  SCREEN* screen_ = nullptr;
  termios savedModes_{};
  bool haveSavedModes_ = false;
  bool signalsInstalled_ = false;
  std::string setShape_;    // DECSCUSR with one parameter, when the terminal has it
  std::string resetShape_;

  int rows_ = 0, cols_ = 0;
  bool sizeChecked_ = false;

  enum class ColorMode { None, Eight, Sixteen } colorMode_ = ColorMode::None;
  std::array<wchar_t, 256> glyph_{};

  // What the program last asked to show, and what the terminal now shows.
  Grid want_{};
  int wantX_ = 1, wantY_ = 1;
  CursorShape wantShape_ = CursorShape::Underline;
  bool haveWant_ = false;
  Grid shown_{};
  bool shownValid_ = false;
  int shownX_ = 0, shownY_ = 0;
  CursorShape shownShape_ = CursorShape::Underline;
  bool shapeValid_ = false;

  KeyDecoder keys_;
  std::unique_ptr<ToneOutput> tone_;
  bool toneOn_ = false;
};

TerminalPlatform::TerminalPlatform(const TerminalOptions& options) : options_(options) {
  if (!isatty(options.inFd) || !isatty(options.outFd)) {
    std::fprintf(stderr, "SELVORANTIS needs a terminal: standard input and output must both be one.\n");
    std::exit(1);
  }
  UseUtf8Locale();
  haveSavedModes_ = tcgetattr(options.outFd, &savedModes_) == 0;

  const int inCopy = dup(options.inFd);
  const int outCopy = dup(options.outFd);
  in_ = inCopy >= 0 ? fdopen(inCopy, "r") : nullptr;
  out_ = outCopy >= 0 ? fdopen(outCopy, "w") : nullptr;
  const char* term = options.term ? options.term : std::getenv("TERM");
  if (const std::string refusal = TerminalRefusal(term, options.outFd); !refusal.empty()) {
    std::fprintf(stderr, "%s\n", refusal.c_str());
    std::exit(1);
  }
  if (in_ && out_) screen_ = newterm(term, out_, in_);
  if (!screen_) {
    std::fprintf(stderr, "SELVORANTIS cannot drive this terminal (TERM=%s).\n", term ? term : "");
    std::exit(1);
  }
  set_term(screen_);
  cbreak();  // Ctrl-C stays a signal, which ends the program cleanly
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are decoded here, from the raw bytes
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  set_escdelay(25);

  const std::string ss = Cap("Ss");
  if (!ss.empty()) {
    setShape_ = ss;
    resetShape_ = Cap("Se");
  }
  SetUpColors();
  SetUpGlyphs();

  if (options.signals && haveSavedModes_) {
    terminal_signals::Install(options.outFd, savedModes_, RestoreBytes());
    signalsInstalled_ = true;
  }
  if (options.sound) tone_ = ToneOutput::Start();
}

TerminalPlatform::~TerminalPlatform() {
  tone_.reset();
  set_term(screen_);
  curs_set(1);
  endwin();
  SendRaw(resetShape_);
  if (options_.keepWidth > 0 && haveWant_) SendRaw(LastRowBytes());
  if (signalsInstalled_) terminal_signals::Uninstall();
  delscreen(screen_);
  std::fclose(out_);
  std::fclose(in_);
}

void TerminalPlatform::SendRaw(const std::string& bytes) const {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(options_.outFd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// What a signal handler writes to leave the screen as endwin would.
std::string TerminalPlatform::RestoreBytes() const {
  std::string r = Cap("sgr0") + resetShape_ + Cap("cnorm");
  const std::string rmcup = Cap("rmcup");
  r += rmcup.empty() ? Cap("clear") : rmcup;
  return r;
}

// After the alternate screen is left: the normal screen cleared of anything
// a resize may have left there, then the kept cells of the grid's last row
// in their colours.
std::string TerminalPlatform::LastRowBytes() const {
  const std::string clear = Cap("clear"), setaf = Cap("setaf"), bold = Cap("bold"), sgr0 = Cap("sgr0");
  std::string out = clear.empty() ? "\x1b[H\x1b[2J" : clear;
  const int from = std::clamp(options_.keepColumn, 1, ScreenCols);
  const int to = std::min(ScreenCols, from + options_.keepWidth - 1);
  out += std::string(static_cast<size_t>(from - 1), ' ');
  int shownFg = -1;
  for (int x = from; x <= to; ++x) {
    const ScreenChars& c = want_[static_cast<size_t>((ScreenRows - 1) * ScreenCols + x - 1)];
    const int fg = c.at & 0x0F;
    if (fg != shownFg && colorMode_ != ColorMode::None && !setaf.empty()) {
      const bool bright = colorMode_ == ColorMode::Sixteen && fg >= 8;
      out += sgr0 + tiparm(setaf.c_str(), kCursesColor[static_cast<size_t>(fg & 7)] + (bright ? 8 : 0));
      if (colorMode_ == ColorMode::Eight && fg >= 8) out += bold;
      shownFg = fg;
    }
    out += Cp437ToUtf8(std::string(1, static_cast<char>(c.ch)));
  }
  return out + sgr0 + "\r\n";
}

void TerminalPlatform::SetUpColors() {
  if (!has_colors() || start_color() == ERR) return;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  int fgCount = 0;
  if (COLORS >= 16 && COLOR_PAIRS >= 16 * 8) {
    colorMode_ = ColorMode::Sixteen;
    fgCount = 16;
  } else if (COLORS >= 8 && COLOR_PAIRS >= 8 * 8) {
    colorMode_ = ColorMode::Eight;
    fgCount = 8;
  } else {
    return;
  }
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < fgCount; ++fg) {
      const short pair = PairNumber(fg, bg, fgCount);
      if (pair == 0) continue;
      const short f = static_cast<short>(kCursesColor[static_cast<size_t>(fg & 7)] + (fg >= 8 ? 8 : 0));
      init_pair(pair, f, kCursesColor[static_cast<size_t>(bg)]);
    }
  }
}

void TerminalPlatform::SetUpGlyphs() {
  for (int c = 0; c < 256; ++c) {
    const auto u = static_cast<wchar_t>(Cp437ToUnicode(static_cast<uint8_t>(c)));
    // A glyph the terminal would draw in other than one column would shift
    // the rest of the row: show a plain mark instead.
    glyph_[static_cast<size_t>(c)] = wcwidth(u) == 1 ? u : L'?';
  }
}

void TerminalPlatform::CellLook(const ScreenChars& c, attr_t& attrs, short& pair) const {
  const int fg = c.at & 0x0F;
  const int bg = (c.at >> 4) & 0x07;
  attrs = (c.at & 0x80) ? A_BLINK : A_NORMAL;
  pair = 0;
  switch (colorMode_) {
    case ColorMode::Sixteen:
      pair = PairNumber(fg, bg, 16);
      break;
    case ColorMode::Eight:
      pair = PairNumber(fg & 7, bg, 8);
      if (fg >= 8) attrs |= A_BOLD;
      break;
    case ColorMode::None:
      if (fg >= 8) attrs |= A_BOLD;
      if (bg != 0) attrs |= A_REVERSE;
      break;
  }
}

void TerminalPlatform::Present(const Grid& cells, int cursorX, int cursorY, CursorShape shape) {
  set_term(screen_);
  want_ = cells;
  wantX_ = std::clamp(cursorX, 1, ScreenCols);
  wantY_ = std::clamp(cursorY, 1, ScreenRows);
  wantShape_ = shape;
  haveWant_ = true;
  if (!sizeChecked_ || (terminal_signals::ResizePending() && terminal_signals::TakeResize())) FollowSize();
  if (!Fits()) WaitUntilFits();
  Draw();
}

// Sends the cells that differ from what the terminal shows, then the cursor.
void TerminalPlatform::Draw() {
  bool changed = false;
  for (int i = 0; i < ScreenCells; ++i) {
    const ScreenChars& c = want_[static_cast<size_t>(i)];
    if (shownValid_ && shown_[static_cast<size_t>(i)] == c) continue;
    attr_t attrs;
    short pair;
    CellLook(c, attrs, pair);
    const wchar_t text[2] = {glyph_[c.ch], L'\0'};
    cchar_t cell;
    setcchar(&cell, text, attrs, pair, nullptr);
    mvwadd_wch(stdscr, i / ScreenCols, i % ScreenCols, &cell);
    changed = true;
  }
  shown_ = want_;
  shownValid_ = true;

  const bool hidden = wantShape_ == CursorShape::Hidden;
  if (changed || !hidden) {
    wmove(stdscr, wantY_ - 1, wantX_ - 1);
  }
  const bool moved = !hidden && (wantX_ != shownX_ || wantY_ != shownY_);
  const bool reshaped = !shapeValid_ || wantShape_ != shownShape_;
  if (!changed && !moved && !reshaped) return;  // an unchanged frame sends nothing

  wnoutrefresh(stdscr);
  if (reshaped) curs_set(hidden ? 0 : (setShape_.empty() && wantShape_ == CursorShape::Block ? 2 : 1));
  doupdate();
  // The shape goes straight to the terminal, after what curses has sent.
  if (reshaped && !hidden && !setShape_.empty())
    SendRaw(tiparm(setShape_.c_str(), wantShape_ == CursorShape::Block ? 2 : 4));
  shownX_ = wantX_;
  shownY_ = wantY_;
  shownShape_ = wantShape_;
  shapeValid_ = true;
}

// Takes the terminal's present size; a size that fits gets a full redraw.
void TerminalPlatform::FollowSize() {
  sizeChecked_ = true;
  winsize ws{};
  if (ioctl(options_.outFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    rows_ = ws.ws_row;
    cols_ = ws.ws_col;
    if (rows_ != LINES || cols_ != COLS) resizeterm(rows_, cols_);
  } else {
    rows_ = LINES;
    cols_ = COLS;
  }
  // After a resize the terminal's picture is unknown: draw everything again.
  wclear(stdscr);
  shownValid_ = false;
  shapeValid_ = false;
}

void TerminalPlatform::ShowTooSmall() {
  werase(stdscr);
  const std::string notice = "Please enlarge the terminal to 80 x 25 (now " + std::to_string(cols_) + " x " +
                             std::to_string(rows_) + ")";
  mvwaddnstr(stdscr, 0, 0, notice.c_str(), std::max(cols_, 1));
  curs_set(0);
  wnoutrefresh(stdscr);
  doupdate();
  shapeValid_ = false;
}

// The program stops here, its screen kept, until the terminal is large
// enough again; keys typed meanwhile wait in the terminal's buffer.
void TerminalPlatform::WaitUntilFits() {
  while (!Fits()) {
    ShowTooSmall();
    const int resizeFd = terminal_signals::ResizeFd();
    if (resizeFd < 0) {
      Sleep(100);
      FollowSize();
      continue;
    }
    pollfd fds[2] = {{resizeFd, POLLIN, 0}, {options_.inFd, 0, 0}};
    const int n = poll(fds, 2, 1000);
    if (n > 0 && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))) HangUp();
    terminal_signals::TakeResize();
    FollowSize();
  }
  if (haveWant_) {
    shownValid_ = false;
    shapeValid_ = false;
  }
}

// The terminal went away: end the program the ordinary way.
void TerminalPlatform::HangUp() { throw ProgramExit{0}; }

// Waits up to timeoutMs (-1: for ever) for input or a resize, then feeds
// what came to the key decoder.
void TerminalPlatform::Pump(int timeoutMs) {
  const int resizeFd = terminal_signals::ResizeFd();
  pollfd fds[2] = {{options_.inFd, POLLIN, 0}, {resizeFd, POLLIN, 0}};
  const int n = poll(fds, resizeFd >= 0 ? 2 : 1, timeoutMs);
  if (n < 0 && errno != EINTR) HangUp();
  if (n > 0 && (fds[0].revents & POLLNVAL)) HangUp();
  if (n > 0 && resizeFd >= 0 && (fds[1].revents & POLLIN) && terminal_signals::TakeResize()) {
    set_term(screen_);
    FollowSize();
    if (!Fits()) WaitUntilFits();
    if (haveWant_) Draw();
  }
  if (n > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
    char buf[256];
    const ssize_t got = read(options_.inFd, buf, sizeof buf);
    if (got > 0) {
      keys_.Feed(std::string_view(buf, static_cast<size_t>(got)), MonotonicMicros());
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      HangUp();
    }
  }
  keys_.Tick(MonotonicMicros());
}

bool TerminalPlatform::KeyWaiting() {
  if (keys_.HasOutput()) return true;
  int wait = kKeyPollMs;
  if (keys_.Holding()) {
    const int64_t left = keys_.Deadline() - MonotonicMicros();
    wait = static_cast<int>(std::clamp<int64_t>((left + 999) / 1000, 0, kKeyPollMs));
  }
  Pump(wait);
  return keys_.HasOutput();
}

bool TerminalPlatform::KeyWaitingBefore(int64_t untilMicros) {
  const bool forever = untilMicros == INT64_MAX;
  for (;;) {
    if (keys_.HasOutput()) return true;
    const int64_t left = untilMicros - NowMicros();
    if (left <= 0) return false;
    // A second at most at a time, so that a system clock set meanwhile is
    // noticed; the escape delay of a held key sequence comes first.
    int wait = forever ? -1 : static_cast<int>((std::min<int64_t>(left, 1000000) + 999) / 1000);
    if (keys_.Holding()) {
      const int64_t held = (keys_.Deadline() - MonotonicMicros() + 999) / 1000;
      wait = static_cast<int>(std::clamp<int64_t>(held, 0, wait < 0 ? 1000 : wait));
    }
    Pump(wait);
  }
}

uint8_t TerminalPlatform::ReadByte() {
  while (!keys_.HasOutput()) {
    int wait = -1;
    if (keys_.Holding()) {
      const int64_t left = keys_.Deadline() - MonotonicMicros();
      wait = static_cast<int>(std::clamp<int64_t>((left + 999) / 1000, 0, 1000));
    }
    Pump(wait);
  }
  return keys_.Pop();
}

void TerminalPlatform::Sleep(int ms) {
  if (ms <= 0) return;
  timespec left{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

void TerminalPlatform::ToneOn(int hz) {
  if (tone_ && tone_->Ready()) {
    tone_->On(hz);
  } else if (!toneOn_) {
    Bell();  // no sound device: one bell per tone
  }
  toneOn_ = true;
}

void TerminalPlatform::ToneOff() {
  if (tone_ && tone_->Ready()) tone_->Off();
  toneOn_ = false;
}

void TerminalPlatform::Bell() {
  set_term(screen_);
  beep();
}

int64_t TerminalPlatform::NowMicros() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return Micros(t);
}

int TerminalPlatform::LocalOffsetSeconds(int64_t utcMicros) {
  const time_t t = static_cast<time_t>(utcMicros / 1000000 - (utcMicros % 1000000 < 0 ? 1 : 0));
  tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}
}  // namespace

std::unique_ptr<Platform> MakeTerminalPlatform() { return MakeTerminalPlatformOn(TerminalOptions{}); }

std::unique_ptr<Platform> MakeTerminalPlatformOn(const TerminalOptions& options) {
  return std::make_unique<TerminalPlatform>(options);
}
