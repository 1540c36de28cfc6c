#pragma once
// The texts of --help and of COMMAND --help, from the table of commands.
#include <string>

#include "cli/command_table.h"

std::string UsageText();
std::string CommandHelp(const CommandInfo& command);
