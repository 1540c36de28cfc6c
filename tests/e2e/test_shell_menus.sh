#!/usr/bin/env bash
# selvcore with the shipped settings: every pull-down opens, the band changes
# twice and is saved; a second start in the same folder shows the saved band.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

# A lone Escape is told from the start of a key sequence by a short pause.
esc() {
  e2e_keys Escape
  sleep 0.2
}

quit() {
  e2e_keys Escape
  e2e_wait_for "Are you sure you wish to quit ? [Y]"
  e2e_keys -l y
  local status
  status="$(e2e_wait_exit)"
  [ "$status" = 0 ] || e2e_fail "exit status $status after quitting"
}

e2e_start menu/selvcore
e2e_wait_for "ORVEK SELVORANTIS"
e2e_wait_for "Calculations          Locations          General Setup"
[ "$(e2e_row 4 | cut -c11-22)" = "Calculations" ] || e2e_fail "bar item not at column 11"

# Calculations
e2e_keys Enter
e2e_wait_for "World Spatial Offsets"
e2e_screen | grep -qF "Y Factor Calculator" || e2e_fail "Calculations menu incomplete"
esc
e2e_wait_gone "Y Factor Calculator"
# Locations, through the right arrow
e2e_keys Right Down
e2e_wait_for "Grid and Distance Calculator."
e2e_screen | grep -qF "Home ... ZZ1EME" || e2e_fail "current settings line missing"
esc
e2e_wait_gone "Grid and Distance Calculator."
# General Setup, by its letter
e2e_keys -l g
e2e_wait_for "Operating Frequency       144 MHz"
e2e_screen | grep -qF "Calculation Interval in Mins 0010" || e2e_fail "interval label wrong"
e2e_screen | grep -qF "Antennae Mount              Az/El" || e2e_fail "mount label wrong"

# Line 5 twice: 432 then 1296 MHz, then save (line 13) and leave.
e2e_keys Down Down Down Down Enter
e2e_wait_for "Operating Frequency       432 MHz"
e2e_keys Enter
e2e_wait_for "Operating Frequency      1296 MHz"
e2e_keys -l s   # "Save Set up Parameters to Disk."
e2e_wait_for "Save Set up Parameters to Disk."
sleep 0.3
esc
e2e_wait_gone "Save Set up Parameters to Disk."
quit

# The same folder again, now with the saved settings.
saved="$(mktemp "${TMPDIR:-/tmp}/selv-eme0.XXXXXX")"
cp "$E2E_DIR/EME0.DAT" "$saved"
[ "$(stat -c %s "$saved")" = 155 ] || e2e_fail "saved EME0.DAT is not one 155-byte record"
e2e_start menu/selvcore "cp '$saved' EME0.DAT"
rm -f "$saved"
e2e_wait_for "Calculations          Locations          General Setup"
e2e_keys Left Enter
e2e_wait_for "Operating Frequency      1296 MHz"
esc
e2e_wait_gone "Operating Frequency"
quit
exit 0
