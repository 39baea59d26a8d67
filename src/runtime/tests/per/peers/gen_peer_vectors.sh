#!/usr/bin/env bash
# Produces per_peer_vectors.inc: the aligned and unaligned PER encodings that
# Erlang's asn1 application (the peer) gives for the rows of per_peer_values.erl.
# Run once when the rows change; the output is committed as test data.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for rule in per uper; do
  mkdir -p "$work/$rule"
  cp "$here/per_peer.asn" "$work/$rule/PerPeer.asn"
  (cd "$work/$rule" && erlc -b"$rule" PerPeer.asn >/dev/null && erlc PerPeer.erl)
done
erlc -o "$work" "$here/per_peer_values.erl"
dump='
Dump = fun(Rule, Tag) ->
  code:add_patha(Rule),
  [begin
     {ok, Bin} = (list_to_atom("PerPeer")):encode(Type, Value),
     {ok, Back} = (list_to_atom("PerPeer")):decode(Type, Bin),
     Back =:= Value orelse io:format(standard_error, "note: ~s decodes to ~p~n", [Label, Back]),
     io:format("~s ~s ~s~n", [Tag, Label, [io_lib:format("~2.16.0B", [B]) || <<B>> <= Bin]])
   end || {Label, Type, Value} <- per_peer_values:rows()],
  code:del_path(Rule), code:purge(list_to_atom("PerPeer")), code:delete(list_to_atom("PerPeer"))
end,
'
erl -noshell -pa "$work" -eval "$dump Dump(\"$work/per\", \"ASN_APER\"), Dump(\"$work/uper\", \"ASN_UPER\"), init:stop()." > "$work/raw.txt"
python3 "$here/pack_vectors.py" < "$work/raw.txt" > "$here/../per_peer_vectors.inc"
echo "wrote $(grep -c '^ *{' "$here/../per_peer_vectors.inc") vectors"
