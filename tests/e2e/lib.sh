# End-to-end helpers: run a real binary in a private tmux server, send keys,
# read the pane. Source this from a test script; SELV_BUILD and SELV_SOURCE
# come from ctest (or set them by hand).
#
#   e2e_start <binary> [setup-command]   e.g. e2e_start menu/selvcore 'rm EME0.DAT'
#   e2e_keys <send-keys arguments...>    e.g. e2e_keys Escape; e2e_keys -l "n"
#   e2e_wait_for "<text>" [timeout_s=10]
#   e2e_screen / e2e_screen_colors / e2e_row <n>
#   e2e_wait_exit [timeout_s=10]         prints the exit status
#   e2e_fail "<message>"

: "${SELV_BUILD:?SELV_BUILD must name the build folder}"
: "${SELV_SOURCE:?SELV_SOURCE must name the source folder}"

# One server per script run: the name carries the script, the shell's pid and
# a random part so parallel ctest jobs never share a socket.
E2E_SOCKET="selv-e2e-$(basename "${0%.sh}")-$$-${RANDOM}${RANDOM}"
E2E_TARGET="selv:0.0"
E2E_DIR=""
E2E_POLL=0.05

unset TMUX TMUX_PANE

e2e_tmux() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
  if [ -n "$E2E_DIR" ] && [ -d "$E2E_DIR" ]; then rm -rf "$E2E_DIR"; fi
}
trap e2e_cleanup EXIT
trap 'exit 1' INT TERM HUP

e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_TARGET" 2>/dev/null; }

e2e_screen_colors() { e2e_tmux capture-pane -p -e -t "$E2E_TARGET" 2>/dev/null; }

e2e_row() { e2e_screen | sed -n "${1}p"; }

e2e_fail() {
  echo "FAIL: $1" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2
  echo "----------------" >&2
  exit 1
}

e2e_start() {
  local binary="$1" setup="${2:-}"
  local path="$SELV_BUILD/$binary"
  [ -x "$path" ] || e2e_fail "binary not built: $path"
  E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/selv-e2e.XXXXXX")" || e2e_fail "no temporary folder"
  local f
  for f in EME0.DAT EME1.DAT EME2.DAT EMEDUBUS.TXT; do
    if [ -f "$SELV_SOURCE/data/$f" ]; then cp "$SELV_SOURCE/data/$f" "$E2E_DIR/"; fi
  done
  if [ -n "$setup" ]; then
    (cd "$E2E_DIR" && eval "$setup") || e2e_fail "setup command failed: $setup"
  fi
  # Options are set before the session exists, so a program that ends at once
  # still leaves its pane (and exit status) behind.
  e2e_tmux start-server \; \
    set -g default-terminal tmux-256color \; \
    set -g remain-on-exit on \; \
    set -g history-limit 0 \; \
    set -g status off \; \
    new-session -d -s selv -x 80 -y 25 -c "$E2E_DIR" \
      -e TERM=tmux-256color -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
      "exec '$path'" || e2e_fail "tmux could not start $path"
}

e2e_keys() { e2e_tmux send-keys -t "$E2E_TARGET" "$@" || e2e_fail "send-keys $*"; }

# Polls the pane until the text shows; the pane is read every 50 ms.
e2e_wait_for() {
  local text="$1" timeout="${2:-10}"
  local deadline=$((SECONDS + timeout))
  while :; do
    if e2e_screen | grep -qF -- "$text"; then return 0; fi
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "timed out after ${timeout}s waiting for: $text"
    sleep "$E2E_POLL"
  done
}

e2e_pane_dead() { [ "$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_dead}' 2>/dev/null)" = 1 ]; }

# Prints the exit status ("signal N" when killed); on time-out prints
# "timeout", shows the screen on stderr and returns 1.
e2e_wait_exit() {
  local timeout="${1:-10}"
  local deadline=$((SECONDS + timeout))
  while ! e2e_pane_dead; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "program still running after ${timeout}s" >&2
      e2e_screen >&2
      echo timeout
      return 1
    fi
    sleep "$E2E_POLL"
  done
  local status signal
  status="$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_dead_status}')"
  signal="$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_dead_signal}')"
  if [ -z "$status" ] && [ -n "$signal" ]; then echo "signal $signal"; else echo "$status"; fi
}
