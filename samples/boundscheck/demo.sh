#!/usr/bin/env bash
# Runs the bounds-checked functions' demo natively and under qemu.
# Usage: demo.sh <native-build-dir> <aarch64-build-dir>
set -euo pipefail
native=${1:?usage: demo.sh <native-build-dir> <aarch64-build-dir>}
aarch64=${2:?usage: demo.sh <native-build-dir> <aarch64-build-dir>}
program=src/boundscheck/bounds_demo

echo "--- x86_64"
"$native/$program"
echo "--- aarch64 (qemu)"
qemu-aarch64 -cpu max,sve256=on -L /usr/aarch64-linux-gnu "$aarch64/$program"
