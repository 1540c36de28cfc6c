#pragma once
// The words of the command line sorted into the program-wide options, the
// command, its options and its operands. Nothing here knows what a command
// does; the command table (cli/command_table.h) names the options, which of
// them take a value, and which command takes which.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "cli/failure.h"

struct Invocation {
  bool help = false;
  bool version = false;
  std::optional<std::string> dir;  // -C, --dir
  std::optional<EphemerisKind> ephemeris;  // --precise, --classic: over the setting
  std::string command;  // empty: the console program
  // Options after the command by their long name (without "--"), each with
  // every value given, in order.
  std::map<std::string, std::vector<std::string>> options;
  std::vector<std::string> operands;

  bool Has(const std::string& name) const { return options.count(name) != 0; }
  // The single value of an option (the command table refuses repeats).
  const std::string* Value(const std::string& name) const;
};

// argv[1..] into the invocation. A usage failure names the word it could not use.
Outcome ReadInvocation(int argc, const char* const* argv, Invocation& out);
