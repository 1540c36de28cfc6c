#include "config/config_rewrite.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "core/atomic_file.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The key of a "key = value" line (before any "#"), lower case; empty for
// any other line.
std::string KeyOf(std::string_view line) {
  const std::string_view content = line.substr(0, line.find('#'));
  const size_t eq = content.find('=');
  if (eq == std::string_view::npos) return {};
  return Lower(Trim(content.substr(0, eq)));
}

// The key of a commented-out example line ("# key = value"), lower case.
std::string ExampleKeyOf(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() != '#') return {};
  return KeyOf(t.substr(1));
}

struct Line {
  std::string text;  // without its line end
  std::string end;   // "\n", "\r\n" or "" (the last line without one)
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    Line l;
    if (nl == std::string_view::npos) {
      l.text = text;
      text = {};
    } else {
      l.text = text.substr(0, nl);
      l.end = "\n";
      text.remove_prefix(nl + 1);
    }
    if (!l.end.empty() && !l.text.empty() && l.text.back() == '\r') {
      l.text.pop_back();
      l.end = "\r\n";
    }
    lines.push_back(std::move(l));
  }
  return lines;
}

// The line with its value replaced: the key as written, then the value,
// then whatever comment the line had, with the blanks before it.
std::string WithValue(const std::string& line, const std::string& value) {
  const size_t hash = line.find('#');
  const size_t eq = line.find('=');
  std::string out = line.substr(0, eq + 1) + " " + value;
  if (hash != std::string::npos) {
    size_t from = hash;
    while (from > eq + 1 && IsBlank(line[from - 1])) --from;
    const std::string gap = line.substr(from, hash - from);
    out += (gap.empty() ? " " : gap) + line.substr(hash);
  }
  return out;
}

}  // namespace

std::string WithConfigValues(std::string_view text, const ConfigValues& values) {
  std::vector<Line> lines = SplitLines(text);
  // The file's own line end for the lines that are added.
  std::string eol = "\n";
  for (const Line& l : lines)
    if (!l.end.empty()) {
      eol = l.end;
      break;
    }
  for (const auto& [key, value] : values) {
    bool set = false;
    std::optional<size_t> example;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (KeyOf(lines[i].text) == key) {
        lines[i].text = WithValue(lines[i].text, value);
        set = true;
      } else if (ExampleKeyOf(lines[i].text) == key) {
        example = i;
      }
    }
    if (set) continue;
    Line added{key + " = " + value, eol};
    if (example) {
      if (lines[*example].end.empty()) lines[*example].end = eol;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*example) + 1, added);
    } else {
      if (!lines.empty() && lines.back().end.empty()) lines.back().end = eol;
      lines.push_back(added);
    }
  }
  std::string out;
  for (const Line& l : lines) out += l.text + l.end;
  return out;
}

bool RewriteConfigValues(const std::string& path, const ConfigValues& values, std::string& why) {
  // A link to the settings file stays a link: the file it names is rewritten.
  std::string target = path;
  std::error_code ec;
  if (std::filesystem::is_symlink(path, ec)) {
    const std::filesystem::path resolved = std::filesystem::canonical(path, ec);
    if (!ec) target = resolved.string();
  }
  std::string text;
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && (!S_ISREG(st.st_mode) || !ReadWholeFile(target, text))) {
    why = "cannot be read";
    return false;
  }
  if (!WriteFileAtomic(target, WithConfigValues(text, values))) {
    why = "cannot be written";
    return false;
  }
  return true;
}
