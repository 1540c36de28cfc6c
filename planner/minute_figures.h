#pragma once
// The Common EME Windows table's numbers for one minute of a day, whether or
// not the table keeps a row then.
#include <string>

#include "horizon/operator_sky.h"

struct MinuteFigures {
  bool row = false;                   // the table keeps a row at this minute
  std::string utc;                    // hhmm, as the table's UTC column
  double homeAz = 0, homeEl = 0;      // HMAZ, HMEL (radians; the elevation apparent with refraction on)
  double dxAz = 0, dxEl = 0;          // DXAZ, DXEL (radians)
  double declination = 0;             // MDC (radians)
  double d1 = 0, d2 = 0;              // Doppler shifts HM-HM and HM-DX (Hz at the band)
  double polarisation = 0;            // offset folded for display (degrees)
  double pathLoss = 0;                // DB as the table shows it (only with a row)
  double ro = 0;                      // Moon distance in mean distances
  double skyK = 0;                    // KT
  std::string sky;                    // SKT
};

// The figures at minute 0..1439 of day number dn: the table's own row
// record for the minute, worked out whether or not the table keeps a row.
// With the sky's refraction on, the home elevation is the apparent one.
MinuteFigures FiguresAt(double dn, int minute, const OperatorSky* sky = nullptr);
