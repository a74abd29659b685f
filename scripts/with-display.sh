#!/usr/bin/env bash
# Runs a command on a private virtual X server. Display tests each get their
# own, so parallel tests never share windows, focus or synthetic input.
#
# The server never outlives the script: it is stopped on every exit, and a
# SIGTERM, SIGINT or SIGHUP to the script stops the command and then the
# server. Should the script itself be killed outright, the server and the
# command get SIGTERM from the kernel (a parent-death signal). The script's
# folder holds only the server's start-up answer and is gone as soon as the
# server runs, so a SIGKILL of the whole process tree (a CTest time-out)
# leaves nothing behind either.
set -u

# Software GL starts a rasteriser thread per core in every test; with a test
# per core running at once they only fight each other. Two each is plenty
# for the frames we draw, and the pictures are the same.
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}

dir=$(mktemp -d)
server=
command=

stop() {
  if [[ -n "$command" ]]; then
    kill -TERM "$command" 2>/dev/null
    wait "$command" 2>/dev/null
  fi
  if [[ -n "$server" ]]; then
    kill -TERM "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server's messages go to a file that is unlinked with the folder: the
# server keeps writing to it, and it is read only when the server fails.
setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
for _ in $(seq 200); do
  [[ -s "$dir/display" ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -s "$dir/display" ]]; then
  echo "with-display: Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")"
rm -rf "$dir"

# In the background, so that a signal reaches the traps while the command
# runs; with its own standard input, which a background job would lose.
setpriv --pdeathsig TERM "$@" <&0 &
command=$!
wait "$command"
status=$?
command=
exit "$status"
