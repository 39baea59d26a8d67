#!/usr/bin/env python3
"""Checks the symbol tables of libtrovec and libtrovec512 against exports.txt.

For each library:
  - its dynamic symbol table defines exactly the listed names, as strong
    functions (no stand-in left weak, no data object);
  - no hidden twin (<name>_neon, _neon_vector, _neon_lane, _sve) is
    exported, but the two public names of the library's own that end in
    _neon;
  - every exported intrinsic is declared in the family headers, and every
    declared one is exported;
  - in the full symbol table, each name is exported in the form the list
    gives it: at <name>_sve for `sve`, at <name>_neon (when the build has
    one) for `neon`; libtrovec exports every name that has an SVE form in
    that form;
  - every hidden twin the list names, and every hidden helper, is present
    as a local symbol, and a helper's plain name is not defined.

  check-exports.py --nm NM --list exports.txt --headers include/trovec/fam \
      --lib256 libtrovec.so --lib512 libtrovec512.so
"""

import argparse
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from export_list import family_prototypes, read_export_list  # noqa: E402

PUBLIC_SUFFIXED = {"_mm256_testnzc_pd_neon", "_mm512_castpd_si512_neon"}
NOT_INTRINSICS = {"strcpy_s", "strcpy_error"}
TWIN_RE = re.compile(r"_(neon|neon_vector|neon_lane|sve)$")


def symbols(nm, lib, dynamic):
    """{name: (address, kind)} of the defined symbols."""
    argv = [nm, "--defined-only"] + (["-D"] if dynamic else []) + [lib]
    out = subprocess.run(argv, capture_output=True, text=True, check=True).stdout
    table = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3:
            table[parts[2]] = (parts[0], parts[1])
    return table


def check(nm, bits, lib, rows, helpers, headers, errors):
    label = "libtrovec512" if bits == 512 else "libtrovec"
    dyn = symbols(nm, lib, True)
    full = symbols(nm, lib, False)
    funcs = {n for n, (_, k) in dyn.items() if k in "TWi"}
    weak = sorted(n for n, (_, k) in dyn.items() if k == "W")
    data = sorted(n for n, (_, k) in dyn.items() if k not in "TWiA")
    listed = set(rows)

    def report(what, names):
        if names:
            errors.append("%s: %s (%d): %s" % (label, what, len(names), " ".join(sorted(names))))

    report("exported but not in exports.txt", funcs - listed)
    report("in exports.txt but not exported", listed - funcs)
    report("exported weakly (a stand-in)", weak)
    report("data objects exported", data)
    report("hidden twins exported", {n for n in funcs if TWIN_RE.search(n)} - PUBLIC_SUFFIXED)
    report("exported but declared in no family header", funcs - headers - NOT_INTRINSICS)
    report("declared in a family header but not exported", headers - funcs)

    wrong, twins_checked = [], 0
    for name, row in rows.items():
        if name not in full:
            continue
        addr = full[name][0]
        form = row[bits]
        sve = full.get(name + "_sve")
        neon = full.get(name + "_neon")
        if form == "sve" and (sve is None or sve[0] != addr):
            wrong.append("%s (not at %s_sve)" % (name, name))
        elif form == "neon":
            if neon is not None and neon[0] != addr:
                wrong.append("%s (not at %s_neon)" % (name, name))
            elif neon is None and sve is not None and sve[0] == addr:
                wrong.append("%s (at %s_sve, listed as NEON code)" % (name, name))
        if bits == 256 and sve is not None and form != "sve" and name not in PUBLIC_SUFFIXED:
            wrong.append("%s (has an SVE form but exports another)" % name)
        for suffix in row["twins"][bits]:
            twins_checked += 1
            sym = full.get(name + suffix)
            if sym is None or sym[1] != "t":
                wrong.append("%s%s (not a local symbol)" % (name, suffix))
    for helper in helpers:
        sym = full.get(helper)
        if sym is None or sym[1] != "t":
            wrong.append("%s (hidden helper, not a local symbol)" % helper)
        plain = TWIN_RE.sub("", helper)
        if plain in full:
            wrong.append("%s (defined, but only its hidden helper %s should be)" % (plain, helper))
    report("forms", wrong)
    forms = {}
    for row in rows.values():
        forms[row[bits]] = forms.get(row[bits], 0) + 1
    print("%s: %d names exported (%s); %d hidden twins and %d helpers present"
          % (label, len(funcs), ", ".join("%s %d" % kv for kv in sorted(forms.items())),
             twins_checked, len(helpers)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--nm", required=True)
    ap.add_argument("--list", required=True)
    ap.add_argument("--headers", required=True)
    ap.add_argument("--lib256", required=True)
    ap.add_argument("--lib512", required=True)
    args = ap.parse_args()
    rows, helpers = read_export_list(args.list)
    headers = set(family_prototypes(args.headers))
    errors = []
    check(args.nm, 256, args.lib256, rows, helpers, headers, errors)
    check(args.nm, 512, args.lib512, rows, helpers, headers, errors)
    for e in errors:
        print(e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
