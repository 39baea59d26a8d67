#!/usr/bin/env bash
# PER speed beside a standard peer: runs codara_per_bench (from a native
# build directory) on three messages and, where Debian's asn1c can compile
# the module, the same work done by the code it generates (generated and
# built here, at benchmark time). Prints messages per second and the ratio;
# both implementations must produce the same UPER bytes.
#
#   per_bench.sh <native-build-dir> [iterations]
#
# Messages: a measurement report (per_bench.asn), an RRC
# RRCConnectionRequest (rrc_8_6_0.asn) and an S1AP S1 Setup Request
# (s1ap_14_4_0.asn; this asn1c cannot parse S1AP's information object
# classes, so that one runs without a peer).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?native build directory}" && pwd)
iterations=${2:-300000}
shared=$here/../../../../shared/asn1
ours="$build/src/runtime/tests/per/codara_per_bench"
cmake --build "$build" --target codara_per_bench >/dev/null

# build_peer <dir> <module> <pdu> <harness>: the asn1c-generated program.
build_peer() {
  local dir=$1 module=$2 pdu=$3 harness=$4
  command -v asn1c >/dev/null 2>&1 || return 1
  [ -f "$module" ] || return 1
  if [ ! -x "$dir/bench" ] || [ "$harness" -nt "$dir/bench" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && asn1c -fcompound-names -gen-PER -pdu="$pdu" "$module" >/dev/null 2>&1 &&
       rm -f converter-sample.c &&
       gcc -O2 -w -I. -I"$here" ./*.c "$harness" -o bench -lm) || return 1
  fi
}

field() { awk -v k="$1" '$1 == k { print $2 }' <<<"$2"; }

# run <label> <message> [peer program]
run() {
  local label=$1 message=$2 peer=${3:-}
  local uper aper theirs
  uper=$("$ours" "$message" uper "$iterations")
  aper=$("$ours" "$message" aper "$iterations")
  printf "%-34s %12s %12s\n" "$label libcodara UPER" "$(field encode "$uper")" "$(field decode "$uper")"
  printf "%-34s %12s %12s\n" "$label libcodara APER" "$(field encode "$aper")" "$(field decode "$aper")"
  [ -n "$peer" ] || return 0
  theirs=$("$peer" "$iterations")
  printf "%-34s %12s %12s\n" "$label asn1c UPER" "$(field encode "$theirs")" "$(field decode "$theirs")"
  if [ "$(field bytes "$uper")" != "$(field bytes "$theirs")" ]; then
    echo "UPER encodings differ:"; echo " libcodara $(field bytes "$uper")"; echo " asn1c     $(field bytes "$theirs")"
    return 1
  fi
  awk -v a="$(field encode "$uper")" -v b="$(field encode "$theirs")" \
      -v c="$(field decode "$uper")" -v d="$(field decode "$theirs")" -v l="$label" \
      'BEGIN { printf "%-34s encode %.2fx   decode %.2fx\n", l " ratio libcodara/asn1c", a / b, c / d }'
}

printf "%-34s %12s %12s\n" "messages/s ($iterations each)" "encode" "decode"
report_peer=""
build_peer "$build/per-bench-asn1c/report" "$here/per_bench.asn" UeReport "$here/per_bench_asn1c.c" &&
  report_peer="$build/per-bench-asn1c/report/bench"
run "report" report "$report_peer"
rrc_peer=""
build_peer "$build/per-bench-asn1c/rrc" "$shared/rrc_8_6_0.asn" UL-CCCH-Message "$here/per_bench_rrc_asn1c.c" &&
  rrc_peer="$build/per-bench-asn1c/rrc/bench"
run "RRC RRCConnectionRequest" rrc "$rrc_peer"
run "S1AP S1SetupRequest" s1ap
