#!/usr/bin/env python3
"""Writes the list of names libtrovec and libtrovec512 export, with the form
each build exports under each name.

The names are the prototypes of include/trovec/fam/*.h (one per line) and
the two functions of the bounds-checked library that both libraries link
in and export. The forms come from the export macros of the library
sources, read the way the compiler reads them: every source of each
library is run through the preprocessor with the flags it is compiled with
(from the AArch64 build's compile_commands.json), and the expanded text is
searched for
  - exported definitions (TROVEC_API: default visibility, with a body),
  - exported aliases (TROVEC_EXPORT_TWIN and the macros built on it:
    `extern __typeof__(twin) plain __attribute__((alias("twin"), ...
    visibility("default")))`, weak for stand-ins),
  - hidden definitions of twins (<plain>_neon, _sve, _neon_vector,
    _neon_lane),
  - entries written in assembly (a top-level __asm__ of string literals):
    each `.globl <name>` is a definition, hidden when `.hidden <name>` is
    there too.
The form of a name in a build is `sve` when its exported entry is SVE code
(an alias of <name>_sve, or a definition in an SVE unit), `neon` for NEON
or general-purpose code, and `addition` for a name of the library's own
(a prototype marked "the library's own" in its family header, and the
non-intrinsic names). The fourth column lists the hidden twins both
builds define beside the export; a twin one build lacks is listed as
<suffix>:256 or <suffix>:512.

Hidden twins with no exported plain name (helpers with no x86 name, such
as _mm512_copy_si512_neon) follow in a section of their own.

  gen-exports.py --build build/aarch64 [--config <name>] [--write | --check] [--jobs N]
  gen-exports.py --build build/aarch64 [--config <name>] --list-sources
(the last prints the library sources found in the compile database, one
"<source> <unit> <builds>" line each, and reads nothing else).
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from export_list import OWN_MARK, family_prototypes

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
LIST = os.path.join(ROOT, "src", "intrinsics", "tests", "exports.txt")
FAMILY_DIR = os.path.join(ROOT, "include", "trovec", "fam")

# Linked in from the bounds-checked library (the version record is filled
# with strcpy_s) and exported by every deliverable.
BOUNDSCHECK_NAMES = ["strcpy_s", "strcpy_error"]
TWIN_SUFFIXES = ("_neon_vector", "_neon_lane", "_neon", "_sve")
SVE_UNITS = ("sve128vl", "sve256", "sve512")
# The SIMD headers only bring types and inline functions; the export
# macros do not depend on them, so empty ones keep the preprocessing fast.
STUB_HEADERS = ("arm_neon.h", "arm_sve.h", "arm_fp16.h", "arm_bf16.h", "arm_acle.h")

# Object files of the two libraries: the shared groups, and each build's own.
# Ninja names them from the build's root (src/intrinsics/CMakeFiles/...),
# Make from the target's own folder (CMakeFiles/...). Below the target's
# folder comes the source's path (<unit>/<file>.c.o), after the
# configuration's name under a multi-configuration generator.
OBJECT_RE = re.compile(r"(?:^|[\s/])CMakeFiles/trovec(512)?_(common_)?(\w+?)_objs\.dir/(\S+)")

ALIAS_RE = re.compile(
    r"extern\s+__typeof__\s*\(\s*\w+\s*\)\s*(\w+)\s*__attribute__\s*\(\(\s*(weak\s*,\s*)?"
    r"alias\s*\(((?:\s*\"[^\"]*\")+)\s*\)\s*,\s*visibility\s*\(\s*\"(\w+)\"\s*\)\s*\)\)")
VISIBILITY_RE = re.compile(r"visibility\s*\(\s*\"(default|hidden)\"\s*\)\s*\)\)")
IDENT_RE = re.compile(r"[A-Za-z_]\w*")
# A top-level asm statement: __asm__ and nothing but string literals.
ASM_RE = re.compile(r'__asm__\s*\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)')
STRING_RE = re.compile(r'"((?:[^"\\]|\\.)*)"')
DIRECTIVE_RE = re.compile(r"\.(globl|hidden)\s+(\w+)")


def library_sources(build_dir, config=None):
    """[(command, directory, file, unit, builds)] for every library object
    (of one configuration, where the database holds several)."""
    database = os.path.join(build_dir, "compile_commands.json")
    with open(database) as f:
        entries = json.load(f)
    sources = []
    configs = set()
    for e in entries:
        m = OBJECT_RE.search(e["command"])
        if not m:
            continue
        is512, common, group, below = m.groups()
        if below.count("/") > 1:
            entry_config = below.split("/", 1)[0]
            configs.add(entry_config)
            if config is not None and entry_config != config:
                continue
        if common:
            builds = (256, 512)
        elif group.endswith("_own"):
            builds = (512,) if is512 else (256,)
        else:
            continue  # not a library group (tests, objects, bindings)
        unit = os.path.basename(os.path.dirname(e["file"]))
        sources.append((e["command"], e["directory"], e["file"], unit, builds))
    if len(configs) > 1 and config is None:
        raise RuntimeError("%s holds the configurations %s: name one with --config"
                           % (database, ", ".join(sorted(configs))))
    if config is not None and configs and config not in configs:
        raise RuntimeError("%s holds no configuration %s (only %s)"
                           % (database, config, ", ".join(sorted(configs))))
    return sources


def preprocess(command, directory, stubs):
    argv = shlex.split(command)
    out = []
    skip = False
    for arg in argv:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg not in ("-c",) and not arg.startswith(("-MD", "-MF", "-MT", "-MQ")):
            out.append(arg)
    argv = [out[0], "-I" + stubs] + out[1:] + ["-E", "-P"]
    done = subprocess.run(argv, cwd=directory, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError("preprocessing failed: %s\n%s" % (" ".join(argv), done.stderr))
    return done.stdout


def skip_balanced(text, i):
    """Index after the parenthesised group that opens at or after i."""
    i = text.index("(", i) + 1
    depth = 1
    while depth:
        c = text[i]
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        i += 1
    return i


def skip_attributes(text, i):
    while True:
        while i < len(text) and text[i].isspace():
            i += 1
        if text.startswith("__attribute__", i) or text.startswith("__asm__", i):
            i = skip_balanced(text, i)
        else:
            return i


def scan(text):
    """(definitions, aliases) of one preprocessed source: definitions as
    (name, visibility) of every function with a visibility attribute and a
    body, aliases as (plain, target, weak, visibility)."""
    defs = []
    for m in VISIBILITY_RE.finditer(text):
        i = skip_attributes(text, m.end())
        paren = text.find("(", i)
        if paren < 0:
            continue
        head = text[i:paren]
        if not head.strip() or any(c in head for c in ";{}=,"):
            continue
        idents = IDENT_RE.findall(head)
        if not idents:
            continue
        end = skip_attributes(text, skip_balanced(text, paren))
        if text.startswith("{", end):
            defs.append((idents[-1], m.group(1)))
    for m in ASM_RE.finditer(text):
        # Adjacent literals join as the compiler joins them; the escapes
        # (\t, \n) stay as text and end a name as whitespace would.
        directives = DIRECTIVE_RE.findall("".join(STRING_RE.findall(m.group(1))))
        hidden = {name for kind, name in directives if kind == "hidden"}
        defs += [(name, "hidden" if name in hidden else "default")
                 for kind, name in directives if kind == "globl"]
    aliases = []
    for m in ALIAS_RE.finditer(text):
        target = "".join(re.findall(r"\"([^\"]*)\"", m.group(3)))
        aliases.append((m.group(1), target, bool(m.group(2)), m.group(4)))
    return defs, aliases


class Build:
    def __init__(self, bits):
        self.bits = bits
        self.exports = {}   # name -> [(strong, form, target)]
        self.hidden = {}    # hidden name -> unit

    def add(self, unit, defs, aliases):
        code = "sve" if unit in SVE_UNITS else "neon"
        for name, vis in defs:
            if vis == "default":
                self.exports.setdefault(name, []).append((True, code, None))
            else:
                self.hidden.setdefault(name, unit)
        for plain, target, weak, vis in aliases:
            if vis == "default":
                self.exports.setdefault(plain, []).append((not weak, None, target))

    def form(self, name):
        entries = self.exports.get(name)
        if not entries:
            return None
        strong = [e for e in entries if e[0]]
        if len(strong) > 1:
            raise RuntimeError("libtrovec%s: %s is defined strongly %d times"
                               % ("512" if self.bits == 512 else "", name, len(strong)))
        _, code, target = (strong or entries)[0]
        if target is None:
            return code
        if target.endswith("_sve"):
            return "sve"
        if target in self.hidden:
            return "sve" if self.hidden[target] in SVE_UNITS else "neon"
        return self.form(target)


def registry(build_dir, config, jobs):
    sources = library_sources(build_dir, config)
    if not sources:
        raise RuntimeError("no library sources in %s/compile_commands.json" % build_dir)
    builds = {256: Build(256), 512: Build(512)}
    with tempfile.TemporaryDirectory() as stubs:
        for h in STUB_HEADERS:
            open(os.path.join(stubs, h), "w").close()
        with ThreadPoolExecutor(max_workers=jobs) as pool:
            results = pool.map(lambda s: scan(preprocess(s[0], s[1], stubs)), sources)
            for (_, _, _, unit, which), (defs, aliases) in zip(sources, results):
                for bits in which:
                    builds[bits].add(unit, defs, aliases)
    return builds


def render(names, builds):
    errors = []
    rows = []
    plain = set(names) | set(BOUNDSCHECK_NAMES)
    for name in sorted(plain):
        own = name in BOUNDSCHECK_NAMES or names.get(name, False)
        forms = []
        for bits in (256, 512):
            form = builds[bits].form(name)
            if form is None and name not in BOUNDSCHECK_NAMES:
                errors.append("%s is declared but no source of libtrovec%s exports it"
                              % (name, "512" if bits == 512 else ""))
            forms.append("addition" if own else (form or "?"))
        twins = []
        for suffix in TWIN_SUFFIXES:
            where = [bits for bits in (256, 512) if name + suffix in builds[bits].hidden]
            if len(where) == 2:
                twins.append(suffix)
            elif where:
                twins.append("%s:%d" % (suffix, where[0]))
        rows.append("%s %s %s%s" % (name, forms[0], forms[1], " " + ",".join(twins) if twins else ""))
    for bits in (256, 512):
        extra = sorted(set(builds[bits].exports) - plain)
        if extra:
            errors.append("libtrovec%s exports names no family header declares: %s"
                          % ("512" if bits == 512 else "", " ".join(extra)))
    helpers = []
    hidden_both = set(builds[256].hidden) & set(builds[512].hidden)
    for name in sorted(hidden_both):
        for suffix in TWIN_SUFFIXES:
            if name.endswith(suffix) and name.startswith("_mm"):
                base = name[: -len(suffix)]
                if base not in plain and name not in plain:
                    helpers.append(name)
                break
    header = [
        "# Names libtrovec and libtrovec512 export, one per line, with the form",
        "# each build exports: sve (SVE code), neon (NEON or general-purpose",
        "# code) or addition (a name of the library's own), and the hidden",
        "# twins beside the export (<suffix>:256 or :512 when one build only).",
        "# The last section is no such list: its lines, \"hidden <name>\", are",
        "# the hidden helpers both builds define with no exported name.",
        "# Written by src/intrinsics/tools/gen-exports.py from the family",
        "# headers and the sources' export macros: do not edit.",
        "# %d names" % len(rows),
    ]
    body = header + rows + [
        "# Hidden helpers with no exported name (local symbols of both libraries):"
    ] + ["hidden " + h for h in helpers]
    return "\n".join(body) + "\n", errors


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", required=True, help="the AArch64 build directory")
    ap.add_argument("--config", help="the configuration to read, in a build of several")
    ap.add_argument("--output", default=LIST)
    mode = ap.add_mutually_exclusive_group()
    mode.add_argument("--write", action="store_true", help="write the list (default)")
    mode.add_argument("--check", action="store_true",
                      help="fail when the committed list differs from the sources")
    mode.add_argument("--list-sources", action="store_true",
                      help="print the library sources the compile database gives")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = ap.parse_args()

    if args.list_sources:
        sources = library_sources(args.build, args.config)
        for _, _, path, unit, builds in sorted(sources, key=lambda s: (s[2], s[4])):
            print(path, unit, ",".join(str(b) for b in builds))
        return 0 if sources else 1
    text, errors = render(family_prototypes(FAMILY_DIR), registry(args.build, args.config, args.jobs))
    for e in errors:
        print("gen-exports: " + e, file=sys.stderr)
    if errors:
        return 1
    if args.check:
        with open(args.output) as f:
            old = f.read()
        if old != text:
            import difflib
            sys.stdout.writelines(difflib.unified_diff(
                old.splitlines(True), text.splitlines(True),
                args.output, "from the sources", n=0))
            print("gen-exports: %s is out of date: run %s --build <aarch64 build> --write"
                  % (os.path.relpath(args.output, ROOT), os.path.relpath(__file__, ROOT)),
                  file=sys.stderr)
            return 1
        return 0
    with open(args.output, "w") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
