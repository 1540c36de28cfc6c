#pragma once
// Date range entry of the tables and the computer clock actions.

// Asks the date range and start time; ExitOut = 1 on Escape.
void Day_Data();
// The same with a screen that F9 opens and the hint "[F9] Planner" names (the
// Common EME Windows pass the window planner); the entry is as it was when
// that screen returns.
void Day_Data_With_Planner(void (*planner)());

void TimeAdjust();      // sets the program's clock
void ComputerChange();  // switches the computer clock between UTC and local time
