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
# and, beyond those: e2e_text <row> <col> <len>, e2e_expect_at <row> <col> "<text>",
# e2e_wait_gone "<text>" [timeout_s], e2e_pane_dead, e2e_program_pid, e2e_tmux <args>.
#
# Set E2E_TERM before e2e_start to run under another terminal type, E2E_ARGS
# to give the program arguments (split at blanks).
# $E2E_DIR is the program's working folder; $E2E_LOG collects every byte the
# program writes to its terminal.

: "${SELV_BUILD:?SELV_BUILD must name the build folder}"
: "${SELV_SOURCE:?SELV_SOURCE must name the source folder}"

# One server per script run: the name carries the script, the shell's pid and
# a random part so parallel ctest jobs never share a socket.
E2E_SOCKET="selv-e2e-$(basename "${0%.sh}")-$$-${RANDOM}${RANDOM}"
E2E_TARGET="selv:0.0"
E2E_ROOT=""
E2E_DIR=""
E2E_LOG=""
E2E_POLL=0.05

unset TMUX TMUX_PANE

e2e_tmux() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

# Starts the server with SIGCHLD unblocked, whatever mask the calling shell
# was given: a server that never sees its children end misreports panes.
e2e_tmux_server() {
  perl -MPOSIX -e 'sigprocmask(SIG_UNBLOCK, POSIX::SigSet->new(SIGCHLD)); exec @ARGV or die' \
    tmux -L "$E2E_SOCKET" -f /dev/null "$@"
}

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
  if [ -n "$E2E_ROOT" ] && [ -d "$E2E_ROOT" ]; then rm -rf "$E2E_ROOT"; fi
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
  e2e_cleanup  # a script may start several runs, one after the other
  E2E_ROOT="$(mktemp -d "${TMPDIR:-/tmp}/selv-e2e.XXXXXX")" || e2e_fail "no temporary folder"
  E2E_DIR="$E2E_ROOT/work"
  E2E_LOG="$E2E_ROOT/terminal.log"
  mkdir "$E2E_DIR" && : >"$E2E_LOG" || e2e_fail "cannot prepare $E2E_ROOT"
  local f
  for f in EME0.DAT EME1.DAT EME2.DAT EMEDUBUS.TXT; do
    if [ -f "$SELV_SOURCE/data/$f" ]; then cp "$SELV_SOURCE/data/$f" "$E2E_DIR/"; fi
  done
  if [ -n "$setup" ]; then
    (cd "$E2E_DIR" && eval "$setup") || e2e_fail "setup command failed: $setup"
  fi
  # The pane waits for a go file, so the output log is attached before the
  # program writes its first byte; afterwards its exit status is written to a
  # file (tmux's own pane status is not reliable under every signal mask).
  # The traps only keep this shell alive until the program has ended.
  cat >"$E2E_ROOT/launch.sh" <<LAUNCH
#!/bin/sh
trap ':' INT TERM HUP QUIT
while [ ! -e '$E2E_ROOT/go' ]; do sleep 0.02; done
'$path' ${E2E_ARGS:-}
echo \$? >'$E2E_ROOT/status.tmp' && mv '$E2E_ROOT/status.tmp' '$E2E_ROOT/status'
LAUNCH
  # Options are set before the session exists, so a program that ends at once
  # still leaves its pane (and exit status) behind.
  e2e_tmux_server start-server \; \
    set -g default-terminal "${E2E_TERM:-tmux-256color}" \; \
    set -g remain-on-exit on \; \
    set -g history-limit 0 \; \
    set -g status off \; \
    new-session -d -s selv -x 80 -y 25 -c "$E2E_DIR" \
      -e TERM="${E2E_TERM:-tmux-256color}" -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
      "exec sh '$E2E_ROOT/launch.sh'" || e2e_fail "tmux could not start $path"
  e2e_tmux pipe-pane -t "$E2E_TARGET" "exec cat >>'$E2E_LOG'" || e2e_fail "tmux could not log the pane"
  : >"$E2E_ROOT/go"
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

# The process id of the program itself (the pane's shell waits for it).
e2e_program_pid() {
  local shell
  shell="$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_pid}')"
  pgrep -P "$shell" | head -n 1
}

# Prints the exit status ("signal N" when a signal ended it); on time-out
# prints "timeout", shows the screen on stderr and returns 1.
e2e_wait_exit() {
  local timeout="${1:-10}"
  local deadline=$((SECONDS + timeout))
  while [ ! -s "$E2E_ROOT/status" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "program still running after ${timeout}s" >&2
      e2e_screen >&2
      echo timeout
      return 1
    fi
    sleep "$E2E_POLL"
  done
  # The pane closes just after; wait for that too, so the screen is final,
  # and for tmux's own record of the status. tmux can miss the end of its
  # child; another child of the server ending (run-shell) makes it look again.
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_pane_dead && [ -n "$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_dead_status}')" ] && break
    e2e_tmux run-shell true
    sleep "$E2E_POLL"
  done
  local status
  status="$(cat "$E2E_ROOT/status")"
  if [ "$status" -gt 128 ] && [ "$status" -lt 160 ]; then echo "signal $((status - 128))"; else echo "$status"; fi
}

# Prints len characters of row n from column col (1-based), counting
# characters, not bytes; cells past the end of the row read as blanks.
e2e_text() {
  local row="$1" col="$2" len="$3" line
  line="$(e2e_row "$row")"
  LC_ALL=C.UTF-8 bash -c 'l="$1"; while [ "${#l}" -lt $(($2 + $3)) ]; do l="$l "; done; printf "%s\n" "${l:$(($2 - 1)):$3}"' _ "$line" "$col" "$len"
}

# Fails unless row n shows the text starting at column col.
e2e_expect_at() {
  local row="$1" col="$2" text="$3" got
  got="$(LC_ALL=C.UTF-8 bash -c 'printf "%s" "${#1}"' _ "$text")"
  got="$(e2e_text "$row" "$col" "$got")"
  [ "$got" = "$text" ] || e2e_fail "row $row column $col: expected '$text', found '$got'"
}

# Waits until the pane no longer shows the text.
e2e_wait_gone() {
  local text="$1" timeout="${2:-10}"
  local deadline=$((SECONDS + timeout))
  while e2e_screen | grep -qF -- "$text"; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "timed out after ${timeout}s waiting for '$text' to go"
    sleep "$E2E_POLL"
  done
}

# Pane flags: alternate screen on, cursor shown (a dead pane always reports its cursor hidden).
e2e_pane_flags() { e2e_tmux display -p -t "$E2E_TARGET" '#{alternate_on} #{cursor_flag}'; }
