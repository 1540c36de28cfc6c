#pragma once
// The printer's readiness check and its notice, shared by the date entry,
// the settings and every printed report.

// When printing is on and the printer file cannot be opened for appending:
// the "Turn Printer On!!" notice for four seconds, printing off (PP = 0) and
// the notice's rows 21 to 23 blanked from column 28.
void PrintError();
// The notice alone: a box from 28,21 to 54,23 for four seconds.
void ShowPrinterNotice();
