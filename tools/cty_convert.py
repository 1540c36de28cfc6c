#!/usr/bin/env python3
"""One-off converter: country file cty.csv -> data/src/stations.txt.

Run once by hand when the country facts are to be refreshed:

    python3 tools/cty_convert.py /usr/share/hamradio-files/cty.csv > data/src/stations.txt

The build never runs it; the text it writes is committed and turned into
EME2.DAT by tools/locations_station_file.cpp.

cty.csv counts longitude positive towards the west and gives the UTC offset
with the opposite sign of the usual one (-1.0 means UTC+1); both are turned
round here so the source holds east-positive longitudes and offsets.
"""
import csv
import sys

MAIN_ENTRIES = 420  # the protected main part of the database

CONTINENTS = [  # display order and heading text
    ("EU", "EUROPE"),
    ("AS", "ASIA"),
    ("AF", "AFRICA"),
    ("NA", "NORTH AMERICA"),
    ("SA", "SOUTH AMERICA"),
    ("OC", "OCEANIA"),
]

# Location names longer than the 15 characters a record holds.
SHORT_NAMES = {
    "1A": "Sov Mil Order", "3B6": "Agalega/St.Bran", "3B9": "Rodriguez Is.",
    "3C": "Equat. Guinea", "3DA": "Eswatini", "4U1U": "United Nations",
    "9Q": "DR Congo", "9Y": "Trinidad&Tobago", "A6": "Utd Arab Emir.",
    "BS7": "Scarborough Rf", "CE0X": "San Felix", "CE0Z": "Juan Fernandez",
    "DL": "Germany", "E5/N": "N. Cook Is.", "E5/S": "S. Cook Is.",
    "E7": "Bosnia-Herzeg.", "EA6": "Balearic Is.", "FK/C": "Chesterfield Is",
    "FO": "Fr. Polynesia", "FO/C": "Clipperton Is.", "FO/M": "Marquesas Is.",
    "FP": "St.Pierre&Miq.", "FT/G": "Glorioso Is.", "FT/J": "Juan de Nova",
    "FT/X": "Kerguelen Is.", "FT/Z": "Amsterdam Is.", "FW": "Wallis & Futuna",
    "GI": "N. Ireland", "HC8": "Galapagos Is.", "HI": "Dominican Rep.",
    "HK0/A": "San Andres", "HL": "South Korea", "JD/M": "Marcus Island",
    "KH1": "Baker & Howland", "KH5": "Palmyra&Jarvis", "KP2": "US Virgin Is.",
    "P2": "Papua N. Guinea", "PJ5": "Saba & St.Eust.", "PY0F": "F. de Noronha",
    "PY0S": "St.Peter&Paul", "PY0T": "Trindade", "R1FJ": "Franz Josef L.",
    "S9": "Sao Tome&Princ.", "T30": "W. Kiribati", "T31": "C. Kiribati",
    "T32": "E. Kiribati", "TL": "Central Afr.Rep", "TN": "Rep. of Congo",
    "V2": "Antigua&Barbuda", "V4": "St.Kitts&Nevis", "V7": "Marshall Is.",
    "V8": "Brunei", "VK0M": "Macquarie Is.", "VK9C": "Cocos Keeling",
    "VK9L": "Lord Howe Is.", "VK9X": "Christmas Is.", "VP2V": "Br. Virgin Is.",
    "VP5": "Turks & Caicos", "VP8": "Falkland Is.", "VP8/G": "S. Georgia Is.",
    "VP8/H": "S. Shetland Is.", "VP8/O": "S. Orkney Is.", "VP8/S": "S. Sandwich Is.",
    "VU4": "Andaman&Nicobar", "VU7": "Lakshadweep Is.", "Z6": "Kosovo",
    "Z8": "South Sudan", "ZC4": "UK Bases Cyprus", "ZD8": "Ascension Is.",
    "ZD9": "Tristan d.Cunha", "ZL8": "Kermadec Is.", "ZL9": "NZ Subantarctic",
    "ZS8": "Marion Is.",
}

