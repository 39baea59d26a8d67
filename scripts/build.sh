#!/usr/bin/env bash
# Configures and builds one configuration: native | asan | aarch64.
# Usage: scripts/build.sh <config> [extra cmake -D options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
config=${1:?usage: build.sh native|asan|aarch64}
shift
dir="$root/build/$config"
jobs=${KIT_JOBS:-$(nproc)}
case "$config" in
  native)  opts=() ;;
  asan)    opts=(-DKIT_SANITIZE=ON -DKIT_BENCHMARKS=OFF) ;;
  aarch64) opts=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-toolchain.cmake") ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$dir" -G Ninja "${opts[@]}" "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
