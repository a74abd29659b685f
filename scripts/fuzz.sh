#!/usr/bin/env bash
# Builds the fuzz targets as libFuzzer programs with clang in build/fuzz and
# runs them over a working copy of their seed corpus.
#
#   scripts/fuzz.sh                      every target in turn, 60 s each
#   scripts/fuzz.sh <target> [seconds]   one target (default 60 s)
#   scripts/fuzz.sh all [seconds]        every target in turn
#
# New inputs that widen coverage go to build/fuzz/corpus/<target>/; crashes,
# hangs, sanitizer reports and broken invariants are written to
# build/fuzz/findings/<target>/, and the script fails. A finding worth keeping
# is minimised (the script prints the command) and added to
# fuzz/corpus/<target>/, where the normal build's replay test keeps it fixed.
#
# The compiler: $LQ_FUZZ_CXX if set, else the newest clang++-NN from 16 up,
# else clang++. Clang 14 and 15 cannot build the game's code against
# libstdc++ 12 (std::expected); fuzz/CMakeLists.txt says so when configuring.
# Reports name their frames through the llvm-symbolizer of the same version
# ($LQ_FUZZ_SYMBOLIZER overrides it). The build uses $JOBS jobs when set (the
# Makefile passes its own), else one a processor.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
chosen=${1:-all}
seconds=${2:-60}
jobs=${JOBS:-$(nproc)}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "seconds must be a whole number: $seconds" >&2; exit 2; }
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a positive whole number: $jobs" >&2; exit 2; }

cxx=${LQ_FUZZ_CXX:-}
if [[ -z "$cxx" ]]; then
  for version in 19 18 17 16; do
    if command -v "clang++-$version" >/dev/null; then cxx=clang++-$version; break; fi
  done
  cxx=${cxx:-clang++}
fi
cc=${cxx/clang++/clang}
command -v "$cxx" >/dev/null || { echo "no $cxx: install clang and its libFuzzer runtime" >&2; exit 1; }

symbolizer=${LQ_FUZZ_SYMBOLIZER:-}
if [[ -z "$symbolizer" ]]; then
  version=${cxx##*clang++-}
  [[ "$version" != "$cxx" ]] && symbolizer=$(command -v "llvm-symbolizer-$version" || true)
  symbolizer=${symbolizer:-$(command -v llvm-symbolizer || true)}
fi
[[ -x "$symbolizer" ]] || { echo "no llvm-symbolizer: install llvm-16 (scripts/install-deps.sh)" >&2; exit 1; }
export ASAN_SYMBOLIZER_PATH=$symbolizer UBSAN_SYMBOLIZER_PATH=$symbolizer
export ASAN_OPTIONS=${ASAN_OPTIONS:-symbolize=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-symbolize=1:print_stacktrace=1}

if [[ ! -f "$build/build.ninja" ]]; then
  echo "== configuring $build with $cxx"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DLQ_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
else
  cmake "$build" >/dev/null  # targets added since the last run
fi

# The targets are CMake's to name: fuzz/CMakeLists.txt writes the list.
targets=$(tr '\n' ' ' <"$build/fuzz/targets.txt")
if [[ "$chosen" == all ]]; then
  chosen=$targets
elif ! grep -qw -- "$chosen" <<<"$targets"; then
  echo "usage: scripts/fuzz.sh [target|all] [seconds]" >&2
  echo "targets: $targets" >&2
  exit 2
fi
echo "== building $chosen"
# shellcheck disable=SC2086 # one word per target
cmake --build "$build" -j "$jobs" --target $chosen

# Runs one target; fails when it found something.
fuzz_one() {
  local target=$1
  local corpus=$build/corpus/$target findings=$build/findings/$target log=$build/$target.log
  mkdir -p "$corpus" "$findings"
  local seed
  for seed in fuzz/corpus/"$target"/*; do
    [[ -e "$corpus/${seed##*/}" ]] || cp "$seed" "$corpus/"
  done
  local known
  known=$(find "$findings" -type f | sort)

  echo "== fuzzing $target for ${seconds}s over $corpus"
  # One process that stops at the first finding; an input running longer
  # than 10 s is a hang, one needing more than 2 GB a finding too.
  set +e
  "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/json.dict -artifact_prefix="$findings/" -print_final_stats=1 2>&1 |
    tee "$log" | grep -Ev '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)|^[[:space:]]+NEW_FUNC|# Uses: '
  local status=${PIPESTATUS[0]}
  set -e

  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "== $target: ${runs:-?} runs, corpus of $(find "$corpus" -type f | wc -l) inputs"
  local new
  new=$(comm -13 <(echo "$known") <(find "$findings" -type f | sort) | sed '/^$/d')
  if (( status == 0 )) && [[ -z "$new" ]]; then
    echo "== $target: nothing found"
    return 0
  fi
  echo "== $target: FOUND"
  grep -E '==ERROR|SUMMARY|\[FUZZ\] broken|runtime error|ALARM' "$log" | head -5 || true
  if [[ -n "$new" ]]; then
    sed 's/^/   /' <<<"$new"
    echo "   minimise with: $build/fuzz/$target -minimize_crash=1 -runs=20000" \
      "-exact_artifact_path=<smaller file> <finding>"
  fi
  return 1
}

failed=
for target in $chosen; do
  fuzz_one "$target" || failed="$failed $target"
done
if [[ -n "$failed" ]]; then
  echo "== findings in:$failed"
  exit 1
fi
