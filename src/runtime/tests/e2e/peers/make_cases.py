#!/usr/bin/env python3
"""Writes ../cases/<Module>_<rule>.asn for a module of ../modules: the module
with one test case per value assignment, whose expected bytes come from the
peers. Run it again when a module's values change; its output is committed.

    make_cases.py <module file> [--with <module file>]... [--erlang-only T1,T2]
                  [--explicit-open-types] [rule ...]
        rules: ber der aper uper xer (default all); --with names a file of
        modules the test module imports from (../shared/asn1), compiled
        with it but not written into the cases; --erlang-only names types
        whose DER/UPER are not compared with asn1c's (where asn1c is known
        to be wrong, as for PER extension indexes past 63);
        --explicit-open-types: Erlang writes the explicit tag of an open
        type as primitive (81 ... where X.690 has A1 ...); its BER and DER
        are mended to the constructed form, and Erlang must read the mended
        bytes back to the same value

Peers: Erlang's asn1 application (erlc -bber [+der], -bper, -buper) encodes
every value for BER, DER, APER and UPER, and must decode its own bytes to a value
that encodes to the same bytes; Debian's asn1c decodes Erlang's BER and writes the XER, with
the white space between elements removed (libcodara writes none), and its
DER and UPER are compared with Erlang's (a disagreement stops the script).

A value assignment takes one line: "<value> <Type> ::= <value notation>".
Where Erlang cannot read the notation (a REAL in decimal, a BIT STRING that
Erlang's DER should see as named bits), the line ends with the value as an
Erlang term, "-- erlang: <term>"; such lines are left out of the module that
erlc compiles.
BER rows leave out values that hold TRUE: codaracli's ber values store TRUE
as 1, which BER encodes as 01, where the peers write FF (both are BER).
"""
import os
import re
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
VALUE_LINE = re.compile(r"^([a-z][\w-]*)\s+([A-Z][\w-]*)\s*::=\s*(.+?)\s*(?:--\s*erlang:\s*(.+?)\s*)?$")
ERLC_FLAGS = {"ber": ["-bber"], "der": ["-bber", "+der"], "aper": ["-bper"], "uper": ["-buper"]}


def run(cmd, cwd):
    return subprocess.run(cmd, cwd=cwd, check=True, capture_output=True).stdout


def split_modules(path, out):
    """One file per module of path in out, as erlc wants a module set."""
    names, chunk = [], []
    for line in open(path, encoding="utf-8").read().split("\n"):
        chunk.append(line)
        if re.match(r"^END\s*$", line):
            text = "\n".join(chunk)
            name = re.search(r"([A-Z][\w-]*)\s*(\{[^}]*\})?\s*DEFINITIONS", re.sub(r"--.*", "", text), re.S).group(1)
            with open(os.path.join(out, name + ".asn"), "w", encoding="utf-8") as f:
                f.write(text + "\n")
            names.append(name + ".asn")
            chunk = []
    return names


def parse_tlv(b, at):
    """(identifier end, content start, end) of the TLV at at, or None."""
    if at >= len(b) or b[at] & 0x1F == 0x1F:
        return None
    if at + 1 >= len(b):
        return None
    n, start = b[at + 1], at + 2
    if n & 0x80:
        k = n & 0x7F
        if k == 0 or start + k > len(b):
            return None
        n, start = int.from_bytes(b[start:start + k], "big"), start + k
    return (at + 1, start, start + n) if start + n <= len(b) else None


def explicit_open_types(b):
    """Erlang's BER with every primitive context tag whose contents are one
    whole universal TLV made constructed, recursively."""
    out, at = bytearray(), 0
    while at < len(b):
        tlv = parse_tlv(b, at)
        if tlv is None:
            return bytes(out) + b[at:]
        _, start, end = tlv
        ident, content = b[at], b[start:end]
        inner = parse_tlv(content, 0)
        if ident & 0xE0 == 0x80 and content and content[0] & 0xC0 == 0 and inner and inner[2] == len(content):
            ident |= 0x20
        if ident & 0x20:
            content = explicit_open_types(content)
        out += bytes([ident]) + b[at + 1:start] + content
        at = end
    return bytes(out)


