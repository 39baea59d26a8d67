#!/usr/bin/env bash
# libcodara: compiles the bundled Sample.asn with codaracli (DER, with its
# values), encodes the value `order`, decodes it back and prints it, natively
# and on AArch64 under qemu.
# Usage: samples/codara/demo.sh <native build dir> <aarch64 build dir>
set -euo pipefail
native=${1:?usage: demo.sh <native-build-dir> <aarch64-build-dir>}
aarch64=${2:?usage: demo.sh <native-build-dir> <aarch64-build-dir>}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/Sample.asn" "$work/"
echo "--- codaracli -i Sample.asn -m der cc --values"
(cd "$work" && "$native/src/compiler/asn1cc/codaracli" -i Sample.asn -m der cc --values) >"$work/cc.log" 2>&1 ||
  { cat "$work/cc.log"; exit 1; }
tables="$work/exports/Sample"
tail -1 "$work/cc.log"

build() {  # <compiler> <libcodara dir> <output>
  "$1" -std=gnu11 -O2 -I"$root/include/codara" -I"$tables" \
    "$here/sample.c" "$tables/codec_tables.c" "$tables/codec_values.c" \
    -L"$2" -lcodara -Wl,-rpath,"$2" -o "$3"
}

echo "--- x86_64"
build gcc "$native/src/runtime" "$work/sample"
"$work/sample"

if [ -f "$aarch64/src/runtime/libcodara.so" ]; then
  echo "--- AArch64 (qemu, SVE 256)"
  build aarch64-linux-gnu-gcc "$aarch64/src/runtime" "$work/sample-a64"
  qemu-aarch64 -cpu max,sve256=on -L /usr/aarch64-linux-gnu "$work/sample-a64" | tail -2
fi
