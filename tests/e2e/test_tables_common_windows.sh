#!/usr/bin/env bash
# Common EME Windows end to end: a DX station from the station database, two
# days on the screen paged through (Space, then continuous scroll), one day
# added at the completion prompt; then the same two days with the printer on
# (F10 on the date entry), and PRINTER.TXT checked page by page.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

PAGE=68  # the 11-inch page of printer mode 1

esc() {
  e2e_keys Escape
  sleep 0.2
}

e2e_start menu/selvcore
e2e_wait_for "Calculations          Locations          General Setup"

# Locations line 5: the DX station from the database, by prefix.
e2e_keys Right Down
e2e_wait_for "Grid and Distance Calculator."
for _ in 1 2 3 4; do e2e_keys Down; done
sleep 0.2
e2e_keys Enter
e2e_wait_for "Enter Prefix or Number"
e2e_keys -l vk
e2e_keys Enter
e2e_wait_for "DX ... VK"
esc
e2e_wait_gone "Grid and Distance Calculator."

# Calculations line 3.
e2e_keys Left Down
e2e_wait_for "Common EME Windows"
e2e_keys Down Down
sleep 0.2
e2e_keys Enter
e2e_wait_for "DATE INPUT"
e2e_screen | grep -qF "Printer ..     Off" || e2e_fail "printer not shown off on the date entry"

# 5 to 6 December 2001 from 0000 UTC.
e2e_keys Home
for field in 05 06 12 12 0000 2001; do
  e2e_keys -l "$field"
  sleep 0.15
done

e2e_wait_for "COMMON MOON WINDOW for UTC"
e2e_wait_for "[Space] Continue with Pause ..."
e2e_row 2 | grep -qF "Wednesday  5/12/2001" || e2e_fail "first day heading"
e2e_row 10 | grep -qE "^ ║[0-9]{4}│" || e2e_fail "no data row on row 10"
e2e_row 22 | grep -qE "[0-9]" || e2e_fail "the page is not full at the pause"
# Space turns the page: its first row changes and the prompt comes back (too
# soon, without a sound device to wait for, to see it go in between).
first_row="$(e2e_row 10)"
e2e_keys Space
deadline=$((SECONDS + 10))
while [ "$(e2e_row 10)" = "$first_row" ]; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "Space did not turn the page"
  sleep "$E2E_POLL"
done
e2e_wait_for "[Space] Continue with Pause ..."
e2e_keys -l s
e2e_wait_for "Completed ... "
e2e_row 2 | grep -qF "Thursday   6/12/2001" || e2e_fail "second day heading"
e2e_screen | grep -qF "[Esc] Return to Menu" || e2e_fail "completion prompt"
# '+' adds the next day.
e2e_keys -l +
e2e_wait_for "Friday     7/12/2001"
e2e_wait_for "Completed ... "
esc
e2e_wait_for "Common EME Windows"
[ -e "$E2E_DIR/PRINTER.TXT" ] && e2e_fail "printer file written while printing was off"

# The same two days with the printer on.
e2e_keys Enter
e2e_wait_for "DATE INPUT"
e2e_keys F10
e2e_wait_for "Printer ..  11\" On"
e2e_expect_at 17 13 " 5"
e2e_expect_at 17 24 " 6"
e2e_keys Enter
e2e_wait_for "Completed ... " 20
e2e_screen | grep -qF "[Space] Continue" && e2e_fail "a pause prompt while printing"
e2e_row 2 | grep -qF "Thursday   6/12/2001" || e2e_fail "second day heading while printing"
esc
e2e_wait_for "Common EME Windows"

# Quit.
esc
e2e_wait_gone "Common EME Windows"
esc
e2e_wait_for "Are you sure you wish to quit ? [Y]"
e2e_keys -l y
status="$(e2e_wait_exit)"
[ "$status" = 0 ] || e2e_fail "exit status $status"

# The printed report.
printer="$E2E_DIR/PRINTER.TXT"
[ -s "$printer" ] || e2e_fail "no PRINTER.TXT"
[ "$(tr -d '\000' <"$printer" | wc -c)" = "$(wc -c <"$printer")" ] || e2e_fail "NUL bytes in PRINTER.TXT"
grep -q $'\r' "$printer" && e2e_fail "carriage returns in PRINTER.TXT"
lines=$(wc -l <"$printer")
[ $((lines % PAGE)) = 0 ] || e2e_fail "PRINTER.TXT has $lines lines, not whole pages of $PAGE"
[ "$lines" -ge $((2 * PAGE)) ] || e2e_fail "PRINTER.TXT too short: $lines lines"
rule=$(printf '=%.0s' $(seq 1 76))
# Each day's heading opens a page, after the one-line top margin.
for day in "Wednesday  5/12/2001" "Thursday   6/12/2001"; do
  n=$(grep -nF "          COMMON MOON WINDOW for UTC $day" "$printer" | cut -d: -f1)
  [ -n "$n" ] || e2e_fail "no printed heading for $day"
  [ $(((n - 3) % PAGE)) = 0 ] || e2e_fail "the heading of $day is on line $n, not at the top of a page"
  [ "$(sed -n "$((n - 1))p" "$printer")" = "$rule" ] || e2e_fail "no rule above the heading of $day"
  [ -z "$(sed -n "$((n - 2))p" "$printer")" ] || e2e_fail "no top margin above the heading of $day"
done
grep -qF " UTC Local  AZ    EL   DEC   GHA  HM-HM Local   AZ   EL  HM-DX POL  dB  T°K" "$printer" ||
  e2e_fail "column heading (with the degree sign in UTF-8) missing"
grep -qE '^[0-9]{4} [ +-][0-9]{4} +[0-9]+\.[0-9] ' "$printer" || e2e_fail "no printed data row"
# Every page ends with at least the bottom margin of 5 empty lines.
for ((p = 1; p * PAGE <= lines; p++)); do
  tail_lines=$(sed -n "$((p * PAGE - 4)),$((p * PAGE))p" "$printer" | tr -d '\n')
  [ -z "$tail_lines" ] || e2e_fail "page $p has no bottom margin"
done
exit 0
