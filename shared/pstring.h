#pragma once
// A text of fixed capacity N: at most N characters, cut on assignment, never
// overflowing. Maps one to one onto the file form (length byte + N bytes).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

template <size_t N>
class PString {
  static_assert(N >= 1 && N <= 255);

 public:
  PString() = default;
  PString(std::string_view s) { Assign(s); }  // NOLINT: texts convert freely, as in the data model
  PString(const char* s) { Assign(s); }       // NOLINT
  PString(const std::string& s) { Assign(s); }  // NOLINT

  PString& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  PString& operator=(const char* s) { return *this = std::string_view(s); }
  PString& operator=(const std::string& s) { return *this = std::string_view(s); }

  static constexpr size_t capacity() { return N; }
  size_t size() const { return len_; }
  size_t length() const { return len_; }
  bool empty() const { return len_ == 0; }
  const char* data() const { return chars_.data(); }
  char operator[](size_t i) const { return i < len_ ? chars_[i] : '\0'; }

  std::string_view view() const { return {chars_.data(), len_}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT
  operator std::string() const { return str(); }         // NOLINT

  bool operator==(const PString& o) const { return view() == o.view(); }
  bool operator==(std::string_view s) const { return view() == s; }
  bool operator==(const char* s) const { return view() == std::string_view(s); }

  // The file form: length byte then N character positions (unused ones zero).
  std::array<uint8_t, N + 1> Encode() const {
    std::array<uint8_t, N + 1> out{};
    out[0] = static_cast<uint8_t>(len_);
    for (size_t i = 0; i < len_; ++i) out[i + 1] = static_cast<uint8_t>(chars_[i]);
    return out;
  }
  // Reads the file form; a length byte above N is cut to N.
  static PString Decode(const uint8_t* bytes) {
    PString p;
    p.len_ = std::min<size_t>(bytes[0], N);
    for (size_t i = 0; i < p.len_; ++i) p.chars_[i] = static_cast<char>(bytes[i + 1]);
    return p;
  }

 private:
  void Assign(std::string_view s) {
    len_ = std::min(s.size(), N);
    std::copy_n(s.data(), len_, chars_.begin());
  }
  std::array<char, N> chars_{};
  size_t len_ = 0;
};

template <size_t N>
std::string operator+(const PString<N>& a, std::string_view b) {
  return a.str() + std::string(b);
}
template <size_t N>
std::string operator+(std::string_view a, const PString<N>& b) {
  return std::string(a) + b.str();
}
