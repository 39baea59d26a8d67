#!/usr/bin/env python3
"""The README's tables of what libtrovec provides, from the export list.

Reads the export list (src/intrinsics/tests/exports.txt: "<name> <form in
libtrovec> <form in libtrovec512> [<twins>]" a line, a form being sve, neon
or addition) and the x86 intrinsic names the native compiler's <x86intrin.h>
declares, sorts every name into its x86 extension and writes two Markdown
blocks for README.md: what is provided per extension and build, and what
is not provided.

    export-tables.py                  print both blocks
    export-tables.py --write README   replace the blocks in README.md
    export-tables.py --check README   exit 1 when README.md's blocks differ

Exit status 77 (skip) when the compiler is not GCC or has no x86 headers,
or, for --check, when its major version is not the one the README's blocks
were written from (the names the x86 headers declare differ between
versions).
"""

import argparse
import difflib
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from export_list import read_export_list

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_EXPORTS = os.path.join(HERE, '..', 'tests', 'exports.txt')
BLOCKS = ('trovec-provided', 'trovec-not-provided')

# Non-intrinsic exports.
NON_INTRINSICS = {'VECLAR_GetProductVersion', 'strcpy_s', 'strcpy_error'}

# ---------------------------------------------------------------- extensions

# Rows of the tables, in reading order: (label, GCC target features whose
# intrinsics the row holds). A name's features are those of the
# "#pragma GCC target" in force where its header defines it.
GCC_ROWS = [
    ('MMX', ['mmx']),
    ('SSE', ['sse', 'sse,mmx']),
    ('SSE2', ['sse2', 'sse2,mmx']),
    ('SSE3', ['sse3']),
    ('SSSE3', ['ssse3']),
    ('SSE4.1', ['sse4.1']),
    ('SSE4.2', ['sse4.2', 'crc32']),
    ('AVX', ['avx']),
    ('AVX2', ['avx2']),
    ('FMA', ['fma']),
    ('F16C', ['f16c']),
    ('AVX-VNNI', ['avxvnni']),
    ('AVX-512F', ['avx512f']),
    ('AVX-512F+VL', ['avx512vl']),
    ('AVX-512BW', ['avx512bw']),
    ('AVX-512BW+VL', ['avx512vl,avx512bw']),
    ('AVX-512DQ', ['avx512dq']),
    ('AVX-512DQ+VL', ['avx512vl,avx512dq']),
    ('AVX-512CD', ['avx512cd']),
    ('AVX-512CD+VL', ['avx512vl,avx512cd']),
    ('AVX-512IFMA', ['avx512ifma']),
    ('AVX-512IFMA+VL', ['avx512ifma,avx512vl']),
    ('AVX-512VBMI', ['avx512vbmi']),
    ('AVX-512VBMI+VL', ['avx512vbmi,avx512vl']),
    ('AVX-512VBMI2', ['avx512vbmi2', 'avx512vbmi2,avx512bw']),
    ('AVX-512VBMI2+VL', ['avx512vbmi2,avx512vl',
                         'avx512vbmi2,avx512vl,avx512bw']),
    ('AVX-512VNNI', ['avx512vnni']),
    ('AVX-512VNNI+VL', ['avx512vnni,avx512vl']),
    ('AVX-512BITALG', ['avx512bitalg', 'avx512bitalg,avx512bw']),
    ('AVX-512BITALG+VL', ['avx512bitalg,avx512vl',
                          'avx512bitalg,avx512vl,avx512bw']),
    ('AVX-512VPOPCNTDQ', ['avx512vpopcntdq']),
    ('AVX-512VPOPCNTDQ+VL', ['avx512vpopcntdq,avx512vl']),
    ('AVX-512VP2INTERSECT', ['avx512vp2intersect']),
    ('AVX-512VP2INTERSECT+VL', ['avx512vp2intersect,avx512vl']),
    ('AVX-512FP16', ['avx512fp16']),
    ('AVX-512FP16+VL', ['avx512fp16,avx512vl']),
    ('AVX-512BF16', ['avx512bf16']),
    ('AVX-512BF16+VL', ['avx512bf16,avx512vl']),
    ('AVX-512ER', ['avx512er']),
    ('AVX-512PF', ['avx512pf']),
    ('AVX-512 4FMAPS', ['avx5124fmaps']),
    ('AVX-512 4VNNIW', ['avx5124vnniw']),
    ('AES, VAES', ['aes,sse2', 'vaes,avx', 'vaes,avx512f']),
    ('PCLMULQDQ, VPCLMULQDQ', ['pclmul,sse2', 'vpclmulqdq,avx',
                               'vpclmulqdq,avx512f']),
    ('SHA', ['sha']),
    ('GFNI', ['gfni,sse2', 'gfni,avx', 'gfni,avx512vl',
              'gfni,avx512f,avx512bw', 'gfni,avx512vl,avx512bw']),
    ('BMI', ['bmi']),
    ('BMI2', ['bmi2']),
    ('LZCNT', ['lzcnt']),
    ('POPCNT', ['popcnt']),
    ('ADX', ['adx']),
    ('General-purpose (`ia32intrin.h`)', ['']),
]

