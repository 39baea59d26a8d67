#!/usr/bin/env python3
"""Checks that the README's tables of result codes list the codes the
sources define, no more and no fewer, in the same order.

    readme_codes.py <source tree>

Each table is the one in the README section of its deliverable whose first
column is headed as below; its rows start with the code. Exit status 1,
with a diff of the two lists, when a table and its source differ.
"""

import difflib
import os
import re
import sys

# README section, heading of the table's first column, the source holding
# the code list, the pattern of one code there, and the sign the README
# shows it with (libcodara returns its codes negated).
TABLES = [
    ('The bounds-checked library', 'result', 'include/boundscheck.h',
     r'#define\s+BOUNDS_(?:OK|E\w+)\s+(\d+)\b', 1),
    ('codaracli', 'exit status', 'src/compiler/asn1cc/include/common/ret.h',
     r'\bRET_\w+\s*=\s*(\d+)\s*,', 1),
    ('libcodara', 'result', 'src/runtime/asn_internal.h',
     r'\bASN_ERR_\w+\s*=\s*(\d+)\s*,', -1),
    ('librhomallocmt', 'result', 'src/allocator/memset_s.c',
     r'#define\s+FILL_(?:OK|E\w+)\s+(\d+)\b', 1),
]


def section(readme, title):
    """The lines of the README's "## title" section."""
    lines = readme.split('\n')
    try:
        start = lines.index('## ' + title)
    except ValueError:
        sys.exit('readme_codes: README.md has no section "## %s"' % title)
    end = next((i for i in range(start + 1, len(lines))
                if lines[i].startswith('## ')), len(lines))
    return lines[start + 1:end]


def cells(line):
    return [c.strip().strip('`') for c in line.strip().strip('|').split('|')]


def readme_codes(lines, heading):
    """The first column of the table whose first column is `heading`."""
    for i, line in enumerate(lines):
        if line.startswith('|') and cells(line)[0] == heading:
            codes = []
            for row in lines[i + 2:]:
                if not row.startswith('|'):
                    break
                codes.append(cells(row)[0])
            return codes
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    with open(os.path.join(root, 'README.md'), encoding='utf-8') as f:
        readme = f.read()
    failed = False
    for title, heading, source, pattern, sign in TABLES:
        with open(os.path.join(root, source), encoding='utf-8') as f:
            defined = ['%d' % (sign * int(c))
                       for c in re.findall(pattern, f.read())]
        if not defined:
            sys.exit('readme_codes: no codes found in %s' % source)
        listed = readme_codes(section(readme, title), heading)
        where = 'README.md, "## %s", table "%s"' % (title, heading)
        if listed is None:
            print('readme_codes: %s is missing (codes of %s: %s)'
                  % (where, source, ', '.join(defined)))
            failed = True
        elif listed != defined:
            print('readme_codes: %s differs from %s:' % (where, source))
            sys.stdout.writelines(difflib.unified_diff(
                [c + '\n' for c in listed], [c + '\n' for c in defined],
                where, source, n=0))
            failed = True
    if failed:
        return 1
    print('readme_codes: %d tables match their sources' % len(TABLES))
    return 0


if __name__ == '__main__':
    sys.exit(main())
