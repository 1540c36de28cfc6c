# Without a terminal the programs say so in one line and end with status 1,
# writing nothing to standard output.
source "$SELV_SOURCE/tests/e2e/lib.sh"

out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"; e2e_cleanup' EXIT
for binary in menu/selvcore intro/selvgreet; do
  [ -x "$SELV_BUILD/$binary" ] || continue
  (cd "$(dirname "$out")" && timeout 10 "$SELV_BUILD/$binary" </dev/null >"$out" 2>"$err")
  status=$?
  [ "$status" = 1 ] || e2e_fail "$binary without a terminal: exit status $status, expected 1"
  [ ! -s "$out" ] || e2e_fail "$binary wrote to standard output without a terminal"
  [ "$(wc -l <"$err")" = 1 ] || e2e_fail "$binary: expected one line on standard error, got: $(cat "$err")"
done
exit 0