# Headers whose definitions outside any target region belong to a row of
# their own features.
HEADER_ROWS = {
    'xmmintrin.h': 'SSE',
    'mm_malloc.h': 'SSE',
    'ia32intrin.h': 'General-purpose (`ia32intrin.h`)',
    'x86gprintrin.h': 'General-purpose (`ia32intrin.h`)',
    'adxintrin.h': 'ADX',
}

# Labels of the families the library has nothing of, where the feature
# name alone reads poorly (others are the feature name in capitals).
FEATURE_LABELS = {
    '3dnow': '3DNow!',
    '3dnowa': '3DNow!',
    'amx-tile': 'AMX',
    'amx-int8': 'AMX',
    'amx-bf16': 'AMX',
    'kl': 'Key Locker',
    'widekl': 'Key Locker',
    'shstk': 'CET shadow stack',
}

# Names no GCC header declares: classes by name pattern, first match wins.
_SVML = ('acos|acosh|asin|asinh|atan|atan2|atanh|cbrt|cdfnorm|cdfnorminv|'
         'cexp|clog|cos|cosd|cosh|csqrt|erf|erfc|erfcinv|erfinv|exp|exp10|'
         'exp2|expm1|hypot|invcbrt|invsqrt|log|log10|log1p|log2|nearbyint|'
         'pow|recip|rint|scale|sin|sincos|sind|sinh|svml_ceil|svml_floor|'
         'svml_round|svml_sqrt|tan|tand|tanh|trunc')
OTHER_ROWS = [
    ('Library additions', r'_mm_mask_compress_array_\w+|\w+_neon'),
    ('Short-vector math', r'_mm(256|512)?_(mask_)?(%s)_p[sd]' % _SVML),
    ('Integer division', r'_mm(256|512)?_(mask_)?((div|rem)_ep[iu]\d+|'
                         r'[iu](div|rem|divrem)_epi32)'),
    ('KNC-style 512-bit forms (`extload`, swizzles, `lo` halves, ...)',
     r'_mm512_(mask_)?(extload|extstore|swizzle|permute4f128|'
     r'permutevar_epi32|i32lo|i32ext|i64ext|prefetch_i32ext|'
     r'k(andnr|concathi_64|concatlo_64|extract_64|merge2l1h|merge2l1l|'
     r'movlhb|swapb)\b)\w*|_mm512_(mask_)?\w*(pslo|epi32lo|lo_pd)\b\w*|'
     r'_mm_(countbits|delay|tzcnti?)_(32|64)'),
    ('Scalar intrinsics of other x86 compilers',
     r'_BitScan\w+|_bittest\w*|_bextr2_u\d+|_cast[fu]\d+_[fu]\d+|'
     r'_(load|store)be_i\d+|_rot[lr]64'),
    ('Not an intrinsic', '|'.join(sorted(NON_INTRINSICS))),
]

def row_of_target(target, header):
    """Row label of a definition under `target` in `header`."""
    for label, targets in GCC_ROWS:
        if target in targets and target:
            return label
    if not target:
        return HEADER_ROWS.get(header, header.replace('intrin.h', '').upper())
    # Families the library does not touch: named after their features.
    feature = target.split(',')[0]
    return FEATURE_LABELS.get(feature, feature.upper())


# ------------------------------------------------------------- x86 headers

