#!/bin/sh
# End-to-end checks of codaracli: every case of golden_cases.txt must end
# with its exit status, print exactly its golden standard output and write
# exactly its golden files; every generated C file must compile warning-free
# with the host compiler and, when installed, the AArch64 cross compiler, and
# data/layout_<case>.c (if any) pins the generated layout with static asserts.
# UPDATE_GOLDEN=1 rewrites the golden files instead (review them by hand).
#
# usage: golden_check.sh <codaracli> <tests/syntax dir> <work dir> <runtime include dir>
set -u
cli=$1 src=$2 work=$3 runtime_inc=$4
golden=$src/golden
failures=0

fail() { echo "FAIL [$case_name] $*"; failures=$((failures + 1)); }

# Generated headers carry today's date; golden files hold a fixed one.
normalize() { sed 's/^ \* Create: [0-9-]*$/ * Create: DATE/' "$1"; }

compile_c() {
    # A runtime header that is not there yet is reported, not counted.
    for h in $(sed -n 's/^#include "\(asn_[a-z_]*\.h\)"$/\1/p' "$1"); do
        [ -f "$runtime_inc/$h" ] || { echo "skip [$case_name] $1: runtime header $h absent"; return; }
    done
    for cc in cc aarch64-linux-gnu-gcc; do
        command -v "$cc" >/dev/null 2>&1 || continue
        "$cc" -std=c11 -Wall -Wextra -Werror -I"$runtime_inc" -I"$(dirname "$1")" -c "$1" -o /dev/null \
            || fail "$cc rejects $1"
    done
}

rm -rf "$work"
mkdir -p "$work"
grep -v '^#' "$src/golden_cases.txt" | while IFS='|' read -r case_name status setup args; do
    [ -n "$case_name" ] || continue
    dir=$work/$case_name
    mkdir -p "$dir"
    cp "$src"/data/*.asn "$dir"/
    (
        cd "$dir" || exit 1
        [ -z "$setup" ] || sh -c "$setup"
        # shellcheck disable=SC2086
        "$cli" $args > stdout.txt
        echo $? > status.txt
    )
    got=$(cat "$dir/status.txt")
    [ "$got" = "$status" ] || fail "exit status $got, expected $status"
    produced=$(cd "$dir" && { echo stdout.txt; find exports -type f 2>/dev/null; } | sort)
    if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then
        rm -rf "${golden:?}/$case_name"
        for f in $produced; do
            mkdir -p "$(dirname "$golden/$case_name/$f")"
            normalize "$dir/$f" > "$golden/$case_name/$f"
        done
        continue
    fi
    expected=$(cd "$golden/$case_name" 2>/dev/null && find . -type f | sed 's|^\./||' | sort)
    [ "$produced" = "$expected" ] || fail "files differ: got [$produced] expected [$expected]"
    for f in $produced; do
        [ -f "$golden/$case_name/$f" ] || continue
        normalize "$dir/$f" | cmp -s - "$golden/$case_name/$f" || {
            fail "$f differs from the golden file"
            normalize "$dir/$f" | diff "$golden/$case_name/$f" - | head -20
        }
    done
    for c in $(cd "$dir" && find exports -name '*.c' 2>/dev/null); do
        compile_c "$dir/$c"
    done
    if [ -f "$src/data/layout_$case_name.c" ]; then
        out=$(cd "$dir" && find exports -name '*codec_interfaces.h' | head -1)
        cp "$src/data/layout_$case_name.c" "$dir/$(dirname "$out")/layout_check.c"
        compile_c "$dir/$(dirname "$out")/layout_check.c"
    fi
    echo "ok [$case_name]"
    [ "$failures" -eq 0 ] || exit 1
done
