#!/usr/bin/env bash
# Real Time Track from the menu: the clock advances in large digits, F2
# chooses the Sun, F4 opens the offsets and comes back, Escape returns to the
# menu.
# The program clock is set five seconds past a whole minute: the
# "Calibrating" box stays until the first period boundary, a minute later.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"
source "$SELV_SOURCE/tests/e2e/clock.sh"
export LC_ALL=C.UTF-8  # the digits are cut from the pane by characters

esc() {
  e2e_keys Escape
  sleep 0.2
}

# The large clock's six digits read from the pane ('?' for a cell that is
# no digit): rows 4 to 9 at columns 18, 25, 33, 40, 50, 57.
FONT=(
  " ▄▄▄ |█   █|█   █|█   █|█   █| ▀▀▀ "
  "  ▄  | ▀█  |  █  |  █  |  █  | ▀▀▀ "
  " ▄▄▄ |▀   █|   █ |  █  | █   |▀▀▀▀▀"
  " ▄▄▄ |▀   █|  ▄▄▀|    █|▄   █| ▀▀▀ "
  "   ▄ |  ██ | █ █ |█▄▄█▄|   █ |   ▀ "
  "▄▄▄▄▄|█    |█▄▄▄ |    █|▄   █| ▀▀▀ "
  " ▄▄▄ |█   ▀|█▄▄▄ |█   █|█   █| ▀▀▀ "
  "▄▄▄▄▄|    █|   █ |  █  | █   |▀    "
  " ▄▄▄ |█   █|▀▄▄▄▀|█   █|█   █| ▀▀▀ "
  " ▄▄▄ |█   █|█   █| ▀▀▀▄|▄   █| ▀▀▀ "
)
# The pane may be read in the middle of a redraw: read until a whole clock shows.
large_clock() {
  local c i
  for i in $(seq 1 20); do
    c="$(read_large_clock)"
    case "$c" in *'?'*) sleep 0.05 ;; *) echo "$c"; return 0 ;; esac
  done
  echo "$c"
}

read_large_clock() {
  local -a rows
  local line x r d cells out=""
  while IFS= read -r line; do
    rows+=("$line$(printf '%80s' '')")  # capture-pane drops trailing blanks
  done < <(e2e_screen | sed -n '4,9p')
  for x in 18 25 33 40 50 57; do
    cells=""
    for r in 0 1 2 3 4 5; do
      cells+="${rows[$r]:$((x - 1)):5}"
      [ "$r" -lt 5 ] && cells+="|"
    done
    d="?"
    for i in "${!FONT[@]}"; do
      [ "${FONT[$i]}" = "$cells" ] && d="$i"
    done
    out+="$d"
  done
  echo "$out"
}

PINNED="2027-06-21 14:30:05"
e2e_start menu/selvcore
e2e_wait_for "Calculations          Locations          General Setup"
e2e_set_clock "$PINNED"
e2e_keys Enter
e2e_wait_for "Real Time Track"
e2e_keys Enter
e2e_wait_for "Universal Time Coordinated"
e2e_wait_for "[Esc] Return to Menu"

first="$(large_clock)"
case "$first" in *'?'*) e2e_fail "large clock unreadable: $first" ;; esac
sleep 2.2
second="$(large_clock)"
case "$second" in *'?'*) e2e_fail "large clock unreadable: $second" ;; esac
[ "$first" != "$second" ] || e2e_fail "the large clock stood still at $first"
# The clock shows UTC (the shipped computer clock keeps UTC; home local time
# is ten hours on): the moment set, run on by the seconds since.
now=$(date -u -d "@$(e2e_clock_expected)" +%H%M%S)
diff=$(( (10#${now:0:2} * 3600 + 10#${now:2:2} * 60 + 10#${now:4:2}) - (10#${second:0:2} * 3600 + 10#${second:2:2} * 60 + 10#${second:4:2}) ))
[ "${diff#-}" -le 3 ] || e2e_fail "large clock $second is not UTC $now"
e2e_row 2 | grep -qF "21 June 2027" || e2e_fail "the track does not show the date set"

# F2: the source list; F2 there chooses the Sun.
e2e_keys F2
e2e_wait_for "AVAILABLE SOURCES"
e2e_wait_for "Sun           Noise Source"
e2e_keys F2
e2e_wait_for "Universal Time Coordinated"
e2e_row 23 | grep -qF "Sun" || e2e_fail "target box does not name the Sun"
e2e_screen | grep -qF "Calibrating" && e2e_fail "a source other than the Moon shows Calibrating"

# F4: the world offsets, and back.
e2e_keys F4
e2e_wait_for "SPATIAL OFF-SET"
e2e_wait_for "W2  New York"
esc
e2e_wait_for "Universal Time Coordinated"
e2e_wait_for "Calibrating"

# Escape: back to the menu.
esc
e2e_wait_for "Calculations          Locations          General Setup"
e2e_screen | grep -qF "Universal Time Coordinated" && e2e_fail "track screen still showing"
exit 0
