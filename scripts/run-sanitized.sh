#!/usr/bin/env bash
# Builds one sanitizer preset and runs every test under it (display tests
# included), then prints how long each half took.
#
#   scripts/run-sanitized.sh asan [jobs]   address and undefined behaviour, leaks
#   scripts/run-sanitized.sh tsan [jobs]   data races, lock order
#
# The only suppressions are the version-controlled files beside this script,
# and they name Mesa's driver libraries alone: a report from our own code
# always fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-}
jobs=${2:-$(nproc)}
supp=$PWD/scripts/sanitizers
preload=
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "jobs must be a positive whole number: $jobs" >&2; exit 2; }

case "$preset" in
  asan)
    export ASAN_OPTIONS=detect_leaks=1
    # Mesa unloads its software driver when a display test ends: what the
    # driver's globals held then reads as leaked, from frames without a name.
    # Loaded from the start of each test, the driver stays to the end.
    driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
    if [[ -f "$driver" ]]; then
      preload=$driver
      export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0
    fi
    export LSAN_OPTIONS=suppressions=$supp/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  tsan)
    export TSAN_OPTIONS=suppressions=$supp/tsan.supp:print_suppressions=0:halt_on_error=1:second_deadlock_stack=1
    ;;
  *)
    echo "usage: scripts/run-sanitized.sh asan|tsan [jobs]" >&2
    exit 2
    ;;
esac
# Reports name their frames when a symbolizer is installed.
if symbolizer=$(command -v llvm-symbolizer); then
  export ASAN_SYMBOLIZER_PATH=$symbolizer TSAN_SYMBOLIZER_PATH=$symbolizer
fi

start=$SECONDS
cmake --preset "$preset" >/dev/null
cmake --build "build/$preset" -j "$jobs"
built=$SECONDS
status=0
LD_PRELOAD=$preload ctest --test-dir "build/$preset" --output-on-failure --no-tests=error -j "$jobs" || status=$?
echo "== $preset: build $((built - start)) s, tests $((SECONDS - built)) s"
exit "$status"
