#!/usr/bin/env bash
# End to end: compiles XerCases.asn with codaracli -m xer --values
# --testcases, in pointer and static-array form, builds the generic runner
# (../../e2e/testcase_runner.cpp) against libcodara and runs every case.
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
for form in pointer static; do
  dir="$work/$form"
  mkdir -p "$dir" && cp "$here/XerCases.asn" "$dir/"
  extra=()
  [ "$form" = static ] && extra=(--static-array)
  if ! (cd "$dir" && "$codaracli" -i XerCases.asn -m xer cc --values --testcases "${extra[@]}") >"$dir/cc.log" 2>&1 ||
     [ ! -f "$dir/exports/XerCases/codec_testcases.h" ]; then
    echo "codaracli did not generate the test cases of XerCases: skipped"
    tail -3 "$dir/cc.log"
    exit 77
  fi
  gen="$dir/exports/XerCases"
  gcc -std=gnu11 -O1 -c -I"$root/include/codara" -I"$gen" "$gen/codec_tables.c" -o "$dir/tables.o"
  gcc -std=gnu11 -O1 -c -I"$root/include/codara" -I"$gen" "$gen/codec_values.c" -o "$dir/values.o"
  g++ -std=gnu++17 -O1 -I"$root/include/codara" -I"$gen" -I"$tests/ber" \
    -DRUNNER_CTX="CODEC_GET_XER_CASES_CTX()" \
    "$tests/e2e/testcase_runner.cpp" "$tests/ber/value_compare.cpp" "$dir/tables.o" "$dir/values.o" \
    -L"$libdir" -lcodara -Wl,-rpath,"$libdir" -o "$dir/runner"
  echo "XerCases (xer, $form): $("$dir/runner" | tail -1)"
  "$dir/runner" >/dev/null || { status=1; "$dir/runner" | head -20; }
done
exit $status
