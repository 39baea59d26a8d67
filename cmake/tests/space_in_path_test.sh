#!/usr/bin/env bash
# A checkout in a folder whose name holds a space: the scripts that put its
# paths on command lines or preload the allocator from it must work. This
# build and its sources are reached through links in such a folder, and a
# few of those scripts run on what the build has already made: the
# allocator's preload natively and under qemu, the allocator's demo (its
# native part) and, in the AArch64 build, the intrinsics demo, which links
# trovec_avx512.o by its path.
# Usage: space_in_path_test.sh <build dir> <source dir> <C++ compiler> [emulator...]
# KIT_BUILD_CONFIG names the configuration of a multi-configuration tree
# (the demos read it too).
set -u
real_build=$1 real_source=$2 cxx=$3
shift 3
emulator=("$@")  # empty natively; the qemu command line in the cross build
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
room="$work/with space"
build=$room/build source=$room/source
mkdir "$room" && ln -s "$real_build" "$build" && ln -s "$real_source" "$source" || exit 1
failures=0

# check <name> <command...>: runs a script, which fails on its exit status
# or where the loader refused a preload: the script then went on without
# the allocator. Its output is shown on failure.
check() {
  local name=$1 out status=0
  shift
  out=$("$@" 2>&1) || status=$?
  if [ $status -eq 0 ] && [[ $out != *"cannot be preloaded"* ]]; then
    echo "ok   $name"
  else
    echo "FAIL $name (exit status $status):"
    echo "$out" | tail -15 | sed 's/^/  /'
    failures=$((failures + 1))
  fi
}

allocator=$build/src/allocator${KIT_BUILD_CONFIG:+/$KIT_BUILD_CONFIG}
check "plain new, the allocator preloaded" bash "$source/src/allocator/tests/new_alignment_test.sh" \
  "$allocator/librhomallocmt.so" "$source/src/allocator/tests/new_alignment.cpp" \
  "$cxx" "${emulator[@]}"
if [ ${#emulator[@]} -eq 0 ]; then
  check "the allocator's demo" bash "$source/samples/allocator/demo.sh" "$build" "$room/no aarch64 build"
else
  check "the intrinsics demo" bash "$source/samples/trovec/demo.sh" - "$build"
fi

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
