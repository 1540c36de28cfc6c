#pragma once
// The command line's CSV answers read back: the fields of a line, the rows
// by column name, and the one row of a one-row answer.
#include <map>
#include <string>
#include <vector>

#include "cli_run.h"

// The fields of one CSV line: a quoted field holds commas, and "" within it
// is one quote.
inline std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      out.back().push_back('"');
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      out.emplace_back();
    } else {
      out.back().push_back(c);
    }
  }
  return out;
}

// The rows of a CSV answer, each by its column names; a row shorter than
// the header lacks the names past its end.
inline std::vector<std::map<std::string, std::string>> CsvRows(const std::string& csv) {
  const auto lines = Lines(csv);
  std::vector<std::map<std::string, std::string>> rows;
  if (lines.empty()) return rows;
  const auto names = CsvFields(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto values = CsvFields(lines[i]);
    std::map<std::string, std::string> row;
    for (size_t k = 0; k < names.size() && k < values.size(); ++k) row[names[k]] = values[k];
    rows.push_back(row);
  }
  return rows;
}

// The row of an answer of one row; empty unless the answer is a header and
// exactly one row.
inline std::map<std::string, std::string> OneCsvRow(const std::string& csv) {
  const auto rows = CsvRows(csv);
  if (rows.size() != 1) return {};
  return rows.front();
}
