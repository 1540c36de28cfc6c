#!/usr/bin/env python3
"""A week unattended: selvcore follow --speed 3600 over 7 simulated days
against hamlib's dummy rotator and radio daemons (rotctld -m 1, rigctld -m 1),
both killed and started again every 3 simulated hours.

Checks: the resident memory of the last day within 1 MiB of the first; every
restart recovered within the back-off; the rotator told the Moon within the
tolerance at the end of every minute it is up; each move at least the
tolerance from the one before and the moves of each Moon pass within the
bound that follows from the Moon's path. The CPU time per simulated day is
printed (and checked only loosely: it is no measure of a test).

Nothing here depends on how fast the machine is. Every restart happens while
follow is stopped (SIGSTOP), so that it falls between two seconds of its
clock; a daemon restarted then is found gone at the next second, which
stamps the moment of the restart in follow's own log. The dry run's clock
holds each second until the daemons have answered, so that the log's times
are those the real rate would give.

Usage: follow_week_test.py  (SELV_BUILD and SELV_SOURCE from ctest)
Exit status 77: hamlib's daemons are not installed (the test is skipped).
"""
import calendar
import csv
import io
import math
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

BUILD = os.environ["SELV_BUILD"]
SOURCE = os.environ["SELV_SOURCE"]
SELVCORE = os.path.join(BUILD, "menu", "selvcore")
START = "2024-03-18T00:00:00"
DAYS = 7
TOLERANCE = 1.0  # rotator_tolerance, degrees
CYCLE = 3 * 3600  # simulated seconds between restarts
BACKOFF_FIRST, BACKOFF_MOST = 1, 30  # the links' back-off, seconds of the program's clock
OUTAGE_REAL = 0.3  # real seconds a daemon stays away in a long outage (some 18 simulated minutes)


def stamp(line):
    """Seconds since 1970 of a log line's time ("2024-03-18T00:00:00Z ...")."""
    return calendar.timegm(time.strptime(line[:19], "%Y-%m-%dT%H:%M:%S"))


T0 = calendar.timegm(time.strptime(START, "%Y-%m-%dT%H:%M:%S"))
END = T0 + DAYS * 86400


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def listening(port):
    try:
        socket.create_connection(("127.0.0.1", port), timeout=1).close()
        return True
    except OSError:
        return False


class Daemon:
    """rotctld or rigctld -m 1 on a port of its own, started again on the same port."""

    def __init__(self, program):
        self.program = program
        self.proc = None
        for _ in range(10):
            self.port = free_port()
            if self.start():
                return
        sys.exit(f"FAIL: {program} does not listen")

    def start(self):
        self.proc = subprocess.Popen(
            [self.program, "-m", "1", "-T", "127.0.0.1", "-t", str(self.port)],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        while not listening(self.port):
            if self.proc.poll() is not None:
                return False
            time.sleep(0.002)
        return True

    def kill(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def proc_figures(pid):
    """Resident memory (KiB) and CPU seconds (user + system) of a process."""
    with open(f"/proc/{pid}/status") as f:
        rss = next(int(l.split()[1]) for l in f if l.startswith("VmRSS:"))
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])
    return rss, ticks / os.sysconf("SC_CLK_TCK")


def stopped(pid):
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0] == "T"


