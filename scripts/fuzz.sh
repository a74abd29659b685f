#!/usr/bin/env bash
# Builds the fuzz targets as libFuzzer programs with clang in build/fuzz and
# runs one of them for a while over a working copy of its seed corpus.
#
#   scripts/fuzz.sh                      list the targets
#   scripts/fuzz.sh <target> [seconds]   fuzz one target (default 60 s)
#
# New inputs that widen coverage go to build/fuzz/corpus/<target>/; crashes,
# time-outs and broken invariants are written to build/fuzz/findings/<target>/.
# A finding worth keeping is minimised (the script prints the command) and
# added to fuzz/corpus/<target>/, where the normal build's replay test keeps
# it fixed.
#
# The compiler: $LQ_FUZZ_CXX if set, else the newest clang++-NN from 16 up,
# else clang++. Clang 14 and 15 cannot build the game's code against
# libstdc++ 12 (std::expected); fuzz/CMakeLists.txt says so when configuring.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
targets=$(sed -n 's/^set(LQ_FUZZ_TARGETS \(.*\))$/\1/p' fuzz/CMakeLists.txt)

target=${1:-}
seconds=${2:-60}
if [[ -z "$target" ]]; then
  echo "usage: scripts/fuzz.sh <target> [seconds]"
  echo "targets: $targets"
  exit 2
fi
if ! grep -qw -- "$target" <<<"$targets"; then
  echo "unknown target $target; targets: $targets" >&2
  exit 2
fi
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "seconds must be a whole number: $seconds" >&2; exit 2; }

cxx=${LQ_FUZZ_CXX:-}
if [[ -z "$cxx" ]]; then
  for version in 19 18 17 16; do
    if command -v "clang++-$version" >/dev/null; then cxx=clang++-$version; break; fi
  done
  cxx=${cxx:-clang++}
fi
cc=${cxx/clang++/clang}
command -v "$cxx" >/dev/null || { echo "no $cxx: install clang and its libFuzzer runtime" >&2; exit 1; }

if [[ ! -f "$build/build.ninja" ]]; then
  echo "== configuring $build with $cxx"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DLQ_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
fi
echo "== building $target"
cmake --build "$build" --target "$target" -j "$(nproc)"

corpus=$build/corpus/$target
findings=$build/findings/$target
mkdir -p "$corpus" "$findings"
cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
known=$(find "$findings" -type f | sort)

echo "== fuzzing $target for ${seconds}s over $corpus"
log=$build/$target.log
set +e
# One process; stop at the first finding. -timeout marks an input as a hang
# after 10 s; -rss_limit_mb bounds one input's memory.
"$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/json.dict -artifact_prefix="$findings/" -print_final_stats=1 2>&1 |
  tee "$log" | grep -Ev '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)|^[[:space:]]+NEW_FUNC|# Uses: '
status=${PIPESTATUS[0]}
set -e

echo
echo "== $target: $(grep -Eo '^stat::number_of_executed_units: [0-9]+' "$log" | grep -Eo '[0-9]+$' || echo '?') runs," \
  "corpus $(find "$corpus" -type f | wc -l) inputs"
new=$(comm -13 <(echo "$known") <(find "$findings" -type f | sort) | sed '/^$/d')
if (( status != 0 )) || [[ -n "$new" ]]; then
  echo "== found:"
  grep -E '==ERROR|SUMMARY|\[FUZZ\] broken|runtime error|ALARM' "$log" | head -5 || true
  [[ -n "$new" ]] && sed 's/^/   /' <<<"$new"
  echo "minimise one with: $build/fuzz/$target -minimize_crash=1 -runs=10000 -exact_artifact_path=<out> <finding>"
  exit 1
fi
echo "== nothing found"
