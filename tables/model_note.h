#pragma once
// Which ephemeris made a table, as its screen and its printed day headings
// say it. The classic model, the tables' own, is named nowhere.
#include <string>
#include <vector>

// The mark at the right of row 25 ("Precise", "Precise*") and, beside it
// while it carries the star, what the star means.
void ShowModelMark();

// Lines the printed day heading gives the model: 1 while the precise model
// is in force, else 0.
int ModelHeadingLines();

// Adds the model's own heading line, indented like the table's title, to a
// printed heading (nothing for the classic model).
void AddModelLine(std::vector<std::string>& heading, int indent);
