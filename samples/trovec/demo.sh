#!/usr/bin/env bash
# Builds programs written for x86 intrinsics, left unchanged, against
# include/trovec with an AArch64 compiler and runs them under qemu:
# checksum.c (128-bit SSE4.2, POPCNT, BMI2), avx2_stats.c (AVX2, FMA, F16C)
# and avx512_hash.c (AVX-512 F/BW/DQ/VL), each compiled once and linked
# three ways: with libtrovec (SVE 256), with libtrovec512 (SVE 512) and with
# trovec_avx512.o beside libtrovec (SVE 256). For comparison each source is
# also compiled natively on x86; every run must print exactly what the x86
# run prints (or, where this host cannot run it, the x86 output recorded in
# <name>.expected), else the script fails.
# The AArch64 compiler is aarch64-linux-gnu-gcc, compiling C, unless a
# compiler command and a language are given: the clang tests run this with
# "clang --target=aarch64-linux-gnu ..." and with clang++ compiling the same
# sources as C++, linking them with the GCC-built libraries.
# Usage: demo.sh <native-build-dir> <aarch64-build-dir> [<compiler command> [c|c++]]
# In a tree of a multi-configuration generator, KIT_BUILD_CONFIG names the
# configuration whose libraries to link (they are in its own folder).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
aarch64_dir=${2:?usage: demo.sh <native-build-dir> <aarch64-build-dir> [<compiler command> [c|c++]]}
read -r -a aarch64_cc <<<"${3:-aarch64-linux-gnu-gcc}"
lang=${4:-c}
if ! command -v "${aarch64_cc[0]}" >/dev/null; then
  echo "skipped: ${aarch64_cc[0]} is not installed"
  exit 77
fi
libdir=$(cd "$aarch64_dir/src/intrinsics${KIT_BUILD_CONFIG:+/$KIT_BUILD_CONFIG}" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sysroot=/usr/aarch64-linux-gnu

# The samples: name | x86 -m flags | the /proc/cpuinfo flags they need.
samples=(
  "checksum|-msse4.2 -mpopcnt -mbmi2|sse4_2 popcnt bmi2"
  "avx2_stats|-mavx2 -mfma -mf16c -mpopcnt -mbmi|avx2 fma f16c popcnt bmi1"
  "avx512_hash|-mavx512f -mavx512bw -mavx512dq -mavx512vl -mpopcnt|avx512f avx512bw avx512dq avx512vl popcnt"
)
# How each is linked and run on AArch64: label | link arguments | qemu vector
# length. The arguments are split at spaces, so they name no path: -l:<file>
# finds the object in the -L folder as -l finds a library.
runs=(
  "libtrovec|-ltrovec|256"
  "libtrovec512|-ltrovec512|512"
  "trovec_avx512.o + libtrovec|-l:trovec_avx512.o -ltrovec|256"
)
host_flags=" $(grep -m1 '^flags' /proc/cpuinfo 2>/dev/null | cut -d: -f2) "
echo "AArch64 compiler: ${aarch64_cc[*]} ($lang)"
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
  "${aarch64_cc[@]}" -O2 -x "$lang" -I "$root/include/trovec" -c "$here/$name.c" -o "$out/$name.o"
  for run in "${runs[@]}"; do
    IFS='|' read -r label link bits <<<"$run"
    exe="$out/$name-${label%% *}"
    # shellcheck disable=SC2086
    "${aarch64_cc[@]}" "$out/$name.o" -L "$libdir" $link -Wl,-rpath,"$libdir" -o "$exe"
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
