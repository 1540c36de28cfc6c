#include "cli/usage.h"

std::string UsageText() {
  return R"(Usage: selvcore                      the console program
       selvcore -C DIR                the console program in DIR
       selvcore [-C DIR] [--precise|--classic] COMMAND [OPTIONS]
       selvcore --help | -h           this text
       selvcore --version             program name and version

  -C, --dir DIR   the working directory holding EME0.DAT, EME1.DAT, EME2.DAT,
                  EMEDUBUS.TXT and SELVCORE.CFG (default: the current directory)
  --precise, --classic  the ephemeris model (default: the ephemeris setting
                  of SELVCORE.CFG)

Commands:
  now        the position of the target now, or at --at TIME
  moon       Moon Position table rows (the rows the console table prints)
  windows    Common EME Windows table rows (one --dx or more)
  sun        Sun Position table rows
  chart      the window planner: common windows with --dx, a row a day
  grid       grid square -> position:  selvcore grid FN20xr
             position -> grid square:  selvcore grid --to-grid LAT,LON
  distance   distance and bearing between --home and --dx
  follow     drive the rotator and the radio of SELVCORE.CFG (rotator, rig,
             doppler, ...) as the track screen does, without a screen, until
             SIGINT or SIGTERM; one line per command sent and link change;
             --at starts the program's clock at that moment; the feed of
             SELVCORE.CFG (feed_file, feed_udp) once a second
  skeds      the stations ranked by their common windows over the days
             (default 7): --dx (any number), --list FILE, or else the
             stations of EMEDUBUS.TXT on the band and of EME2.DAT from 421
  sked       the sked sheet of the window with --dx at --at (or the next):
             a line per transmit/receive period
  init [DIR] copy the shipped data files into DIR (default: the current
             directory), never replacing a file that is there

Options:
  --home STATION        default: the home station of EME0.DAT
  --dx STATION          the DX station (windows, skeds: several allowed)
  --exact               refuse (status 1) a call sign found only by the
                        country of its prefix, instead of naming it
  --from DATE[THH:MM]   first day and start time (default: today, 00:00)
  --to DATE             last day, or
  --days N              the number of days (default 1)
  --step MINUTES        1-1440 (default: the interval setting)
  --at DATE[THH:MM[:SS]]  the moment of now (chart: the one it marks),
                        the start of follow's clock
  --target moon|sun|N   N: a number of the source list (default moon):
                        1 Moon, 2 Sun, 3 Aquarius, 4 Leo, 5 Pictor,
                        6 Cassiopeia, 7 Sagittarius, 8 Cygnus, 9 ΩM17,
                        12 P1641, 13 P1831, 14 P1858, 15 P1354, 16 Orion M42,
                        17 Taurus A, 18 Centaurus A, 19 Virgo, 20 Perseus A
  --band MHz            50 144 432 1296 2304 3300 5600 10000 24000
                        (default: the band setting)
  --freq MHz            any frequency: the Doppler figures at that frequency
  --list FILE           skeds: one STATION a line ("#" comments)
  --min-minutes M       skeds: leave out windows shorter than M minutes
  --first home|dx       sked: who transmits in the 1st periods (default: the
                        Tx setting, else the station further east)
  --format text|csv|json  default text; csv has a header line, json gives one
                        object per line
  --feed                follow: the feed's JSON object of each second on
                        standard output, the event lines on standard error
  --horizon FILE        now, windows, chart: the home station's horizon
                        profile ("AZ EL" lines), over the horizon setting
  --dx-min-el DEG       the elevation the DX station needs, 0-30 (chart)
  --refraction on|off   the home elevation apparent (radio refraction)

  Times are UTC, ISO 8601 (2024-03-20T21:30, a trailing Z allowed).
  STATION: a Maidenhead locator (FN20, FN20xr, FN20xr47), LAT,LON in decimal
  degrees north and east positive (optionally LAT,LON,HEIGHT_M), #N for entry
  N of EME2.DAT, or a call sign or prefix looked up in EMEDUBUS.TXT, then
  EME2.DAT; a call sign found only by its prefix is named on standard error.
  CSV and JSON rows end with where each station came from and the model
  (classic or precise), those of now and windows then with horizon_el_deg and
  visible (yes/no: the home station clears its horizon within the antenna's
  reach); a text table starts with "# model: ...".

Exit status: 0 done, 1 a data file missing or damaged, (--exact) a station
not found as typed or (sked) no common window, 2 a usage error.
A working directory without EME0.DAT is made ready with: selvcore init
)";
}
