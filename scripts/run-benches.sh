#!/usr/bin/env bash
# Runs every benchmark program of a build folder; they print, they never fail a build.
set -euo pipefail
build=${1:?build folder}
[[ -d "$build/bench" ]] || { echo "no benchmarks built"; exit 0; }
find "$build/bench" -type f -executable -name '*_bench' | sort | while read -r bench; do
  echo "== $(basename "$bench")"
  "$bench" --benchmark_min_time=0.2
done