def compiler_headers(cc):
    """The headers <x86intrin.h> includes, or None without x86 headers."""
    try:
        out = subprocess.run([cc, '-M', '-x', 'c', '-'],
                             input='#include <x86intrin.h>\n',
                             capture_output=True, text=True, check=False)
    except OSError:
        return None
    if out.returncode != 0:
        return None
    deps = out.stdout.replace('\\\n', ' ').split(':', 1)[-1].split()
    return [d for d in deps
            if os.path.basename(d).endswith('intrin.h')
            or os.path.basename(d) in ('mm_malloc.h', 'mm3dnow.h')]


def compiler_major(cc):
    """GCC's major version, or None for another compiler (whose x86
    headers are written differently)."""
    out = subprocess.run([cc, '-E', '-dM', '-x', 'c', '-'], input='',
                         capture_output=True, text=True, check=False)
    macros = dict(re.findall(r'#define (\w+) (.*)', out.stdout))
    if '__clang__' in macros or '__GNUC__' not in macros:
        return None
    return macros['__GNUC__']


_COMMENT = re.compile(r'/\*.*?\*/|//[^\n]*', re.S)
_DEFINE = re.compile(r'#\s*define\s+([A-Za-z_]\w*)(\()?\s*(.*)')
_PRAGMA = re.compile(r'#\s*pragma\s+GCC\s+(push_options|pop_options|'
                     r'target\s*\(\s*"([^"]*)"\s*\))')
_IDENT_CALL = re.compile(r'([A-Za-z_]\w*)\s*\(')


def is_intrinsic_name(name, macro):
    """Whether x86 code calls `name` as an intrinsic."""
    if name.startswith('__builtin') or not name.startswith('_'):
        return False
    if name.endswith('_internal'):   # the AMX macros' own steps
        return False
    if macro and re.fullmatch(r'_[A-Z0-9_]*', name):
        return False                 # constants, header guards, _MM_SHUFFLE
    if name.startswith('__'):
        # Double-underscore names are intrinsics only as inline functions
        # (__rdtsc, __bsfd); as macros they are the headers' own helpers.
        return not macro
    return True


def header_names(paths):
    """{name: row} for every intrinsic the headers define."""
    names = {}
    aliases = {}
    for path in paths:
        header = os.path.basename(path)
        with open(path, encoding='utf-8', errors='replace') as f:
            text = _COMMENT.sub(' ', f.read()).replace('\\\n', ' ')
        stack, target = [], ''
        pending = None   # text of an inline definition's head so far
        for line in text.split('\n'):
            s = line.strip()
            if s.startswith('#'):
                p = _PRAGMA.match(s)
                if p:
                    if p.group(1) == 'push_options':
                        stack.append(target)
                    elif p.group(1) == 'pop_options':
                        target = stack.pop() if stack else ''
                    elif p.group(2) != 'general-regs-only':
                        target = p.group(2).replace(' ', '')
                    continue
                d = _DEFINE.match(s)
                if d:
                    name, fn, body = d.group(1), d.group(2), d.group(3)
                    if fn:
                        if is_intrinsic_name(name, True):
                            names.setdefault(name, row_of_target(target, header))
                    elif re.fullmatch(r'_\w+', body.strip()):
                        if is_intrinsic_name(name, True):
                            aliases[name] = (body.strip(),
                                             row_of_target(target, header))
                continue
            if pending is None:
                m = re.search(r'\b__inline(__)?\b', s)
                if not m:
                    continue
                pending = s[m.end():]
            else:
                pending += ' ' + s
            # The name is the first call-like identifier that is not an
            # attribute, before the body or the end of a declaration.
            rest = re.split(r'[{;]', pending)[0]
            found = None
            while True:
                c = _IDENT_CALL.search(rest)
                if not c:
                    break
                if c.group(1) in ('__attribute__', '__attribute'):
                    # skip the attribute's balanced parentheses
                    i, depth = c.end(), 1
                    while i < len(rest) and depth:
                        depth += {'(': 1, ')': -1}.get(rest[i], 0)
                        i += 1
                    if depth:
                        break
                    rest = rest[i:]
                    continue
                found = c.group(1)
                break
            if found:
                if is_intrinsic_name(found, False):
                    names.setdefault(found, row_of_target(target, header))
                pending = None
            elif '{' in pending or ';' in pending:
                pending = None
    # Object-like aliases of an intrinsic (_kand_mask16 -> _mm512_kand).
    for name, (target_name, row) in aliases.items():
        if target_name in names:
            names.setdefault(name, row)
    return names


# ----------------------------------------------------------------- exports

