#include "astro/sky_table_source.h"

#include <array>
#include <cmath>
#include <sstream>

#include "astro/sky.h"
#include "shared/real48.h"

namespace {
constexpr int kRows = SkyTableValues / 3;
}  // namespace

bool Build_Sky_Table(std::string_view text, std::vector<uint8_t>& bytes, std::string& error) {
  std::vector<std::array<double, 3>> rows;
  std::istringstream in{std::string(text)};
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    std::array<double, 3> row{};
    if (!(fields >> row[0])) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      error = "line " + std::to_string(lineNumber) + ": not a number";
      return false;
    }
    std::string extra;
    if (!(fields >> row[1] >> row[2]) || (fields >> extra)) {
      error = "line " + std::to_string(lineNumber) + ": expected three numbers";
      return false;
    }
    for (double v : row) {
      if (!std::isfinite(v)) {
        error = "line " + std::to_string(lineNumber) + ": not a finite number";
        return false;
      }
    }
    if (!rows.empty() && !(row[0] > rows.back()[0])) {
      error = "line " + std::to_string(lineNumber) + ": break points must ascend";
      return false;
    }
    rows.push_back(row);
  }
  if (static_cast<int>(rows.size()) != kRows) {
    error = std::to_string(rows.size()) + " rows, expected " + std::to_string(kRows);
    return false;
  }
  bytes.clear();
  for (const auto& row : rows) {
    for (double v : row) {
      const auto six = Real48Encode(v);
      bytes.insert(bytes.end(), six.begin(), six.end());
    }
  }
  return true;
}
