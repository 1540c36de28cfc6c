# The command-line benchmark makes a working folder in the temporary
# directory and removes it again: a run leaves that directory as it was.
set -u
: "${SELV_BUILD:?SELV_BUILD must name the build folder}"
bench="$SELV_BUILD/bench/cli_windows_bench"
if [ ! -x "$bench" ]; then
  echo "benchmarks not built in $SELV_BUILD: nothing to check"
  exit 0
fi
tmp="$(mktemp -d "${TMPDIR:-/tmp}/selv-bench-tmp.XXXXXX")" || exit 1
log="$(mktemp "${TMPDIR:-/tmp}/selv-bench-log.XXXXXX")" || exit 1
trap 'rm -rf "$tmp" "$log"' EXIT
# The quickest of its benchmarks; every one of them shares the one folder.
TMPDIR="$tmp" "$bench" --benchmark_filter=BM_WindowsTableMonthInProcess --benchmark_min_time=0.01 >"$log" 2>&1 \
  || { cat "$log" >&2; echo "FAIL: the benchmark failed" >&2; exit 1; }
left="$(ls -A "$tmp")"
[ -z "$left" ] || { echo "FAIL: the benchmark left behind: $left" >&2; exit 1; }
exit 0
