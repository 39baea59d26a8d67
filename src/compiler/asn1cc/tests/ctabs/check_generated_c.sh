#!/bin/sh
# Generates the fixture modules and checks the C they produce:
#  - every file compiles with -std=c11 -Wall -Wextra -Werror, natively and
#    with the AArch64 cross compiler when it is installed;
#  - the layout checkers hold (static assertions on sizeof/offsetof, and a
#    run that sets presence bits), natively and under qemu when available.
# usage: check_generated_c.sh <fixture_gen> <work dir> <runtime include dir> <test source dir>
set -eu
gen=$1 work=$2 runtime=$3 src=$4
rm -rf "$work" && mkdir -p "$work"
"$gen" "$work"

compilers="cc"
if command -v aarch64-linux-gnu-gcc >/dev/null 2>&1; then
    compilers="$compilers aarch64-linux-gnu-gcc"
fi
flags="-std=c11 -Wall -Wextra -Werror"
for compiler in $compilers; do
    for dir in "$work"/exports/*/; do
        for file in "$dir"*.c; do
            "$compiler" $flags -I"$dir" -I"$runtime" -I"$src/stub_include" -c "$file" -o "$work/check.o"
        done
        # The test-case template must expand to a valid table.
        for header in "$dir"*codec_testcases.h; do
            [ -e "$header" ] || continue
            printf '#include "%s"\nCodecTestCase g_cases[] = CODEC_TESTSUITE_TEMPLATE;\nunsigned g_count = CODEC_TESTCASE_NUM;\n' \
                "$(basename "$header")" > "$work/testcases.c"
            "$compiler" $flags -I"$dir" -I"$runtime" -c "$work/testcases.c" -o "$work/check.o"
        done
    done
    for checker in "$src"/layout/*.c; do
        exe="$work/$(basename "$checker" .c)-$compiler"
        "$compiler" $flags -I"$work/exports" -I"$runtime" "$checker" -o "$exe"
        case "$compiler" in
            cc) "$exe" ;;
            *) if command -v qemu-aarch64 >/dev/null 2>&1; then
                   qemu-aarch64 -L /usr/aarch64-linux-gnu "$exe"
               fi ;;
        esac
    done
    echo "generated C checked with $compiler"
done
