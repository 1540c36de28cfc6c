#!/usr/bin/env python3
"""The command line's CSV and JSON read back by real readers (Python's csv
and json modules), the same bytes under a comma-decimal locale, no file of
the working directory changed, and a closed pipe ending the output quietly
while a long range is still being computed.

    formats_test.py <path of selvcore>
"""
import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SELVCORE = sys.argv[1]
ISO_UTC = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$")
ISO_LOCAL = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$")
NAME = re.compile(r"^[a-z][a-z_]*$")
UNITS = ("_deg", "_h", "_km", "_mps", "_hz", "_k", "_db", "_s", "_min")
TEXT_COLUMNS = {"utc", "local_time", "dx_local_time", "dx", "target", "sky_note", "grid", "home_grid", "dx_grid",
                "lat_dms", "lon_dms", "home_call", "dx_call", "home_source", "dx_source", "model",
                "window_end_utc", "next_window_utc", "visible"}

# The columns each command has always had, in their order: new columns only
# ever follow them, so that a reader of these keeps working.
FIRST_COLUMNS = {
    "now": "utc,target,az_deg,el_deg,ra_h,dec_deg,gha_deg,dx_az_deg,dx_el_deg,echo_doppler_hz,dx_doppler_hz,"
           "pol_offset_deg,range_km,range_rate_mps,dx_range_rate_mps,sky_temp_k",
    "moon": "utc,local_time,az_deg,el_deg,dec_deg,gha_deg,ra_h,echo_doppler_hz,path_loss_db,sun_az_deg,sun_el_deg,"
            "sky_temp_k,sky_note,range_km,range_rate_mps,dx_az_deg,dx_el_deg,dx_doppler_hz,pol_offset_deg,"
            "dx_range_rate_mps",
    "windows": "dx,utc,local_time,az_deg,el_deg,dec_deg,gha_deg,ra_h,echo_doppler_hz,dx_local_time,dx_az_deg,"
               "dx_el_deg,dx_doppler_hz,pol_offset_deg,path_loss_db,range_km,range_rate_mps,dx_range_rate_mps,"
               "sky_temp_k",
    "sun": "utc,local_time,az_deg,el_deg,ra_h,dec_deg,gha_deg,moon_az_deg,moon_el_deg,moon_ra_h,moon_dec_deg,"
           "moon_gha_deg",
    "grid": "grid,lat_deg,lon_deg",
    "distance": "home_lat_deg,home_lon_deg,home_grid,dx_lat_deg,dx_lon_deg,dx_grid,distance_km,bearing_deg,"
                "back_bearing_deg",
}
# The columns added after them: the echo's figures (and for now the Sun and
# the window).
ECHO_COLUMNS = "spread_hz,dx_spread_hz,echo_delay_s,dx_delay_s,degradation_db"
ADDED_COLUMNS = {
    "now": ECHO_COLUMNS + ",sun_sep_deg,window_end_utc,next_window_utc,next_window_min,window_left_min",
    "moon": ECHO_COLUMNS,
    "windows": ECHO_COLUMNS,
}
# The columns that end a row: how each station was found and which model
# made the figures, then the home station's own sky.
LAST_COLUMNS = {
    "now": "home_call,home_grid,home_lat_deg,home_lon_deg,home_source,dx_call,dx_grid,dx_lat_deg,dx_lon_deg,"
           "dx_source,model,horizon_el_deg,visible",
    "moon": "home_source,dx_source,model",
    "windows": "home_source,dx_source,model,horizon_el_deg,visible",
    "sun": "home_source,model",
    "distance": "home_source,dx_source",
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(work, args, env=None, check_ok=True):
    e = dict(os.environ)
    e.update(env or {})
    p = subprocess.run([SELVCORE, "-C", work] + args, capture_output=True, env=e)
    if check_ok:
        check(p.returncode == 0, f"{args}: status {p.returncode}, {p.stderr!r}")
        check(p.stderr == b"", f"{args}: stderr {p.stderr!r}")
    return p


# Every command, each in both machine formats.
COMMANDS = [
    ["now", "--at", "2024-03-20T20:00:00Z", "--dx", "FN42"],
    ["now", "--at", "2024-03-20T20:00", "--target", "sun"],
    ["now", "--at", "2024-03-20T20:00", "--target", "17", "--dx", "K1ABC"],
    ["moon", "--from", "2024-03-20", "--days", "2", "--step", "20", "--dx", "#30"],
    ["windows", "--from", "2024-03-20", "--days", "2", "--step", "20", "--dx", "FN42", "--dx", "K1ABC",
     "--freq", "10368.1"],
    ["sun", "--from", "2024-03-20T06:00", "--days", "1", "--step", "30"],
    ["grid", "FN20xr"],
    ["grid", "--to-grid", "-33.9,18.4"],
    ["distance", "--home", "IO91wm", "--dx", "FN20xr"],
]


def check_csv(args, data):
    check(data.endswith(b"\r\n"), f"{args}: CSV lines end in CRLF")
    rows = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
    header, body = rows[0], rows[1:]
    check(len(body) >= 1, f"{args}: CSV has rows")
    for name in header:
        check(NAME.match(name) is not None, f"{args}: column name {name!r} is lower case")
        check(name in TEXT_COLUMNS or name.endswith(UNITS), f"{args}: column {name!r} names its unit")
    for row in body:
        check(len(row) == len(header), f"{args}: row of {len(row)} fields under {len(header)} names")
        for name, value in zip(header, row):
            if value == "":
                continue
            if name == "utc" or name.endswith("_utc"):
                check(ISO_UTC.match(value) is not None, f"{args}: {name} {value!r}")
            elif name.endswith("local_time"):
                check(ISO_LOCAL.match(value) is not None, f"{args}: {name} {value!r}")
            elif name not in TEXT_COLUMNS:
                check("," not in value and re.match(r"^-?\d+(\.\d+)?$", value) is not None,
                      f"{args}: {name} = {value!r} is a plain number")
                decimals = len(value.split(".")[1]) if "." in value else 0
                least = {"_deg": 4, "_mps": 3, "_hz": 1}
                for unit, n in least.items():
                    if name.endswith(unit):
                        check(decimals >= n, f"{args}: {name} = {value} has {decimals} decimals")
    return header, body


def check_json(args, data, header, body):
    lines = data.decode("utf-8").splitlines()
    check(len(lines) == len(body), f"{args}: {len(lines)} JSON lines for {len(body)} CSV rows")
    for line, row in zip(lines, body):
        obj = json.loads(line)
        check(list(obj.keys()) == header, f"{args}: JSON names {list(obj.keys())} differ from {header}")
        for name, value in zip(header, row):
            j = obj.get(name)
            if value == "":
                check(j is None, f"{args}: {name} empty in CSV, {j!r} in JSON")
            elif isinstance(j, str):
                check(j == value, f"{args}: {name} {j!r} against {value!r}")
            else:
                check(isinstance(j, (int, float)) and float(value) == j, f"{args}: {name} {j!r} against {value!r}")


def comma_locale(tmp):
    """A locale whose decimal mark is a comma: (environment, note)."""
    candidates = [("de_DE.UTF-8", {})]
    target = os.path.join(tmp, "locales")
    os.makedirs(target)
    made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(target, "de_DE.UTF-8")],
                          capture_output=True)
    if made.returncode in (0, 1) and os.path.isdir(os.path.join(target, "de_DE.UTF-8")):
        candidates.append(("de_DE.UTF-8", {"LOCPATH": target}))
    for name, extra in candidates:
        env = dict(os.environ, LC_ALL=name, **extra)
        shown = subprocess.run(["/usr/bin/printf", "%.1f", "1.5"], capture_output=True, env=env)
        if shown.stdout == b"1,5":
            return dict(extra, LC_ALL=name)
    return None


