#!/usr/bin/env bash
# End-to-end checks of the game's program on the virtual display that
# scripts/with-display.sh provides.
# Usage: run_game.sh <case> <game> <close-window> <probe> <window-pixels>
# Each case runs the program in a folder of its own and checks its log,
# exit status and files.
set -u
case_name=$1 game=$2 close_window=$3 probe=$4 window_pixels=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_DATA_HOME"
log="$work/log"
fail() {
  echo "FAIL ($case_name): $*"
  echo "--- log ---"
  cat "$log"
  exit 1
}

# Starts the game in the background with the given environment.
start() {
  env "$@" "$game" >"$log" 2>&1 &
  pid=$!
}

# Waits until the log has a line containing the text (90 s at most).
wait_for() {
  for _ in $(seq 900); do
    grep -qsF -- "$1" "$log" && return 0  # the log may not exist yet
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "no line with: $1"
}

# The game's listening sockets, and a command run in its network.
own_net=no
listeners() { ss -tlnpH | grep -F "pid=$pid," || true; }
in_game_network() { "$@"; }

# Runs the game in a network of its own where the system allows one, so a
# game of a parallel run cannot hold its fixed ports; elsewhere such a case
# runs alone (RUN_SERIAL). A shell command in the variable "before" (given to
# start) runs in that network first, in the background, ending with the game.
own_network() {
  unshare -rn ip link set lo up 2>/dev/null || return 0
  own_net=yes
  start() {
    env "$@" unshare -rn sh -c 'ip link set lo up || exit 1
      if [ -n "$before" ]; then setpriv --pdeathsig TERM sh -c "$before" & sleep 0.5; fi
      exec "$0"' "$game" >"$log" 2>&1 &
    pid=$!
  }
  listeners() { nsenter --preserve-credentials -U -n -t "$pid" ss -tlnpH | grep -F "pid=$pid," || true; }
  in_game_network() { nsenter --preserve-credentials -U -n -t "$pid" "$@"; }
}

# An HTTP GET from the game's own machine: the status line, then the body.
http_get() {
  in_game_network bash -c 'exec 3<>"/dev/tcp/127.0.0.1/$0" && printf "GET %s HTTP/1.0\r\n\r\n" "$1" >&3 && cat <&3' "$1" "$2" |
    tr -d '\r' | sed '2,/^$/d'
}

# The game window's width and height, as "w h ".
geometry() { xwininfo -id "$(xdotool search --name "Lantern Quill" | head -1)" | awk '/Width:|Height:/ {printf "%s ", $2}'; }

# Presses the close button and waits for the exit status.
close_and_wait() {
  "$close_window" "Lantern Quill" || fail "no game window"
  wait "$pid"
  status=$?
}

# The given texts appear in the log in this order (others may come between).
expect_in_order() {
  local from=1 n
  for text in "$@"; do
    n=$(tail -n +"$from" "$log" | grep -nF -- "$text" | head -1 | cut -d: -f1)
    [[ -n "$n" ]] || fail "missing, or out of order: $text"
    from=$((from + n))
  done
}

case "$case_name" in
agent_run)
  start LANTERNQUILL_AGENT=1
  wait_for "[SCENE] entered main_menu"
  close_and_wait
  [[ $status -eq 0 ]] || fail "exit status $status"
  expect_in_order \
    "[AGENT] LANTERNQUILL_AGENT set: hermetic run — no profile/settings reads, no implicit writes" \
    "[LAYOUT] Screen class 0: 1920x1080, game area (300,70) 1600x990" \
    "[DESKTOP] Device tier: 2 (0=Low, 1=Medium, 2=High)" \
    "[LOG] remote log disabled: log sink not initialized" \
    "[WATCHDOG] enabled with timeout 5s" \
    "[SCENE] queued none -> main_menu" \
    "[MCP] dev server " \
    "[SCENE] entered main_menu"
  # Listening, or refused when a parallel run holds the port: either way the
  # line names the loopback address.
  grep -F "[MCP] dev server " "$log" | grep -qF "127.0.0.1:7777" || fail "the server line does not name 127.0.0.1:7777"
  [[ -z "$(ls -A "$XDG_DATA_HOME")" ]] || fail "the data folder is not empty: $(ls -A "$XDG_DATA_HOME")"
  ;;
