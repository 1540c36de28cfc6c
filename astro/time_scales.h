#pragma once
// Day numbers (days since 1980 January 0.0 UT), weekdays, Greenwich sidereal
// time and the hhmm texts of UTC and local time: plain functions, and the
// procedures that run them over the shared state for the tables.

// x - floor(x), in [0, 1).
double FNC(double x);

// The day number of a date (Date_to_Day_Number's, state untouched).
double Day_Number_of_Date(double yr, double mn, double dy);
// YR, MN, DY -> DN.
void Date_to_Day_Number();
// YR, EMN, NDY -> EDN.
void End_Date_to_Day_Number();
// DN -> YR, MN, DY.
void Day_Number_to_Date();
// The year a day number falls in (Day_Number_to_Date's year, state untouched).
double Year_of_Day_Number(double dn);
// DN -> W, the weekday name padded to 9 characters.
void Day_of_Week();
// The sidereal constants of a year: DE, the day number of its January 0,
// and SE (hours).
struct SiderealYear {
  double DE = 0, SE = 0;
};
SiderealYear Sidereal_Year(double yr);
// Greenwich sidereal time (hours) at GM hours of day number DN, with the
// constants of a year.
double Greenwich_Sidereal_Time(double dn, double gm, const SiderealYear& year);
// YR -> DE, SE (Sidereal_Year over the shared state).
void Initialise_Sidereal_Time();
// GM, DN, DE, SE -> GS (Greenwich_Sidereal_Time over the shared state).
void GMT_to_GST();
// TM, GMT, DXGMT, T -> HR, MT, GMT_TIME, LOCAL_TIME, DXLOCAL_TIME, LSST, DXLST.
// A negative offset with a fraction subtracts its minutes (-3.5 is UTC - 3 h 30 min).
void Hours_Decimal_to_Hours_and_Minutes();
