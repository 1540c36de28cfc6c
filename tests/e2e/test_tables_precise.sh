#!/usr/bin/env bash
# ephemeris = precise end to end: the Moon table for the shipped home station
# (37 30 S, 145 05 E) on 24 February 2022 shows the Moon where JPL's DE405
# has it (tests/astro/precise_reference.txt, rows "e2e") and carries the mark;
# its printed page says so on a heading line of its own; the real-time track
# carries the mark too. The table's dates are typed, so no wall clock is involved.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

esc() {
  e2e_keys Escape
  sleep 0.2
}

# "az el" of the reference row at hour $1 of the e2e rows.
reference() {
  awk -v h="$1" '$1 == "e2e" && $8 == h { print $11, $12 }' "$SELV_SOURCE/tests/astro/precise_reference.txt"
}

# True when the shown number $1 is the reference $2 to a hundredth and a bit.
near() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 0.011) }'; }

e2e_start menu/selvcore 'printf "ephemeris = precise\n" > SELVCORE.CFG'
e2e_wait_for "Calculations          Locations          General Setup"

# Calculations line 2: Moon Position, 24 February 2022 from 0000 UTC.
e2e_keys Down
e2e_wait_for "Moon Position"
e2e_keys Down
sleep 0.2
e2e_keys Enter
e2e_wait_for "DATE INPUT"
e2e_keys Home
for field in 24 24 02 02 0000 2022; do
  e2e_keys -l "$field"
  sleep 0.15
done
e2e_wait_for "MOON LOCATION"
e2e_wait_for "[Space] Continue with Pause ..."
e2e_expect_at 25 72 "Precise"
for hour in 0 2; do
  read -r az el <<<"$(reference "$hour")"
  [ -n "$az" ] || e2e_fail "no reference row for hour $hour"
  line="$(e2e_screen | grep -F "║$(printf '%02d' "$hour")00│")" || e2e_fail "no row for ${hour}00 UTC"
  shown_az="$(echo "$line" | awk -F'│' '{ gsub(/ /, "", $3); print $3 }')"
  shown_el="$(echo "$line" | awk -F'│' '{ gsub(/ /, "", $4); print $4 }')"
  near "$shown_az" "$az" || e2e_fail "${hour}00 UTC azimuth $shown_az, DE405 $az"
  near "$shown_el" "$el" || e2e_fail "${hour}00 UTC elevation $shown_el, DE405 $el"
done
esc
e2e_wait_for "Moon Position"

# The same day printed.
e2e_keys Enter
e2e_wait_for "DATE INPUT"
e2e_keys F10
e2e_wait_for "On"
e2e_keys Enter
e2e_wait_for "Completed ... " 30
esc
e2e_wait_for "Moon Position"
# The model on a heading line of its own, below the title and its date line.
grep -A2 -F "MOON LOCATION" "$E2E_DIR/PRINTER.TXT" | sed -n 3p | grep -qx "Precise ephemeris" ||
  e2e_fail "the printed heading does not say precise: $(grep -A2 -F "MOON LOCATION" "$E2E_DIR/PRINTER.TXT")"

# Calculations line 1: the real-time track.
e2e_keys Up
sleep 0.2
e2e_keys Enter
e2e_wait_for "Universal Time Coordinated"
e2e_wait_for "Precise"
e2e_row 24 | grep -qE "^.{50}Precise" || e2e_fail "no mark on the track's row 24"
esc
e2e_wait_for "Moon Position"

esc
e2e_wait_gone "Moon Position"
esc
e2e_wait_for "Are you sure you wish to quit ? [Y]"
e2e_keys -l y
status="$(e2e_wait_exit)"
[ "$status" = 0 ] || e2e_fail "exit status $status"
exit 0
