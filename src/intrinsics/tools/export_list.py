"""Reading the family headers and the export list (tests/exports.txt),
shared by gen-exports.py, export-tables.py and tests/check-exports.py."""

import os
import re

FORMS = ("sve", "neon", "addition")
OWN_MARK = "the library's own"
# A family header declares one function per line:
#   TROVEC_API <type> <name>(<params>); [/* the library's own */]
PROTOTYPE_RE = re.compile(r"^TROVEC_API\b[^;]*?\b([A-Za-z_]\w*)\s*\([^;]*\);\s*(/\*.*\*/)?\s*$")


def family_prototypes(directory):
    """{name: whether its line marks it as the library's own} of every
    family header in directory."""
    names = {}
    for fname in sorted(os.listdir(directory)):
        if not fname.endswith(".h"):
            continue
        with open(os.path.join(directory, fname), encoding="utf-8") as f:
            for line in f:
                m = PROTOTYPE_RE.match(line)
                if m:
                    names[m.group(1)] = OWN_MARK in (m.group(2) or "")
    return names


def read_export_list(path):
    """(rows, helpers): rows maps each exported name to
    {256: form, 512: form, "twins": {256: set of suffixes, 512: ...}};
    helpers lists the hidden helpers with no exported name."""
    rows, helpers = {}, []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            if fields[0] == "hidden" and len(fields) == 2:
                helpers.append(fields[1])
                continue
            if len(fields) not in (3, 4) or fields[1] not in FORMS or fields[2] not in FORMS:
                raise ValueError('%s:%d: expected "<name> <form> <form> [<twins>]"' % (path, number))
            twins = {256: set(), 512: set()}
            for twin in (fields[3].split(",") if len(fields) > 3 else []):
                suffix, _, only = twin.partition(":")
                for bits in ((int(only),) if only else (256, 512)):
                    twins[bits].add(suffix)
            rows[fields[0]] = {256: fields[1], 512: fields[2], "twins": twins}
    return rows, helpers
