#!/usr/bin/env bash
# Produces ../s1ap_vectors.inc: the APER and UPER encodings that Erlang's
# asn1 application gives for the S1AP-PDU values of s1ap_values.erl, from
# the real S1AP module (../shared/asn1/s1ap_14_4_0.asn). Run once when the
# values change; the output is committed as test data.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
module=${1:-$here/../../../../../../shared/asn1/s1ap_14_4_0.asn}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for rule in per uper; do
  mkdir -p "$work/$rule"
  python3 "$here/split_modules.py" "$module" "$work/$rule" > "$work/$rule/S1AP.set.asn"
  (cd "$work/$rule" && erlc -b"$rule" S1AP.set.asn >/dev/null && erlc S1AP.erl)
done
erlc -o "$work" "$here/s1ap_values.erl"
dump='
Dump = fun(Rule, Tag) ->
  code:add_patha(Rule),
  [begin
     {ok, Bin} = (list_to_atom("S1AP")):encode(Type, Value),
     {ok, Value} = (list_to_atom("S1AP")):decode(Type, Bin),
     io:format("~s ~s ~s~n", [Tag, Label, [io_lib:format("~2.16.0B", [B]) || <<B>> <= Bin]])
   end || {Label, Type, Value} <- s1ap_values:rows()],
  code:del_path(Rule), code:purge(list_to_atom("S1AP")), code:delete(list_to_atom("S1AP"))
end,
'
erl -noshell -pa "$work" -eval "$dump Dump(\"$work/per\", \"ASN_APER\"), Dump(\"$work/uper\", \"ASN_UPER\"), init:stop()." > "$work/raw.txt"
python3 "$here/pack_vectors.py" < "$work/raw.txt" | sed 's|peers/gen_peer_vectors.sh from peers/per_peer.asn and|peers/gen_s1ap_vectors.sh from s1ap_14_4_0.asn and|; s|peers/per_peer_values.erl|peers/s1ap_values.erl|' > "$here/../s1ap_vectors.inc"
echo "wrote $(grep -c '^ *{' "$here/../s1ap_vectors.inc") vectors"
