#!/usr/bin/env bash
# Produces ../ber_peer_vectors.inc: the BER and DER encodings that Erlang's
# asn1 application (the peer) gives for the rows of ber_peer_values.erl.
# Run once when the rows change; the output is committed as test data.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for rule in ber der; do
  mkdir -p "$work/$rule"
  cp "$here/ber_peer.asn" "$work/$rule/BerPeer.asn"
  opts=(-bber)
  [ "$rule" = der ] && opts+=(+der)
  (cd "$work/$rule" && erlc "${opts[@]}" BerPeer.asn >/dev/null && erlc BerPeer.erl)
done
erlc -o "$work" "$here/ber_peer_values.erl"
dump='
Dump = fun(Dir, Tag) ->
  code:add_patha(Dir),
  [begin
     {ok, Bin} = (list_to_atom("BerPeer")):encode(Type, Value),
     io:format("~s ~s ~s~n", [Tag, Label, [io_lib:format("~2.16.0B", [B]) || <<B>> <= Bin]])
   end || {Label, Type, Value} <- ber_peer_values:rows()],
  code:del_path(Dir), code:purge(list_to_atom("BerPeer")), code:delete(list_to_atom("BerPeer"))
end,
'
erl -noshell -pa "$work" -eval "$dump Dump(\"$work/ber\", \"ASN_BER\"), Dump(\"$work/der\", \"ASN_DER\"), init:stop()." > "$work/raw.txt"
{
  echo "/* Expected BER and DER encodings produced by Erlang's asn1 application"
  echo " * (OTP) with peers/gen_ber_vectors.sh from peers/ber_peer.asn and"
  echo " * peers/ber_peer_values.erl. Do not edit by hand. */"
  while read -r rule label hex; do
    printf '{ "%s", %s, "%s" },\n' "$label" "$rule" "$hex"
  done < "$work/raw.txt"
} > "$here/../ber_peer_vectors.inc"
echo "wrote $(grep -c '^{' "$here/../ber_peer_vectors.inc") vectors"
