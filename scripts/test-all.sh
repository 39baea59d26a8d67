#!/usr/bin/env bash
# Installs dependencies, builds every configuration and runs every test:
# native, native under AddressSanitizer + UndefinedBehaviorSanitizer, and
# AArch64 under qemu. Exits non-zero when anything fails.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh || exit 1
jobs=${KIT_JOBS:-$(nproc)}
passed=0; failed=0; status=0
for config in ${KIT_CONFIGS:-native asan aarch64}; do
  echo "=== $config: build ($(date +%T))"
  if ! bash scripts/build.sh "$config"; then
    echo "=== $config: build FAILED"; status=1; failed=$((failed + 1)); continue
  fi
  echo "=== $config: test ($(date +%T))"
  log="build/$config/ctest.log"
  (cd "build/$config" && ctest --output-on-failure -j "$jobs" --timeout 1500) 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  [ "$rc" -eq 0 ] || status=1
  summary=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log" | tail -1)
  if [[ $summary =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
    f=${BASH_REMATCH[1]}; t=${BASH_REMATCH[2]}
    passed=$((passed + t - f)); failed=$((failed + f))
  fi
done
echo "=== done ($(date +%T))"
echo "all configurations: $passed passed, $failed failed"
exit $status
