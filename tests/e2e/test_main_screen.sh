# selvcore in a real 80x25 pane: the main screen frame, then the quit question.
source "$SELV_SOURCE/tests/e2e/lib.sh"

e2e_start menu/selvcore
e2e_wait_for "ORVEK SELVORANTIS"
e2e_wait_for "[CR] Select"

e2e_expect_at 1 31 "ORVEK SELVORANTIS "
e2e_expect_at 1 30 " "
e2e_expect_at 1 1 "╞╬╪╪╪╪╪╪╪╡"
e2e_expect_at 1 70 "╞╪╪╪╪╪╪╪╬╡"
e2e_expect_at 2 2 "╞╬╪╪╪╪╪╪╪╡"
e2e_expect_at 2 71 "╞╪╪╪╪╪╪╪╬╡"
e2e_expect_at 2 31 "May 2001 Ver 9:03 "
e2e_expect_at 25 1 "[Esc] "
e2e_expect_at 25 7 "DOS/Menu"
e2e_expect_at 25 33 "Move "
e2e_expect_at 25 38 "←↑↓→"
e2e_expect_at 25 68 "[CR] "
e2e_expect_at 25 73 "Select "
# The title in yellow, the version in dark grey (bright colours reach the pane as SGR 9x).
e2e_screen_colors | sed -n 1p | grep -q $'\e\\[93m *ORVEK SELVORANTIS' || e2e_fail "title is not yellow"
e2e_screen_colors | sed -n 2p | grep -q $'\e\\[90mMay 2001 Ver 9:03' || e2e_fail "version is not dark grey"

# Escape, then "n": the question goes and the program runs on.
e2e_keys Escape
e2e_wait_for "Are you sure you wish to quit ? [Y]"
e2e_expect_at 11 20 "Are you sure you wish to quit ? [Y]"
e2e_keys -l n
e2e_wait_gone "Are you sure you wish to quit"
e2e_pane_dead && e2e_fail "the program ended after 'n'"
e2e_expect_at 1 31 "ORVEK SELVORANTIS "

# Escape, then "y": exit status 0 and the terminal as it was before.
e2e_keys Escape
e2e_wait_for "Are you sure you wish to quit ? [Y]"
e2e_keys -l y
status="$(e2e_wait_exit)"
[ "$status" = 0 ] || e2e_fail "exit status '$status', expected 0"
[ "$(e2e_pane_flags | cut -d' ' -f1)" = 0 ] || e2e_fail "the program left the alternate screen on"
last_cursor="$(grep -ao $'\e\\[?25[lh]' "$E2E_LOG" | tail -n 1)"
[ -z "$last_cursor" ] || [ "$last_cursor" = $'\e[?25h' ] || e2e_fail "the program left the cursor hidden"
e2e_screen | grep -v '^Pane is dead' | grep -q '[^[:space:]]' && e2e_fail "screen not clear after quitting"
exit 0
