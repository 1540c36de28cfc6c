# The README's two commands share one build: scripts/test configures the
# folder scripts/setup built with the same compile and link settings, so it
# rebuilds none of the programs and never changes the selvcore that run/
# uses. The scripts run in a copy of scripts/ with a cmake on the PATH that
# only notes its arguments; those configure steps are then repeated with the
# real CMake, one after the other, in one folder, and every compile and link
# setting the first made must come out of the second unchanged.
set -u
: "${SELV_SOURCE:?SELV_SOURCE must name the source folder}"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
real_cmake="$(command -v cmake)" || fail "no cmake"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/selv-scripts.XXXXXX")" || fail "no temporary folder"
trap 'rm -rf "$tmp"' EXIT
unset SELV_BUILD_DIR SELV_CMAKE_ARGS

mkdir -p "$tmp/tree" "$tmp/bin"
cp -R "$SELV_SOURCE/scripts" "$tmp/tree/"
printf '#!/bin/sh\nexit 0\n' >"$tmp/tree/scripts/install-deps"
cat >"$tmp/bin/cmake" <<'FAKE'
#!/bin/sh
# Notes a configure step, one argument a line; builds nothing.
case "$1" in --build) exit 0 ;; esac
for a in "$@"; do printf '%s\n' "$a"; done >>"$CMAKE_LOG"
echo "--" >>"$CMAKE_LOG"
FAKE
printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/ctest"
chmod +x "$tmp/bin/cmake" "$tmp/bin/ctest" "$tmp/tree/scripts/install-deps"

for script in setup test; do
  : >"$tmp/$script.args"
  (cd "$tmp/tree" && CMAKE_LOG="$tmp/$script.args" PATH="$tmp/bin:$PATH" scripts/$script >/dev/null) \
    || fail "scripts/$script failed"
  [ "$(grep -cx -- -- "$tmp/$script.args")" = 1 ] || fail "scripts/$script configured $(grep -cx -- -- "$tmp/$script.args") times"
done

# The noted configure step run for real, in $tmp/build instead of the tree's build/.
configure() {
  local args=() a folder=""
  while IFS= read -r a; do
    [ "$a" = "--" ] && break
    case "$a" in
      -S) ;;
      -B) folder=next ;;
      .) ;;
      *) if [ "$folder" = next ]; then folder="$a"; else args+=("$a"); fi ;;
    esac
  done <"$1"
  [ "$folder" = build ] || fail "$(basename "$1" .args) configures '$folder', not build"
  "$real_cmake" -S "$SELV_SOURCE" -B "$tmp/build" "${args[@]}" >/dev/null || fail "CMake failed with: ${args[*]}"
}

settings() { (cd "$tmp/build" && find . \( -name flags.make -o -name link.txt \) -exec md5sum {} + | sort -k2); }

configure "$tmp/setup.args"
settings >"$tmp/after-setup"
grep -q "app/CMakeFiles/selvcore.dir/flags.make" "$tmp/after-setup" || fail "scripts/setup does not configure selvcore"
configure "$tmp/test.args"
settings >"$tmp/after-test"
changed="$(join -1 2 -2 2 "$tmp/after-setup" "$tmp/after-test" | awk '$2 != $3 {print $1}')"
[ -z "$changed" ] || fail "scripts/test changes settings scripts/setup built with, so it rebuilds them:
$changed"
missing="$(join -v 1 -1 2 -2 2 "$tmp/after-setup" "$tmp/after-test")"
[ -z "$missing" ] || fail "scripts/test drops targets scripts/setup built: $missing"
grep -q "tests/CMakeFiles/console_tests.dir/flags.make" "$tmp/after-test" || fail "scripts/test builds no tests"
exit 0
