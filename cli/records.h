#pragma once
// Rows of named values written as text, CSV (RFC 4180: one header line,
// CRLF line ends, quoted where needed) or JSON Lines. Numbers are written
// with a dot as decimal mark whatever the locale.
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.h"

enum class Format { Text, Csv, Json };

struct Value {
  enum class Kind { Missing, Number, Text } kind = Kind::Missing;
  double number = 0;
  int decimals = 0;  // in CSV and JSON
  int shown = 0;     // in the text format
  std::string text;
};

// Values by kind, named apart from the program's other helpers.
namespace rec {
Value Number(double v, int decimals, int shown);
Value Text(std::string_view v);
Value Missing();

// Decimals of each kind of figure: full precision in CSV and JSON, and as
// the screens show them in the text format.
Value Degrees(double v);      // 6, shown 2
Value Hours(double v);        // 7, shown 3
Value Hertz(double v);        // 2, shown 0
Value Spread(double v);       // 2, shown 1 (a few hertz on the VHF bands)
Value MetresPerSecond(double v);  // 3, shown 1
Value Kilometres(double v);   // 3, shown 1
Value Kelvin(double v);       // 1, shown 0
Value Decibels(double v);     // 3, shown 2
Value Seconds(double v);      // 3, shown 3
Value Minutes(double v);      // 0, shown 0
}  // namespace rec

struct Field {
  std::string_view name;  // lower case, with its unit
  Value value;
};
using Record = std::vector<Field>;

// Writes records of one kind (the same names in the same order).
class RecordWriter {
 public:
  RecordWriter(Output& out, Format format) : out_(out), format_(format) {}
  void Write(const Record& r);

 private:
  Output& out_;
  Format format_;
  bool headerDone_ = false;
  std::string line_;
};

