#!/usr/bin/env python3
"""One-off: distances and initial bearings on the WGS-84 ellipsoid for the
pairs of geodesic_test.cpp, computed two independent ways: Vincenty's inverse
formulae (written out below) and GeographicLib (Karney), which also handles
the nearly antipodal pair where Vincenty's iteration is slow to converge.

    apt-get install python3-geographiclib
    /usr/bin/python3 tests/locations/make_geodesic_table.py
"""
import math

from geographiclib.geodesic import Geodesic

A = 6378137.0
F = 1 / 298.257223563
B = A * (1 - F)


def vincenty(lat1, lon1, lat2, lon2):
    L = math.radians(lon2 - lon1)
    U1 = math.atan((1 - F) * math.tan(math.radians(lat1)))
    U2 = math.atan((1 - F) * math.tan(math.radians(lat2)))
    sU1, cU1, sU2, cU2 = math.sin(U1), math.cos(U1), math.sin(U2), math.cos(U2)
    lam = L
    for _ in range(2000):
        sl, cl = math.sin(lam), math.cos(lam)
        ss = math.hypot(cU2 * sl, cU1 * sU2 - sU1 * cU2 * cl)
        if ss == 0:
            return 0.0, 0.0
        cs = sU1 * sU2 + cU1 * cU2 * cl
        sigma = math.atan2(ss, cs)
        sa = cU1 * cU2 * sl / ss
        c2a = 1 - sa * sa
        c2sm = cs - 2 * sU1 * sU2 / c2a if c2a else 0.0
        C = F / 16 * c2a * (4 + F * (4 - 3 * c2a))
        prev = lam
        lam = L + (1 - C) * F * sa * (sigma + C * ss * (c2sm + C * cs * (-1 + 2 * c2sm * c2sm)))
        if abs(lam - prev) < 1e-13:
            break
    u2 = c2a * (A * A - B * B) / (B * B)
    AA = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)))
    BB = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)))
    ds = BB * ss * (c2sm + BB / 4 * (cs * (-1 + 2 * c2sm * c2sm) - BB / 6 * c2sm * (-3 + 4 * ss * ss) * (-3 + 4 * c2sm * c2sm)))
    s = B * AA * (sigma - ds)
    az = math.degrees(math.atan2(cU2 * math.sin(lam), cU1 * sU2 - sU1 * cU2 * math.cos(lam))) % 360
    return s / 1000, az


def dms(d, m, s, hemi):
    v = d + m / 60 + s / 3600
    return -v if hemi in "SW" else v


PAIRS = [
    ("IO91WM to FN20XR", (51, 31, 15, "N"), (0, 7, 30, "W"), (40, 43, 45, "N"), (74, 2, 30, "W")),
    ("FN20XR to IO91WM", (40, 43, 45, "N"), (74, 2, 30, "W"), (51, 31, 15, "N"), (0, 7, 30, "W")),
    ("one degree east on the equator", (0, 0, 0, "N"), (0, 0, 0, "E"), (0, 0, 0, "N"), (1, 0, 0, "E")),
    ("one degree north from the equator", (0, 0, 0, "N"), (0, 0, 0, "E"), (1, 0, 0, "N"), (0, 0, 0, "E")),
    ("short, within JN58", (48, 8, 45, "N"), (11, 37, 30, "E"), (48, 10, 0, "N"), (11, 40, 0, "E")),
    ("across the date line", (10, 0, 0, "S"), (179, 30, 0, "E"), (12, 0, 0, "S"), (179, 30, 0, "W")),
    ("QF56OD to RE78IR", (33, 51, 15, "S"), (151, 12, 30, "E"), (41, 16, 15, "S"), (174, 42, 30, "E")),
    ("nearly antipodal", (40, 0, 0, "N"), (10, 0, 0, "E"), (39, 0, 0, "S"), (169, 0, 0, "W")),
    ("south pole region", (77, 50, 0, "S"), (166, 40, 0, "E"), (64, 46, 0, "S"), (64, 3, 0, "W")),
]

for name, lat1, lon1, lat2, lon2 in PAIRS:
    p1, l1, p2, l2 = dms(*lat1), dms(*lon1), dms(*lat2), dms(*lon2)
    g = Geodesic.WGS84.Inverse(p1, l1, p2, l2)
    v = vincenty(p1, l1, p2, l2)
    print(f"{name:36s} karney {g['s12'] / 1000:10.3f} km {g['azi1'] % 360:8.3f} deg"
          f"   vincenty {v[0]:10.3f} km {v[1]:8.3f} deg")