crash_log)
  start
  wait_for "[SCENE] entered main_menu"
  close_and_wait
  [[ $status -eq 0 ]] || fail "exit status $status"
  crash="$XDG_DATA_HOME/Lanternquill/crash.log"
  # The banner: a blank line, a rule of 40, the start time, a rule; then the log.
  rule="========================================"
  [[ "$(sed -n 1p "$crash")" == "" && "$(sed -n 2p "$crash")" == "$rule" && "$(sed -n 4p "$crash")" == "$rule" ]] ||
    fail "no banner in crash.log: $(head -4 "$crash")"
  sed -n 3p "$crash" | grep -qE "^Lanternquill started: [0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(Z|[+-][0-9]{2}:[0-9]{2})$" ||
    fail "no start line in crash.log: $(sed -n 3p "$crash")"
  sed -n 5p "$crash" | grep -qF "[LAYOUT] Screen class 0: " || fail "the log does not follow the banner"
  grep -qF "[SCENE] entered main_menu" "$crash" || fail "crash.log lacks the log"
  # The banner is the crash log's alone.
  ! grep -qE "Lanternquill started|$rule" "$log" || fail "the banner reached standard error"
  ;;
remote_log)
  # A collector on the loopback that keeps every datagram, length first.
  python3 -c '
import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 0))
s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 1 << 20)
with open(sys.argv[1] + ".port", "w") as f:
    f.write(str(s.getsockname()[1]))
with open(sys.argv[1], "ab", buffering=0) as out:
    while True:
        data, _ = s.recvfrom(65536)
        out.write(len(data).to_bytes(4, "big") + data)
' "$work/collected" &
  collector=$!
  trap 'kill "$collector" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 100); do [[ -s "$work/collected.port" ]] && break; sleep 0.1; done
  [[ -s "$work/collected.port" ]] || fail "the collector did not start"
  start LANTERNQUILL_REMOTE_LOG=" udp://127.0.0.1:$(cat "$work/collected.port") "
  wait_for "[SCENE] entered main_menu"
  sleep 0.5  # the sender thread's last datagrams
  close_and_wait
  [[ $status -eq 0 ]] || fail "exit status $status"
  # The datagrams cut entries only at 1200 bytes, and together they are a
  # stretch of the crash log byte for byte, main menu included.
  python3 - "$work/collected" "$XDG_DATA_HOME/Lanternquill/crash.log" <<'EOF' || fail "the collector's bytes differ from the crash log"
import sys
data = open(sys.argv[1], "rb").read()
entries = []
while data:
    n = int.from_bytes(data[:4], "big")
    entries.append(data[4:4 + n])
    data = data[4 + n:]
crash = open(sys.argv[2], "rb").read()
joined = b"".join(entries)
print(len(entries), "datagrams,", len(joined), "bytes")
assert entries, "nothing arrived"
# A longer entry goes as full 1200-byte datagrams and a last one ending it.
assert all(len(e) == 1200 or (1 <= len(e) < 1200 and e.endswith(b"\n")) for e in entries), "a datagram is cut wrong"
assert joined in crash, "not a stretch of the crash log"
assert b"[SCENE] entered main_menu\n" in joined, "the main menu line did not arrive"
EOF
  ;;
pso_builder)
  env "$game" --engine-pso-cache-builder m a >"$log" 2>&1
  status=$?
  [[ $status -eq 1 ]] || fail "exit status $status"
  grep -qF "[PSO-CACHE] builder for m -> a: metal: not available on this platform" "$log" || fail "no builder line"
  [[ ! -e "$XDG_DATA_HOME/Lanternquill/crash.log" ]] || fail "crash.log was opened"
  ;;
