#!/usr/bin/env bash
# selvcore without a usable EME0.DAT: a missing file and a file of 154 bytes
# each give their one-line message at the top of the screen and exit 0,
# leaving the folder as it was.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

# No settings file.
e2e_start menu/selvcore 'rm EME0.DAT'
e2e_wait_for "File EME0.DAT not found on Disk !!"
[ "$(e2e_row 1)" = "File EME0.DAT not found on Disk !!" ] || e2e_fail "message not at column 1, row 1"
status="$(e2e_wait_exit)"
[ "$status" = 0 ] || e2e_fail "exit status $status for a missing EME0.DAT"
[ ! -e "$E2E_DIR/EME0.DAT" ] || e2e_fail "a missing EME0.DAT was created"

# One byte short of a record.
e2e_start menu/selvcore 'head -c 154 EME0.DAT > short && mv short EME0.DAT && cp EME0.DAT before'
e2e_wait_for "File EME0.DAT is damaged !!"
[ "$(e2e_row 1)" = "File EME0.DAT is damaged !!" ] || e2e_fail "message not at column 1, row 1"
status="$(e2e_wait_exit)"
[ "$status" = 0 ] || e2e_fail "exit status $status for a damaged EME0.DAT"
cmp -s "$E2E_DIR/EME0.DAT" "$E2E_DIR/before" || e2e_fail "the damaged EME0.DAT was changed"
exit 0
