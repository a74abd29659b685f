#!/usr/bin/env bash
# Runs every registered test of a build folder. Display tests (label "gl")
# start a private virtual X server each (scripts/with-display.sh), so they
# need no display here and may run in parallel.
set -euo pipefail
build=${1:?build folder}
jobs=${2:-$(nproc)}
exec ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs"