# Call areas of the largest countries, each listed after its country's entry.
# Position: the main city of the area (decimal degrees, north and east
# positive); UTC offset: that city's standard time.
CALL_AREAS = {
    "K": [
        ("W1", "New England", "Boston", 42.36, -71.06, -5),
        ("W2", "New York/NJ", "New York", 40.71, -74.01, -5),
        ("W3", "Penn./Maryland", "Philadelphia", 39.95, -75.17, -5),
        ("W4", "Southeast USA", "Atlanta", 33.75, -84.39, -5),
        ("W5", "South Central", "Dallas", 32.78, -96.80, -6),
        ("W6", "California", "Los Angeles", 34.05, -118.24, -8),
        ("W7", "Mountain/NW USA", "Salt Lake City", 40.76, -111.89, -7),
        ("W8", "Ohio/Michigan", "Columbus", 39.96, -83.00, -5),
        ("W9", "Illinois/Ind.", "Chicago", 41.88, -87.63, -6),
        ("W0", "Plains States", "Omaha", 41.26, -95.94, -6),
    ],
    "VE": [
        ("VE1", "Nova Scotia", "Halifax", 44.65, -63.57, -4),
        ("VE2", "Quebec", "Montreal", 45.50, -73.57, -5),
        ("VE3", "Ontario", "Toronto", 43.65, -79.38, -5),
        ("VE4", "Manitoba", "Winnipeg", 49.90, -97.14, -6),
        ("VE5", "Saskatchewan", "Regina", 50.45, -104.61, -6),
        ("VE6", "Alberta", "Calgary", 51.05, -114.07, -7),
        ("VE7", "Brit. Columbia", "Vancouver", 49.28, -123.12, -8),
        ("VE8", "NW Territories", "Yellowknife", 62.45, -114.37, -7),
        ("VE9", "New Brunswick", "Fredericton", 45.96, -66.64, -4),
        ("VO1", "Newfoundland", "St. John's", 47.56, -52.71, -3.5),
        ("VO2", "Labrador", "Goose Bay", 53.30, -60.33, -4),
        ("VY1", "Yukon", "Whitehorse", 60.72, -135.06, -7),
        ("VY2", "Prince Edward I", "Charlottetown", 46.24, -63.13, -4),
    ],
    "VK": [
        ("VK1", "Aust. Capital", "Canberra", -35.28, 149.13, 10),
        ("VK2", "New South Wales", "Sydney", -33.87, 151.21, 10),
        ("VK3", "Victoria", "Melbourne", -37.81, 144.96, 10),
        ("VK4", "Queensland", "Brisbane", -27.47, 153.03, 10),
        ("VK5", "South Australia", "Adelaide", -34.93, 138.60, 9.5),
        ("VK6", "West Australia", "Perth", -31.95, 115.86, 8),
        ("VK7", "Tasmania", "Hobart", -42.88, 147.33, 10),
        ("VK8", "North. Territ.", "Darwin", -12.46, 130.84, 9.5),
    ],
    "JA": [
        ("JA1", "Kanto", "Tokyo", 35.68, 139.69, 9),
        ("JA2", "Tokai", "Nagoya", 35.18, 136.91, 9),
        ("JA3", "Kansai", "Osaka", 34.69, 135.50, 9),
        ("JA4", "Chugoku", "Hiroshima", 34.39, 132.46, 9),
        ("JA5", "Shikoku", "Matsuyama", 33.84, 132.77, 9),
        ("JA6", "Kyushu", "Fukuoka", 33.59, 130.40, 9),
        ("JA7", "Tohoku", "Sendai", 38.27, 140.87, 9),
        ("JA8", "Hokkaido", "Sapporo", 43.06, 141.35, 9),
        ("JA9", "Hokuriku", "Kanazawa", 36.56, 136.66, 9),
        ("JA0", "Shinetsu", "Niigata", 37.92, 139.04, 9),
    ],
    "UA": [
        ("UA1", "Northwest Rus.", "St Petersburg", 59.94, 30.31, 3),
        ("UA3", "Central Russia", "Moscow", 55.76, 37.62, 3),
        ("UA4", "Volga Russia", "Kazan", 55.79, 49.12, 3),
        ("UA6", "South Russia", "Rostov-on-Don", 47.24, 39.71, 3),
    ],
    "UA9": [
        ("UA0", "Far East Russia", "Vladivostok", 43.12, 131.89, 10),
    ],
    "PY": [
        ("PY1", "Rio de Janeiro", "Rio de Janeiro", -22.91, -43.17, -3),
        ("PY2", "Sao Paulo", "Sao Paulo", -23.55, -46.63, -3),
        ("PY3", "Rio Gr. do Sul", "Porto Alegre", -30.03, -51.23, -3),
        ("PY4", "Minas Gerais", "Belo Horizonte", -19.92, -43.94, -3),
        ("PY5", "Parana/S.Cat.", "Curitiba", -25.43, -49.27, -3),
        ("PY6", "Bahia", "Salvador", -12.97, -38.50, -3),
        ("PY7", "Northeast Braz.", "Recife", -8.05, -34.88, -3),
        ("PY8", "North Brazil", "Belem", -1.46, -48.49, -3),
    ],
    "ZL": [
        ("ZL1", "Auckland", "Auckland", -36.85, 174.76, 12),
        ("ZL2", "Wellington", "Wellington", -41.29, 174.78, 12),
        ("ZL3", "Canterbury", "Christchurch", -43.53, 172.64, 12),
        ("ZL4", "Otago", "Dunedin", -45.87, 170.50, 12),
    ],
    "BY": [
        ("BY1", "Beijing", "Beijing", 39.90, 116.41, 8),
        ("BY2", "Northeast China", "Shenyang", 41.80, 123.43, 8),
        ("BY3", "Tianjin/Hebei", "Tianjin", 39.34, 117.36, 8),
        ("BY4", "Shanghai", "Shanghai", 31.23, 121.47, 8),
        ("BY5", "Zhejiang/Fujian", "Hangzhou", 30.27, 120.16, 8),
        ("BY6", "Hubei/Henan", "Wuhan", 30.59, 114.31, 8),
        ("BY7", "Guangdong", "Guangzhou", 23.13, 113.26, 8),
        ("BY8", "Sichuan", "Chengdu", 30.57, 104.07, 8),
        ("BY9", "Shaanxi/Gansu", "Xi'an", 34.34, 108.94, 8),
        ("BY0", "Xinjiang/Tibet", "Urumqi", 43.83, 87.62, 8),
    ],
    "ZS": [
        ("ZS1", "Western Cape", "Cape Town", -33.92, 18.42, 2),
        ("ZS2", "Eastern Cape", "Port Elizabeth", -33.96, 25.60, 2),
        ("ZS3", "Northern Cape", "Kimberley", -28.74, 24.76, 2),
        ("ZS4", "Free State", "Bloemfontein", -29.12, 26.21, 2),
        ("ZS5", "KwaZulu-Natal", "Durban", -29.86, 31.02, 2),
        ("ZS6", "Gauteng", "Johannesburg", -26.20, 28.05, 2),
    ],
}


