#!/usr/bin/env bash
# The tree configures alike under CMake's generators, and what reads a
# build's layout reads each of them; configuring shows both, no build:
#  - Ninja Multi-Config configures with no error (a file generated with
#    content that differs per configuration has a path per configuration);
#  - the exports check finds the same library sources in the compile
#    database of that tree (one entry per configuration) and of a Unix
#    Makefiles tree (commands run from each target's own folder) as in
#    this build's.
# Usage: generators_test.sh <source dir> <work dir> <this build> <its configuration>
#          <exports check command...> -- <cmake -D options>...
set -uo pipefail
source=$1 work=$2 this=$3 this_config=$4
shift 4
exports=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do exports+=("$1"); shift; done
[ $# -gt 0 ] && shift
options=("$@")
failed=0
rm -rf "$work" && mkdir -p "$work" || exit 1

# configure <generator> <name> [<cmake options>...]: a fresh tree in
# <work>/<name>; fails on any CMake Error.
configure() {
  local generator=$1 name=$2 log=$work/$2.log
  shift 2
  if cmake -S "$source" -B "$work/$name" -G "$generator" -DKIT_CCACHE=OFF "${options[@]}" "$@" \
       >"$log" 2>&1 && ! grep -q "CMake Error" "$log"; then
    echo "ok: $generator configures"
  else
    grep -A4 "CMake Error" "$log" | head -30
    echo "FAIL: $generator does not configure (log: $log)"; failed=1; return 1
  fi
}

# sources <name> <build> [--config <name>]: the library sources the exports
# check finds there, into <work>/<name>.txt.
sources() {
  local name=$1 build=$2
  shift 2
  "${exports[@]}" --build "$build" "$@" --list-sources >"$work/$name.txt" && return 0
  echo "FAIL: the exports check finds no library sources in the $name tree"; failed=1; return 1
}
same_as_this() {
  if cmp -s "$work/this.txt" "$work/$1.txt"; then
    echo "ok: the exports check reads the $1 tree ($(wc -l <"$work/$1.txt") sources)"
  else
    echo "FAIL: the $1 tree gives other library sources than this one:"
    diff "$work/this.txt" "$work/$1.txt" | head -10; failed=1
  fi
}

sources this "$this" --config "$this_config" || exit 1
configure "Ninja Multi-Config" multi && sources multi "$work/multi" --config Release &&
  same_as_this multi
configure "Unix Makefiles" make -DCMAKE_BUILD_TYPE="$this_config" && sources make "$work/make" &&
  same_as_this make
[ $failed -eq 0 ] && rm -rf "$work"
exit $failed
