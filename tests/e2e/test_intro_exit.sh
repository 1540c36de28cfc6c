#!/usr/bin/env bash
# When selvgreet ends, its last row " Please Wait " "for Program " stays on
# the terminal, and nothing else of it: also after it was started in a window
# too small and then enlarged, which leaves lines of the alternate screen on
# the normal one in some terminals. The shell that started it goes on, so the
# pane stays alive to be read.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

ESC=$'\e'
KEPT="                              Please Wait for Program"

# selvgreet from a shell in a window of the given size.
start_from_shell() {
  e2e_cleanup
  E2E_ROOT="$(mktemp -d "${TMPDIR:-/tmp}/selv-e2e.XXXXXX")" || e2e_fail "no temporary folder"
  e2e_tmux_server start-server \; \
    set -g default-terminal tmux-256color \; \
    set -g history-limit 0 \; \
    set -g status off \; \
    new-session -d -s selv -x "$1" -y "$2" -c "$E2E_ROOT" \
      -e TERM=tmux-256color -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
      "'$SELV_BUILD/intro/selvgreet'; echo \"ended \$?\"; sleep 60" || e2e_fail "tmux could not start selvgreet"
}

through_both_screens() {
  e2e_wait_for "[any Key]"
  e2e_keys -l x
  e2e_wait_for "Welcome to the ORVEK SELVORANTIS"
  e2e_keys -l x
  e2e_wait_for "ended 0"
  [ "$(e2e_row 1 | sed 's/ *$//')" = "$KEPT" ] || e2e_fail "the first row is not the kept status row"
  [ "$(e2e_row 2 | sed 's/ *$//')" = "ended 0" ] || e2e_fail "the shell does not go on below the kept row"
  [ -z "$(e2e_screen | sed -n '3,$p' | tr -d ' \n')" ] || e2e_fail "more than the status row is left"
  e2e_screen_colors | grep -qF "${ESC}[97m Please Wait ${ESC}[93mfor Program" ||
    e2e_fail "the kept row lost its colours"
}

start_from_shell 80 25
through_both_screens

start_from_shell 60 20
e2e_wait_for "Please enlarge the terminal to 80 x 25"
e2e_tmux resize-window -t selv -x 80 -y 25
through_both_screens
exit 0
