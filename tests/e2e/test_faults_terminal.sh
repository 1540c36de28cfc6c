#!/usr/bin/env bash
# Terminal faults while the live screens and a table run: the pane shrinks
# below 80 x 25 and grows back, SIGTERM and SIGHUP arrive. The screen comes
# back, the terminal is restored, and no data file is changed or lost.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

sums() { (cd "$E2E_DIR" && md5sum EME0.DAT EME1.DAT EME2.DAT); }

shrink_and_grow() {
  e2e_tmux resize-window -t selv -x 60 -y 20
  e2e_wait_for "Please enlarge the terminal to 80 x 25"
  sleep 1.2  # the clock goes on while the notice shows
  e2e_tmux resize-window -t selv -x 80 -y 25
  e2e_wait_gone "Please enlarge"
}

expect_restored() {
  [ "$(e2e_pane_flags | cut -d' ' -f1)" = 0 ] || e2e_fail "$1: alternate screen still on"
}

# signal | how it ends the program
for entry in "TERM|signal 15" "HUP|signal 1"; do
  IFS='|' read -r sig want <<<"$entry"
  e2e_start menu/selvcore
  e2e_wait_for "[CR] Select"
  before="$(sums)"

  # Calculations, Real Time Track.
  e2e_keys Enter
  e2e_wait_for "Real Time Track"
  e2e_keys Enter
  e2e_wait_for "Universal Time Coordinated"
  shrink_and_grow
  e2e_wait_for "Universal Time Coordinated"
  e2e_wait_for "[Esc] Return to Menu"
  e2e_keys Escape
  e2e_wait_for "Moon Position"

  # Calculations, Moon Position: the date entry, then the table running.
  e2e_keys Down
  sleep 0.2
  e2e_keys Enter
  e2e_wait_for "DATE INPUT"
  shrink_and_grow
  e2e_wait_for "DATE INPUT"
  e2e_keys Home
  for field in 05 06 12 12 0000 2001; do
    e2e_keys -l "$field"
    sleep 0.15
  done
  e2e_wait_for "[Space] Continue with Pause ..."
  shrink_and_grow
  e2e_wait_for "[Space] Continue with Pause ..."

  kill -s "$sig" "$(e2e_program_pid)"
  status="$(e2e_wait_exit)"
  [ "$status" = "$want" ] || e2e_fail "SIG$sig: ended with '$status', expected '$want'"
  expect_restored "SIG$sig"
  [ "$(sums)" = "$before" ] || e2e_fail "SIG$sig: a data file changed"
done
exit 0