window)
  start LANTERNQUILL_AGENT=1
  wait_for "[SCENE] entered main_menu"
  win=$(xdotool search --name "Lantern Quill" | head -1)
  props=$(xprop -len 1000000 -id "$win" WM_NAME _NET_WM_ICON)
  grep -qF 'WM_NAME(STRING) = "Lantern Quill: Tower Defense"' <<<"$props" || fail "title: $props"
  for size in 16 32 48 256; do
    grep -qF "Icon ($size x $size):" <<<"$props" || fail "no ${size}px icon"
  done
  close_and_wait
  [[ $status -eq 0 ]] || fail "exit status $status"
  ;;
throwing_scene)
  game=$probe start LQ_TEST_SCENE=throw
  wait "$pid"
  status=$?
  [[ $status -eq 2 ]] || fail "exit status $status"
  crash="$XDG_DATA_HOME/Lanternquill/crash.log"
  [[ $(grep -c "FATAL PANIC: the lantern went out" "$crash") -eq 2 ]] || fail "not twice in crash.log"
  grep -q "lanternquill-probe(" "$crash" || fail "no stack in crash.log"
  ;;
failing_update)
  game=$probe start LQ_TEST_SCENE=fail
  wait "$pid"
  status=$?
  [[ $status -eq 1 ]] || fail "exit status $status"
  [[ "$(tail -1 "$log")" == *"the quill broke" ]] || fail "the error is not the last line"
  ;;
quit)
  # The title's way out: a normal end, not a failure.
  game=$probe start LQ_TEST_SCENE=quit
  wait "$pid"
  status=$?
  [[ $status -eq 0 ]] || fail "exit status $status"
  ! grep -qi "termination" "$log" || fail "the end was logged as a failure"
  # By then the loop has run for seconds and measured its rates.
  rates=$(grep -F "[TEST] rates" "$log")
  [[ -n "$rates" ]] && awk '{split($5, f, "="); split($6, t, "="); exit !(f[2] > 0 && t[2] > 0)}' <<<"$rates" ||
    fail "no measured rates: $rates"
  ;;
watchdog)
  # A quiet run opens the window without focus, so the seconds that software
  # rendering spends compiling the first frames are not reported; the focus
  # comes once the probe is current, shortly before its update blocks.
  game=$probe start LQ_TEST_SCENE=stall LANTERNQUILL_QUIET=1 LANTERNQUILL_FREEZE_WATCHDOG_TIMEOUT_MS=1000
  wait_for "[SCENE] entered main_menu"
  ! grep -qF "[WATCHDOG] main thread stalled" "$log" || fail "a report while the window had no focus"
  xdotool search --name "Lantern Quill" windowfocus
  wait_for "[TEST] probe running"
  close_and_wait
  # A slow software-rendered frame may stall too; the blocked update is
  # reported exactly once, and every report carries one dump.
  [[ $(grep "\[WATCHDOG\] main thread stalled for" "$log" | grep -cF "phase=update_scene | scene=main_menu | type=") -eq 1 ]] ||
    fail "not one stall line for the blocked update"
  [[ $(grep -c "\[WATCHDOG\] stacks of all threads:" "$log") -eq $(grep -c "\[WATCHDOG\] main thread stalled" "$log") ]] ||
    fail "not one dump per report"
  ;;
watchdog_off)
  game=$probe start LQ_TEST_SCENE=stall LANTERNQUILL_FREEZE_WATCHDOG=off LANTERNQUILL_FREEZE_WATCHDOG_TIMEOUT_MS=1000
  wait_for "[SCENE] entered main_menu"
  xdotool search --name "Lantern Quill" windowfocus
  wait_for "[TEST] probe running"
  close_and_wait
  ! grep -qF "[WATCHDOG]" "$log" || fail "the watchdog ran"
  ;;