def erlang_encodings(module_file, module, values, rule, work, imported, mend_open_types=False):
    out = os.path.join(work, "erl_" + rule)
    os.makedirs(out)
    # The module without the values given as Erlang terms.
    erl_file = os.path.join(out, os.path.basename(module_file))
    with open(module_file, encoding="utf-8") as f:
        kept = [l for l in f.read().split("\n") if not (VALUE_LINE.match(l) and VALUE_LINE.match(l).group(4))]
    with open(erl_file, "w", encoding="utf-8") as f:
        f.write("\n".join(kept))
    module_file = erl_file
    if imported:
        files = [os.path.basename(module_file)]
        for path in imported:
            files += split_modules(path, out)
        with open(os.path.join(out, "Cases.set.asn"), "w") as f:
            f.write("\n".join(files) + "\n")
        run(["erlc"] + ERLC_FLAGS[rule] + ["Cases.set.asn"], out)
        run(["erlc", "Cases.erl"], out)
        module = "Cases"
    else:
        run(["erlc"] + ERLC_FLAGS[rule] + [module_file], out)
    calls = ", ".join("{'%s', '%s', fun() -> %s end}" % (v, t, term or "'%s':'%s'()" % (module, v))
                      for v, t, _, term in values)
    script = (
        "[try V = F(), {ok, B} = '%(m)s':encode(T, V), {ok, D} = '%(m)s':decode(T, B),"
        " {ok, B} = '%(m)s':encode(T, D),"
        " io:format(\"~s ~s~n\", [N, [io_lib:format(\"~2.16.0B\", [X]) || <<X>> <= B]])"
        " catch C:E -> io:format(\"~s ERROR ~0p~n\", [N, {C, E}]) end"
        " || {N, T, F} <- [%(c)s]], init:stop()." % {"m": module, "c": calls}
    )
    rows = dict(l.split(" ", 1) for l in run(["erl", "-noshell", "-pa", out, "-eval", script], out).decode().splitlines())
    failed = {v: r for v, r in rows.items() if r.startswith("ERROR")}
    if failed:
        sys.exit("Erlang (%s) cannot encode: %s" % (rule, failed))
    encoded = {v: bytes.fromhex(h) for v, h in rows.items()}
    if mend_open_types and rule in ("ber", "der"):
        mended = {v: explicit_open_types(b) for v, b in encoded.items()}
        types = {v: t for v, t, _, _ in values}
        checks = ", ".join("{'%s', '%s', <<16#%s:%d>>, <<16#%s:%d>>}" % (v, types[v], mended[v].hex(), 8 * len(b),
                                                                         b.hex(), 8 * len(b))
                           for v, b in encoded.items() if mended[v] != b)
        script = ("[try {ok, D} = '%(m)s':decode(T, M), {ok, B} = '%(m)s':encode(T, D) catch C:E ->"
                  " io:format(\"~s ~0p~n\", [N, {C, E}]) end || {N, T, M, B} <- [%(c)s]], init:stop()."
                  % {"m": module, "c": checks})
        unread = run(["erl", "-noshell", "-pa", out, "-eval", script], out).decode().strip()
        if unread:
            sys.exit("Erlang (%s) does not read the mended open types back: %s" % (rule, unread))
        encoded = mended
    return encoded


def asn1c_converter(types_only, some_type, work):
    out = os.path.join(work, "asn1c")
    os.makedirs(out)
    run(["asn1c", "-gen-PER", "-pdu=all"] + types_only, out)
    sources = [f for f in os.listdir(out) if f.endswith(".c") and f != "converter-example.c"]
    run(["cc", "-w", "-I.", "-DASN_PDU_COLLECTION", "-DPDU=" + some_type.replace("-", "_"), "-o", "conv"] + sources, out)
    return os.path.join(out, "conv")


def asn1c_convert(conv, type_name, ber, to, work):
    path = os.path.join(work, "in.ber")
    with open(path, "wb") as f:
        f.write(ber)
    return run([conv, "-p", type_name.replace("-", "_"), "-iber", "-o" + to, path], work)


