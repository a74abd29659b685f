#!/usr/bin/env bash
# Runs every registered test of a build folder. Display tests (label "gl")
# need an X server: without one, the whole run goes under a virtual one.
set -euo pipefail
build=${1:?build folder}
jobs=${2:-$(nproc)}
ctest_cmd=(ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs")
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "${ctest_cmd[@]}"
fi
exec "${ctest_cmd[@]}"