resize)
  game=$probe start LQ_TEST_SCENE=resize LANTERNQUILL_AGENT=1
  wait_for "[TEST] probe running"
  before=$(grep -c "\[TEST\] layout changed" "$log")
  win=$(xdotool search --name "Lantern Quill" | head -1)
  xdotool windowsize "$win" 1000 700
  wait_for "[TEST] toast 1000×700"
  sleep 2
  [[ $(grep -c "\[TEST\] layout changed" "$log") -eq $((before + 1)) ]] || fail "not one layout change"
  xdotool windowsize "$win" 900 600
  wait_for "RecalcLayout: phys=900x600"
  sleep 2
  [[ $(grep -c "\[TEST\] toast" "$log") -eq 1 ]] || fail "a toast for a small move"
  close_and_wait
  ;;
locator)
  # The pointer goes right, then back left: a reversal raises the cursor
  # locator to 0.22, less one frame's decay.
  game=$probe start LQ_TEST_SCENE=locator LANTERNQUILL_AGENT=1
  wait_for "[TEST] probe running"
  win=$(xdotool search --name "Lantern Quill" | head -1)
  for x in 400 420 400; do
    xdotool mousemove --window "$win" "$x" 300
    sleep 0.5  # a frame or more between the moves
  done
  wait_for "[TEST] locator "
  [[ "$(grep -m1 -F "[TEST] locator " "$log")" == *"[TEST] locator 0.212" ]] || fail "the first reversal"
  # Shaken on, the locator stays strong, but the system pointer is the
  # visible cursor, so the frame keeps the probe's grey where the locator's
  # arms would lie around either place of the pointer (x 400 or 420, y 300).
  (for _ in $(seq 20); do
    xdotool mousemove --window "$win" 420 300
    sleep 0.1
    xdotool mousemove --window "$win" 400 300
    sleep 0.1
  done) &
  shaker=$!
  # Strong: 0.4 or more, which takes over 40 frames to fade out of sight.
  for _ in $(seq 100); do
    grep -qE "\[TEST\] locator (0\.[4-9]|1\.)" "$log" && break
    sleep 0.1
  done
  hidden=$(grep -cF "[TEST] locator hidden" "$log")
  pixels=
  for _ in $(seq 8); do
    pixels+=$("$window_pixels" "$win" 385,300 437,300 1000,700)$'\n'
    sleep 0.1
  done
  [[ $(grep -cF "[TEST] locator hidden" "$log") -eq $hidden ]] && shown=yes || shown=no
  wait "$shaker"
  grep -qE "\[TEST\] locator (0\.[4-9]|1\.)" "$log" || fail "the shaking did not make the locator strong"
  [[ $shown == yes ]] || fail "the locator was hidden while the frame was read"
  [[ $(grep -c " 32 32 32$" <<<"$pixels") -eq 24 ]] || fail "not the probe's grey: $pixels"
  close_and_wait
  [[ $status -eq 0 ]] || fail "exit status $status"
  ;;
