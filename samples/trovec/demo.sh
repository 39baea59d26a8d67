#!/usr/bin/env bash
# Builds samples/trovec/checksum.c, written for x86 intrinsics and left
# unchanged, against include/trovec with the AArch64 cross compiler, runs it
# under qemu with libtrovec (SVE 256) and libtrovec512 (SVE 512), and, for
# comparison, the same source compiled natively on x86.
# Usage: demo.sh <native-build-dir> <aarch64-build-dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
aarch64_dir=${2:?usage: demo.sh <native-build-dir> <aarch64-build-dir>}
libdir="$aarch64_dir/src/intrinsics"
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
