#!/usr/bin/env bash
# Builds the XER libFuzzer target with clang (ASan + UBSan) in both storage
# forms and runs it.
#   xer_fuzz.sh <work-dir> [runs]            fixed-seed smoke (default 20000 runs each)
#   xer_fuzz.sh <work-dir> long [seconds]    long run from the seed corpus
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

tables="$runtime/tests/xer/tables"
sources=("$runtime"/*.c "$runtime"/ber/*.c "$runtime"/per/*.c "$runtime"/xer/*.c "$root"/src/boundscheck/*.c
         "$tables/xer_peer_tables.c" "$here/xer_fuzz.c")
flags=(-g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
       -std=gnu11 -w -I"$root/include" -I"$root/include/codara" -I"$runtime" -I"$tables"
       -I"$runtime/tests/tables/ber_peer" -DCODARA_WITH_BER=1 -DCODARA_WITH_PER=1 -DCODARA_WITH_XER=1)

# Seed corpus: the peer's documents (canonical and indented) and a few forms
# only this decoder reads, each behind the selector of its root element.
corpus="$work/seeds"
rm -rf "$corpus" && mkdir -p "$corpus"
python3 - "$here/xer_fuzz.c" "$corpus" "$runtime"/tests/xer/xer_*_documents.inc <<'PY'
import ast, re, sys
order = re.findall(r'CODEC_IDX_BER_PEER_(\w+)', open(sys.argv[1]).read().split("kTypes[] = {")[1].split("};")[0])
selector = {name.replace("_", "").lower(): i for i, name in enumerate(order)}
docs = [ast.literal_eval('"' + s + '"') for f in sys.argv[3:]
        for s in re.findall(r'^\s*"((?:[^"\\]|\\.)*)"', open(f).read(), re.M)]
docs += ['<?xml version="1.0" encoding="UTF-8"?>\n<Nest><shapes/><oid>iso.member-body(2).840</oid></Nest>',
         '<Utf>a&amp;b&#x263A;&#65;&lt;</Utf>', '<Real> -1.5E-3 </Real>', '<Time>20240229120000.500Z</Time>',
         '<Octets>0a 1B</Octets>', '<Bits>1 0 1</Bits>', '<Record><id>1</id><name/><kind><red/></kind></Record>']
for i, doc in enumerate(docs):
    root = re.match(r'(?:<\?.*?\?>\s*)?<(\w+)', doc, re.S).group(1).lower()
    if root in selector:
        open("%s/seed_%03d" % (sys.argv[2], i), "wb").write(bytes([selector[root]]) + doc.encode("latin-1"))
PY

status=0
for form in pointer static; do
  def=()
  [ "$form" = static ] && def=(-DBER_PEER_STATIC_ARRAY)
  clang "${flags[@]}" "${def[@]}" "${sources[@]}" -lm -o "$work/xer_fuzz_$form"
  if [ "$mode" = long ]; then
    secs=${3:-600}
    mkdir -p "$work/corpus_$form"
    "$work/xer_fuzz_$form" -max_total_time="$secs" -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus_$form" "$corpus" || status=1
  else
    if ! "$work/xer_fuzz_$form" -runs="$mode" -seed=1 -max_len=1024 -print_final_stats=1 -artifact_prefix="$work/" "$corpus" \
         > "$work/log_$form.txt" 2>&1; then
      status=1
      tail -40 "$work/log_$form.txt"
    fi
    echo "$form: $(grep -E 'stat::number_of_executed_units' "$work/log_$form.txt")"
  fi
done
exit $status
