#!/usr/bin/env bash
# Runs every benchmark program of a build folder; they print, they never fail a build.
set -euo pipefail
build=${1:?build folder}
shopt -s nullglob
for bench in "$build"/bench/*; do
  [[ -f "$bench" && -x "$bench" ]] || continue
  echo "== $(basename "$bench")"
  "$bench" --benchmark_min_time=0.2
done
