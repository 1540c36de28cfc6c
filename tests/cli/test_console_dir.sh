# selvcore -C DIR starts the console program on the files of DIR; a command
# started in a terminal writes its rows and never opens the full screen.
source "$SELV_SOURCE/tests/e2e/lib.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"; e2e_cleanup' EXIT
"$SELV_BUILD/menu/selvcore" init "$work/station" >/dev/null || e2e_fail "init failed"

# A launcher in place of the binary, so that the program gets its arguments.
launcher() {
  printf '#!/bin/sh\nexec "%s/menu/selvcore" %s\n' "$SELV_BUILD" "$1" >"$work/run.sh"
  chmod +x "$work/run.sh"
  realpath --relative-to="$SELV_BUILD" "$work/run.sh"
}

# The console program in DIR finds that directory's settings file missing.
rm "$work/station/EME0.DAT"
e2e_start "$(launcher "-C $work/station")"
e2e_wait_for "File EME0.DAT not found on Disk !!"
[ "$(e2e_wait_exit 15)" = 0 ] || e2e_fail "the console program did not end with status 0"

"$SELV_BUILD/menu/selvcore" init "$work/station" >/dev/null
e2e_start "$(launcher "-C $work/station grid FN20xr")"
e2e_wait_for "lat_dms           40:43:45 N"
[ "$(e2e_wait_exit 15)" = 0 ] || e2e_fail "grid did not end with status 0"
grep -q $'\e\\[?1049h' "$E2E_LOG" && e2e_fail "the command opened the full screen"
exit 0
