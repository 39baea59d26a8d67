"""Splits a file of several ASN.1 modules into one file per module (named
after the module) in a directory and prints the module file names, as
Erlang's asn1 compiler wants them for a .set.asn."""
import re
import sys

src, out = sys.argv[1], sys.argv[2]
lines = open(src).read().split("\n")
names = []
start = 0
for i, line in enumerate(lines):
    if re.match(r"^END\s*$", line):
        chunk = "\n".join(lines[start:i + 1])
        code = re.sub(r"--.*", "", chunk)
        name = re.search(r"([A-Z][\w-]*)\s*(\{[^}]*\})?\s*DEFINITIONS", code, re.S).group(1)
        with open("%s/%s.asn" % (out, name), "w") as f:
            f.write(chunk + "\n")
        names.append(name)
        start = i + 1
print("\n".join(n + ".asn" for n in names))