def read_exports(path):
    """{name: (form in libtrovec, form in libtrovec512)}."""
    try:
        rows, _ = read_export_list(path)
    except ValueError as e:
        sys.exit(str(e))
    return {name: (row[256], row[512]) for name, row in rows.items()}


def classify(exports, x86):
    """{row: set of exported names}; exits on a name no row takes."""
    rows = {}
    unplaced = []
    for name in exports:
        row = x86.get(name)
        if row is None:
            for label, pattern in OTHER_ROWS:
                if re.fullmatch(pattern, name):
                    row = label
                    break
        if row is None:
            unplaced.append(name)
        else:
            rows.setdefault(row, set()).add(name)
    if unplaced:
        sys.exit('export-tables.py: no row for %s (add a pattern to '
                 'OTHER_ROWS)' % ', '.join(sorted(unplaced)))
    return rows


# ----------------------------------------------------------------- writing

def _patterns(name):
    """Patterns that may stand for `name` and its siblings, most general
    first: "_mask(z)_" for the _mask_ and _maskz_ forms, "[_round]" for the
    forms without and with an embedded-rounding argument."""
    m = re.search(r'_(cvtt?x?)_round', name)
    if m:                                   # _cvt_roundph_epi16
        rounded = name.replace(m.group(0), '_%s[_round]' % m.group(1), 1)
    elif '_round_' in name:                 # _add_round_ph
        rounded = name.replace('_round_', '[_round]_', 1)
    else:
        rounded = None
    out = []
    for pattern in ([rounded] if rounded else []) + [name]:
        if re.search(r'_maskz?_', pattern):
            out.append(re.sub(r'_maskz?_', '_mask(z)_', pattern, count=1))
        out.append(pattern)
    return out


def _expand(pattern):
    """The names a pattern stands for."""
    names = [pattern]
    for token, choices in (('_mask(z)_', ('_mask_', '_maskz_')),
                           ('[_round]', ('', '_round'))):
        names = [n.replace(token, c, 1) for n in names
                 for c in (choices if token in n else (token,))]
    return names


def group_names(names):
    """The names in the fewest patterns that stand for names of the set
    only, in the order of the names."""
    names = set(names)
    done = set()
    out = []
    # A rounded name's patterns cover its unrounded sibling, so visit the
    # rounded names first.
    rounded = re.compile(r'_round_|_cvtt?x?_round')
    for n in sorted(names, key=lambda n: (not rounded.search(n), n)):
        if n in done:
            continue
        for pattern in _patterns(n):
            members = _expand(pattern)
            if all(m in names and m not in done for m in members):
                done.update(members)
                out.append((min(members), '`%s`' % pattern))
                break
    assert sorted(m for _, p in out for m in _expand(p.strip('`'))) == \
        sorted(names), 'a pattern stands for a name outside the set'
    return [p for _, p in sorted(out)]


def order_key(label):
    """GCC_ROWS in their order, other x86 features by name, OTHER_ROWS."""
    gcc = [r[0] for r in GCC_ROWS]
    other = [r[0] for r in OTHER_ROWS]
    if label in gcc:
        return (0, gcc.index(label), '')
    if label in other:
        return (2, other.index(label), '')
    return (1, 0, label)


def provided_block(exports, x86, major):
    rows = classify(exports, x86)
    missing = {}
    for name, row in x86.items():
        if name not in exports:
            missing[row] = missing.get(row, 0) + 1
    lines = [
        '| x86 extension | names provided | libtrovec: SVE / NEON | '
        'libtrovec512: SVE / NEON | x86 header names not provided |',
        '|---|--:|--:|--:|--:|',
    ]
    total = [0, 0, 0, 0, 0, 0]
    for label in sorted(rows, key=order_key):
        names = rows[label]
        cells = []
        for b in (0, 1):
            forms = [exports[n][b] for n in names]
            if all(f == 'addition' for f in forms):
                cells.append('-')
                continue
            sve, neon = forms.count('sve'), forms.count('neon')
            own = len(forms) - sve - neon
            cells.append('%d / %d' % (sve, neon) +
                         (' + %d additions' % own if own else ''))
            total[1 + 2 * b] += sve
            total[2 + 2 * b] += neon
        header_row = label not in [r[0] for r in OTHER_ROWS]
        absent = missing.get(label, 0) if header_row else None
        lines.append('| %s | %d | %s | %s | %s |' % (
            label, len(names), cells[0], cells[1],
            '-' if absent is None else absent))
        total[0] += len(names)
        total[5] += absent or 0
    # The sets of which nothing is provided have no row; the total says
    # that it leaves their names out.
    whole = sum(n for label, n in missing.items() if label not in rows)
    lines.append('| **all** | **%d** | **%d / %d** | **%d / %d** | **%d** '
                 '(not counting the %d under "Every name of" below) |'
                 % (tuple(total) + (whole,)))
    lines.append('')
    lines.append(
        'A name is in the row of the instruction set that the x86 headers of '
        'GCC %s (`<x86intrin.h>`) define it under; rows without a count of '
        'names not provided hold the names no GCC header declares. The form '
        'columns count the names each build computes with SVE and with NEON '
        'or general-purpose code (the library\'s own additions are not '
        'counted). The names not provided are listed below, with the '
        'instruction sets of which nothing is provided.' % major)
    return '\n'.join(lines)


