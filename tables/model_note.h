#pragma once
// Which ephemeris made a table, as its screen and its printed day headings
// say it. The classic model, the tables' own, is named nowhere.

// The mark at the right of row 25 ("Precise", "Precise*") and, beside it
// while it carries the star, what the star means.
void ShowModelMark();

// Lines the printed day heading gives the model: 1 while the precise model
// is in force, else 0.
int ModelHeadingLines();

// Prints the model's own heading line, indented like the table's title;
// returns the number of lines printed (ModelHeadingLines).
int PrintModelLine(int indent);