def dms(value, positive, negative, deg_width):
    """Decimal degrees -> 'dd mm ss X', rounded to the nearest second."""
    letter = positive if value >= 0 else negative
    seconds = round(abs(value) * 3600)
    d, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    return f"{d:0{deg_width}d} {m:02d} {s:02d} {letter}"


def line(call, name, utc, lat, lon, note=""):
    if len(call) > 8 or len(name) > 15:
        raise SystemExit(f"too long for a record: {call} {name}")
    text = (f"{call:<8} | {name:<15} | {utc:+6.2f} | {dms(lat, 'N', 'S', 2)} | "
            f"{dms(lon, 'E', 'W', 3)}")
    return text + (f"   # {note}" if note else "")


def main(path):
    with open(path, newline="", encoding="ascii") as f:
        rows = [r for r in csv.reader(f) if r and not r[0].startswith("*")]
    out = []
    count = 0
    for code, heading in CONTINENTS:
        out.append(line("**", heading, 0.0, 0.0, 0.0))
        count += 1
        for r in rows:
            if r[3] != code:
                continue
            call = r[0].upper()
            name = SHORT_NAMES.get(call, r[1])
            out.append(line(call, name, 0.0 - float(r[8]), float(r[6]), 0.0 - float(r[7])))
            count += 1
            for area in CALL_AREAS.get(call, []):
                a_call, a_name, city, lat, lon, utc = area
                out.append(line(a_call, a_name, float(utc), lat, lon, city))
                count += 1
    if count != MAIN_ENTRIES:
        raise SystemExit(f"{count} entries, the main part needs {MAIN_ENTRIES}")
    header = f"""\
# Station database source: the protected main part (stations 1 to 420) of
# EME2.DAT. Generated once from cty.csv of Debian's package hamradio-files
# (see data/src/README) by tools/cty_convert.py; EME2.DAT is made from this
# file by tools/locations_station_file.cpp.
#
# Columns, separated by "|": call sign prefix (at most 8 characters; "**"
# marks a continent heading), location (at most 15 characters), standard UTC
# offset in hours (east positive), latitude and longitude as degrees,
# minutes, seconds and hemisphere letter. "#" starts a comment.
#
# Order and rule: six continent headings (Europe, Asia, Africa, North
# America, South America, Oceania), each followed by that continent's
# current DXCC entities in prefix order, as the country file lists them
# (positions rounded to the nearest second, longitudes turned east-positive,
# UTC offsets turned round to the usual sign). After the entry of each of the
# largest countries - United States (K), Canada (VE), Australia (VK), Japan
# (JA), European and Asiatic Russia (UA, UA9), Brazil (PY), New Zealand (ZL),
# China (BY) and South Africa (ZS) - follow its call areas, placed at the
# area's main city (named in the comment) with that city's standard UTC
# offset (UA9, the entity's own prefix, is not repeated as an area), so that
# the main part holds exactly {MAIN_ENTRIES} entries.
"""
    sys.stdout.write(header + "\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/hamradio-files/cty.csv")
