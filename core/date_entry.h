#pragma once
// Date range entry of the tables and the computer clock actions.
void Day_Data();        // asks the date range and start time; ExitOut = 1 on Escape
void TimeAdjust();      // sets the program's clock
void ComputerChange();  // switches the computer clock between UTC and local time
