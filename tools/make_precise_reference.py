#!/usr/bin/python3
"""Reference rows for the precise ephemeris, from the JPL DE405 ephemeris.

Independent of the program: the positions come from DE405 (Chebyshev series
fitted to observations), read with Debian's libpluto-jpl-eph; every reduction
(light time, deflection, aberration, IAU 2006/2000A precession-nutation,
sidereal time, WGS-84 station, horizon) is done by Debian's python3-skyfield.

Made once, never at build or test time:
    mkdir -p /tmp/de405 && cd /tmp/de405
    apt-get download wsjtx-data libpluto-jpl-eph-dev   # wsjtx-data ships DE405 as JPLEPH
    for f in *.deb; do dpkg-deb -x "$f" x; done
    gcc -O2 -fPIC -shared -Ix/usr/include/pluto -o libshim.so shim.c
        -Wl,--whole-archive x/usr/lib/libjpl.a -Wl,--no-whole-archive -lm  (one line)
    apt-get install python3-skyfield
    /usr/bin/python3 tools/make_precise_reference.py /tmp/de405 > tests/astro/precise_reference.txt
where shim.c is the C text in SHIM below.

DUT1 = 0 (UT1 = UTC) and TAI - UTC = 37 s throughout, airless, no polar motion.
"""
import ctypes
import math
import random
import sys

import numpy as np
from skyfield.api import load, wgs84
from skyfield.constants import AU_KM, C_AUDAY
from skyfield.relativity import add_aberration, add_deflection
from skyfield.positionlib import Apparent
from skyfield.vectorlib import VectorFunction

SHIM = r"""
#include "jpleph.h"
static void *eph;
int shim_open(const char *path){ eph = jpl_init_ephemeris(path, 0, 0); return eph != 0; }
int shim_pleph(double et, int ntarg, int ncent, double *rrd){ return jpl_pleph(eph, et, ntarg, ncent, rrd, 1); }
"""

# The rows the test must hold to the tight limits, plus a spread of moments.
STATIONS = [  # lat, lon east, height m
    (51.5, -0.13, 0), (40.7, -74.0, 0), (-37.8, 145.0, 0), (43.6, -116.2, 800),
    (64.1, -21.9, 0), (-33.9, 18.4, 0), (35.7, 139.7, 40), (0.5, 32.6, 1200),
    (52.2, 0.12, 10), (-23.5, -46.6, 760), (69.7, 18.9, 0), (19.8, -155.5, 3000),
]
NAMED = [
    ((2022, 2, 24, 5, 23, 29), (51.5, -0.13, 0)),
    ((2033, 7, 23, 9, 39, 58), (40.7, -74.0, 0)),
    ((2032, 3, 21, 11, 58, 22), (-37.8, 145.0, 0)),
    ((2026, 10, 12, 0, 0, 0), (43.6, -116.2, 800)),
]
# The end-to-end check's Moon table: the shipped home station (37 30 S,
# 145 05 E) on 24 February 2022.
E2E = [
    ((2022, 2, 24, 0, 0, 0), (-37.5, 145 + 5 / 60, 0)),
    ((2022, 2, 24, 2, 0, 0), (-37.5, 145 + 5 / 60, 0)),
]
SPREAD = 400

# The fixed sources of the source list, by their numbers: the catalogue places
# the program uses (J2000; "B1950" for the few it keeps from the old list,
# turned to J2000 here by the IAU 2006 precession), seen from 52.0 N 0.12 E.
SOURCES = [
    (3, 337.5, 0, 'B1950'), (4, 142.5, 40, 'B1950'), (5, 82.5, -45, 'B1950'),
    (6, 350.8500, 58.8150, 'J2000'), (7, 266.4168, -29.0078, 'J2000'), (8, 299.8682, 40.7339, 'J2000'),
    (9, 275.1083, -16.1767, 'J2000'), (12, 251.2053, -45.9860, 'J2000'), (13, 278.4245, -3.6512, 'J2000'),
    (14, 285.3824, 3.5183, 'J2000'), (15, 13.91 * 15, -62.216, 'B1950'), (16, 83.8221, -5.3911, 'J2000'),
    (17, 83.6331, 22.0145, 'J2000'), (18, 201.3651, -43.0191, 'J2000'), (19, 187.7059, 12.3911, 'J2000'),
    (20, 49.9507, 41.5117, 'J2000'),
]
SOURCE_MOMENTS = [(2026, 10, 12, 0, 0, 0), (2039, 6, 1, 12, 0, 0)]
SOURCE_STATION = (52.0, 0.12, 0)

