#!/usr/bin/env bash
# Rewrites every committed vector file from this x86 host's silicon.
# Families whose instruction sets the CPU lacks are left as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
dir="$root/build/trovec-vectors"
cmake -S "$root" -B "$dir" -G Ninja -DKIT_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target trovec_vectors