def main():
    tmp = tempfile.mkdtemp(prefix="selv-cli-formats-")
    try:
        work = os.path.join(tmp, "work")
        p = subprocess.run([SELVCORE, "init", work], capture_output=True)
        check(p.returncode == 0, f"init: {p.stderr!r}")
        before = {n: open(os.path.join(work, n), "rb").read() for n in os.listdir(work)}

        outputs = {}
        for args in COMMANDS:
            data = run(work, args + ["--format", "csv"]).stdout
            header, body = check_csv(args, data)
            check_json(args, run(work, args + ["--format", "json"]).stdout, header, body)
            outputs[tuple(args)] = (data, run(work, args).stdout)
            if args[0] == "windows":
                check({r[0] for r in body} == {"FN42", "K1ABC"}, f"{args}: a block for each DX station")
            first = FIRST_COLUMNS[args[0]].split(",")
            last = LAST_COLUMNS.get(args[0], "").split(",") if args[0] in LAST_COLUMNS else []
            if args[0] in ADDED_COLUMNS:
                last = ADDED_COLUMNS[args[0]].split(",") + last
            check(header[:len(first)] == first, f"{args}: the first columns {header[:len(first)]} changed")
            check(header[len(first):] in (last, ["lat_dms", "lon_dms"]),
                  f"{args}: columns {header[len(first):]} after the first ones")
            for row in body:
                fields = dict(zip(header, row))
                if "model" in fields:
                    check(fields["model"] == "classic", f"{args}: model {fields['model']!r}")
                if "visible" in fields:
                    check(fields["visible"] in ("yes", "no"), f"{args}: visible {fields['visible']!r}")
                    check(fields["horizon_el_deg"] == "", f"{args}: a horizon without a profile")
                for side in ("home", "dx"):
                    if side + "_source" in fields:
                        option = "--" + side
                        given = args[args.index(option) + 1] if option in args else None
                        if side == "dx" and args[0] == "windows":
                            given = fields["dx"]
                        want = {None: "settings" if side == "home" else "", "FN42": "locator", "K1ABC": "call list",
                                "#30": "database #30", "IO91wm": "locator", "FN20xr": "locator"}[given]
                        check(fields[side + "_source"] == want,
                              f"{args}: {side}_source {fields[side + '_source']!r}, not {want!r}")

        # Text outputs of the tables and the chart name their model in a first comment line.
        for args in (["moon", "--from", "2024-03-20", "--step", "600"], ["sun", "--from", "2024-03-20", "--step", "600"],
                     ["windows", "--from", "2024-03-20", "--step", "60", "--dx", "FN42"],
                     ["chart", "--from", "2024-03-20", "--dx", "FN42"]):
            for model, option in (("classic", []), ("precise", ["--precise"])):
                first_line = run(work, option + args).stdout.split(b"\n")[0]
                check(first_line == b"# model: " + model.encode(), f"{option + args}: first line {first_line!r}")
        for args in (["now", "--at", "2024-03-20T20:00"], ["moon", "--from", "2024-03-20", "--step", "600"]):
            data = run(work, ["--precise"] + args + ["--format", "csv"]).stdout
            rows = list(csv.DictReader(io.StringIO(data.decode("utf-8"), newline="")))
            check(rows and all(r.get("model") == "precise" for r in rows), f"--precise {args}: model column {rows[:1]}")

        env = comma_locale(tmp)
        if env is None:
            print("locale check skipped: no comma-decimal locale (de_DE.UTF-8) can be had here")
        else:
            for args, (csv_bytes, text_bytes) in outputs.items():
                check(run(work, list(args) + ["--format", "csv"], env).stdout == csv_bytes,
                      f"{args}: CSV differs under {env}")
                check(run(work, list(args), env).stdout == text_bytes, f"{args}: text differs under {env}")
            print(f"locale check done under {env}")

        # A long range streams: rows arrive while the rest is still being
        # computed, and closing the pipe ends the run quietly.
        proc = subprocess.Popen([SELVCORE, "-C", work, "windows", "--dx", "FN42", "--from", "2024-01-01",
                                 "--days", "36000", "--step", "1", "--format", "csv"],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        first = proc.stdout.readline()
        check(first.startswith(b"dx,utc,"), f"streamed header {first!r}")
        check(proc.poll() is None, "the first rows came only after the whole range was computed")
        proc.stdout.close()
        err = proc.stderr.read()
        status = proc.wait(timeout=60)
        check(status == 0 and err == b"", f"closed pipe: status {status}, stderr {err!r}")

        after = {n: open(os.path.join(work, n), "rb").read() for n in os.listdir(work)}
        check(after == before, f"the working directory changed: {sorted(set(after) ^ set(before))} or contents")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
