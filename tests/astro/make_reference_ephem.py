#!/usr/bin/python3
"""Reference positions of the Moon and the Sun from a precise ephemeris.

Made once with Debian's python3-ephem (4.1.4), which needs no downloads:
    /usr/bin/python3 tests/astro/make_reference_ephem.py > tests/astro/reference_ephem.txt
The unit tests read the table; they never run Python.

Each row: kind lat_deg lon_deg(east) year month day hour minute second,
  Moon: ra_h dec_deg az_deg el_deg distance_in_mean_distances range_rate_m_s,
  Sun: ra_h dec_deg az_deg el_deg, Greenwich sidereal time h.
kind is 'any' for a spread of moments, 'rise', 'set', 'transit' for moments
of a Moon 10 degrees above the horizon rising, setting, and at culmination
(passes culminating above 30 degrees).
Positions are apparent, of date; elevations topocentric without refraction;
the range rate is the rate of change of the station-Moon distance (WGS84
station at sea level), by central differences over +-30 s.
"""
import math
import random

import ephem

AU_KM = 149597870.7
MEAN_MOON_KM = 384401.0
A_KM = 6378.137
F = 1 / 298.257223563

STATIONS = [
    (52.0, 0.0), (51.5, -0.13), (40.7, -74.0), (-33.9, 18.4), (35.7, 139.7),
    (64.1, -21.9), (-37.8, 145.0), (0.5, 32.6), (48.1, 11.6), (-23.5, -46.6),
]


def observer(lat, lon, when):
    o = ephem.Observer()
    o.lat = math.radians(lat)
    o.lon = math.radians(lon)
    o.elevation = 0
    o.pressure = 0  # no refraction
    o.date = when
    return o


def station_vector(lat, lon, when):
    """Geocentric equatorial (of date) position of the station, km."""
    o = observer(lat, lon, when)
    last = float(o.sidereal_time())
    phi = math.radians(lat)
    e2 = F * (2 - F)
    c = 1 / math.sqrt(1 - e2 * math.sin(phi) ** 2)
    s = (1 - e2) * c
    return (A_KM * c * math.cos(phi) * math.cos(last),
            A_KM * c * math.cos(phi) * math.sin(last),
            A_KM * s * math.sin(phi))


def geocentric_km(when):
    # Computed for a date alone, earth_distance is geocentric (with an
    # observer it is the observer's distance).
    m = ephem.Moon()
    m.compute(ephem.Date(when))
    return m.earth_distance * AU_KM


def moon_range(lat, lon, when):
    m = ephem.Moon()
    m.compute(observer(lat, lon, when))
    r = geocentric_km(when)
    ra, dec = float(m.g_ra), float(m.g_dec)
    mv = (r * math.cos(dec) * math.cos(ra), r * math.cos(dec) * math.sin(ra), r * math.sin(dec))
    sv = station_vector(lat, lon, when)
    return math.dist(mv, sv)


def row(kind, lat, lon, when):
    o = observer(lat, lon, when)
    m = ephem.Moon()
    m.compute(o)
    s = ephem.Sun()
    s.compute(o)
    dt = 30.0 / 86400
    topo = m.earth_distance * AU_KM
    assert abs(moon_range(lat, lon, when) - topo) < 1.0, (moon_range(lat, lon, when), topo)
    rdot = (moon_range(lat, lon, ephem.Date(when + dt)) - moon_range(lat, lon, ephem.Date(when - dt))) * 1000 / 60.0
    g = observer(0.0, 0.0, when)
    y, mo, d, h, mi, sec = ephem.Date(when).tuple()
    sec = int(round(sec))
    return ("%-7s %7.2f %8.2f %4d %2d %2d %2d %2d %2d  %9.5f %9.4f %9.4f %9.4f %8.6f %9.2f  %9.5f %9.4f %9.4f %9.4f  %9.5f" % (
        kind, lat, lon, y, mo, d, h, mi, sec,
        math.degrees(float(m.g_ra)) / 15, math.degrees(float(m.g_dec)),
        math.degrees(float(m.az)), math.degrees(float(m.alt)),
        geocentric_km(when) / MEAN_MOON_KM, rdot,
        math.degrees(float(s.g_ra)) / 15, math.degrees(float(s.g_dec)),
        math.degrees(float(s.az)), math.degrees(float(s.alt)),
        math.degrees(float(g.sidereal_time())) / 15))


def whole_second(d):
    y, mo, da, h, mi, s = ephem.Date(d).tuple()
    return ephem.Date((y, mo, da, h, mi, int(s)))


def main():
    rng = random.Random(20240611)
    print(__doc__.strip().replace("\n", "\n# ").join(["# ", ""]))
    print("#")
    for _ in range(80):
        lat, lon = rng.choice(STATIONS)
        when = ephem.Date((rng.randint(1990, 2035), rng.randint(1, 12), rng.randint(1, 28),
                           rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59)))
        print(row("any", lat, lon, when))
    # Rising, setting and culminating Moon for two mid-latitude stations, on
    # four passes that culminate above 30 degrees.
    for lat, lon in [(52.0, 0.0), (40.7, -74.0)]:
        passes = 0
        start = ephem.Date("2024/3/10")
        while passes < 4:
            o = observer(lat, lon, start)
            o.horizon = "10"
            m = ephem.Moon()
            rise = o.next_rising(m)
            o.date = rise
            transit = o.next_transit(m)
            o.date = transit
            setting = o.next_setting(m)
            start = ephem.Date(start + 97)
            m.compute(observer(lat, lon, transit))
            if math.degrees(float(m.alt)) < 30:
                continue
            passes += 1
            for kind, when in (("rise", rise), ("transit", transit), ("set", setting)):
                print(row(kind, lat, lon, whole_second(when)))

main()
