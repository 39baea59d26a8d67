#!/usr/bin/env bash
# The main job: installs dependencies, builds the deliverables and the
# sample programs of the native and AArch64 configurations (target
# kit_demo: no tests) and shows each deliverable working on bundled samples.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
bash scripts/build.sh native --target kit_demo >/dev/null
bash scripts/build.sh aarch64 --target kit_demo >/dev/null
for demo in samples/*/demo.sh; do
  [ -f "$demo" ] || continue
  echo "=== $(basename "$(dirname "$demo")")"
  bash "$demo" "$root/build/native" "$root/build/aarch64"
done
