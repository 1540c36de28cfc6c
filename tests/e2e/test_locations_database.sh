#!/usr/bin/env bash
# The station database from the Locations menu: choose a DX station by prefix
# and by number, add a user station, change it, restart and find it as left,
# delete it (a main-database station is refused), restart and see it gone.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

esc() {
  e2e_keys Escape
  sleep 0.2
}

# From the bar to the Locations menu with line 1 highlighted.
open_locations() {
  e2e_wait_for "Calculations          Locations          General Setup"
  e2e_keys Right Down
  e2e_wait_for "Grid and Distance Calculator."
}

# Moves the highlight by n lines (negative: up) and chooses the line.
choose_line() {
  local n="$1" i
  if [ "$n" -gt 0 ]; then for i in $(seq 1 "$n"); do e2e_keys Down; done; fi
  if [ "$n" -lt 0 ]; then for i in $(seq 1 $((-n))); do e2e_keys Up; done; fi
  sleep 0.2
  e2e_keys Enter
}

# From the open Locations menu: close it, then quit from the bar.
quit() {
  esc
  e2e_wait_gone "Grid and Distance Calculator."
  esc
  e2e_wait_for "Are you sure you wish to quit ? [Y]"
  e2e_keys -l y
  local status
  status="$(e2e_wait_exit)"
  [ "$status" = 0 ] || e2e_fail "exit status $status after quitting"
}

# Restarts selvcore in the same working folder.
restart() {
  local keep="$E2E_ROOT.keep"
  cp -r "$E2E_DIR" "$keep"
  e2e_start menu/selvcore "cp '$keep'/* . && rm -rf '$keep'"
}

e2e_start menu/selvcore
open_locations

# Line 5: choose the DX station by prefix.
choose_line 4
e2e_wait_for "Enter Prefix or Number"
e2e_screen | grep -qF "EUROPE" || e2e_fail "continent heading missing on page 1"
e2e_expect_at 1 70 " Page 1 "
e2e_keys -l vk
e2e_keys Enter
e2e_wait_for "DX ... VK"

# The same line again (still highlighted): by number; station 7 is 9H.
choose_line 0
e2e_wait_for "Enter Prefix or Number"
e2e_keys -l 7
e2e_keys Enter
e2e_wait_for "DX ... 9H"

# Line 8: add a user station.
choose_line 3
e2e_wait_for "ADD A NEW LOCATION"
for field in ZZ9TST 2 Testplace 45 30 00 N 010 15 00 E; do
  e2e_keys -l "$field"
  e2e_keys Enter
  sleep 0.1
done
e2e_wait_for "Save New Location"
e2e_keys -l y
e2e_wait_for "Grid and Distance Calculator."
[ "$(stat -c %s "$E2E_DIR/EME2.DAT")" = $((46 * 422)) ] || e2e_fail "EME2.DAT not 422 records after adding"

# Line 7: change it; the list opens on the user page.
choose_line -1
e2e_wait_for "Enter Number to Edit"
e2e_wait_for "ZZ9TST"
e2e_expect_at 1 4 " User Data Base "
e2e_keys -l 421
e2e_keys Enter
e2e_wait_for "EDIT THE DATA BASE"
e2e_keys Enter          # call sign kept
sleep 0.1
e2e_keys Enter          # UTC zone kept
sleep 0.1
e2e_keys -l "Newplace "  # typed over "Testplace"
e2e_keys Enter
sleep 0.2
esc                      # the coordinates stay
e2e_wait_for "Grid and Distance Calculator."
quit

# A new run sees the database as it was left.
restart
open_locations
choose_line 4
e2e_wait_for "Enter Prefix or Number"
e2e_keys NPage
e2e_wait_for " Page 2 "
for i in 1 2 3 4 5 6; do e2e_keys NPage; done
e2e_wait_for " User Data Base "
e2e_wait_for "Newplace"
e2e_expect_at 2 6 "421"
e2e_keys -l 421
e2e_keys Enter
e2e_wait_for "DX ... ZZ9TST"

# Line 9: deleting a main-database station is refused, the user's is deleted.
choose_line 4
e2e_wait_for "Enter Number to Delete"
e2e_keys -l 300
e2e_keys Enter
e2e_wait_for "You can not Delete Main Data Base."
e2e_wait_for "Grid and Distance Calculator."
choose_line 0
e2e_wait_for "Enter Number to Delete"
e2e_keys -l 421
e2e_keys Enter
e2e_wait_for "? (Y/N)"
e2e_screen | grep -qF "Delete 421 ZZ9TST" || e2e_fail "the delete question does not name the station"
[ "$(stat -c %s "$E2E_DIR/EME2.DAT")" = $((46 * 422)) ] || e2e_fail "EME2.DAT changed before the answer"
e2e_keys -l y
# ZZ9TST was the DX station in force: the program says so and has none.
e2e_wait_for "DX station deleted: choose again"
e2e_wait_for "Grid and Distance Calculator."
e2e_wait_for "DX ... ..Nil"
[ "$(stat -c %s "$E2E_DIR/EME2.DAT")" = $((46 * 421)) ] || e2e_fail "EME2.DAT not 421 records after deleting"
cmp -s "$E2E_DIR/EME2.DAT" "$SELV_SOURCE/data/EME2.DAT" || e2e_fail "EME2.DAT differs from the shipped one"
quit

restart
open_locations
choose_line 6
e2e_wait_for "Enter Number to Edit"
e2e_expect_at 1 70 " Page 1 "
e2e_screen | grep -qF "ZZ9TST" && e2e_fail "deleted station still listed"
esc
e2e_wait_for "Grid and Distance Calculator."
quit
exit 0
