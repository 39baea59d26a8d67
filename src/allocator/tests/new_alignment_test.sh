#!/usr/bin/env bash
# Builds the plain-`new` program with one C++ compiler at -O2 and runs it
# three times with the allocator preloaded (heap layouts differ from run to
# run); every run must print "ok". Skips when the compiler is not installed.
# Usage: new_alignment_test.sh <librhomallocmt.so> <new_alignment.cpp> "<compiler and flags>" [emulator...]
set -u
skip=77  # the test's SKIP_RETURN_CODE
lib=$1 src=$2
read -r -a cxx <<< "$3"
shift 3
run=("$@")  # empty natively; the qemu command line in the cross build
command -v "${cxx[0]}" >/dev/null || { echo "skip: ${cxx[0]} not installed"; exit $skip; }
# shellcheck source=src/allocator/preload.sh
. "$(dirname "${BASH_SOURCE[0]}")/../preload.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${cxx[@]}" -O2 "$src" -o "$work/new_alignment" || { echo "FAIL: ${cxx[*]} cannot build the program"; exit 1; }
if [ ${#run[@]} -eq 0 ]; then
  preload_env "$lib" || exit 1
  preloaded=(env "${preload[@]}" "$work/new_alignment")
else
  preload_qemu "$lib" || exit 1
  preloaded=("${run[@]}" "${preload[@]}" "$work/new_alignment")
fi
failures=0
for i in 1 2 3; do
  got=$("${preloaded[@]}" 2>&1)
  status=$?
  if [ "$got" == "ok" ] && [ $status -eq 0 ]; then
    echo "ok   run $i (${cxx[*]})"
  else
    echo "FAIL run $i (${cxx[*]}): status $status: $got"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
