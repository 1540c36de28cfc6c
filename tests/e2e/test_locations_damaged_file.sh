#!/usr/bin/env bash
# A missing or damaged EME2.DAT at start: the one-line report, exit status 0,
# and the file left exactly as it was.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

expect_report() {
  local setup="$1" text="$2" status
  e2e_start menu/selvcore "$setup"
  [ -f "$E2E_DIR/EME2.DAT" ] && cp "$E2E_DIR/EME2.DAT" "$E2E_ROOT/before"
  e2e_wait_for "$text"
  status="$(e2e_wait_exit)"
  [ "$status" = 0 ] || e2e_fail "exit status $status for: $setup"
  if [ -f "$E2E_ROOT/before" ]; then
    cmp -s "$E2E_DIR/EME2.DAT" "$E2E_ROOT/before" || e2e_fail "EME2.DAT changed for: $setup"
  fi
}

expect_report "rm EME2.DAT" "Data File was Not Found !!"
expect_report "truncate -s 4000 EME2.DAT" "Data File is Faulty !"          # shorter than promised
expect_report "head -c 19365 EME2.DAT > x && mv x EME2.DAT" "Data File is Faulty !"  # not whole records
expect_report "printf '\\000\\365\\001' | dd of=EME2.DAT conv=notrunc status=none" "Data File is Faulty !"  # 501
expect_report "printf '\\000\\377\\377' | dd of=EME2.DAT conv=notrunc status=none" "Data File is Faulty !"  # -1
expect_report "yes junk | head -c 4600 > EME2.DAT" "Data File is Faulty !"  # text junk
exit 0
