#!/usr/bin/env bash
# Produces ../xer_peer_documents.inc: the XER documents that Debian's asn1c
# (the peer, its xer_encode) writes for the rows of the BER/DER peer tests.
# Each row's value reaches asn1c as the DER encoding that Erlang's asn1
# application made for it (../../ber_peer_vectors.inc); asn1c decodes it and
# writes the value as canonical XER and as basic XER (indented, with line
# breaks). Run once when the rows change; the output is committed as test
# data.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
peers=$here/../../peers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v asn1c >/dev/null || { echo "asn1c is not installed" >&2; exit 1; }

# asn1c cannot read the 64-bit upper bound (the bound plays no part in XER),
# and its wide types hold every 64-bit value.
sed 's/(0\.\.18446744073709551615)/(0..MAX)/' "$peers/ber_peer.asn" > "$work/BerPeer.asn"
(cd "$work" && asn1c -fcompound-names -fwide-types -pdu=all BerPeer.asn >/dev/null 2>&1 && rm -f converter-sample.c)
gcc -w -I"$work" -o "$work/driver" "$work"/*.c "$here/xer_peer_driver.c" -lm

# label -> type from the Erlang rows, DER hex from the committed vectors.
python3 - "$peers/ber_peer_values.erl" "$here/../../ber_peer_vectors.inc" > "$work/input.txt" <<'PY'
import re, sys
types = dict(re.findall(r'\{"(\w+)", \'(\w+)\'', open(sys.argv[1]).read()))
for label, hexbytes in re.findall(r'\{ "(\w+)", ASN_DER, "([0-9A-F]*)" \}', open(sys.argv[2]).read()):
    print(label, types[label], hexbytes)
PY
"$work/driver" < "$work/input.txt" > "$work/documents.txt"

python3 - "$work/documents.txt" > "$here/../xer_peer_documents.inc" <<'PY'
import sys
def literal(hexbytes):
    out = ""
    for b in bytes.fromhex(hexbytes):
        c = chr(b)
        out += {'"': '\\"', '\\': '\\\\', '\n': '\\n', '\t': '\\t'}.get(c, c) if 32 <= b < 127 or c in "\n\t" else "\\x%02X" % b
    return '"' + out + '"'
print("/* XER documents written by Debian's asn1c (xer_encode, canonical and basic)")
print(" * for the values of ../peers/ber_peer_values.erl, made with")
print(" * peers/gen_xer_documents.sh. Do not edit by hand. */")
for line in open(sys.argv[1]):
    label, canonical, basic = line.split()
    print('{ "%s",\n  %s,\n  %s },' % (label, literal(canonical), literal(basic)))
PY
echo "wrote $(grep -c '^{' "$here/../xer_peer_documents.inc") documents"
