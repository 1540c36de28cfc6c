#!/usr/bin/env bash
# Measures what a printed table costs on a real terminal: runs selvcore in
# tmux, sets the interval to 1 minute, turns the printer on and times the
# Moon position table over 1 to 31 December 2001, from the last key of the
# date entry until "Completed ... " shows (the pane read every 10 ms).
# A measurement, not a test: it prints and never fails on the numbers. With
# a file name as argument the printed report is copied there.
#   SELV_BUILD=$PWD/build SELV_SOURCE=$PWD tests/e2e/measure_table_print.sh [copy]
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

e2e_start menu/selvcore
e2e_wait_for "Calculations          Locations          General Setup"

# General Setup line 2: the interval, 1 minute.
e2e_keys Right Right Down
e2e_wait_for "Calculation Interval in Mins"
e2e_keys Down Enter
e2e_wait_for "Change to"
e2e_keys -l 1
e2e_keys Enter
e2e_wait_for "Calculation Interval in Mins 0001"
e2e_keys Escape
e2e_wait_gone "Calculation Interval in Mins"

# Calculations line 2, printer on, 1 to 31 December 2001 from 0000 UTC.
e2e_keys Left Left Down
e2e_wait_for "Moon Position"
e2e_keys Down Enter
e2e_wait_for "DATE INPUT"
e2e_keys F10
e2e_wait_for "Printer ..  11\" On"
e2e_keys Home
for field in 01 31 12 12 0000; do
  e2e_keys -l "$field"
  sleep 0.15
done
start=$(date +%s.%N)
e2e_keys -l 2001
while ! e2e_screen | grep -qF "Completed ... "; do sleep 0.01; done
end=$(date +%s.%N)
lines=$(wc -l <"$E2E_DIR/PRINTER.TXT")
awk -v s="$start" -v e="$end" -v l="$lines" \
  'BEGIN { printf "printed Moon table, 31 days at 1 minute: %.2f s to \"Completed\", %d printer lines\n", e - s, l }'
[ -n "${1:-}" ] && cp "$E2E_DIR/PRINTER.TXT" "$1"
e2e_keys Escape
exit 0
