#!/usr/bin/env bash
# Builds programs written for x86 intrinsics, left unchanged, against
# include/trovec with the AArch64 cross compiler and runs them under qemu:
# checksum.c (128-bit SSE4.2, POPCNT, BMI2) with libtrovec (SVE 256) and
# libtrovec512 (SVE 512); avx2_stats.c (AVX2, FMA, F16C) and avx512_hash.c
# (AVX-512 F/BW/DQ/VL) with libtrovec, libtrovec512 and trovec_avx512.o
# beside libtrovec (SVE 256). For comparison each source is also compiled
# natively on x86; the runs of the last two must print exactly what the x86
# run prints (or, where this host cannot run it, the x86 output recorded in
# <name>.expected), else the script fails.
# Usage: demo.sh <native-build-dir> <aarch64-build-dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
aarch64_dir=${2:?usage: demo.sh <native-build-dir> <aarch64-build-dir>}
libdir=$(cd "$aarch64_dir/src/intrinsics" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

sysroot=/usr/aarch64-linux-gnu
for lib in trovec trovec512; do
  aarch64-linux-gnu-gcc -O2 -I "$root/include/trovec" "$here/checksum.c" \
    -L "$libdir" -l"$lib" -Wl,-rpath,"$libdir" -o "$out/checksum-$lib"
done
echo "x86 source, AArch64 libtrovec (qemu sve256):"
qemu-aarch64 -cpu max,sve256=on -L "$sysroot" "$out/checksum-trovec"
echo "x86 source, AArch64 libtrovec512 (qemu sve512):"
qemu-aarch64 -cpu max,sve512=on -L "$sysroot" "$out/checksum-trovec512"
if [ "$(uname -m)" = x86_64 ]; then
  cc -O2 -msse4.2 -mpopcnt -mbmi2 "$here/checksum.c" -o "$out/checksum-x86"
  echo "same source on x86:"
  "$out/checksum-x86"
fi

# The wider samples: name | x86 -m flags | the /proc/cpuinfo flags they need.
samples=(
  "avx2_stats|-mavx2 -mfma -mf16c -mpopcnt -mbmi|avx2 fma f16c popcnt bmi1"
  "avx512_hash|-mavx512f -mavx512bw -mavx512dq -mavx512vl -mpopcnt|avx512f avx512bw avx512dq avx512vl popcnt"
)
# How each is linked and run on AArch64: label | link arguments | qemu vector length.
runs=(
  "libtrovec|-ltrovec|256"
  "libtrovec512|-ltrovec512|512"
  "trovec_avx512.o + libtrovec|$libdir/trovec_avx512.o -ltrovec|256"
)
host_flags=" $(grep -m1 '^flags' /proc/cpuinfo 2>/dev/null | cut -d: -f2) "
status=0
for sample in "${samples[@]}"; do
  IFS='|' read -r name mflags needs <<<"$sample"
  echo
  echo "--- $name.c, x86 source unchanged"
  reference="$here/$name.expected"
  missing=""
  if [ "$(uname -m)" = x86_64 ]; then
    for f in $needs; do
      case "$host_flags" in *" $f "*) ;; *) missing="$missing $f" ;; esac
    done
  else
    missing=" (not an x86 host)"
  fi
  if [ -z "$missing" ]; then
    # shellcheck disable=SC2086
    cc -O2 $mflags "$here/$name.c" -o "$out/$name-x86"
    "$out/$name-x86" >"$out/$name-x86.txt"
    echo "x86 ($mflags):"
    sed 's/^/  /' "$out/$name-x86.txt"
    if ! cmp -s "$out/$name-x86.txt" "$reference"; then
      echo "x86 output differs from the recorded $name.expected:"
      diff -u --label "$name.expected" --label "x86" "$reference" "$out/$name-x86.txt" || true
      status=1
    fi
    reference="$out/$name-x86.txt"
  else
    echo "x86 run skipped, this host lacks:$missing; recorded x86 output ($name.expected):"
    sed 's/^/  /' "$reference"
  fi
  for run in "${runs[@]}"; do
    IFS='|' read -r label link bits <<<"$run"
    exe="$out/$name-${label%% *}"
    # shellcheck disable=SC2086
    aarch64-linux-gnu-gcc -O2 -I "$root/include/trovec" "$here/$name.c" \
      -L "$libdir" $link -Wl,-rpath,"$libdir" -o "$exe"
    rc=0
    qemu-aarch64 -cpu "max,sve${bits}=on" -L "$sysroot" "$exe" >"$exe.txt" || rc=$?
    if [ "$rc" -eq 0 ] && cmp -s "$reference" "$exe.txt"; then
      printf '%-51s same as x86\n' "AArch64 $label (qemu sve$bits):"
    else
      echo "AArch64 $label (qemu sve$bits): DIFFERS from x86 (exit status $rc):"
      diff -u --label x86 --label "$label" "$reference" "$exe.txt" || true
      status=1
    fi
  done
done
exit $status
