#!/usr/bin/env bash
# selvgreet on a real terminal: the title screen, a function key to the
# welcome screen, which waits for its own key, then Escape ends the program
# with status 0.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

ESC=$'\e'

# The exit status of the program once its pane is dead. tmux sometimes leaves
# the ended program unreaped and its status blank; the zombie's status is
# then read from /proc (field 52 of stat holds the wait status).
intro_exit_status() {
  local pid status fields i
  pid="$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_pid}')"
  for i in $(seq 1 200); do
    e2e_pane_dead || { sleep "$E2E_POLL"; continue; }
    status="$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_dead_status}#{?pane_dead_signal,signal #{pane_dead_signal},}')"
    if [ -n "$status" ]; then
      echo "$status"
      return 0
    fi
    if fields="$(cat "/proc/$pid/stat" 2>/dev/null)"; then
      read -r -a fields <<<"${fields##*) }"  # from field 3 (the state) on
      if [ "${fields[0]}" = Z ]; then
        status="${fields[49]}"
        if ((status & 127)); then echo "signal $((status & 127))"; else echo "$((status >> 8))"; fi
        return 0
      fi
    fi
    sleep "$E2E_POLL"
  done
  echo "unknown"
}

e2e_start intro/selvgreet

e2e_wait_for "May 2001  Version 9:03"
e2e_wait_for "[any Key]"
e2e_screen | grep -qF "╞╬╪╪╪╪╪╪╪╡" || e2e_fail "no antennas on the title screen"
e2e_screen | grep -qF "██" || e2e_fail "no block glyphs on the title screen"
[ "$(e2e_row 25 | cut -c29-50)" = "May 2001  Version 9:03" ] || e2e_fail "version line not at column 29"
[ "$(e2e_row 25 | cut -c70-78)" = "[any Key]" ] || e2e_fail "key hint not at column 70"
colours="$(e2e_screen_colors)"
grep -qF "${ESC}[90mMay 2001  Version 9:03" <<<"$colours" || e2e_fail "version line not dark grey"
grep -qF "${ESC}[97m[any Key]" <<<"$colours" || e2e_fail "key hint not white"

# A key without a character is one keystroke: F2 leads to the welcome screen.
e2e_keys F2
e2e_wait_for "Welcome to the ORVEK SELVORANTIS"
e2e_wait_for "[any Key] for Program"
e2e_screen | grep -qF "This Software  was developed primarily as an aid for Amateur" ||
  e2e_fail "welcome text missing"
colours="$(e2e_screen_colors)"
grep -qF "${ESC}[97m [any Key] ${ESC}[93mfor Program " <<<"$colours" || e2e_fail "key hint colours wrong"
grep -qF "${ESC}[91mHelp instructions are available" <<<"$colours" || e2e_fail "help line not light red"
sleep 0.5
e2e_pane_dead && e2e_fail "the welcome screen ended without its own key"

# A lone Escape is a keystroke like any other.
e2e_keys Escape
status="$(intro_exit_status)" || e2e_fail "selvgreet did not end after the second key"
[ "$status" = 0 ] || e2e_fail "exit status $status, expected 0"
exit 0
