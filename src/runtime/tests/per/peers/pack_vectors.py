"""Turns 'RULE label HEX' lines into C rows of per_peer_vectors.inc.

Long runs of one octet are written as "XX*count" so that the megabyte-free
fixtures stay small; the test expands them back (see per_peer_test_util).
"""
import sys

print("/* Expected PER encodings produced by Erlang's asn1 application (OTP),")
print(" * by peers/gen_peer_vectors.sh from peers/per_peer.asn and")
print(" * peers/per_peer_values.erl. Do not edit by hand. */")
for line in sys.stdin:
    rule, label, hexs = (line.split() + [""])[:3]
    octets = [hexs[i:i + 2] for i in range(0, len(hexs), 2)]
    out, i = [], 0
    while i < len(octets):
        j = i
        while j < len(octets) and octets[j] == octets[i]:
            j += 1
        out.append(octets[i] + ("*%d" % (j - i) if j - i > 4 else ""))
        if j - i <= 4:
            out.extend(octets[i + 1:j])
        i = j
    text = " ".join(out)
    chunks = [text[k:k + 64] for k in range(0, len(text), 64)] or [""]
    body = "\n     ".join('"%s"' % c for c in chunks)
    print('  {"%s", %s,\n     %s},' % (label, rule, body))
