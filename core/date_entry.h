#pragma once
// Date range entry of the tables and the computer clock actions.
void Day_Data();        // asks the date range and start time; ExitOut = 1 on Escape
void TimeAdjust();      // sets the program's clock
void ComputerChange();  // switches the computer clock between UTC and local time

// A screen the date entry opens with F9 and names in its hint "[F9] Planner"
// (none: no key, no hint). The date entry is as it was when that returns.
void SetDateEntryPlanner(void (*planner)());
