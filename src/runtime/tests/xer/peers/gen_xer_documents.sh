#!/usr/bin/env bash
# Produces the XER documents that Debian's asn1c (the peer, its xer_encode)
# writes, canonical and basic (indented, with line breaks), as test data:
#   ../xer_peer_documents.inc   for the rows of the BER/DER peer tests: each
#                               value reaches asn1c as the DER encoding that
#                               Erlang's asn1 application made for it
#                               (../../ber_peer_vectors.inc);
#   ../xer_extra_documents.inc  for xer_extra_rows.txt over xer_extra.asn:
#                               Erlang's asn1 encodes each row's value in BER
#                               and asn1c decodes that.
# Run once when the rows change; the output is committed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
peers=$here/../../peers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v asn1c >/dev/null || { echo "asn1c is not installed" >&2; exit 1; }
command -v erl >/dev/null || { echo "erl is not installed" >&2; exit 1; }

# Builds the peer's driver for one module: asn1c's code plus xer_peer_driver.c.
peer_driver() { # <module file> <dir>
  mkdir -p "$2"
  cp "$1" "$2/module.asn"
  (cd "$2" && asn1c -fcompound-names -fwide-types -pdu=all module.asn >/dev/null 2>&1 && rm -f converter-sample.c)
  gcc -w -I"$2" -o "$2/driver" "$2"/*.c "$here/xer_peer_driver.c" -lm
}

# Lines "label canonical-hex basic-hex" to a C include of string literals.
write_documents() { # <documents> <output> <what>
  python3 - "$1" "$3" > "$2" <<'PY'
import sys
def literal(hexbytes):
    out = ""
    for b in bytes.fromhex(hexbytes):
        c = chr(b)
        out += {'"': '\\"', '\\': '\\\\', '\n': '\\n', '\t': '\\t'}.get(c, c) if 32 <= b < 127 or c in "\n\t" else "\\%03o" % b  # octal: never runs into a following digit
    return '"' + out + '"'
print("/* XER documents written by Debian's asn1c (xer_encode, canonical and basic)")
print(" * for %s, made with" % sys.argv[2])
print(" * peers/gen_xer_documents.sh. Do not edit by hand. */")
for line in open(sys.argv[1]):
    label, canonical, basic = line.split()
    print('{ "%s",\n  %s,\n  %s },' % (label, literal(canonical), literal(basic)))
PY
  echo "wrote $(grep -c '^{' "$2") documents to $(basename "$2")"
}

# The BER/DER peer rows. asn1c cannot read the 64-bit upper bound (the bound
# plays no part in XER), and its wide types hold every 64-bit value.
sed 's/(0\.\.18446744073709551615)/(0..MAX)/' "$peers/ber_peer.asn" > "$work/BerPeer.asn"
peer_driver "$work/BerPeer.asn" "$work/ber_peer"
python3 - "$peers/ber_peer_values.erl" "$here/../../ber_peer_vectors.inc" > "$work/ber_peer.txt" <<'PY'
import re, sys
types = dict(re.findall(r'\{"(\w+)", \'(\w+)\'', open(sys.argv[1]).read()))
for label, hexbytes in re.findall(r'\{ "(\w+)", ASN_DER, "([0-9A-F]*)" \}', open(sys.argv[2]).read()):
    print(label, types[label], hexbytes)
PY
"$work/ber_peer/driver" < "$work/ber_peer.txt" > "$work/ber_peer_docs.txt"
write_documents "$work/ber_peer_docs.txt" "$here/../xer_peer_documents.inc" "the values of ../peers/ber_peer_values.erl"

# The extra rows: Erlang encodes them in BER first.
mkdir -p "$work/erl"
cp "$here/xer_extra.asn" "$work/erl/XerExtra.asn"
(cd "$work/erl" && erlc -bber XerExtra.asn >/dev/null && erlc XerExtra.erl)
erl -noshell -pa "$work/erl" -eval '
  {ok, Bin} = file:read_file("'"$here/xer_extra_rows.txt"'"),
  Rows = [L || L <- string:split(binary_to_list(Bin), "\n", all), L =/= "", hd(L) =/= $#],
  [begin
     [Label, Type, Term | _] = string:split(Row, "|", all),
     {ok, Tokens, _} = erl_scan:string(Term ++ "."),
     {ok, Value} = erl_parse:parse_term(Tokens),
     {ok, Ber} = (list_to_atom("XerExtra")):encode(list_to_atom(Type), Value),
     io:format("~s ~s ~s~n", [Label, Type, [io_lib:format("~2.16.0B", [B]) || <<B>> <= Ber]])
   end || Row <- Rows],
  init:stop().' > "$work/extra.txt"
peer_driver "$here/xer_extra.asn" "$work/extra"
"$work/extra/driver" < "$work/extra.txt" > "$work/extra_docs.txt"
write_documents "$work/extra_docs.txt" "$here/../xer_extra_documents.inc" "the rows of xer_extra_rows.txt"
