# The same frame and the same quit under the other common terminal types.
source "$SELV_SOURCE/tests/e2e/lib.sh"

for term in screen xterm-256color; do
  E2E_TERM="$term"
  e2e_start menu/selvcore
  e2e_wait_for "ORVEK SELVORANTIS"
  e2e_wait_for "[CR] Select"
  e2e_expect_at 1 31 "ORVEK SELVORANTIS "
  e2e_expect_at 2 31 "May 2001 Ver 9:03 "
  e2e_expect_at 25 1 "[Esc] "
  e2e_expect_at 25 33 "Move "
  e2e_expect_at 25 73 "Select "
  e2e_keys Escape
  e2e_wait_for "Are you sure you wish to quit ? [Y]"
  e2e_keys -l y
  status="$(e2e_wait_exit)"
  [ "$status" = 0 ] || e2e_fail "TERM=$term: exit status '$status', expected 0"
  [ "$(e2e_pane_flags | cut -d' ' -f1)" = 0 ] || e2e_fail "TERM=$term: alternate screen still on"
done
exit 0
