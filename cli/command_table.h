#pragma once
// The commands of the command line and the options each takes, in one table:
// the argument reader, the option check, --help and each command's own help
// are all read from it, so they cannot tell different stories.
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/failure.h"

struct OptionInfo {
  std::string_view name;   // the long name without "--"
  std::string_view value;  // what follows it ("STATION"); empty: it stands alone
  std::vector<std::string_view> help;  // lines of the help text
};

// What an option means for one command, where the general text does not fit.
struct OptionNote {
  std::string_view option;
  std::vector<std::string_view> help;
};

struct CommandInfo {
  std::string_view name;
  Outcome (*run)(const Invocation&) = nullptr;
  std::string_view operands;  // in the list of commands ("[DIR]", "LOCATOR")
  std::string_view usage;     // after the name on its own help's usage line
  std::vector<std::string_view> summary;  // lines of the help text
  std::vector<std::string_view> options;  // the options it takes, in the order they are shown
  bool severalDx = false;  // --dx may be given more than once
  int maxOperands = 0;
  std::vector<OptionNote> notes;
};

const std::vector<OptionInfo>& CommandOptions();
const std::vector<CommandInfo>& Commands();

// Nothing for a name that is not in the table.
const OptionInfo* FindOption(std::string_view name);
const CommandInfo* FindCommand(std::string_view name);

// Whether the command takes the option.
bool Takes(const CommandInfo& command, std::string_view option);
// The help lines of the option for the command.
const std::vector<std::string_view>& OptionHelp(const CommandInfo& command, const OptionInfo& option);
