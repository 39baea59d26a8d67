#!/usr/bin/env bash
# Produces ../rrc_asn1c_vectors.inc: the UPER encodings that Debian's asn1c
# (a second peer; it has no aligned variant) gives for the UL-CCCH-Message
# values of rrc_values.xer (label, then the value in XER), through the
# converter asn1c generates for rrc_8_6_0.asn. Run once when the values
# change; the output is committed as test data.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
module=$here/../../../../../../shared/asn1/rrc_8_6_0.asn
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
asn1c -fcompound-names -gen-PER -pdu=UL-CCCH-Message "$module" >/dev/null 2>&1
gcc -O1 -w -I. -DPDU=UL_CCCH_Message ./*.c -o convert -lm
while read -r label xer; do
  printf '%s' "$xer" > value.xer
  echo "ASN_UPER $label $(./convert -ixer -oper value.xer | od -An -tx1 -v | tr -d ' \n' | tr a-f A-F)"
done < "$here/rrc_values.xer" > raw.txt
python3 "$here/pack_vectors.py" < raw.txt |
  sed "s|Erlang's asn1 application (OTP)|Debian's asn1c (UPER)|; s|peers/gen_peer_vectors.sh from peers/per_peer.asn and|peers/gen_asn1c_vectors.sh from rrc_8_6_0.asn and|; s|peers/per_peer_values.erl|peers/rrc_values.xer|" > "$here/../rrc_asn1c_vectors.inc"
echo "wrote $(grep -c '^ *{' "$here/../rrc_asn1c_vectors.inc") vectors"