pprof)
  # The profiling endpoint on the loopback address, only for exactly "1".
  own_network
  start LANTERNQUILL_PPROF=1
  wait_for "[SCENE] entered main_menu"
  grep -qF "[PPROF] Starting pprof server at http://127.0.0.1:6060/debug/pprof/" "$log" || fail "no start line"
  [[ "$(listeners | awk '{print $4}')" == "127.0.0.1:6060" ]] || fail "listeners: $(listeners)"
  index=$(http_get 6060 /debug/pprof/)
  [[ "$(head -1 <<<"$index")" == "HTTP/1.0 200 OK" ]] && grep -qE "^threads [1-9]" <<<"$index" || fail "the index: $index"
  grep -qF "lanternquill" <<<"$(http_get 6060 /debug/pprof/cmdline)" || fail "the command line"
  [[ "$(http_get 6060 /settings.json)" == "HTTP/1.0 404 Not Found"$'\n'"404 page not found" ]] || fail "another page"
  close_and_wait
  [[ $status -eq 0 ]] || fail "exit status $status"

  start LANTERNQUILL_PPROF=true
  wait_for "[SCENE] entered main_menu"
  ! grep -qF "[PPROF]" "$log" || fail "started for \"true\""
  [[ -z "$(listeners)" ]] || fail "a listener: $(listeners)"
  close_and_wait

  # Another program holds the port: the error is logged and the game plays on.
  holder="exec python3 -c 'import socket, time; s = socket.socket(); s.bind((\"127.0.0.1\", 6060)); s.listen(); time.sleep(120)'"
  if [[ $own_net == yes ]]; then
    start before="$holder" LANTERNQUILL_PPROF=1
  else
    sh -c "$holder" &
    holder_pid=$!
    sleep 0.5
    start LANTERNQUILL_PPROF=1
  fi
  wait_for "[PPROF] Server error: "
  wait_for "[SCENE] entered main_menu"
  close_and_wait
  [[ -z "${holder_pid:-}" ]] || kill "$holder_pid"
  [[ $status -eq 0 ]] || fail "exit status $status"
  ;;
mcp_startup)
  # Who listens where: only the developer server, only on the loopback
  # address, and only when asked for.
  own_network
  start
  wait_for "[SCENE] entered main_menu"
  ! grep -qF "[MCP]" "$log" || fail "an MCP line without the variable"
  [[ -z "$(listeners)" ]] || fail "a listener without the variable: $(listeners)"
  close_and_wait

  start LANTERNQUILL_AGENT=1
  wait_for "[SCENE] entered main_menu"
  grep -qF "[MCP] dev server listening on http://127.0.0.1:7777/mcp" "$log" || fail "no listening line"
  [[ "$(listeners | awk '{print $4}')" == "127.0.0.1:7777" ]] || fail "listeners: $(listeners)"
  close_and_wait
  [[ $status -eq 0 ]] || fail "exit status $status"

  start LANTERNQUILL_MCP=70000
  wait_for "[SCENE] entered main_menu"
  grep -qF "[MCP] dev server failed to start: devmcp: listen 127.0.0.1:70000: " "$log" || fail "no failure line"
  [[ -z "$(listeners)" ]] || fail "a listener after the failure: $(listeners)"
  close_and_wait
  [[ $status -eq 0 ]] || fail "exit status $status"
  ;;
fitted_window)
  mkdir -p "$XDG_DATA_HOME/Lanternquill"
  echo '{"window_width":2560,"window_height":1440}' >"$XDG_DATA_HOME/Lanternquill/settings.json"
  start
  wait_for "[SCENE] entered main_menu"
  close_and_wait
  grep -qE "Fitted window resolution to monitor: 1920x1080 \(.* is 1920x1080\)" "$log" || fail "not fitted"
  ;;