def main():
    if not (shutil.which("rotctld") and shutil.which("rigctld")):
        print("hamlib's daemons are not installed")
        return 77
    root = tempfile.mkdtemp(prefix="selv-week-")
    rot, rig = Daemon("rotctld"), Daemon("rigctld")
    follow = None
    try:
        work = os.path.join(root, "work")
        os.mkdir(work)
        for name in ("EME0.DAT", "EME1.DAT", "EME2.DAT", "EMEDUBUS.TXT"):
            shutil.copy(os.path.join(SOURCE, "data", name), work)
        with open(os.path.join(work, "SELVCORE.CFG"), "w") as f:
            f.write(f"rotator = 127.0.0.1:{rot.port}\nrotator_tolerance = {TOLERANCE}\nrotator_min_el = 0\n"
                    f"rig = 127.0.0.1:{rig.port}\nrig_frequency = 432100000\n")
        follow = subprocess.Popen([SELVCORE, "-C", work, "follow", "--at", START, "--speed", "3600"],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        os.set_blocking(follow.stdout.fileno(), False)
        return run(follow, rot, rig, work)
    finally:
        if follow and follow.poll() is None:
            follow.kill()
            follow.wait()
        rot.kill()
        rig.kill()
        shutil.rmtree(root, ignore_errors=True)


class Log:
    """follow's lines as they come, without ever waiting longer than asked."""

    def __init__(self, proc):
        self.proc = proc
        self.lines = []
        self.partial = b""

    def read(self, wait):
        ready, _, _ = select.select([self.proc.stdout], [], [], wait)
        if not ready:
            return False
        chunk = os.read(self.proc.stdout.fileno(), 1 << 16)
        if not chunk:
            return False
        self.partial += chunk
        *whole, self.partial = self.partial.split(b"\n")
        self.lines.extend(l.decode() for l in whole)
        return True

    def drain(self):
        while self.read(0):
            pass


def run(follow, rot, rig, work):
    log = Log(follow)
    daemons = {"ROT": rot, "RIG": rig}
    samples = []  # (day, rss KiB, cpu s) at the end of each simulated day
    restarts = []  # (kind, devices restarted, index of the first line after it)
    cycle = 0
    next_restart = T0 + CYCLE
    next_day = T0 + 86400
    outage = None  # a device kept away: (name, index from which its down line counts, real time it went)
    seen = 0
    wall = time.monotonic()

    def pause():
        follow.send_signal(signal.SIGSTOP)
        while not stopped(follow.pid):
            time.sleep(0.001)
        log.drain()

    while True:
        if not log.read(0.05) and follow.poll() is not None:
            print(f"FAIL: follow ended early with status {follow.returncode}: {follow.stderr.read().decode()}")
            return 1
        for line in log.lines[seen:]:
            now = stamp(line)
            if now >= next_day:
                rss, cpu = proc_figures(follow.pid)
                samples.append((len(samples) + 1, rss, cpu))
                next_day += 86400
        seen = len(log.lines)
        if not log.lines:
            continue
        now = stamp(log.lines[-1])
        if now >= END:
            break
        # A long outage ends when the other device is back and the time is up.
        if outage:
            name, since, went = outage
            other = "RIG" if name == "ROT" else "ROT"
            back = any(l[21:].startswith(other + " link up") for l in log.lines[since:])
            if back and time.monotonic() - went >= OUTAGE_REAL:
                pause()
                daemons[other].kill()
                daemons[name].start()
                daemons[other].start()
                restarts.append(("back", (name, other), len(log.lines)))
                follow.send_signal(signal.SIGCONT)
                outage = None
            continue
        if now < next_restart:
            continue
        next_restart += CYCLE
        cycle += 1
        pause()
        rot.kill()
        rig.kill()
        if cycle % 2:  # both again at once
            rot.start()
            rig.start()
            restarts.append(("both", ("ROT", "RIG"), len(log.lines)))
        else:  # one stays away for a while: its back-off grows to the most
            away = "ROT" if cycle % 4 == 0 else "RIG"
            other = "RIG" if away == "ROT" else "ROT"
            daemons[other].start()
            restarts.append(("away", (away, other), len(log.lines)))
            outage = (away, len(log.lines), time.monotonic())
        follow.send_signal(signal.SIGCONT)

    rss, cpu = proc_figures(follow.pid)
    if len(samples) < DAYS:
        samples.append((len(samples) + 1, rss, cpu))
    follow.send_signal(signal.SIGTERM)
    while log.read(10):
        pass
    status = follow.wait()
    err = follow.stderr.read().decode()
    wall = time.monotonic() - wall
    return check(log.lines, samples, restarts, status, err, wall, work)


def moon_minutes(work):
    """The Moon's azimuth and elevation at each whole minute of the week and a
    day after that it is up (the table's rows)."""
    out = subprocess.run([SELVCORE, "-C", work, "moon", "--from", START[:16], "--days", str(DAYS + 1), "--step", "1",
                          "--format", "csv"], capture_output=True, text=True, check=True).stdout
    table = {}
    for row in csv.DictReader(io.StringIO(out)):
        table[stamp(row["utc"])] = (float(row["az_deg"]), float(row["el_deg"]))
    return table


def az_apart(a, b):
    d = abs(a - b) % 360
    return 360 - d if d > 180 else d


def moon_at(table, t):
    """The Moon at any second, between the table's minutes (it moves a
    quarter degree a minute at most); None while it is down."""
    m = t - t % 60
    if m not in table or m + 60 not in table:
        return None
    (az0, el0), (az1, el1) = table[m], table[m + 60]
    f = (t - m) / 60
    daz = (az1 - az0 + 180) % 360 - 180
    return (az0 + f * daz) % 360, el0 + f * (el1 - el0)


def check(lines, samples, restarts, status, err, wall, work):
    failures = []

    def fail(text):
        failures.append(text)

    if status != 0:
        fail(f"follow ended with status {status}")
    if err:
        fail(f"follow wrote to standard error: {err[:500]}")
    body = [l for l in lines if len(l) > 21]

    # Memory and CPU by simulated day.
    print("| day | resident memory KiB | CPU s |")
    previous = 0.0
    cpu_days = []
    for day, rss, cpu in samples:
        cpu_days.append(cpu - previous)
        print(f"| {day} | {rss} | {cpu - previous:.2f} |")
        previous = cpu
    if len(samples) < DAYS:
        fail(f"only {len(samples)} days sampled")
    elif abs(samples[-1][1] - samples[0][1]) > 1024:
        fail(f"resident memory went from {samples[0][1]} KiB on day 1 to {samples[-1][1]} KiB on day {DAYS}")
    # Loosely: a cost that grows with the days would double by the last.
    if cpu_days and cpu_days[-1] > 2 * cpu_days[0] + 1:
        fail(f"CPU per simulated day grew from {cpu_days[0]:.2f} s to {cpu_days[-1]:.2f} s")
    print(f"the week took {wall:.0f} s of real time, {samples[-1][2]:.1f} s of CPU")

    # Every restart recovered within the back-off: the device restarted is
    # found gone at the next second (that line stamps the restart); the one
    # kept away is tried again within the longest back-off of that moment.
    def first(prefix, frm):
        for l in body[frm:]:
            if l[21:].startswith(prefix):
                return l
        return None

    recoveries = []
    for kind, devices, at in restarts:
        # "both": both restarted at once; "away": both killed, the second
        # started again at once; "back": the second restarted at once, the
        # first (away meanwhile, its back-off at the longest) started again.
        again = devices if kind == "both" else devices[1:]
        gone = [first(d + " link down: ", at) for d in again]
        if not all(gone):
            fail(f"the restart at line {at} went unnoticed by {[d for d, g in zip(again, gone) if not g]}")
            continue
        restarted_at = min(stamp(g) for g in gone)
        allowed = {d: BACKOFF_FIRST for d in again}
        if kind == "back":
            allowed[devices[0]] = BACKOFF_MOST
        for d, most in allowed.items():
            up = first(d + " link up ", at)
            if not up:
                fail(f"{d} never came back after the restart at line {at}")
                continue
            took = stamp(up) - restarted_at
            recoveries.append(took)
            # Two seconds more: the restart falls between two seconds, and
            # the try after the back-off goes at a whole second.
            if took > most + 2:
                fail(f"{d} back {took} s after the restart (back-off {most} s): {up}")
    print(f"{len(restarts)} restarts, every link back within {max(recoveries) if recoveries else '-'} s "
          f"of the program's clock")

    # The rotator's moves.
    table = moon_minutes(work)
    moves = []  # (stamp, az, el)
    links = []  # (stamp, up?)
    for l in body:
        words = l[21:].split()
        if l[21:].startswith("ROT P "):
            moves.append((stamp(l), float(words[2]), float(words[3])))
        elif l[21:].startswith("ROT link up"):
            links.append((stamp(l), True))
        elif l[21:].startswith("ROT link down"):
            links.append((stamp(l), False))

    # One move at least a second and more than the tolerance from the last
    # one on the same connection.
    for (t0, az0, el0), (t1, az1, el1) in zip(moves, moves[1:]):
        again = any(t0 <= t <= t1 and not up for t, up in links)
        if not again and (t1 - t0 < 1 or (az_apart(az0, az1) <= TOLERANCE and abs(el1 - el0) <= TOLERANCE)):
            fail(f"move at {t1} ({az1} {el1}) within the tolerance of the one at {t0} ({az0} {el0})")

    # At the end of every minute the Moon is well up and the link has been up
    # a while, the last move points at it within the tolerance (plus the
    # hundredths and tenths the positions are rounded to).
    checked = 0
    li = mi = 0
    link_up_since = None
    last_move = None
    for minute in range(T0, END, 60):
        end = minute + 59
        while li < len(links) and links[li][0] <= end:
            link_up_since = links[li][0] if links[li][1] else None
            li += 1
        while mi < len(moves) and moves[mi][0] <= end:
            last_move = moves[mi]
            mi += 1
        moon = moon_at(table, end)
        risen = all(table.get(minute - 60 * k, (0, -90))[1] >= 2 for k in range(0, 4))
        if not moon or moon[1] < 2 or not risen or link_up_since is None or end - link_up_since < 5 or not last_move:
            continue
        az, el = moon
        checked += 1
        if az_apart(az, last_move[1]) > TOLERANCE + 0.06 or abs(el - last_move[2]) > TOLERANCE + 0.06:
            fail(f"at {time.strftime('%Y-%m-%dT%H:%M:%SZ', time.gmtime(end))} the Moon stood at {az:.2f} {el:.2f}, "
                 f"the rotator was told {last_move[1]} {last_move[2]} at {last_move[0]}")
    if checked < DAYS * 8 * 60:
        fail(f"only {checked} minutes with the Moon up were checked")
    print(f"{checked} minutes with the Moon up: the rotator on the Moon at the end of each")

    # Per Moon pass (the table's rows): no more moves than the Moon's path
    # over the tolerance allows, with one more at each restart.
    passes = []
    start = None
    for minute in range(T0, END + 60, 60):
        up = minute in table and minute < END
        if up and start is None:
            start = minute
        elif not up and start is not None:
            passes.append((start, minute))
            start = None
    print("| pass from | moves | bound |")
    for rise, set_ in passes:
        path = sum(az_apart(table[m][0], table[m + 60][0]) + abs(table[m + 60][1] - table[m][1])
                   for m in range(rise, set_ - 60, 60))
        again = sum(1 for t, up in links if rise <= t <= set_ and up)
        count = sum(1 for t, _, _ in moves if rise <= t <= set_)
        # Each move after the first needs more than the tolerance of path,
        # less the 0.11 degree the rounding to tenths can make up.
        bound = math.floor((2 + again + path / TOLERANCE) / (1 - 0.11 / TOLERANCE))
        print(f"| {time.strftime('%Y-%m-%dT%H:%MZ', time.gmtime(rise))} | {count} | {bound} |")
        if count > bound:
            fail(f"{count} moves in the pass from {rise}, more than {bound}")
    if len(passes) < DAYS - 1:
        fail(f"only {len(passes)} Moon passes")

    for f in failures[:30]:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
