#pragma once
// How a command-line run fails: one line for standard error and the exit
// status that tells a script what went wrong.
#include <optional>
#include <string>
#include <utility>

inline constexpr int kExitUsage = 2;     // an unknown command or option, a bad value
inline constexpr int kExitDataFile = 1;  // a data file missing or damaged
inline constexpr int kExitNotExact = 1;  // --exact, and a station found only by a fallback

struct Failure {
  int status = kExitUsage;
  std::string message;
};

// Nothing when all went well.
using Outcome = std::optional<Failure>;

inline Failure UsageFailure(std::string message) { return {kExitUsage, std::move(message)}; }
inline Failure FileFailure(std::string message) { return {kExitDataFile, std::move(message)}; }
inline Failure NotExactFailure(std::string message) { return {kExitNotExact, std::move(message)}; }
