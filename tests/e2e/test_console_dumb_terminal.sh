# A terminal type that cannot move the cursor (TERM=dumb), or one this
# machine does not know, gets one clear line and exit status 1 from both
# programs, and not a single control sequence.
source "$SELV_SOURCE/tests/e2e/lib.sh"

for binary in menu/selvcore intro/selvgreet; do
  for term in dumb no-such-terminal; do
    E2E_TERM="$term"
    e2e_start "$binary"
    status="$(e2e_wait_exit)"
    [ "$status" = 1 ] || e2e_fail "$binary under TERM=$term: exit status '$status', expected 1"
    lines="$(tr -d '\r' <"$E2E_LOG")"
    [ "$(printf '%s\n' "$lines" | wc -l)" = 1 ] || e2e_fail "$binary under TERM=$term: expected one line, got: $lines"
    case "$lines" in
      SELVORANTIS*"TERM=$term"*) ;;
      *) e2e_fail "$binary under TERM=$term: the line does not name the terminal type: $lines" ;;
    esac
    ! grep -q $'\e' "$E2E_LOG" || e2e_fail "$binary under TERM=$term sent control sequences"
  done
done
exit 0
