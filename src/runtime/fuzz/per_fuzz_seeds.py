"""Writes one fuzz seed per peer encoding of a rule: the type index and the
storage-form octet, then the peer's bytes (see per_decode_fuzz.c)."""
import os
import re
import sys

tests, rule, out = sys.argv[1], sys.argv[2].upper(), sys.argv[3]
types = open(os.path.join(tests, "peer_types.h")).read()
enum = re.search(r"enum \{(.*?)IDX_COUNT", types, re.S).group(1)
names = [n.strip() for n in enum.replace("\n", " ").split(",") if n.strip().startswith("IDX_")]
values = open(os.path.join(tests, "peer_values.cpp")).read()
index_of = {label: names.index(idx) for label, idx in re.findall(r'\{ "(\w+)", \w+(?:<[\w:]+>)?\((IDX_\w+)', values)}
# The S1AP-PDU and the RRC message follow the test module's types.
files = [("per_peer_vectors.inc", None), ("s1ap_vectors.inc", len(names)), ("rrc_vectors.inc", len(names) + 1)]
for name, fixed in files:
    text = open(os.path.join(tests, name)).read()
    for label, vrule, body in re.findall(r'\{"(\w+)", ASN_(\w+),\s*((?:"[^"]*"\s*)+)\}', text, re.S):
        index = fixed if fixed is not None else index_of.get(label)
        if vrule != rule or index is None:
            continue
        octets = bytearray()
        for tok in "".join(re.findall(r'"([^"]*)"', body)).split():
            byte, _, count = tok.partition("*")
            octets += bytes([int(byte, 16)]) * (int(count) if count else 1)
        for form in (0, 1):
            with open(os.path.join(out, "%s_%d" % (label, form)), "wb") as f:
                f.write(bytes([index, form]) + octets)

