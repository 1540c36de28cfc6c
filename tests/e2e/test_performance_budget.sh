#!/usr/bin/env bash
# The EME budget in selvcore: station A's power changed on the budget screen,
# the settings saved from General Setup, and a second start in the same
# folder shows the new power on the budget screen.
set -u
source "$SELV_SOURCE/tests/e2e/lib.sh"

# A lone Escape is told from the start of a key sequence by a short pause.
esc() {
  e2e_keys Escape
  sleep 0.2
}

gone() {
  local text="$1" i
  for i in $(seq 1 100); do
    e2e_screen | grep -qF -- "$text" || return 0
    sleep "$E2E_POLL"
  done
  e2e_fail "still showing: $text"
}

quit() {
  e2e_keys Escape
  e2e_wait_for "Are you sure you wish to quit ? [Y]"
  e2e_keys -l y
  local status
  status="$(e2e_wait_exit)"
  [ "$status" = 0 ] || e2e_fail "exit status $status after quitting"
}

# Calculations line 7, "EME Budget Calculator".
open_budget() {
  e2e_wait_for "Calculations          Locations          General Setup"
  e2e_keys Enter
  e2e_wait_for "EME Budget Calculator"
  e2e_keys Down Down Down Down Down Down Enter
  e2e_wait_for "EME BUDGET CALCULATOR"
  e2e_wait_for "Station A"
}

# len characters (not bytes: the table lines are multi-byte) of row n from
# column col.
text_at() {
  local line
  line="$(e2e_row "$1")"
  LC_ALL=C.UTF-8 bash -c 'l="$1"; printf "%s\n" "${l:$(($2 - 1)):$3}"' _ "$line" "$2" "$3"
}

# Row 13 is station A; its power sits at columns 14 to 17.
power_shown() { text_at 13 14 4; }

e2e_start menu/selvcore
open_budget
[ "$(power_shown)" = "1000" ] || e2e_fail "shipped power of station A not shown"
e2e_screen | grep -qF "   144 MHz" || e2e_fail "band label missing"
# The shipped station A: 1000 W, 1.0 dB feed, NF 0.5 dB, 0.3 dB, 50 Hz, 21 dBi.
#   Tr = (10^0.05 - 1) x 290 = 35.385 K; Rx_F = 10^0.03 = 1.07152
#   Ts = 0.07152 x 290 + 290 + 1.07152 x 35.385 = 348.66 K
#   Pn = 10 log10(1.38E-23 x 50 x 348.66) = -186.19 dBW
#   S/N = 30 - 1.0 + 21 - 251.5 + 21 + 186.19 = 5.69 dB
[ "$(text_at 13 67 4)" = "5.69" ] || e2e_fail "S/N of station A's echo is not 5.69"

# Enter on the power field, four digits end the entry.
e2e_keys Enter
sleep 0.2
e2e_keys -l 1234
for i in $(seq 1 100); do
  [ "$(power_shown)" = "1234" ] && break
  sleep "$E2E_POLL"
done
[ "$(power_shown)" = "1234" ] || e2e_fail "typed power not shown"
esc
gone "EME BUDGET CALCULATOR"
e2e_wait_for "Y Factor Calculator"
esc
gone "Y Factor Calculator"

# General Setup, "Save Set up Parameters to Disk."
e2e_keys -l g
e2e_wait_for "Save Set up Parameters to Disk."
e2e_keys -l s
sleep 0.3
esc
gone "Save Set up Parameters to Disk."
quit

# The same folder again, now with the saved settings.
saved="$(mktemp "${TMPDIR:-/tmp}/selv-eme0.XXXXXX")"
cp "$E2E_DIR/EME0.DAT" "$saved"
[ "$(stat -c %s "$saved")" = 155 ] || e2e_fail "saved EME0.DAT is not one 155-byte record"
# Tx_Output at offset 83: 1234 = 1.205078125 x 2^10, exponent 10 + 129 = 0x8B,
# fraction 0.205078125 x 2^39 = 0x1A40000000 -> 8B 00 00 00 40 1A
[ "$(od -An -tx1 -j83 -N6 "$saved" | tr -d ' \n')" = "8b000000401a" ] || e2e_fail "power not in EME0.DAT"
e2e_tmux kill-server >/dev/null 2>&1 || true
rm -rf "$E2E_DIR"
e2e_start menu/selvcore "cp '$saved' EME0.DAT"
rm -f "$saved"
open_budget
[ "$(power_shown)" = "1234" ] || e2e_fail "saved power of station A not shown after a restart"
# 10 log10(1234) = 30.913 dBW: S/N = 5.69 + 0.913 = 6.60 dB
[ "$(text_at 13 67 4)" = "6.60" ] || e2e_fail "S/N does not follow the saved power"
esc
gone "EME BUDGET CALCULATOR"
e2e_wait_for "Y Factor Calculator"
esc
gone "Y Factor Calculator"
quit
exit 0
