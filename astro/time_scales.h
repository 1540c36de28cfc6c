#pragma once
// Day numbers (days since 1980 January 0.0 UT), weekdays, Greenwich sidereal
// time and the hhmm texts of UTC and local time, over the shared state.

// x - floor(x), in [0, 1).
double FNC(double x);

// YR, MN, DY -> DN.
void Date_to_Day_Number();
// YR, EMN, NDY -> EDN.
void End_Date_to_Day_Number();
// DN -> YR, MN, DY.
void Day_Number_to_Date();
// DN -> W, the weekday name padded to 9 characters.
void Day_of_Week();
// YR -> DE (day number of January 0 of YR), SE (sidereal constant, hours).
void Initialise_Sidereal_Time();
// GM, DN, DE, SE -> GS (Greenwich sidereal time, hours).
void GMT_to_GST();
// TM, GMT, DXGMT, T -> HR, MT, GMT_TIME, LOCAL_TIME, DXLOCAL_TIME, LSST, DXLST.
// A negative offset with a fraction subtracts its minutes (-3.5 is UTC - 3 h 30 min).
void Hours_Decimal_to_Hours_and_Minutes();
