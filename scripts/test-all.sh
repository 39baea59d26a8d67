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
# CPU seconds (user + system) of every command this script has waited for,
# into the variable cpu (`times` runs in this shell, not in a subshell).
cpu_file=$(mktemp); trap 'rm -f "$cpu_file"' EXIT
read_cpu() {
  times > "$cpu_file"
  cpu=$(tail -1 "$cpu_file" | awk '{ t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } printf "%d", t }')
}
for config in ${KIT_CONFIGS:-native asan aarch64}; do
  started=$SECONDS; read_cpu; cpu_before=$cpu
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
  read_cpu
  echo "=== $config: $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s," \
    "$(( cpu - cpu_before )) s of CPU"
done
echo "=== done ($(date +%T))"
echo "all configurations: $passed passed, $failed failed"
exit $status