# DE405 body numbers of the pluto reader; the names Skyfield asks for.
BODIES = {'earth': 3, 'moon': 10, 'sun': 11, 'jupiter barycenter': 5, 'saturn barycenter': 6,
          'venus': 2, 'mars barycenter': 4}
NAIF = {3: 399, 10: 301, 11: 10, 5: 5, 6: 6, 2: 299, 4: 4}


class DE405:
    def __init__(self, folder):
        self.lib = ctypes.CDLL(folder + '/libshim.so')
        self.lib.shim_pleph.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int,
                                        ctypes.POINTER(ctypes.c_double)]
        if not self.lib.shim_open((folder + '/x/usr/share/wsjtx/JPLEPH').encode()):
            sys.exit('cannot open JPLEPH')

    def state(self, tdb, body):
        out = (ctypes.c_double * 6)()
        if self.lib.shim_pleph(tdb, body, 12, out) != 0:
            sys.exit('JPLEPH has no data for %f' % tdb)
        return np.array(out[:3]), np.array(out[3:])


class Body(VectorFunction):
    """A body's barycentric position from DE405 (au, au/day)."""

    def __init__(self, de, number):
        self.de = de
        self.number = number
        self.center = 0
        self.target = NAIF[number]

    def _at(self, t):
        tdb = np.atleast_1d(t.whole + t.tdb_fraction) if hasattr(t, 'tdb_fraction') else np.atleast_1d(t.tdb)
        ps, vs = zip(*(self.de.state(x, self.number) for x in tdb))
        p, v = np.array(ps).T, np.array(vs).T
        if np.ndim(t.tdb) == 0:
            p, v = p[:, 0], v[:, 0]
        return p, v, None, None


class Ephemeris:
    def __init__(self, de):
        self.bodies = {name: Body(de, n) for name, n in BODIES.items()}
        for b in self.bodies.values():
            b.ephemeris = self

    def __getitem__(self, name):
        return self.bodies[name]


def apparent(observer, body, eph, t):
    """Light time, deflection by the Sun, Jupiter and Saturn, aberration."""
    obs = observer.at(t)
    astrometric = obs.observe(body)
    target = astrometric.position.au.copy()
    add_deflection(target, obs.position.au, eph, t, np.array((False,)))
    add_aberration(target, obs.velocity.au_per_d, astrometric.light_time)
    app = Apparent(target, astrometric.velocity.au_per_d, t, astrometric.center, astrometric.target)
    app.center_barycentric = obs
    app._observer_gcrs_au = obs._observer_gcrs_au
    return astrometric, app


def geocentric_range(t, observer, moon, earth, ts):
    """Station to Moon in the geocentric frame, light-time corrected: km, m/s."""
    station = (observer - earth).at(t)
    ps, vs = station.position.au, station.velocity.au_per_d
    tau = 0.0
    for _ in range(4):
        m = (moon - earth).at(ts.tt_jd(t.tt - tau))
        d = m.position.au - ps
        tau = float(np.linalg.norm(d)) / C_AUDAY
    v = m.velocity.au_per_d - vs
    rng = float(np.linalg.norm(d))
    return rng * AU_KM, float(np.dot(d, v) / rng) * AU_KM * 1000 / 86400


