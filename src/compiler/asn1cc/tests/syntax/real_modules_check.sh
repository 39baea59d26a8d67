#!/bin/sh
# Compiles the shared real-world modules under the PER methods and builds the
# generated C with warnings as errors. Modules using notation the grammar does
# not take (SIZE without parentheses after SEQUENCE, object identifiers with
# name-and-number forms in IMPORTS, objects in default syntax) must stop at
# the grammar (exit 8), not crash or half-generate.
# Usage: real_modules_check.sh <codaracli> <shared asn1 dir> <work dir> <codara include dir>
cli=$1 shared=$2 work=$3 inc=$4
if [ ! -d "$shared" ]; then
    echo "skipped: $shared not found"
    exit 77
fi
cc=${CC:-cc}
status=0
rm -rf "$work" && mkdir -p "$work"
while read -r module method expected; do
    dir="$work/$module-$method"
    mkdir -p "$dir"
    (cd "$dir" && "$cli" -i "$shared/$module.asn" -m "$method" cc > log.txt 2>&1 < /dev/null)
    got=$?
    if [ "$got" != "$expected" ]; then
        echo "FAIL $module -m $method: exit $got, expected $expected"; tail -3 "$dir/log.txt"; status=1
        continue
    fi
    echo "ok $module -m $method (exit $got)"
    [ "$expected" = 0 ] || continue
    for c in "$dir"/exports/*/*.c; do
        if ! "$cc" -std=c11 -Wall -Wextra -Werror -c "$c" -I"$(dirname "$c")" -I"$inc" -I"$inc/.." -o "$dir/out.o" < /dev/null; then
            echo "FAIL $module -m $method: $c does not compile cleanly"; status=1
        fi
    done
done <<LIST
rrc_8_6_0 uper 0
rrc_8_6_0 aper 0
s1ap_14_4_0 aper 0
parameterization aper 0
cam_pdu_descriptions_1_3_2 uper 8
cam_pdu_descriptions_1_3_2 aper 8
its_container_1_2_1 uper 8
its_container_1_2_1 aper 8
information_object aper 8
LIST
exit $status
