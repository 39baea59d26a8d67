#!/usr/bin/env python3
"""Static cost of libtrovec's exports against a peer's inline translation.

For every exported name that the peer header (SIMDe, Debian's libsimde-dev)
also provides, this counts the instructions of the export in the shared
library and of a small function that calls the peer's inline form with the
same CPU features (immediates fixed to a typical value), and prints one row
per name and a summary:

  export  all instructions of the export, plus those of the library
          functions it calls or branches to (each counted once); calls
          through the PLT (libm) count as one instruction;
  peer    the peer's inline form, with its return;
  moves   the fixed price of the library's calling convention: moving
          each 128-bit argument and result between its general-register
          pair and a vector register (2 instructions) and each __m64 (1);
  ratio   export / (peer + moves): 1.0 means the export costs exactly the
          peer's inline form plus the moves (an export working on the
          register pair directly can be under 1.0).

It also lists the exports that move argument or vector registers through
the stack. Not a timed test: nothing here runs the code.

Usage:
  trovec_cost.py --lib build/aarch64/src/intrinsics/libtrovec.so \
                 --headers include/trovec/fam [--names a,b,c] [--rows]
  trovec_cost.py --sources unit.c... --include DIR... --headers ... --names ...
                 (builds a small shared object from library sources first:
                 CI's build check, which needs no AArch64 build)
Exit status 0, also when the peer header or the cross tools are missing
(the run then says it skipped).
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

MARCH = "armv8.2-a+fp16+bf16+i8mm+aes+crc+sha2+sve"
# The library's own code-generation flags (cmake/TrovecLibraries.cmake), for
# --sources.
LIBRARY_FLAGS = ["-O2", "-fPIC", "-march=" + MARCH, "-msve-vector-bits=256",
                 "-fvisibility=hidden", "-ffp-contract=off", "-frounding-math",
                 "-fno-math-errno", "-fno-strict-aliasing", "-DTV_BUILD_512=0"]
PEER_HEADERS = ["simde/x86/avx512.h", "simde/x86/svml.h", "simde/x86/clmul.h",
                "simde/x86/gfni.h", "simde/x86/f16c.h", "simde/x86/fma.h",
                "simde/x86/sse4.2.h"]

# Where the x86 contract makes an export longer than the peer's form. These
# stay; the summary names them so that a regression is told apart.
CONTRACT_NOTES = [
    (r"^_mm_(cvt|cvtt)(ps|pd|ss|sd)_(epi|si|pi|u)", "x86's out-of-range result (0x80000000...) instead of saturation"),
    (r"^_mm_(min|max)_(ps|pd|ss|sd)$", "x86 returns the second operand on NaN and on equal zeros of either sign"),
    (r"^_mm_(cmp|comi|ucomi)", "x86 predicate semantics on NaN (ordered/unordered, signalling)"),
    (r"^_mm_mask(move|store)", "only the selected bytes are written (x86's masked store)"),
    (r"^_mm_(rcp|rsqrt)", "x86's table-exact approximation"),
    (r"^_mm_(dp_ps|dp_pd)$", "x86's summation order, lane by lane"),
    (r"^_mm_(sin|cos|tan|exp|log|pow|cbrt|erf|asin|acos|atan|sinh|cosh|tanh|hypot|invsqrt|svml)", "one libm call per lane"),
    (r"^_mm_pause$", "a fixed busy wait, by design"),
]


def sibling_calls(funcs, exports, start):
    """Exports the function at start calls or branches to by name."""
    by_addr = {}
    for name, addr in exports.items():
        by_addr.setdefault(addr, name)
    out = []
    for mn, ops in funcs[start][1]:
        if mn in ("bl", "b"):
            m = TARGET.match(ops)
            if not m:
                continue
            label = m.group(2)
            callee = label[:-4] if label.endswith("@plt") else by_addr.get(int(m.group(1), 16))
            if callee in exports and exports[callee] != start and callee not in out:
                out.append(callee)
    return out


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def tool(name):
    return shutil.which(name)


def prototypes(header_dir):
    """name -> (return type, [(type, param name)]) from the family headers."""
    protos = {}
    pat = re.compile(r"^TROVEC_API\s+(.+?)\s*\b(\w+)\((.*)\);")
    for f in sorted(os.listdir(header_dir)):
        if not f.endswith(".h"):
            continue
        with open(os.path.join(header_dir, f)) as fh:
            for line in fh:
                m = pat.match(line.strip())
                if not m:
                    continue
                ret, name, params = m.groups()
                plist = []
                if params.strip() not in ("", "void"):
                    for p in params.split(","):
                        p = p.strip()
                        pm = re.match(r"^(.*?)(\w+)$", p)
                        plist.append((pm.group(1).strip(), pm.group(2)))
                protos[name] = (ret, plist)
    return protos


def peer_names(include_root):
    names = set()
    pat = re.compile(r"#\s*define\s+(_\w+)\(")
    for dirpath, _, files in os.walk(os.path.join(include_root, "simde", "x86")):
        for f in files:
            if f.endswith(".h"):
                with open(os.path.join(dirpath, f), errors="replace") as fh:
                    names.update(pat.findall(fh.read()))
    return names


def is_immediate(fname, pname, ptype):
    if "*" in ptype or "__m" in ptype:
        return False
    if pname in ("imm8", "imm", "rounding", "index", "hint", "scale", "sae", "shift"):
        return True
    if pname == "count" and re.search(r"(slli|srli|srai|shiftli|shiftri|i$)", fname):
        return True
    if pname == "n" and ptype == "int":
        return True
    return False


def typical_immediate(fname, pname):
    """A value x86 code typically passes."""
    if pname == "rounding":
        if re.search(r"_round_(ps|pd|ss|sd)$", fname):
            return "(_MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC)"
        return "(_MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC)"
    if pname == "hint":
        return "_MM_HINT_T0"
    if pname == "scale":
        return "8"
    if re.search(r"shuffle|permute|blend|shufflehi|shufflelo", fname):
        return "0x1b"
    if re.search(r"_cmp_|_cmp(e?)str", fname):
        return "1"
    if re.search(r"alignr", fname):
        return "4"
    if re.search(r"clmul", fname):
        return "0x01"
    if re.search(r"(slli|srli|srai|bslli|bsrli|sll|srl|sra|shift)", fname):
        return "3"
    return "1"


def peer_source(names, protos, skip):
    out = ["#define SIMDE_ENABLE_NATIVE_ALIASES"]
    out += ["#include <%s>" % h for h in PEER_HEADERS]
    # The peer's native aliases leave the mask types to the compiler.
    out += ["typedef simde__mmask%d __mmask%d;" % (w, w) for w in (8, 16, 32, 64)]
    lines = {}
    for name in names:
        if name in skip:
            continue
        ret, params = protos[name]
        formal = ", ".join("%s %s" % (t, p) for t, p in params
                           if not is_immediate(name, p, t)) or "void"
        actual = ", ".join(typical_immediate(name, p) if is_immediate(name, p, t) else p
                           for t, p in params)
        body = ("%s(%s);" % (name, actual)) if ret == "void" else ("return %s(%s);" % (name, actual))
        lines[len(out) + 1] = name
        out.append("%s tv_peer_%s(%s) { %s }" % (ret, name, formal, body))
    return "\n".join(out) + "\n", lines


def compile_peer(cc, include_root, names, protos, workdir):
    """Compiles one wrapper per name, dropping those the peer cannot build."""
    skip = set()
    for _ in range(12):
        src, lines = peer_source(names, protos, skip)
        path = os.path.join(workdir, "peer.c")
        with open(path, "w") as fh:
            fh.write(src)
        obj = os.path.join(workdir, "peer.o")
        r = run([cc, "-O2", "-march=" + MARCH, "-msve-vector-bits=256", "-w",
                 "-fno-math-errno", "-I", include_root, "-c", path, "-o", obj])
        if r.returncode == 0:
            return obj, skip
        bad = set()
        for m in re.finditer(r"peer\.c:(\d+):\d+: (error|note: called from here)", r.stderr):
            ln = int(m.group(1))
            if ln in lines:
                bad.add(lines[ln])
        for m in re.finditer(r"(?:In function|inlined from) .tv_peer_(\w+).", r.stderr):
            if m.group(1) in names:
                bad.add(m.group(1))
        if not bad:
            sys.stderr.write(r.stderr[-3000:])
            return None, skip
        skip |= bad
    return None, skip


INSN = re.compile(r"^\s*([0-9a-f]+):\s+[0-9a-f]{8}\s+(\S+)\s*(.*)$")
LABEL = re.compile(r"^([0-9a-f]+) <(.+)>:$")


def disassemble(objdump, path):
    """address -> (label, [(mnemonic, operands)]) for every function."""
    r = run([objdump, "-d", "--no-show-raw-insn", path])
    funcs = {}
    cur = None
    for line in r.stdout.splitlines():
        m = LABEL.match(line)
        if m:
            cur = int(m.group(1), 16)
            funcs[cur] = (m.group(2), [])
            continue
        m = re.match(r"^\s*([0-9a-f]+):\s+(\S+)\s*(.*)$", line)
        if m and cur is not None:
            funcs[cur][1].append((m.group(2), m.group(3)))
    for _, insns in funcs.values():  # alignment padding
        while insns and insns[-1][0] == "nop":
            insns.pop()
    return funcs


def dynamic_exports(nm, lib):
    r = run([nm, "-D", "--defined-only", lib])
    out = {}
    for line in r.stdout.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "TWi":
            out[parts[2]] = int(parts[0], 16)
    return out


STACK_VALUE = re.compile(r"\b(q\d+|v\d+\.|x[0-7])\b.*\[sp")
TARGET = re.compile(r"^([0-9a-f]+) <([^>]+)>")


PLT_STUB = 4  # adrp, ldr, add, br


def library_cost(funcs, exports, start, seen):
    """Instructions of the function at start and of the library functions it
    calls or branches to outside itself (each counted once). A call through
    the PLT to one of the library's own exports counts the stub and the
    export; one to another library (libm) counts as the call alone."""
    if start in seen or start not in funcs:
        return 0
    seen.add(start)
    _, insns = funcs[start]
    total = len(insns)
    ends = sorted(funcs)
    idx = ends.index(start)
    end = ends[idx + 1] if idx + 1 < len(ends) else 1 << 62
    for mn, ops in insns:
        if mn in ("bl", "b") or mn.startswith("b."):
            m = TARGET.match(ops)
            if not m:
                continue
            label = m.group(2)
            if label.endswith("@plt"):
                callee = label[:-4]
                if callee in exports:
                    total += PLT_STUB + library_cost(funcs, exports, exports[callee], seen)
                continue
            tgt = int(m.group(1), 16)
            if start <= tgt < end:
                continue
            total += library_cost(funcs, exports, tgt, seen)
    return total


def fixed_moves(typ):
    if re.search(r"__m128", typ) and "*" not in typ:
        return 2
    if re.search(r"__m64\b", typ) and "*" not in typ:
        return 1
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--lib")
    ap.add_argument("--sources", nargs="*", default=[])
    ap.add_argument("--include", action="append", default=[])
    ap.add_argument("--headers", required=True)
    ap.add_argument("--cc", default="aarch64-linux-gnu-gcc")
    ap.add_argument("--objdump", default="aarch64-linux-gnu-objdump")
    ap.add_argument("--nm", default="aarch64-linux-gnu-nm")
    ap.add_argument("--include-root", default="/usr/include")
    ap.add_argument("--names", default="")
    ap.add_argument("--rows", action="store_true", help="print one row per name")
    ap.add_argument("--worst", type=int, default=30)
    args = ap.parse_args()

    if not os.path.exists(os.path.join(args.include_root, "simde", "x86", "sse.h")):
        print("trovec_cost: peer header (libsimde-dev) not installed; skipped")
        return 0
    for t in (args.cc, args.objdump, args.nm):
        if not tool(t):
            print("trovec_cost: %s not found; skipped" % t)
            return 0

    if not args.lib and not args.sources:
        ap.error("--lib or --sources")
    built = tempfile.TemporaryDirectory()
    if args.sources:
        args.lib = os.path.join(built.name, "libtrovec_part.so")
        cmd = [args.cc] + LIBRARY_FLAGS + ["-shared", "-o", args.lib] + args.sources
        for d in args.include:
            cmd += ["-I", d]
        r = run(cmd)
        if r.returncode != 0:
            sys.stderr.write(r.stderr[-3000:])
            print("trovec_cost: the library sources do not compile")
            return 1

    protos = prototypes(args.headers)
    exports = dynamic_exports(args.nm, args.lib)
    peers = peer_names(args.include_root)
    names = sorted(n for n in protos if n in exports and n in peers)
    if args.names:
        wanted = [n for n in args.names.split(",") if n]
        names = [n for n in wanted if n in names]
        if len(names) != len(wanted):
            print("trovec_cost: not shared with the peer: %s" %
                  ",".join(n for n in wanted if n not in names))
            return 1

    with tempfile.TemporaryDirectory() as work:
        obj, dropped = compile_peer(args.cc, args.include_root, names, protos, work)
        if obj is None:
            print("trovec_cost: the peer wrappers do not compile")
            return 1
        peer_funcs = {label: insns for label, insns in disassemble(args.objdump, obj).values()}
    lib_funcs = disassemble(args.objdump, args.lib)

    rows = []
    stack_names = []
    for name in names:
        if name in dropped:
            continue
        peer = peer_funcs.get("tv_peer_" + name)
        if peer is None:
            continue
        addr = exports[name]
        total = library_cost(lib_funcs, exports, addr, set())
        own = lib_funcs[addr][1]
        ret, params = protos[name]
        moves = fixed_moves(ret) + sum(fixed_moves(t) for t, _ in params)
        if any(STACK_VALUE.search(ops) and not re.search(r"x29, x30", ops) for _, ops in own):
            stack_names.append(name)
        imm = any(is_immediate(name, p, t) for t, p in params)
        rows.append((name, total, moves, len(peer), total / (len(peer) + moves), imm))

    if not rows:
        print("trovec_cost: no shared names")
        return 1
    if args.rows:
        print("%-36s %7s %5s %5s %6s" % ("name", "export", "peer", "moves", "ratio"))
        for name, total, moves, peer, ratio, imm in rows:
            print("%-36s %7d %5d %5d %6.2f%s" % (name, total, peer, moves, ratio, "  imm" if imm else ""))
    ratios = [r[4] for r in rows]
    imm_ratios = [r[4] for r in rows if r[5]]
    at_or_under = sum(1 for r in ratios if r <= 1.0)
    all_total = sum(r[1] for r in rows)
    print("shared names: %d (and %d the peer header could not build)" % (len(rows), len(dropped)))
    print("median ratio export/(peer + moves): %.2f; export/peer: %.2f" %
          (statistics.median(ratios), statistics.median(r[1] / r[3] for r in rows)))
    print("at or under the peer: %d of %d (%.0f%%)" % (at_or_under, len(rows), 100.0 * at_or_under / len(rows)))
    if imm_ratios:
        print("names taking an immediate: %d, median ratio %.2f" % (len(imm_ratios), statistics.median(imm_ratios)))
    print("instructions: exports %d, peer %d" % (all_total, sum(r[3] for r in rows)))
    print("exports moving argument or vector registers through the stack: %d" % len(stack_names))
    worst = sorted(rows, key=lambda r: -r[4])[:args.worst]
    print("worst %d:" % len(worst))
    for name, total, moves, peer, ratio, imm in worst:
        note = next((why for pat, why in CONTRACT_NOTES if re.search(pat, name)), "")
        calls = sibling_calls(lib_funcs, exports, exports[name])
        if calls:
            note = ("calls " + ", ".join(calls) + ("; " + note if note else ""))
        print("  %-34s %5d %5d %5d %6.2f  %s" % (name, total, peer, moves, ratio, note))
    if dropped:
        print("not built by the peer: %s" % " ".join(sorted(dropped)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
