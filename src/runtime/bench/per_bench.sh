#!/usr/bin/env bash
# PER speed beside a standard peer: runs codara_per_bench (from a native
# build directory) and the same work done by code that Debian's asn1c
# generates for per_bench.asn, generated and built here, and prints
# messages per second and the ratio. Both must produce the same UPER bytes.
#
#   per_bench.sh <native-build-dir> [iterations]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?native build directory}" && pwd)
iterations=${2:-300000}
ours="$build/src/runtime/tests/per/codara_per_bench"
[ -x "$ours" ] || cmake --build "$build" --target codara_per_bench >/dev/null

work="$build/per-bench-asn1c"
if command -v asn1c >/dev/null 2>&1; then
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && asn1c -fcompound-names -gen-PER "$here/per_bench.asn" >/dev/null 2>&1 &&
     rm -f converter-sample.c &&
     gcc -O2 -w -I. -I"$here" -DPDU=UeReport *.c "$here/per_bench_asn1c.c" -o per_bench_asn1c -lm)
  peer="$work/per_bench_asn1c"
else
  echo "asn1c not found: peer comparison skipped"
  peer=""
fi

field() { awk -v k="$1" '$1 == k { print $2 }' <<<"$2"; }

uper=$("$ours" uper "$iterations")
aper=$("$ours" aper "$iterations")
printf "%-22s %12s %12s\n" "UeReport ($iterations)" "encode/s" "decode/s"
printf "%-22s %12s %12s\n" "libcodara UPER" "$(field encode "$uper")" "$(field decode "$uper")"
printf "%-22s %12s %12s\n" "libcodara APER" "$(field encode "$aper")" "$(field decode "$aper")"
if [ -n "$peer" ]; then
  theirs=$("$peer" "$iterations")
  printf "%-22s %12s %12s\n" "asn1c UPER" "$(field encode "$theirs")" "$(field decode "$theirs")"
  if [ "$(field bytes "$uper")" != "$(field bytes "$theirs")" ]; then
    echo "UPER encodings differ:"; echo " libcodara $(field bytes "$uper")"; echo " asn1c     $(field bytes "$theirs")"
    exit 1
  fi
  awk -v a="$(field encode "$uper")" -v b="$(field encode "$theirs")" \
      -v c="$(field decode "$uper")" -v d="$(field decode "$theirs")" \
      'BEGIN { printf "ratio libcodara/asn1c   encode %.2fx   decode %.2fx\n", a / b, c / d }'
fi
