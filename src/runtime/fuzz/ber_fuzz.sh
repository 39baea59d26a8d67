#!/usr/bin/env bash
# Builds the BER/DER libFuzzer targets with clang (ASan + UBSan) in both
# storage forms and runs them.
#   ber_fuzz.sh <work-dir> [runs]            fixed-seed smoke (default 20000 runs each)
#   ber_fuzz.sh <work-dir> long [seconds]    long run from the seed corpus
# Exits 77 (skipped) when clang or libFuzzer is not available.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runtime=$(dirname "$here")
root=$(cd "$runtime/../.." && pwd)
work=${1:?work directory}
mode=${2:-20000}
mkdir -p "$work"

command -v clang >/dev/null || { echo "clang not found: skipped"; exit 77; }
echo 'int LLVMFuzzerTestOneInput(const char *d, unsigned long n) { (void)d; (void)n; return 0; }' > "$work/probe.c"
clang -fsanitize=fuzzer "$work/probe.c" -o "$work/probe" 2>/dev/null || { echo "libFuzzer not available: skipped"; exit 77; }

tables="$runtime/tests/tables/ber_peer"
sources=("$runtime"/*.c "$runtime"/ber/*.c "$root"/src/boundscheck/*.c "$tables/codec_tables.c" "$here/ber_fuzz.c")
flags=(-g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
       -std=gnu11 -w -I"$root/include" -I"$root/include/codara" -I"$runtime" -I"$runtime/ber" -I"$tables"
       -DCODARA_WITH_BER=1)

# Seed corpus: every peer vector, behind a type selector byte that picks
# its own type where the fuzz table has it.
corpus="$work/seeds"
mkdir -p "$corpus"
python3 - "$runtime/tests/ber_peer_vectors.inc" "$corpus" <<'PY'
import re, sys
hexes = sorted(set(re.findall(r'"([0-9A-F]*)" },$', open(sys.argv[1]).read(), re.M)))
for i, h in enumerate(hexes):
    for sel in range(10):
        open("%s/seed_%02d_%03d" % (sys.argv[2], sel, i), "wb").write(bytes([sel]) + bytes.fromhex(h))
PY

status=0
for form in pointer static; do
  def=()
  [ "$form" = static ] && def=(-DBER_PEER_STATIC_ARRAY)
  clang "${flags[@]}" "${def[@]}" "${sources[@]}" -lm -o "$work/ber_fuzz_$form"
  if [ "$mode" = long ]; then
    secs=${3:-600}
    mkdir -p "$work/corpus_$form"
    "$work/ber_fuzz_$form" -max_total_time="$secs" -print_final_stats=1 "$work/corpus_$form" "$corpus" || status=1
  else
    if ! "$work/ber_fuzz_$form" -runs="$mode" -seed=1 -max_len=512 -print_final_stats=1 "$corpus" \
         > "$work/log_$form.txt" 2>&1; then
      status=1
      tail -40 "$work/log_$form.txt"
    fi
    echo "$form: $(grep -E 'stat::number_of_executed_units' "$work/log_$form.txt")"
  fi
done
exit $status
