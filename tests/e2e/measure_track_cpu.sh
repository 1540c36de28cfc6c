#!/usr/bin/env bash
# Measures what the real-time track costs on a real terminal: runs selvcore
# in tmux on the track screen for 20 s (or $1 s) and prints the CPU seconds
# the program used and the bytes it wrote to the terminal in that time.
# A measurement, not a test: it prints and never fails on the numbers.
#   SELV_BUILD=build SELV_SOURCE=. tests/e2e/measure_track_cpu.sh [seconds]
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

seconds="${1:-20}"

cpu_ticks() {  # user + system clock ticks of a process
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

e2e_start menu/selvcore
e2e_wait_for "Calculations          Locations          General Setup"
e2e_keys Enter
e2e_wait_for "Real Time Track"
e2e_keys Enter
e2e_wait_for "Universal Time Coordinated"
sleep 1  # past the screen build

pid="$(e2e_program_pid)"
[ -n "$pid" ] || e2e_fail "no program process"
hz="$(getconf CLK_TCK)"
ticks0="$(cpu_ticks "$pid")"
bytes0="$(stat -c %s "$E2E_LOG")"
sleep "$seconds"
ticks1="$(cpu_ticks "$pid")"
bytes1="$(stat -c %s "$E2E_LOG")"

cpu="$(awk -v t="$((ticks1 - ticks0))" -v hz="$hz" 'BEGIN { printf "%.2f", t / hz }')"
share="$(awk -v t="$((ticks1 - ticks0))" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }')"
bytes=$((bytes1 - bytes0))
echo "track screen for ${seconds} s: CPU ${cpu} s (${share}% of one core), ${bytes} bytes to the terminal ($((bytes / seconds)) bytes/s)"

e2e_keys Escape
exit 0
