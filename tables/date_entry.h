#pragma once
// Date range entry of the tables, the computer clock actions, and the
// printer readiness check they and the tables share.
void Day_Data();        // asks the date range and start time; ExitOut = 1 on Escape
void TimeAdjust();      // sets the program's clock
void ComputerChange();  // switches the computer clock between UTC and local time

// A screen the date entry opens with F9 and names in its hint "[F9] Planner"
// (none: no key, no hint). The date entry is as it was when that returns.
void SetDateEntryPlanner(void (*planner)());

// When printing is on and the printer file cannot be opened for appending:
// the "Turn Printer On!!" notice for four seconds, printing off (PP = 0) and
// the notice's rows 21 to 23 blanked from column 28.
void PrintError();
// The notice alone: a box from 28,21 to 54,23 for four seconds.
void ShowPrinterNotice();
