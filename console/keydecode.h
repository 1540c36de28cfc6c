#pragma once
// Turns the bytes a terminal sends into the PC key stream the keyboard layer
// reads: plain characters in code page 437, and for an extended key a 0
// followed by its scan code. Sequences the program has no key for are read
// to their end and dropped, so they never come out as typed text.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

class KeyDecoder {
 public:
  // A lone Escape is told from the start of a sequence by this silence.
  static constexpr int64_t kEscapeMicros = 25000;
  // A sequence or UTF-8 character left incomplete this long is dropped.
  static constexpr int64_t kIncompleteMicros = 100000;

  // Bytes read from the terminal at the given time.
  void Feed(std::string_view bytes, int64_t nowMicros);
  // Resolves what the passing time decides: a lone Escape, a truncated
  // sequence. Call it whenever no byte arrived.
  void Tick(int64_t nowMicros);

  // True while bytes are held that need more input or time.
  bool Holding() const { return state_ != State::Ground; }
  // The time at which Tick will resolve what is held.
  int64_t Deadline() const;

  bool HasOutput() const { return !out_.empty(); }
  uint8_t Pop();
  size_t OutputSize() const { return out_.size(); }

 private:
  enum class State : uint8_t { Ground, Escape, Csi, Ss3, LinuxF, Utf8 };
  void Byte(uint8_t b);
  void Ground(uint8_t b);
  void Finish(uint8_t final);
  void FunctionKey(int n, int modifier);
  void Reset();
  void Extended(uint8_t scan);
  void Emit(uint8_t b) { out_.push_back(b); }

  State state_ = State::Ground;
  std::string held_;        // parameter and intermediate bytes of a sequence
  bool overlong_ = false;   // the sequence grew past any key's length
  bool dropUtf8_ = false;   // the UTF-8 character follows an Escape (Alt+char)
  char32_t codePoint_ = 0;
  int utf8Left_ = 0;
  int utf8Length_ = 0;
  bool lastWasCr_ = false;
  int64_t since_ = 0;       // when the held bytes started
  int64_t now_ = 0;
  std::deque<uint8_t> out_;
};
