#!/usr/bin/env bash
# End to end: compiles the modules of this directory with codaracli -m xer
# --values --testcases, in pointer and static-array form, and runs their
# test cases: XerCases and XerExtraCases through the generic runner
# (../../e2e/testcase_runner.cpp: encode, compare, decode, compare),
# XerExtraBasic, whose documents are indented, through decode_runner.cpp.
#   run_xer_e2e.sh <codaracli> <libcodara dir> <work dir>
# Exits 77 (skipped) while codaracli cannot generate the files.
set -euo pipefail
codaracli=${1:?codaracli} libdir=${2:?libcodara dir} work=${3:?work dir}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../../../.." && pwd)
tests=$root/src/runtime/tests
[ -x "$codaracli" ] || { echo "codaracli not built: skipped"; exit 77; }
rm -rf "$work" && mkdir -p "$work"

status=0
for module in XerCases:../../e2e/testcase_runner.cpp XerExtraCases:../../e2e/testcase_runner.cpp \
              XerExtraBasic:decode_runner.cpp; do
  name=${module%%:*} runner=$here/${module##*:}
  for form in pointer static; do
    dir="$work/$name-$form"
    mkdir -p "$dir" && cp "$here/$name.asn" "$dir/"
    extra=()
    [ "$form" = static ] && extra=(--static-array)
    if ! (cd "$dir" && "$codaracli" -i "$name.asn" -m xer cc --values --testcases "${extra[@]}") >"$dir/cc.log" 2>&1 ||
       [ ! -f "$dir/exports/$name/codec_testcases.h" ]; then
      echo "codaracli did not generate the test cases of $name: skipped"
      tail -3 "$dir/cc.log"
      exit 77
    fi
    gen="$dir/exports/$name"
    upper=$(python3 -c "import re,sys; print(re.sub(r'(?<=[a-z0-9])(?=[A-Z])', '_', sys.argv[1]).upper())" "$name")
    gcc -std=gnu11 -O1 -c -I"$root/include/codara" -I"$gen" "$gen/codec_tables.c" -o "$dir/tables.o"
    gcc -std=gnu11 -O1 -c -I"$root/include/codara" -I"$gen" "$gen/codec_values.c" -o "$dir/values.o"
    g++ -std=gnu++17 -O1 -I"$root/include/codara" -I"$gen" -I"$tests/ber" \
      -DRUNNER_CTX="CODEC_GET_${upper}_CTX()" \
      "$runner" "$tests/ber/value_compare.cpp" "$dir/tables.o" "$dir/values.o" \
      -L"$libdir" -lcodara -Wl,-rpath,"$libdir" -o "$dir/runner"
    echo "$name (xer, $form): $("$dir/runner" | tail -1)"
    "$dir/runner" >/dev/null || { status=1; "$dir/runner" | head -20 || true; }
  done
done
exit $status
