#!/usr/bin/env bash
# Installs every Debian 12 package Lanternquill builds, tests or runs with.
# Idempotent: installs only what is missing; uses sudo when not root; never prompts.
set -euo pipefail

packages=(
  # toolchain and build
  g++ cmake ninja-build ccache pkg-config make git python3
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing with libFuzzer (clang 16: older clang cannot compile std::expected),
  # and the symbolizer that names the frames of its reports
  clang-16 libclang-rt-16-dev llvm-16
  # display tests: a virtual X server, software GL, input injection, window properties
  xvfb xauth xdotool xclip x11-utils libgl1-mesa-dri mesa-utils
  # listening sockets of the running game
  iproute2
  # window, input, GL
  libglfw3-dev libepoxy-dev libhidapi-dev
  # text
  libfreetype-dev libharfbuzz-dev libicu-dev fonts-dejavu-core
  # images
  libstb-dev
  # audio
  libsdl2-dev libmpg123-dev libvorbis-dev libflac-dev
  # simulation math with the same bits on every processor
  libsleef-dev
  # data
  nlohmann-json3-dev zlib1g-dev liblz4-dev libflatbuffers-dev flatbuffers-compiler libssl-dev
  # network, formatting, containers
  libboost-dev libfmt-dev libabsl-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -q </dev/null
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
