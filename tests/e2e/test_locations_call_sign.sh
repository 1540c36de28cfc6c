#!/usr/bin/env bash
# Call-sign and grid-square choices from the Locations menu: a DX station
# looked up in the example EMEDUBUS.TXT, a call sign that is not there, a home
# grid square, and the distance calculator showing the pair.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

esc() {
  e2e_keys Escape
  sleep 0.2
}

choose_line() {
  local n="$1" i
  if [ "$n" -gt 0 ]; then for i in $(seq 1 "$n"); do e2e_keys Down; done; fi
  if [ "$n" -lt 0 ]; then for i in $(seq 1 $((-n))); do e2e_keys Up; done; fi
  sleep 0.2
  e2e_keys Enter
}

e2e_start menu/selvcore
e2e_wait_for "Calculations          Locations          General Setup"
e2e_keys Right Down
e2e_wait_for "Grid and Distance Calculator."

# Line 1: a call sign not in the list, then one that is (typed in lower case).
choose_line 0
e2e_wait_for "Call Sign?"
e2e_keys -l nobody
e2e_keys Enter
e2e_wait_for "Not Found"
e2e_wait_gone "Not Found"
e2e_keys -l k1abc
e2e_keys Enter
e2e_wait_for "DX ... K1ABC"

# Line 4: the home station by grid square, and its zone (London's) in the
# entry's row over the example station's.
choose_line 3
e2e_wait_for " Grid Square"
e2e_keys -l io91wm
e2e_keys Enter
e2e_wait_for "UTC Zone"
e2e_expect_at 11 41 "UTC Zone 10.0"
e2e_keys -l "0.0  "
e2e_keys Enter
e2e_wait_for "Home ... IO91WM"

# Line 10: the calculator shows both ends and the distance between them.
choose_line 6
e2e_wait_for "DX STATION"
e2e_expect_at 8 56 "IO91wm"
e2e_expect_at 8 17 "51"
e2e_expect_at 23 56 "FN42ch"
e2e_expect_at 18 39 "K1ABC"
# FN42ch centre (42 18'45"N 71 47'30"W) from the IO91wm centre on WGS-84
# (GeographicLib): 5329.94 km at 288.67 degrees.
km="$(e2e_text 12 45 7 | tr -d ' ')"
deg="$(e2e_text 13 45 5 | tr -d ' ')"
awk -v k="$km" -v d="$deg" 'BEGIN { exit !(k > 5328.5 && k < 5331.5 && d > 288.5 && d < 288.8) }' ||
  e2e_fail "distance $km km, bearing $deg degrees"
esc
e2e_wait_for "Grid and Distance Calculator."
esc
e2e_wait_gone "Grid and Distance Calculator."
esc
e2e_wait_for "Are you sure you wish to quit ? [Y]"
e2e_keys -l y
status="$(e2e_wait_exit)"
[ "$status" = 0 ] || e2e_fail "exit status $status"
exit 0
