#pragma once
// Numbers written right-aligned in a field of a given width, rounded to a
// given number of decimals, as the screens and reports print them.
#include <string>

std::string FmtReal(double value, int width, int decimals);
// The same digits without a field, appended to out: value rounded to
// `decimals` places (0 to 15) as printf writes it.
void AppendReal(std::string& out, double value, int decimals);
// The same, but "-0.00" is written "0.00": for files other programs read,
// where a negative zero means nothing. Rows are written by the million, so
// the short digit writer, no printf.
void AppendFixed(std::string& out, double value, int decimals);
std::string FmtInt(long value, int width = 0);
// Whole number with leading zeros to the given number of digits (5 -> "0005").
std::string FmtZero(long value, int digits);
