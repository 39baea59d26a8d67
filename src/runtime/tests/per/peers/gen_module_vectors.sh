#!/usr/bin/env bash
# Produces ../<name>_vectors.inc: the APER and UPER encodings that Erlang's
# asn1 application gives for the values of <name>_values.erl, from a real
# module of ../shared/asn1 (split into its modules first). Run once when the
# values change; the output is committed as test data.
#
#   gen_module_vectors.sh s1ap s1ap_14_4_0.asn
#   gen_module_vectors.sh rrc rrc_8_6_0.asn
#   gen_module_vectors.sh cam cam_pdu_descriptions_1_3_2.asn its_container_1_2_1.asn
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
name=${1:?name}
shift
[ $# -ge 1 ] || { echo "usage: $0 <name> <module file>..." >&2; exit 2; }
modules=("$@")
shared=$here/../../../../../../shared/asn1
set_name=$(echo "$name" | tr a-z A-Z)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for rule in per uper; do
  mkdir -p "$work/$rule"
  for m in "${modules[@]}"; do
    python3 "$here/split_modules.py" "$shared/$m" "$work/$rule"
  done > "$work/$rule/$set_name.set.asn"
  (cd "$work/$rule" && erlc -b"$rule" "$set_name.set.asn" >/dev/null && erlc "$set_name.erl")
done
erlc -o "$work" "$here/${name}_values.erl"
dump='
Dump = fun(Rule, Tag) ->
  code:add_patha(Rule),
  [begin
     {ok, Bin} = (list_to_atom("MOD")):encode(Type, Value),
     {ok, Back} = (list_to_atom("MOD")):decode(Type, Bin),
     {ok, Bin} = (list_to_atom("MOD")):encode(Type, Back),
     io:format("~s ~s ~s~n", [Tag, Label, [io_lib:format("~2.16.0B", [B]) || <<B>> <= Bin]])
   end || {Label, Type, Value} <- VALUES:rows()],
  code:del_path(Rule), code:purge(list_to_atom("MOD")), code:delete(list_to_atom("MOD"))
end,
'
dump=${dump//MOD/$set_name}
dump=${dump//VALUES/${name}_values}
erl -noshell -pa "$work" -eval "$dump Dump(\"$work/per\", \"ASN_APER\"), Dump(\"$work/uper\", \"ASN_UPER\"), init:stop()." > "$work/raw.txt"
out="$here/../${name}_vectors.inc"
python3 "$here/pack_vectors.py" < "$work/raw.txt" |
  sed "s|peers/gen_peer_vectors.sh from peers/per_peer.asn and|peers/gen_module_vectors.sh from ${modules[*]} and|; s|peers/per_peer_values.erl|peers/${name}_values.erl|" > "$out"
echo "wrote $(grep -c '^ *{' "$out") vectors"
