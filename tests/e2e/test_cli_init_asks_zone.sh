#!/usr/bin/env bash
# selvcore init on a terminal without --zone: the zone is asked for (a zone
# no place has is asked again), and the new folder's settings and local
# times are that zone's.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

E2E_ARGS="init station --call DL1ABC --home JO62ll"
e2e_start menu/selvcore
e2e_wait_for "UTC zone of DL1ABC at JO62ll"
e2e_keys -l "24"
e2e_keys Enter
e2e_wait_for "24: not a UTC zone"
e2e_keys -l "1"
e2e_keys Enter
status="$(e2e_wait_exit)"
[ "$status" = 0 ] || e2e_fail "exit status $status"
e2e_screen | grep -qF "wrote station/EME0.DAT for DL1ABC at JO62ll" || e2e_fail "no line for the settings written"

# The zone at offset 29 as a 6-byte real: 1 hour is 81 00 00 00 00 00.
zone="$(od -An -tx1 -j29 -N6 "$E2E_DIR/station/EME0.DAT" | tr -d ' \n')"
[ "$zone" = 810000000000 ] || e2e_fail "zone bytes $zone"
local_time="$("$SELV_BUILD/menu/selvcore" -C "$E2E_DIR/station" moon --from 2024-03-20 --step 1440 --format csv |
  sed -n 2p | cut -d, -f2)"
[ "$local_time" = "2024-03-20T01:00:00+01:00" ] || e2e_fail "local time $local_time"

# The end of the input instead of a zone: nothing written.
E2E_ARGS="init other --call DL1ABC --home JO62ll"
e2e_start menu/selvcore
e2e_wait_for "UTC zone of DL1ABC at JO62ll"
e2e_keys C-d
status="$(e2e_wait_exit)"
[ "$status" = 2 ] || e2e_fail "exit status $status after the end of the input"
e2e_screen | grep -qF "no UTC zone given" || e2e_fail "no message for the missing zone"
[ ! -e "$E2E_DIR/other/EME0.DAT" ] || e2e_fail "settings written without a zone"
exit 0
