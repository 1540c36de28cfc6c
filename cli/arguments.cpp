#include "cli/arguments.h"

#include <string_view>

#include "cli/command_table.h"

namespace {

bool TakesValue(std::string_view name) {
  const OptionInfo* o = FindOption(name);
  return o && !o->value.empty();
}

bool IsFlag(std::string_view name) {
  const OptionInfo* o = FindOption(name);
  return o && o->value.empty();
}

}  // namespace

const std::string* Invocation::Value(const std::string& name) const {
  const auto it = options.find(name);
  return it == options.end() || it->second.empty() ? nullptr : &it->second.front();
}

Outcome ReadInvocation(int argc, const char* const* argv, Invocation& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // The value of an option: "--name=value" or the next word.
    auto value = [&](const std::string& name, std::optional<std::string> inline_value,
                     std::string& into) -> Outcome {
      if (inline_value) {
        into = *inline_value;
        return std::nullopt;
      }
      if (i + 1 >= argc) return UsageFailure("option " + name + " needs a value");
      into = argv[++i];
      return std::nullopt;
    };

    if (word == "--") {
      for (++i; i < argc; ++i) out.operands.emplace_back(argv[i]);
      break;
    }
    if (word == "-h" || word == "--help") {
      out.help = true;
      continue;
    }
    if (word == "--version") {
      out.version = true;
      continue;
    }
    if (word == "--precise" || word == "--classic") {
      out.ephemeris = word == "--precise" ? EphemerisKind::Precise : EphemerisKind::Classic;
      continue;
    }
    if (word == "-C" || word.rfind("--dir", 0) == 0) {
      const bool joined = word.rfind("--dir=", 0) == 0;
      if (!joined && word != "-C" && word != "--dir") return UsageFailure("unknown option " + word);
      std::string dir;
      if (auto f = value(word == "-C" ? "-C" : "--dir", joined ? std::optional(word.substr(6)) : std::nullopt, dir))
        return f;
      out.dir = dir;
      continue;
    }
    if (word.rfind("--", 0) == 0) {
      const size_t eq = word.find('=');
      const std::string name = word.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
      if (!TakesValue(name) && !IsFlag(name)) return UsageFailure("unknown option --" + name);
      if (out.command.empty()) return UsageFailure("option --" + name + " comes after a command");
      if (IsFlag(name)) {
        if (eq != std::string::npos) return UsageFailure("option --" + name + " takes no value");
        out.options[name].emplace_back();
        continue;
      }
      std::string v;
      if (auto f = value("--" + name, eq == std::string::npos ? std::nullopt : std::optional(word.substr(eq + 1)), v))
        return f;
      out.options[name].push_back(v);
      continue;
    }
    if (word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9')) {
      return UsageFailure("unknown option " + word);
    }
    if (out.command.empty()) {
      out.command = word;
    } else {
      out.operands.push_back(word);
    }
  }
  return std::nullopt;
}