saved_display)
  settings="$XDG_DATA_HOME/Lanternquill/settings.json"
  mkdir -p "$XDG_DATA_HOME/Lanternquill"
  # Saved fullscreen with a target the display cannot show: the target is
  # fitted to the display's shape, rendered at that scale in a window
  # covering the display, and remembered for this monitor.
  cat >"$settings" <<'JSON'
{"fullscreen": true, "window_width": 1280, "window_height": 720, "fullscreen_width": 1600, "fullscreen_height": 1200}
JSON
  start
  wait_for "[SCENE] entered main_menu"
  [[ "$(geometry)" == "1920 1080 " ]] || fail "not fullscreen: $(geometry)"
  close_and_wait
  expect_in_order \
    "Loaded window resolution from save: 1280x720" \
    "Loaded fullscreen target from save: 1600x1200" \
    "Normalized fullscreen target from save: 1600x1200 -> 1600x900 for 1920x1080 display" \
    "Set fullscreen render scale from save: 0.83 (target=1600x1200, actual=1600x900 on 1920x1080 display)" \
    "[LAYOUT] RecalcLayout: phys=1600x900 (ssaa=1.0x, renderScale=0.83, base=1920x1080, mfx=1600x900)"
  tr -d ' \n' <"$settings" |
    grep -qF '"monitor_fullscreen_targets":[{"monitor_name":"screen","monitor_width":1920,"monitor_height":1080,"fullscreen_width":1600,"fullscreen_height":900}]' ||
    fail "no target for this monitor: $(cat "$settings")"

  # A quiet run opens windowed and keeps the saved fullscreen; a monitor
  # that is not connected leaves the preference as it was.
  cat >"$settings" <<'JSON'
{"fullscreen": true, "window_width": 1280, "window_height": 720, "monitor_name": "LG", "monitor_width": 3840, "monitor_height": 2160}
JSON
  cp "$settings" "$work/before.json"
  start LANTERNQUILL_QUIET=1
  wait_for "[SCENE] entered main_menu"
  [[ "$(geometry)" == "1280 720 " ]] || fail "not windowed: $(geometry)"
  close_and_wait
  expect_in_order \
    "Loaded monitor preference from save: LG (3840x2160)" \
    "Saved monitor preference not found: LG (3840x2160)" \
    "[QUIET] quiet run (LANTERNQUILL_QUIET/LANTERNQUILL_AGENT): forcing windowed mode for this run"
  ! grep -qF "fullscreen target" "$log" || fail "a fullscreen target in a quiet run"
  cmp -s "$settings" "$work/before.json" || fail "the settings changed: $(cat "$settings")"

  # The monitor named by the preference (blanks around the name) at another
  # size is chosen by its name alone, and the preference takes its size.
  echo '{"monitor_name": " screen ", "monitor_width": 2560, "monitor_height": 1440}' >"$settings"
  start
  wait_for "[SCENE] entered main_menu"
  close_and_wait
  expect_in_order "Loaded monitor preference from save: screen (2560x1440)" "Selected monitor from save: screen (1920x1080)"
  tr -d ' \n' <"$settings" | grep -qF '"monitor_name":"screen","monitor_width":1920,"monitor_height":1080' ||
    fail "the preference was not brought up to date: $(cat "$settings")"
  ;;
fullscreen_key)
  settings="$XDG_DATA_HOME/Lanternquill/settings.json"
  mkdir -p "$XDG_DATA_HOME/Lanternquill"
  echo '{"window_width": 1280, "window_height": 720}' >"$settings"
  start
  wait_for "[SCENE] entered main_menu"
  win=$(xdotool search --name "Lantern Quill" | head -1)
  xdotool windowfocus --sync "$win"
  # Each press flips the window between the display and the saved size, and
  # the saved setting with it; the file is written at once.
  for want in "true 1920 1080 " "false 1280 720 "; do
    fullscreen=${want%% *} size=${want#* }
    xdotool key --window "$win" F11
    for _ in $(seq 100); do
      grep -qF "\"fullscreen\": $fullscreen" "$settings" 2>/dev/null && [[ "$(geometry)" == "$size" ]] && break
      sleep 0.1
    done
    grep -qF "\"fullscreen\": $fullscreen" "$settings" || fail "settings.json lacks \"fullscreen\": $fullscreen"
    [[ "$(geometry)" == "$size" ]] || fail "the window is $(geometry), not $size"
  done
  # A click on the title screen, in every coordinate system it passes through.
  xdotool mousemove --window "$win" 100 80 click 1
  wait_for "[MENU INPUT] primary_press scene=main_menu focused=true cursor_layout=("
  grep -qF "[MENU INPUT] primary_press scene=main_menu focused=true cursor_layout=(100,80) cursor_ref=(150.0,120.0) layout=1280x720 reference=1920x1080 scale=0.6667" "$log" ||
    fail "the click's line"
  close_and_wait
  [[ $status -eq 0 ]] || fail "exit status $status"
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "PASS ($case_name)"
