#!/usr/bin/env bash
# The DX station chosen from the track screen: F3, Space to "Country" and
# Enter opens the station database; a prefix chooses the station, and the
# track shows its DX box and the DX line.
# The DX line needs the Moon above both horizons: the program clock is set
# to 20 January 2027, 12:00 UTC, when it stands about 24 degrees above the
# shipped home station (37 30 S, 145 05 E) and 35 degrees above the VK entry
# (23 42 S, 132 20 E), by a low-precision lunar theory (0.3 degree).
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"
source "$SELV_SOURCE/tests/e2e/clock.sh"

e2e_start menu/selvcore
e2e_wait_for "Calculations          Locations          General Setup"
e2e_set_clock "2027-01-20 12:00:00"
e2e_keys Enter
e2e_wait_for "Real Time Track"
e2e_keys Enter
e2e_wait_for "Universal Time Coordinated"
e2e_screen | grep -qF "DX STATION" && e2e_fail "a DX box before any DX station was chosen"

e2e_keys F3
e2e_wait_for "[Space / CR]"
e2e_wait_for "Call Sign"
e2e_keys Space
e2e_wait_for "Country"
e2e_keys Enter
e2e_wait_for "Enter Prefix or Number"
e2e_keys -l vk
e2e_keys Enter

e2e_wait_for "Universal Time Coordinated"
e2e_wait_for "DX STATION"
e2e_wait_for "Spatial Offset"
# The frame is drawn first, the DX figures by the first calculation after it.
for _ in $(seq 1 100); do
  e2e_row 12 | grep -qE "Azimuth +[0-9]+\.[0-9]{2}" && break
  sleep 0.05
done
e2e_row 12 | grep -qE "Azimuth +[0-9]+\.[0-9]{2}" || e2e_fail "no DX azimuth on the DX line"
sleep 0.3
e2e_screen | grep -qF "No Common Window" && e2e_fail "no common window with the Moon above both stations"
e2e_row 2 | grep -qF "20 January 2027" || e2e_fail "the track does not show the date set"
e2e_row 9 | grep -qF "VK" || e2e_fail "the DX box does not show the chosen call sign"

e2e_keys Escape
sleep 0.2
e2e_wait_for "Calculations          Locations          General Setup"
exit 0
