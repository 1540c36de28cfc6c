#include "core/settings_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

// Each setter parses the value into its field; false when the value is bad.
using Setter = std::function<bool(std::string_view, CoreState&)>;

template <size_t N>
Setter Text(PString<N> CoreState::*field) {
  return [field](std::string_view v, CoreState& s) {
    v = Unquote(v);
    if (v.size() > N) return false;
    s.*field = v;
    return true;
  };
}

Setter Letter(char CoreState::*field) {
  return [field](std::string_view v, CoreState& s) {
    v = Unquote(v);
    if (v.size() != 1) return false;
    s.*field = v[0];
    return true;
  };
}

Setter Whole(Integer CoreState::*field) {
  return [field](std::string_view v, CoreState& s) {
    int n = 0;
    const auto [end, err] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (err != std::errc() || end != v.data() + v.size() || n < -32768 || n > 32767) return false;
    s.*field = static_cast<Integer>(n);
    return true;
  };
}

Setter Number(Real CoreState::*field) {
  return [field](std::string_view v, CoreState& s) {
    const std::string text(v);
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(d)) return false;
    s.*field = d;
    return true;
  };
}

const std::map<std::string, Setter, std::less<>>& Fields() {
  static const std::map<std::string, Setter, std::less<>> fields = {
      {"QTH", Text(&CoreState::QTH)},
      {"CALL", Text(&CoreState::CALL)},
      {"LAS", Letter(&CoreState::LAS)},
      {"LOS", Letter(&CoreState::LOS)},
      {"ColorValue", Letter(&CoreState::ColorValue)},
      {"ComputerTime", Letter(&CoreState::ComputerTime)},
      {"GMT", Number(&CoreState::GMT)},
      {"Tx_Feed", Number(&CoreState::Tx_Feed)},
      {"Rx_NF", Number(&CoreState::Rx_NF)},
      {"Rx_Feed", Number(&CoreState::Rx_Feed)},
      {"Ant_Gain", Number(&CoreState::Ant_Gain)},
      {"BTx_Feed", Number(&CoreState::BTx_Feed)},
      {"BRx_NF", Number(&CoreState::BRx_NF)},
      {"BRx_Feed", Number(&CoreState::BRx_Feed)},
      {"BAnt_Gain", Number(&CoreState::BAnt_Gain)},
      {"Tx_Output", Number(&CoreState::Tx_Output)},
      {"BTx_Output", Number(&CoreState::BTx_Output)},
      {"Rx_BW", Number(&CoreState::Rx_BW)},
      {"BRx_BW", Number(&CoreState::BRx_BW)},
      {"BW", Number(&CoreState::BW)},
      {"LAD", Whole(&CoreState::LAD)},
      {"LAM", Whole(&CoreState::LAM)},
      {"LOD", Whole(&CoreState::LOD)},
      {"LOM", Whole(&CoreState::LOM)},
      {"Lase", Whole(&CoreState::Lase)},
      {"Lose", Whole(&CoreState::Lose)},
      {"TopMargin", Whole(&CoreState::TopMargin)},
      {"BottomMargin", Whole(&CoreState::BottomMargin)},
      {"PageLength", Whole(&CoreState::PageLength)},
      {"MaxGHA", Whole(&CoreState::MaxGHA)},
      {"MinDec", Whole(&CoreState::MinDec)},
      {"MaxDec", Whole(&CoreState::MaxDec)},
      {"DT", Whole(&CoreState::DT)},
      {"PP", Whole(&CoreState::PP)},
      {"T", Whole(&CoreState::T)},
      {"B", Whole(&CoreState::B)},
      {"AntennaeMount", Whole(&CoreState::AntennaeMount)},
      {"Period", Whole(&CoreState::Period)},
      {"Tx", Whole(&CoreState::Tx)},
      {"Sequence", Whole(&CoreState::Sequence)},
      {"SoundKey", Whole(&CoreState::SoundKey)},
  };
  return fields;
}

}  // namespace

std::vector<std::string> SettingsFromText(std::string_view text, CoreState& s) {
  std::vector<std::string> problems;
  std::set<std::string, std::less<>> seen;
  int number = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (const std::string_view t = Trim(line); t.empty() || t.front() == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      problems.push_back(where + "not a \"Field = value\" line");
      continue;
    }
    const std::string_view key = Trim(line.substr(0, eq));
    std::string_view value = Trim(line.substr(eq + 1));
    std::string_view comment;  // what follows the value
    if (!value.empty() && value.front() == '"') {
      // A quoted text runs to its closing quote, '#' included.
      const size_t close = value.find('"', 1);
      if (close == std::string_view::npos) {
        problems.push_back(where + "text without its closing quote");
        continue;
      }
      comment = Trim(value.substr(close + 1));
      value = value.substr(0, close + 1);
    } else if (const size_t hash = value.find('#'); hash != std::string_view::npos) {
      comment = value.substr(hash);
      value = Trim(value.substr(0, hash));
    }
    if (!comment.empty() && comment.front() != '#') {
      problems.push_back(where + "text after the closing quote");
      continue;
    }
    const auto field = Fields().find(key);
    if (field == Fields().end()) {
      problems.push_back(where + "unknown field " + std::string(key));
      continue;
    }
    if (!seen.insert(std::string(key)).second) {
      problems.push_back(where + std::string(key) + " given twice");
      continue;
    }
    if (!field->second(value, s)) problems.push_back(where + "bad value for " + std::string(key));
  }
  for (const auto& [key, setter] : Fields())
    if (!seen.contains(key)) problems.push_back("missing field " + key);
  return problems;
}
