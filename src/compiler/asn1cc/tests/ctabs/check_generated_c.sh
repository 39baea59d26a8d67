#!/bin/sh
# Generates the fixture modules and checks the C they produce:
#  - every file compiles with -std=c11 -Wall -Wextra -Werror, natively and
#    with the AArch64 cross compiler when it is installed;
#  - the layout checkers hold (static assertions on sizeof/offsetof, and a
#    run that sets presence bits), natively and under qemu when available;
#  - with a built libcodara, the generated tables and values encode and
#    decode through it (natively).
# usage: check_generated_c.sh <fixture_gen> <work dir> <runtime include dir> <test source dir> [libcodara dir]
set -eu
gen=$1 work=$2 runtime=$3 src=$4 codara=${5:-}
rm -rf "$work" && mkdir -p "$work"
"$gen" "$work"

compilers="cc"
if command -v aarch64-linux-gnu-gcc >/dev/null 2>&1; then
    compilers="$compilers aarch64-linux-gnu-gcc"
fi
flags="-std=c11 -Wall -Wextra -Werror"
check_with() {
    compiler=$1
    # The objects collect in the arguments, the one list sh keeps each path
    # of intact, whatever characters the build folder's name holds.
    set --
    for dir in "$work"/exports/*/; do
        for file in "$dir"*.c; do
            object="$work/$(basename "$dir")-$(basename "$file" .c)-$compiler.o"
            "$compiler" $flags -fPIC -I"$dir" -I"$runtime" -c "$file" -o "$object"
            set -- "$@" "$object"
        done
        # The test-case template must expand to a valid table.
        for header in "$dir"*codec_testcases.h; do
            [ -e "$header" ] || continue
            printf '#include "%s"\nCodecTestCase g_cases[] = CODEC_TESTSUITE_TEMPLATE;\nunsigned g_count = CODEC_TESTCASE_NUM;\n' \
                "$(basename "$header")" > "$work/testcases-$compiler.c"
            "$compiler" $flags -I"$dir" -I"$runtime" -c "$work/testcases-$compiler.c" -o "$work/check-$compiler.o"
        done
    done
    # Every output in one program: only the interface's globals are shared.
    "$compiler" -shared "$@" -o "$work/all-outputs-$compiler.so"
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
}

# One compiler per job: the checks are independent.
pids=""
for compiler in $compilers; do
    (check_with "$compiler") &
    pids="$pids $!"
done
status=0
for pid in $pids; do
    wait "$pid" || status=1
done
[ "$status" -eq 0 ]

if [ -n "$codara" ] && [ -e "$codara/libcodara.so" ]; then
    # <fixture> <NAME of its macros> <stem> [extra flags]
    roundtrip() {
        dir="$work/exports/$1"
        cc $flags -I"$dir" -I"$runtime" -DGET_DESC=CODEC_GET_$2_DESC -DGET_CTX=CODEC_GET_$2_CTX \
            -DIDX=CODEC_IDX_$2_ -DVALUE=g_$3 ${4:-} "$src/roundtrip/values_roundtrip.c" \
            "$dir/codec_tables.c" "$dir/codec_values.c" -L"$codara" -lcodara -o "$work/roundtrip-$1"
        LD_LIBRARY_PATH="$codara" "$work/roundtrip-$1"
    }
    roundtrip values_ber VALUES_BER valuesBer -DCHECK_BER_BYTES
    roundtrip values_uper_static VALUES_UPER_STATIC valuesUperStatic
fi
