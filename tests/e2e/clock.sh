# Pins the program clock of the selvcore under test through its own setting
# (General Setup, "*** Change Computer Time ***"), so that a check that needs
# the Moon or the Sun in a given place, or a given date, holds whatever the
# system clock says. The program keeps the setting as an offset from the
# system clock: it runs on from the moment set. Source after lib.sh.
#
#   e2e_set_clock "YYYY-MM-DD hh:mm:ss"   from the menu bar, before General
#                                         Setup has been opened; ends at the bar
#                                         with Calculations selected
#   e2e_program_clock                     the clock line (row 24) as seconds
#                                         since 1970, while the line shows
#   e2e_clock_expected                    what the program clock shows now, as
#                                         seconds since 1970, from the reading
#                                         taken when it was set
#
# With the shipped settings the computer clock keeps UTC, so the moment given
# is a UTC moment.

E2E_CLOCK_MONTHS=(January February March April May June July August September October November December)
E2E_CLOCK_FIELD=1  # the selected field: 1 hour, 2 minute, 3 second, 4 day, 5 month, 6 year

E2E_CLOCK_SHOWN=0
E2E_CLOCK_READ_AT=0

e2e_micros() { local t="$EPOCHREALTIME"; echo "${t/[.,]/}"; }

e2e_clock_expected() { echo $((E2E_CLOCK_SHOWN + ($(e2e_micros) - E2E_CLOCK_READ_AT) / 1000000)); }

# The fields of the clock line as "hour minute second day month year", or
# nothing while the line is not (yet) whole.
e2e_clock_fields() {
  local line m
  line="$(e2e_row 24)"
  [[ "$line" =~ ([0-9]{2})([0-9]{2}):([0-9]{2})\ ([0-9]{2})\ ([A-Z][a-z]+)\ ([0-9]{4}) ]] || return 0
  for m in "${!E2E_CLOCK_MONTHS[@]}"; do
    if [ "${E2E_CLOCK_MONTHS[$m]}" = "${BASH_REMATCH[5]}" ]; then
      echo "$((10#${BASH_REMATCH[1]})) $((10#${BASH_REMATCH[2]})) $((10#${BASH_REMATCH[3]}))" \
        "$((10#${BASH_REMATCH[4]})) $((m + 1)) $((10#${BASH_REMATCH[6]}))"
      return 0
    fi
  done
}

# The fields as e2e_clock_fields gives them, waiting up to a second for a
# whole line.
e2e_clock_reading() {
  local f
  for _ in $(seq 1 20); do
    f="$(e2e_clock_fields)"
    if [ -n "$f" ]; then
      echo "$f"
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "no clock line on row 24"
}

e2e_program_clock() {
  local h mi s d mo y
  read -r h mi s d mo y <<<"$(e2e_clock_reading)"
  date -u -d "$(printf '%04d-%02d-%02d %02d:%02d:%02d' "$y" "$mo" "$d" "$h" "$mi" "$s")" +%s
}

# One field of the clock line (numbered as E2E_CLOCK_FIELD).
e2e_clock_field() { e2e_clock_reading | cut -d' ' -f"$1"; }

# Selects a field with the arrows and steps it to the value with '+' and
# '-'. Minute, second and month wrap by themselves, so they take the shorter
# way round; hour and day go straight, as an hour past 23 moves the day and a
# day the calendar refuses is not set. Each key steps the running clock, so
# seconds that ticked by while the keys went in are stepped back afterwards;
# a second that ticks on after the last key is accepted.
e2e_clock_step() {
  local field="$1" want="$2" have diff n keys try
  local right=$(((field - E2E_CLOCK_FIELD + 6) % 6))
  if [ "$right" -le 3 ]; then
    for ((n = 0; n < right; n++)); do e2e_keys Right; done
  else
    for ((n = right; n < 6; n++)); do e2e_keys Left; done
  fi
  E2E_CLOCK_FIELD="$field"
  case "$field" in
    2 | 3) n=60 ;;
    5) n=12 ;;
    *) n=0 ;;
  esac
  for try in 1 2 3 4 5; do
    have="$(e2e_clock_field "$field")"
    diff=$((want - have))
    if [ "$n" -gt 0 ]; then
      diff=$(((diff % n + n) % n))
      [ "$diff" -gt $((n / 2)) ] && diff=$((diff - n))
    fi
    [ "$diff" -eq 0 ] && return 0
    [ "$field" = 3 ] && [ "$diff" -eq -1 ] && return 0
    if [ "$diff" -gt 0 ]; then keys="$(printf '+%.0s' $(seq 1 "$diff"))"; else keys="$(printf -- '-%.0s' $(seq 1 "${diff#-}"))"; fi
    e2e_keys -l -- "$keys"
    # The line is redrawn after each key; wait until the last one is shown.
    for _ in $(seq 1 60); do
      have="$(e2e_clock_field "$field")"
      [ "$have" = "$want" ] && break
      [ "$field" = 3 ] && [ "$have" = $(((want + 1) % 60)) ] && break
      sleep 0.05
    done
    sleep 0.1  # keys still on their way after an early match
  done
}

e2e_set_clock() {
  local target="$1" want y mo d h mi s shown attempt
  want="$(date -u -d "$target" +%s)" || e2e_fail "not a moment: $target"
  read -r y mo d h mi s <<<"$(date -u -d "@$want" '+%Y %m %d %H %M %S')"
  e2e_keys -l g
  e2e_wait_for "*** Change Computer Time ***"
  e2e_keys Up  # line 14, from line 1 upwards
  sleep 0.2
  e2e_keys Enter
  E2E_CLOCK_FIELD=1
  local i
  for i in $(seq 1 100); do
    e2e_screen_colors | sed -n 24p | grep -q $'\e\\[41m' && break
    [ "$i" = 100 ] && e2e_fail "the computer time line did not open"
    sleep 0.05
  done
  for attempt in 1 2 3; do
    # The day first to 1, so that every month and year on the way is a date.
    e2e_clock_step 4 1
    e2e_clock_step 6 "$((10#$y))"
    e2e_clock_step 5 "$((10#$mo))"
    e2e_clock_step 4 "$((10#$d))"
    e2e_clock_step 1 "$((10#$h))"
    e2e_clock_step 2 "$((10#$mi))"
    e2e_clock_step 3 "$((10#$s))"
    # The clock runs on meanwhile; a minute or day that turned over during
    # the steps is caught here and set again.
    E2E_CLOCK_READ_AT="$(e2e_micros)"
    shown="$(e2e_program_clock)"
    E2E_CLOCK_SHOWN="$shown"
    if [ $((shown - want)) -ge 0 ] && [ $((shown - want)) -le 3 ]; then break; fi
    [ "$attempt" = 3 ] && e2e_fail "program clock shows $(date -u -d "@$shown") after setting $target"
  done
  e2e_keys Escape
  sleep 0.2
  e2e_wait_for "*** Change Computer Time ***"
  e2e_keys Escape
  sleep 0.2
  e2e_wait_gone "*** Change Computer Time ***"
  e2e_keys Right  # from General Setup round to Calculations
}
