#pragma once
// The sked sheet of one window: its start and end, and the transmit and
// receive periods of the program's period setting inside it, with both
// stations' Moon, the Doppler shifts and the polarisation offset at the start
// of each.
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "horizon/operator_sky.h"

// Who transmits in the first periods of the clock's cycle (the "1st Period"
// of the real-time track).
enum class FirstChoice { Setting, Home, Dx };  // Setting: the Tx setting, else the station further east

// Why the first periods are whose they are.
enum class FirstRule {
  TxSetting,    // the transmit sequence setting (Tx 1: home first, 2: second)
  FurtherEast,  // no usable setting: the station further east transmits first
  Chosen,       // asked for (--first, or the key)
};

// Whether the first periods are the home station's: the choice, else the
// setting `tx` (1 first, 2 second), else the station further east (the
// shorter way round the Earth; home on a tie).
bool HomeTransmitsFirst(FirstChoice choice, int tx, const Station& home, const Station& dx, FirstRule& rule);

struct SkedPeriod {
  long second = 0;           // its start, seconds from 00:00 UTC of the sheet's day
  int phase = 1;             // 1: a first period, 2: a second one
  bool homeTransmits = false;
  double homeEl = 0, dxEl = 0;  // radians, after parallax (home apparent with refraction on)
  // Hz at the frequency in use: each station's own echo, and the shift of
  // signals between them.
  double homeEchoHz = 0, dxEchoHz = 0, pathHz = 0;
  double polarisationOffset = 0;  // radians, home minus DX parallactic angle
};

struct SkedSheet {
  bool found = false;        // a window was found
  double dayDn = 0;          // the day the window opens on
  long startMinute = 0;      // minutes from that day's 00:00 UTC
  long endMinute = 0;        // the first minute after the window
  double bestEl = 0;         // the window's highest lower elevation (degrees)
  long bestMinute = 0;       // its first minute, counted the same way
  int period = 1;            // the period setting (0 = 30 s, 1 = 1 min, 2 = 2 min, 3 = 2.5 min)
  int periodSeconds = 60;
  bool homeFirst = true;
  FirstRule rule = FirstRule::TxSetting;
  // What the horizon settings added to the window's rule ("profile
  // TREES.TXT, ..."); empty when they change nothing.
  std::string horizonRule;
  std::vector<SkedPeriod> periods;  // every period that lies wholly in the window
};

struct SheetRequest {
  double dn = 0;        // the day of the moment asked about
  int minute = 0;       // its minute of the day
  double minElDeg = 0;  // the planner's minimum elevation
  // The operator's sky the window is found under, as the planner's (it
  // outlives the request); none: the tables' rule alone.
  const OperatorSky* sky = nullptr;
  int period = 1;       // the period setting
  int tx = 1;           // the transmit sequence setting
  FirstChoice first = FirstChoice::Setting;
  int searchDays = 31;  // how far ahead a next window is looked for
};

// The sheet for the window of home and dx (with the band in force) that
// holds the moment, or else the next one to open after it.
SkedSheet MakeSkedSheet(const Station& home, const Station& dx, const SheetRequest& request);
// The period length of a setting in seconds (any unknown setting acts as 1 minute).
int PeriodSeconds(int period);
