#!/usr/bin/env bash
# Builds and runs the libFuzzer targets of PER decoding (UPER and APER) with
# clang under ASan+UBSan. The project compiler is gcc, so these are built
# here rather than by CMake.
#
#   per_fuzz.sh smoke <build-dir>          fixed-seed short run of both targets (CI)
#   per_fuzz.sh run <uper|aper> [seconds]  long run; corpus kept in build/per-fuzz/corpus-<rule>
#
# Exit status 77 when clang cannot build libFuzzer targets (the smoke is
# then skipped).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../.." && pwd)
mode=${1:-smoke}

if ! command -v clang >/dev/null 2>&1; then
  echo "clang not found: PER fuzz targets skipped"
  exit 77
fi

case "$mode" in
  smoke) out=${2:-$src/build/per-fuzz} ;;
  run) out=$src/build/per-fuzz ;;
  *) echo "usage: $0 smoke <build-dir> | run <uper|aper> [seconds]" >&2; exit 2 ;;
esac
mkdir -p "$out"

sources=("$src"/src/runtime/*.c "$src"/src/runtime/per/*.c
         "$src"/src/runtime/tests/per/peer_tables_static.c "$src"/src/runtime/tests/per/peer_tables_pointer.c
         "$src"/src/runtime/tests/per/s1ap_tables.c "$src"/src/runtime/tests/per/rrc_tables.c)
# The context compiles dispatch to the drivers of the rules built with it.
rules=(-DCODARA_WITH_PER=1)
for d in ber xer; do
  if compgen -G "$src/src/runtime/$d/*.c" >/dev/null; then
    sources+=("$src"/src/runtime/$d/*.c)
    rules+=("-DCODARA_WITH_$(echo "$d" | tr a-z A-Z)=1")
  fi
done
sources+=("$src"/src/boundscheck/*.c)

build() {
  local rule=$1 upper
  upper=$(echo "$rule" | tr a-z A-Z)
  local bin="$out/per_${rule}_fuzz"
  local newest
  newest=$(ls -t "${sources[@]}" "$here/per_decode_fuzz.c" "$src"/src/runtime/per/*.h "$src"/include/codara/*.h | head -1)
  if [ ! -x "$bin" ] || [ "$newest" -nt "$bin" ]; then
    clang -g -O1 -std=gnu11 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
      -DPER_FUZZ_RULE=ASN_$upper "${rules[@]}" \
      -I"$src/include" -I"$src/include/codara" -I"$src/src/runtime" -I"$src/src/runtime/per" \
      -I"$src/src/runtime/tests/per" -I"$src/src/boundscheck" \
      "$here/per_decode_fuzz.c" "${sources[@]}" -lm -o "$bin" 2>"$out/build-$rule.log" || {
        cat "$out/build-$rule.log" >&2
        exit 1
      }
  fi
}

# Seeds: every peer encoding (test module, S1AP, RRC), prefixed with the
# type and storage-form octets.
seed() {
  local rule=$1 dir=$2
  mkdir -p "$dir"
  python3 "$here/per_fuzz_seeds.py" "$src/src/runtime/tests/per" "$rule" "$dir"
}

case "$mode" in
  smoke)
    for rule in uper aper; do
      build "$rule"
      seeds="$out/seeds-$rule"
      rm -rf "$seeds"
      seed "$rule" "$seeds"
      "$out/per_${rule}_fuzz" -seed=1 -runs=10000 -max_len=4096 "$seeds" 2>"$out/smoke-$rule.log" || {
        tail -40 "$out/smoke-$rule.log" >&2
        exit 1
      }
      grep -E "^Done|stat::number_of_executed_units" "$out/smoke-$rule.log" || true
    done ;;
  run)
    rule=${2:?rule}
    secs=${3:-600}
    build "$rule"
    corpus="$out/corpus-$rule"
    seed "$rule" "$corpus"
    "$out/per_${rule}_fuzz" -max_total_time="$secs" -max_len=70000 -print_final_stats=1 "$corpus" ;;
esac
