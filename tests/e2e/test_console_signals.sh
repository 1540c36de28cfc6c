# A signal never leaves the terminal broken, and a script can tell how the
# program ended: SIGINT (also Ctrl-C at the keyboard), SIGTERM and SIGHUP end
# selvcore and selvgreet by that signal, which a shell reports as 128 + its
# number (130, 143, 129); a crash signal ends them by that signal too. Every
# time the alternate screen is left and the cursor shown again first.
source "$SELV_SOURCE/tests/e2e/lib.sh"

expect_restored() {
  [ "$(e2e_pane_flags | cut -d' ' -f1)" = 0 ] || e2e_fail "$1: alternate screen still on"
  local last
  last="$(grep -ao $'\e\\[?25[lh]' "$E2E_LOG" | tail -n 1)"
  [ -z "$last" ] || [ "$last" = $'\e[?25h' ] || e2e_fail "$1: cursor left hidden"
}

# binary | text its first screen shows
programs=("menu/selvcore|[CR] Select" "intro/selvgreet|[any Key]")

# signal | number | status a shell reports
for entry in "TERM|15|143" "HUP|1|129" "INT|2|130" "SEGV|11|139" "ABRT|6|134"; do
  IFS='|' read -r sig number shell_status <<<"$entry"
  for program in "${programs[@]}"; do
    IFS='|' read -r binary ready <<<"$program"
    e2e_start "$binary"
    e2e_wait_for "$ready"
    pid="$(e2e_program_pid)"
    [ -n "$pid" ] || e2e_fail "no program process"
    kill -s "$sig" "$pid"
    status="$(e2e_wait_exit)"
    [ "$status" = "signal $number" ] || e2e_fail "$binary, SIG$sig: ended with '$status', expected 'signal $number'"
    [ "$(cat "$E2E_ROOT/status")" = "$shell_status" ] || e2e_fail "$binary, SIG$sig: the shell saw $(cat "$E2E_ROOT/status")"
    expect_restored "$binary, SIG$sig"
  done
done

# Ctrl-C at the keyboard is SIGINT too.
for program in "${programs[@]}"; do
  IFS='|' read -r binary ready <<<"$program"
  e2e_start "$binary"
  e2e_wait_for "$ready"
  e2e_keys C-c
  status="$(e2e_wait_exit)"
  [ "$(cat "$E2E_ROOT/status")" = 130 ] || e2e_fail "$binary, Ctrl-C: exit status $(cat "$E2E_ROOT/status"), expected 130"
  expect_restored "$binary, Ctrl-C"
done
exit 0
