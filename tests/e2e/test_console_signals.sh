# A signal never leaves the terminal broken: SIGTERM, SIGHUP and SIGINT end
# selvcore with status 0, a crash signal ends it with that signal; every time
# the alternate screen is left and the cursor shown again.
source "$SELV_SOURCE/tests/e2e/lib.sh"

expect_restored() {
  [ "$(e2e_pane_flags | cut -d' ' -f1)" = 0 ] || e2e_fail "$1: alternate screen still on"
  local last
  last="$(grep -ao $'\e\\[?25[lh]' "$E2E_LOG" | tail -n 1)"
  [ -z "$last" ] || [ "$last" = $'\e[?25h' ] || e2e_fail "$1: cursor left hidden"
}

for sig in TERM HUP INT SEGV ABRT; do
  e2e_start menu/selvcore
  e2e_wait_for "[CR] Select"
  pid="$(e2e_program_pid)"
  [ -n "$pid" ] || e2e_fail "no program process"
  kill -s "$sig" "$pid"
  status="$(e2e_wait_exit)"
  case "$sig" in
    TERM | HUP | INT) want=0 ;;
    SEGV) want="signal 11" ;;
    ABRT) want="signal 6" ;;
  esac
  [ "$status" = "$want" ] || e2e_fail "SIG$sig: exit status '$status', expected '$want'"
  expect_restored "SIG$sig"
done

# Ctrl-C at the keyboard is SIGINT too.
e2e_start menu/selvcore
e2e_wait_for "[CR] Select"
e2e_keys C-c
status="$(e2e_wait_exit)"
[ "$status" = 0 ] || e2e_fail "Ctrl-C: exit status '$status', expected 0"
expect_restored "Ctrl-C"
exit 0
