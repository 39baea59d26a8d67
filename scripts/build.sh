#!/usr/bin/env bash
# Configures and builds one configuration: native | asan | aarch64.
# Usage: scripts/build.sh <config> [--target <name>]... [extra cmake -D options...]
# With no --target everything is built; with one or more, only those
# targets and what they need (the demo builds only `kit_demo`).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
config=${1:?usage: build.sh native|asan|aarch64 [--target <name>]... [cmake options...]}
shift
dir="$root/build/$config"
jobs=${KIT_JOBS:-$(nproc)}
case "$config" in
  native)  opts=() ;;
  asan)    opts=(-DKIT_SANITIZE=ON -DKIT_BENCHMARKS=OFF) ;;
  aarch64) opts=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-toolchain.cmake") ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target) targets+=(--target "${2:?--target needs a name}"); shift 2 ;;
    *) opts+=("$1"); shift ;;
  esac
done
cmake -S "$root" -B "$dir" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" "${targets[@]}"
