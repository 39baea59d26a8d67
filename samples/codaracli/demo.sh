#!/usr/bin/env bash
# Shows codaracli compiling a bundled module and reporting a grammar error.
# Usage: demo.sh <native-build-dir> <aarch64-build-dir>
set -euo pipefail
native=${1:?usage: demo.sh <native-build-dir> <aarch64-build-dir>}
aarch64=${2:?usage: demo.sh <native-build-dir> <aarch64-build-dir>}
here=$(cd "$(dirname "$0")" && pwd)
codaracli="$native/src/compiler/asn1cc/codaracli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/Shapes.asn" "$here/Broken.asn" "$work/"
cd "$work"

version=$("$codaracli" -v)
echo "${version%%$'\n'*}"
echo "--- codaracli -i Shapes.asn -m uper cc --values"
"$codaracli" -i Shapes.asn -m uper cc --values
echo "generated: $(cd exports/Shapes && ls | tr '\n' ' ')"
echo "--- codaracli -i Broken.asn -m ber cc"
status=0
"$codaracli" -i Broken.asn -m ber cc || status=$?
echo "exit status $status"
echo "--- the aarch64 build (qemu)"
version=$(qemu-aarch64 -L /usr/aarch64-linux-gnu "$aarch64/src/compiler/asn1cc/codaracli" -v)
echo "${version%%$'\n'*}"
