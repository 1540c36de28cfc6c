#pragma once
// The planner's picture: one row per UTC day, one column per fixed slice of
// the day, beside each day its window figures.

inline constexpr int kMinutesPerDay = 1440;
// 36 minutes a column: 40 columns, five to every 3 hours of the scale, leave
// room for the day label and the day's figures in 80 columns.
inline constexpr int kSliceMinutes = 36;
inline constexpr int kPlannerColumns = kMinutesPerDay / kSliceMinutes;
inline constexpr int kScaleHours = 3;
inline constexpr int kColumnsPerScaleStep = kScaleHours * 60 / kSliceMinutes;
inline constexpr int kDaysPerPage = 20;

// Screen columns (1-based) of a day row.
inline constexpr int kLabelX = 1;     // "Wed 05/12"
inline constexpr int kTodayX = 10;    // today's marker
inline constexpr int kGridX = 11;     // first slice of the day
inline constexpr int kLengthX = 52;   // total window length hh:mm
inline constexpr int kHighestX = 58;  // highest common elevation
inline constexpr int kDecX = 61;      // Moon declination at the best moment
inline constexpr int kLossX = 65;     // path-loss change
inline constexpr int kSkyX = 70;      // sky temperature
inline constexpr int kDegradeX = 75;  // degradation against the best conditions

// Screen rows of the page.
inline constexpr int kTitleRow = 1;
inline constexpr int kUtcScaleRow = 2;
inline constexpr int kLocalScaleRow = 3;
inline constexpr int kFirstDayRow = 4;
inline constexpr int kLegendRow = 24;
inline constexpr int kHintRow = 25;

static_assert(kMinutesPerDay % kSliceMinutes == 0 && (kScaleHours * 60) % kSliceMinutes == 0);
static_assert(kGridX + kPlannerColumns < kLengthX);
static_assert(kFirstDayRow + kDaysPerPage == kLegendRow);