def not_provided_block(exports, x86, major):
    missing = {}
    present = {}
    for name, row in x86.items():
        target = missing if name not in exports else present
        target.setdefault(row, set()).add(name)
    whole, part = [], []
    for label in sorted(missing, key=order_key):
        if label not in present:
            whole.append('%s (%d)' % (label, len(missing[label])))
        else:
            part.append('- %s (%d of %d): %s.' % (
                label, len(missing[label]),
                len(missing[label]) + len(present[label]),
                ', '.join(group_names(missing[label]))))
    lines = [
        'Of the intrinsics the x86 headers of GCC %s declare, these are not '
        'provided (`_mask(z)_` stands for the `_mask_` and the `_maskz_` '
        'form, `[_round]` for the form without and the form with a rounding '
        'argument):' % major,
        '',
        '- Every name of: %s.' % ', '.join(whole),
    ]
    lines += part
    return '\n'.join(lines)


def blocks(exports, x86, major):
    return {
        'trovec-provided': provided_block(exports, x86, major),
        'trovec-not-provided': not_provided_block(exports, x86, major),
    }


def replace_blocks(text, new):
    for name in BLOCKS:
        begin, end = '<!-- %s:begin -->\n' % name, '<!-- %s:end -->' % name
        i, j = text.find(begin), text.find(end)
        if i < 0 or j < i:
            sys.exit('export-tables.py: no %s ... %s markers' % (begin.strip(),
                                                                 end))
        text = text[:i + len(begin)] + new[name] + '\n' + text[j:]
    return text


def readme_major(text):
    m = re.search(r'x86 headers of GCC (\d+)', text)
    return m.group(1) if m else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--exports', default=DEFAULT_EXPORTS)
    ap.add_argument('--cc', default=os.environ.get('CC', 'cc'))
    mode = ap.add_mutually_exclusive_group()
    mode.add_argument('--check', metavar='README')
    mode.add_argument('--write', metavar='README')
    args = ap.parse_args()

    headers = compiler_headers(args.cc)
    if not headers:
        print('export-tables.py: %s has no x86 headers; skipped' % args.cc)
        return SKIP
    major = compiler_major(args.cc)
    if major is None:
        print('export-tables.py: %s is not GCC; skipped' % args.cc)
        return SKIP
    readme = args.check or args.write
    text = None
    if readme:
        with open(readme, encoding='utf-8') as f:
            text = f.read()
        written = readme_major(text)
        if args.check and written and written != major:
            print('export-tables.py: %s was written from GCC %s headers, '
                  'this compiler is GCC %s; skipped' % (readme, written, major))
            return SKIP

    exports = read_exports(args.exports)
    x86 = header_names(headers)
    new = blocks(exports, x86, major)

    if not readme:
        for name in BLOCKS:
            print('<!-- %s:begin -->\n%s\n<!-- %s:end -->\n'
                  % (name, new[name], name))
        return 0
    updated = replace_blocks(text, new)
    if args.write:
        if updated != text:
            with open(readme, 'w', encoding='utf-8') as f:
                f.write(updated)
        return 0
    if updated != text:
        sys.stdout.writelines(difflib.unified_diff(
            text.splitlines(True), updated.splitlines(True),
            readme, readme + ' (expected)'))
        print('export-tables.py: %s is out of date; run '
              'src/intrinsics/tools/export-tables.py --write %s'
              % (readme, readme))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