def row(kind, when, station, ts, eph):
    lat, lon, h = station
    t = ts.utc(*when)
    earth, moon, sun = eph['earth'], eph['moon'], eph['sun']
    observer = earth + wgs84.latlon(lat, lon, elevation_m=h)
    astro, app = apparent(observer, moon, eph, t)
    alt, az, _ = app.altaz()
    ha, dec, _ = app.hadec()
    rng, rate = geocentric_range(t, observer, moon, earth, ts)
    _, sapp = apparent(observer, sun, eph, t)
    salt, saz, _ = sapp.altaz()
    return ('%-6s %7.3f %8.3f %5.0f %4d %2d %2d %2d %2d %2d %11.6f %10.6f %12.3f %9.3f %11.6f %10.6f %11.6f %10.6f'
            % (kind, lat, lon, h, *when, az.degrees, alt.degrees, rng, rate,
               (ha.hours * 15) % 360, dec.degrees, saz.degrees, salt.degrees))


def source_row(number, ra, dec, epoch, when, ts, eph):
    from skyfield.api import Star
    from skyfield.functions import from_spherical, to_spherical
    from skyfield.precessionlib import compute_precession
    if epoch == 'B1950':
        v = from_spherical(1.0, math.radians(dec), math.radians(ra))
        v = compute_precession(ts.J(1950).tdb).T @ v
        _, d, r = to_spherical(v)
        ra, dec = math.degrees(r) % 360, math.degrees(d)
    lat, lon, h = SOURCE_STATION
    t = ts.utc(*when)
    observer = eph['earth'] + wgs84.latlon(lat, lon, elevation_m=h)
    app = observer.at(t).observe(Star(ra_hours=ra / 15, dec_degrees=dec)).apparent()
    alt, az, _ = app.altaz()
    ha, hdec, _ = app.hadec()
    return ('source %2d %10.5f %9.5f %7.3f %8.3f %4d %2d %2d %2d %2d %2d %11.6f %10.6f %11.6f %10.6f'
            % (number, ra, dec, lat, lon, *when, az.degrees, alt.degrees, (ha.hours * 15) % 360, hdec.degrees))


def main():
    de = DE405(sys.argv[1] if len(sys.argv) > 1 else '/tmp/de405')
    eph = Ephemeris(de)
    ts = load.timescale(delta_t=69.184)  # TT - UT1 with TAI - UTC = 37 s and UT1 = UTC
    print(__doc__.replace('\n', '\n# ').join(['# ', '']).rstrip())
    print('# Each row: kind lat_deg lon_deg(east) height_m year month day hour minute second,')
    print('#   Moon (topocentric, apparent, of date): az_deg el_deg range_km range_rate_m_s')
    print('#   lha_deg dec_deg; Sun: az_deg el_deg.  kind: "named" for the four checked')
    print('#   rows, "e2e" for the end-to-end table check, "spread" for moments drawn at')
    print('#   random from 2020-2039.')
    for when, station in NAMED:
        print(row('named', when, station, ts, eph))
    for when, station in E2E:
        print(row('e2e', when, station, ts, eph))
    print('# Fixed sources: "source" number ra2000_deg dec2000_deg lat lon year month day hour')
    print('#   minute second az_deg el_deg lha_deg dec_deg (topocentric, apparent, of date).')
    for when in SOURCE_MOMENTS:
        for number, ra, dec, epoch in SOURCES:
            print(source_row(number, ra, dec, epoch, when, ts, eph))
    rnd = random.Random(20240614)
    start = ts.utc(2020, 1, 1).tt
    end = ts.utc(2039, 12, 31).tt
    for _ in range(SPREAD):
        t = ts.tt_jd(rnd.uniform(start, end))
        y, mo, d, hh, mi, ss = t.utc
        when = (int(y), int(mo), int(d), int(hh), int(mi), int(ss))
        print(row('spread', when, rnd.choice(STATIONS), ts, eph))


if __name__ == '__main__':
    main()
