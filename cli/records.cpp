#include "cli/records.h"

#include <cmath>
#include <cstdio>

#include "console/format.h"
#include "shared/json_text.h"

Value rec::Number(double v, int decimals, int shown) {
  Value x;
  x.kind = std::isfinite(v) ? Value::Kind::Number : Value::Kind::Missing;
  x.number = v;
  x.decimals = decimals;
  x.shown = shown;
  return x;
}

Value rec::Text(std::string_view v) {
  Value x;
  x.kind = Value::Kind::Text;
  x.text = v;
  return x;
}

Value rec::Missing() { return Value{}; }

Value rec::Degrees(double v) { return Number(v, 6, 2); }
Value rec::Hours(double v) { return Number(v, 7, 3); }
Value rec::Hertz(double v) { return Number(v, 2, 0); }
Value rec::Spread(double v) { return Number(v, 2, 1); }
Value rec::MetresPerSecond(double v) { return Number(v, 3, 1); }
Value rec::Kilometres(double v) { return Number(v, 3, 1); }
Value rec::Kelvin(double v) { return Number(v, 1, 0); }
Value rec::Decibels(double v) { return Number(v, 3, 2); }
Value rec::Seconds(double v) { return Number(v, 3, 3); }
Value rec::Minutes(double v) { return Number(v, 0, 0); }

namespace {

// A text needs quotes when it holds a comma, a quote or a line end.
bool NeedsQuotes(std::string_view t) {
  for (char c : t)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

void AppendCsvText(std::string& out, std::string_view t) {
  if (!NeedsQuotes(t)) {
    out.append(t);
    return;
  }
  out += '"';
  for (char c : t) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

constexpr size_t kTextNameWidth = 18;

}  // namespace

void RecordWriter::Write(const Record& r) {
  line_.clear();
  switch (format_) {
    case Format::Csv:
      if (!headerDone_) {
        for (size_t i = 0; i < r.size(); ++i) {
          if (i) line_ += ',';
          line_.append(r[i].name);
        }
        line_ += "\r\n";
        headerDone_ = true;
      }
      for (size_t i = 0; i < r.size(); ++i) {
        if (i) line_ += ',';
        const Value& v = r[i].value;
        if (v.kind == Value::Kind::Number) AppendFixed(line_, v.number, v.decimals);
        if (v.kind == Value::Kind::Text) AppendCsvText(line_, v.text);
      }
      line_ += "\r\n";
      break;
    case Format::Json:
      line_ += '{';
      for (size_t i = 0; i < r.size(); ++i) {
        if (i) line_ += ',';
        AppendJsonText(line_, r[i].name);
        line_ += ':';
        const Value& v = r[i].value;
        if (v.kind == Value::Kind::Number) AppendFixed(line_, v.number, v.decimals);
        if (v.kind == Value::Kind::Text) AppendJsonText(line_, v.text);
        if (v.kind == Value::Kind::Missing) line_ += "null";
      }
      line_ += "}\n";
      break;
    case Format::Text:
      // One figure a line, as a person reads it; records apart by a blank line.
      if (headerDone_) line_ += '\n';
      headerDone_ = true;
      for (const Field& f : r) {
        line_.append(f.name);
        line_.append(f.name.size() < kTextNameWidth ? kTextNameWidth - f.name.size() : 1, ' ');
        const Value& v = f.value;
        if (v.kind == Value::Kind::Number) AppendFixed(line_, v.number, v.shown);
        if (v.kind == Value::Kind::Text) line_.append(v.text);
        if (v.kind == Value::Kind::Missing) line_ += "-";
        line_ += '\n';
      }
      break;
  }
  out_.Write(line_);
}
