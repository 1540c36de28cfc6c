#!/usr/bin/env bash
# selvcore without a usable EME0.DAT: a missing file and a file of 154 bytes
# each give their one-line message at the top of the screen and exit 0,
# leaving the folder as it was.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

exit_status() {
  e2e_wait_exit >/dev/null || return 1
  local status i
  for i in $(seq 1 100); do
    status="$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_dead_status}')"
    if [ -n "$status" ]; then
      echo "$status"
      return 0
    fi
    sleep "$E2E_POLL"
  done
  echo unknown
}

restart() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  rm -rf "$E2E_DIR"
  e2e_start menu/selvcore "$1"
}

# No settings file.
e2e_start menu/selvcore 'rm EME0.DAT'
e2e_wait_for "File EME0.DAT not found on Disk !!"
[ "$(e2e_row 1)" = "File EME0.DAT not found on Disk !!" ] || e2e_fail "message not at column 1, row 1"
status="$(exit_status)"
[ "$status" = 0 ] || e2e_fail "exit status $status for a missing EME0.DAT"
[ ! -e "$E2E_DIR/EME0.DAT" ] || e2e_fail "a missing EME0.DAT was created"

# One byte short of a record.
restart 'head -c 154 EME0.DAT > short && mv short EME0.DAT && cp EME0.DAT before'
e2e_wait_for "File EME0.DAT is damaged !!"
[ "$(e2e_row 1)" = "File EME0.DAT is damaged !!" ] || e2e_fail "message not at column 1, row 1"
status="$(exit_status)"
[ "$status" = 0 ] || e2e_fail "exit status $status for a damaged EME0.DAT"
cmp -s "$E2E_DIR/EME0.DAT" "$E2E_DIR/before" || e2e_fail "the damaged EME0.DAT was changed"
exit 0
