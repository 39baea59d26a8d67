#!/usr/bin/env bash
# The targets that gather other targets' files (the relocatable objects,
# made by a custom command from object libraries) build alone in a fresh
# tree of CMake's default generator. Ninja sees one graph and would order
# such a build even without the target-level dependencies; Make runs one
# makefile per target and finds no rule for a file that another target makes.
# Only the build graph is under test, so every compile is made on an empty
# source (stub_compile.sh): seconds instead of the real compiles.
# Usage: makefiles_alone.sh <source dir> <work dir> <target>... [-- <cmake -D options>...]
set -uo pipefail
source=$1 work=$2
shift 2
targets=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do targets+=("$1"); shift; done
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
# Each target in a tree of its own, fresh from configuring ("make clean"
# of this many targets takes longer than configuring again).
failed=0
mkdir -p "$work"
for target in "${targets[@]}"; do
  tree=$work/$target
  rm -rf "$tree"
  if ! cmake -S "$source" -B "$tree" -G "Unix Makefiles" -DKIT_CCACHE=OFF \
       "-DCMAKE_C_COMPILER_LAUNCHER=$here/stub_compile.sh" \
       "-DCMAKE_CXX_COMPILER_LAUNCHER=$here/stub_compile.sh" "$@" >"$tree.log" 2>&1; then
    cat "$tree.log"; echo "FAIL: configure for $target"; failed=1; continue
  fi
  if cmake --build "$tree" --target "$target" -j 2 >>"$tree.log" 2>&1; then
    echo "ok: $target alone"
    rm -rf "$tree" "$tree.log"
  else
    grep -E 'No rule|Error|error' "$tree.log" | head -5
    echo "FAIL: $target alone (log: $tree.log)"; failed=1
  fi
done
rmdir "$work" 2>/dev/null
exit "$failed"