def compact_xer(text):
    """asn1c's XER without its layout: white space between elements, the
    line breaks around BIT STRING bits and the blanks between OCTET STRING
    hex pairs (X.693 lets a decoder skip all of these)."""
    text = re.sub(rb">\s+<", b"><", text).strip()
    text = re.sub(rb">\n\s*([01]+)\n\s*<", rb">\1<", text)
    return re.sub(rb">((?:[0-9A-F]{2} )+[0-9A-F]{2})<", lambda m: b">" + m.group(1).replace(b" ", b"") + b"<", text)


def main():
    module_file = os.path.abspath(sys.argv[1])
    args, imported = sys.argv[2:], []
    while "--with" in args:
        at = args.index("--with")
        imported.append(os.path.abspath(args[at + 1]))
        del args[at:at + 2]
    erlang_only = set()
    if "--erlang-only" in args:
        at = args.index("--erlang-only")
        erlang_only = set(args[at + 1].split(","))
        del args[at:at + 2]
    mend_open_types = "--explicit-open-types" in args
    if mend_open_types:
        args.remove("--explicit-open-types")
    rules = args or ["ber", "der", "aper", "uper", "xer"]
    source = open(module_file, encoding="utf-8").read()
    module = re.search(r"^(\w[\w-]*)\s+DEFINITIONS", source, re.M).group(1)
    lines = source.split("\n")
    values = [m.groups() for m in map(VALUE_LINE.match, lines) if m]
    stem = os.path.splitext(os.path.basename(module_file))[0]
    with tempfile.TemporaryDirectory() as work:
        types_only = os.path.join(work, stem + ".asn")
        with open(types_only, "w", encoding="utf-8") as f:
            f.write("\n".join(l for l in lines if not VALUE_LINE.match(l)))
        erl = {r: erlang_encodings(module_file, module, values, r, work, imported, mend_open_types)
               for r in (set(rules) - {"xer"}) | {"ber", "der", "uper"}}
        try:
            conv = asn1c_converter([types_only] + imported, values[0][1], work)
        except subprocess.CalledProcessError:
            if "xer" in rules:
                sys.exit("asn1c cannot compile the module, so there is no XER peer")
            print("asn1c cannot compile the module: Erlang's encodings alone")
            conv = None
        xer = {}
        for v, t, _, _ in values if conv else []:
            for to, rule in () if t in erlang_only else (("der", "der"), ("per", "uper")):
                try:
                    # asn1c writes no octet for an empty PER encoding, X.691 one zero octet.
                    theirs = asn1c_convert(conv, t, erl["ber"][v], to, work) or b"\x00"
                except subprocess.CalledProcessError:
                    print("asn1c cannot write %s for %s: Erlang's alone" % (rule.upper(), v))
                    continue
                if theirs != erl[rule][v]:
                    sys.exit("peers disagree on the %s of %s: %s / %s" % (rule, v, theirs.hex(), erl[rule][v].hex()))
            if "xer" in rules:
                xer[v] = compact_xer(asn1c_convert(conv, t, erl["ber"][v], "xer", work))
    body = source[:source.rindex("END")].rstrip("\n")
    for rule in rules:
        peer = "Debian's asn1c (XER, inter-element white space removed)" if rule == "xer" else \
            "Erlang's asn1 application" + (" (checked against Debian's asn1c for DER and UPER)" if conv else "")
        out = ["-- Generated by peers/make_cases.py from modules/%s.asn: do not edit." % stem,
               "-- The expected %s encoding of every test case is the one %s" % (rule.upper(), peer),
               "-- gives for the value; codaracli -m %s turns them into test-case rows." % rule]
        left_out = [v for v, _, text, _ in values if rule == "ber" and "TRUE" in text]
        if left_out:
            out.append("-- Left out (TRUE is 01 here, FF from the peer): " + ", ".join(left_out) + ".")
        out += [body, ""]
        for v, t, _, _ in values:
            if v in left_out:
                continue
            encoded = xer[v] if rule == "xer" else erl[rule][v]
            out.append("%sCase OCTET STRING (CONTAINING %s ENCODED BY %s) ::= '%s'H" % (v, t, v, encoded.hex().upper()))
        out += ["", "END", ""]
        target = os.path.join(here, "..", "cases", "%s_%s.asn" % (stem, rule))
        with open(target, "w", encoding="utf-8") as f:
            f.write("\n".join(out))
        print("wrote", os.path.relpath(target, here))


if __name__ == "__main__":
    main()
