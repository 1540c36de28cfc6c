# A terminal smaller than 80x25 shows a notice; back at full size the whole
# screen returns as it was, and the program goes on.
source "$SELV_SOURCE/tests/e2e/lib.sh"

e2e_start menu/selvcore
e2e_wait_for "[CR] Select"
e2e_tmux resize-window -t selv -x 60 -y 20
e2e_wait_for "Please enlarge the terminal to 80 x 25"
e2e_tmux resize-window -t selv -x 70 -y 30
e2e_wait_for "(now 70 x 30)"
e2e_tmux resize-window -t selv -x 80 -y 25
e2e_wait_for "ORVEK SELVORANTIS"
e2e_wait_gone "Please enlarge"
e2e_expect_at 1 31 "ORVEK SELVORANTIS "
e2e_expect_at 2 31 "May 2001 Ver 9:03 "
e2e_expect_at 25 68 "[CR] "

# A larger terminal keeps the screen in its top left corner.
e2e_tmux resize-window -t selv -x 100 -y 30
sleep 0.3
e2e_wait_for "ORVEK SELVORANTIS"
e2e_expect_at 1 31 "ORVEK SELVORANTIS "
e2e_expect_at 25 73 "Select "

e2e_keys Escape
e2e_wait_for "Are you sure you wish to quit ? [Y]"
e2e_keys -l y
status="$(e2e_wait_exit)"
[ "$status" = 0 ] || e2e_fail "exit status '$status', expected 0"
exit 0
