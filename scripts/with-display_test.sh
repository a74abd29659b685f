#!/usr/bin/env bash
# scripts/with-display.sh leaves no X server, no command and no folder behind,
# whether the command ends, the script gets SIGTERM or SIGKILL, or the whole
# process group gets SIGKILL as on a CTest time-out; and it passes on the
# command's exit status.
set -u
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Starts with-display.sh on "sleep 60" in a process group of its own, with
# its temporary folder under $1; sets runner, xvfb and sleeper to the pids.
start_sleeper() {
  local tmp=$1
  mkdir -p "$tmp"
  TMPDIR=$tmp setsid "$here/with-display.sh" bash -c 'echo "$$ $DISPLAY" >"$0"; exec sleep 60' \
    "$scratch/display" </dev/null &
  runner=$!
  xvfb=
  for _ in $(seq 200); do
    [[ -s "$scratch/display" ]] && break
    sleep 0.05
  done
  xvfb=$(pgrep -P "$runner" -x Xvfb)
  [[ -n "$xvfb" ]] || fail "no Xvfb under the runner"
  sleeper=$(cut -d' ' -f1 "$scratch/display")
}

# Waits up to 10 s for a pid to be gone.
gone() {
  for _ in $(seq 200); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.05
  done
  return 1
}

check_clean() {
  local what=$1 tmp=$2
  [[ -z "$xvfb" ]] || gone "$xvfb" || fail "$what: Xvfb $xvfb still runs"
  [[ -z "$sleeper" ]] || gone "$sleeper" || fail "$what: the command $sleeper still runs"
  [[ -z "$(ls -A "$tmp")" ]] || fail "$what: left $(ls -A "$tmp")"
}

# The command's status comes back, and nothing stays.
mkdir -p "$scratch/status"
TMPDIR=$scratch/status "$here/with-display.sh" bash -c '[[ -n "$DISPLAY" ]] && exit 7'
status=$?
[[ $status -eq 7 ]] || fail "exit status $status, want 7"
[[ -z "$(ls -A "$scratch/status")" ]] || fail "normal exit left $(ls -A "$scratch/status")"

# SIGTERM to the script alone.
rm -f "$scratch/display"
start_sleeper "$scratch/term"
kill -TERM "$runner"
gone "$runner" || fail "SIGTERM: the script still runs"
{ wait "$runner"; } 2>/dev/null
status=$?
[[ $status -eq 143 ]] || fail "SIGTERM: exit status $status, want 143"
check_clean SIGTERM "$scratch/term"

# SIGKILL to the script alone: the kernel tells the server and the command.
rm -f "$scratch/display"
start_sleeper "$scratch/kill-script"
disown "$runner"
kill -KILL "$runner"
gone "$runner" || fail "SIGKILL to the script: it still runs"
check_clean "SIGKILL to the script" "$scratch/kill-script"

# SIGKILL to the whole group, as CTest does when a test runs out of time.
rm -f "$scratch/display"
start_sleeper "$scratch/kill"
disown "$runner"  # no job notice for the kill
kill -KILL -- "-$runner"
gone "$runner" || fail "SIGKILL: the script still runs"
check_clean SIGKILL "$scratch/kill"

if ((failures > 0)); then
  echo "with-display: $failures check(s) failed"
  exit 1
fi
echo "with-display: 4 passed, 0 failed"
