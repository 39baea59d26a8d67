#!/usr/bin/env bash
# Runs the probe program under the allocator in child processes and checks
# what users see: settings from the environment, fatal and warning lines,
# errno, huge-page advice and the high-bandwidth binding through a fake
# libnuma.
# Usage: process_tests.sh <probe> <probe named java> <fake numa dir> <fake numa dir without mbind> [emulator...]
set -u
probe=$1 java=$2 numa=$3 numa_no_mbind=$4
shift 4
run=("$@")  # empty natively; the qemu command line in the cross build
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check <name> <expected stdout> <expected status> [expected stderr] -- env... command...
check() {
  local name=$1 want=$2 want_status=$3 want_err=$4
  shift 5
  local got status err
  got=$(env "$@" 2>"$work/stderr")
  status=$?
  err=$(grep -v '^qemu: ' "$work/stderr")  # the emulator reports the abort itself
  if [ "$got" != "$want" ] || [ "$status" != "$want_status" ] || [ "$err" != "$want_err" ]; then
    echo "FAIL $name"
    echo "  stdout: $(printf %q "$got") (want $(printf %q "$want"))"
    echo "  status: $status (want $want_status)"
    echo "  stderr: $(printf %q "$err") (want $(printf %q "$want_err"))"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# With an emulator the environment must reach the guest through -E.
guest() {
  local vars=() cmd=()
  while [ $# -gt 0 ] && [[ $1 == *=* ]]; do vars+=("$1"); shift; done
  if [ ${#run[@]} -eq 0 ]; then
    cmd=("${vars[@]}" "$@")
  else
    local e=()
    for v in "${vars[@]}"; do e+=(-E "$v"); done
    cmd=("${run[@]}" "${e[@]}" "$@")
  fi
  printf '%s\0' "${cmd[@]}"
}

# case <name> <stdout> <status> <stderr> env... command...
case_() {
  local name=$1 want=$2 status=$3 err=$4
  shift 4
  local argv=()
  while IFS= read -r -d '' a; do argv+=("$a"); done < <(guest "$@")
  check "$name" "$want" "$status" "$err" -- -u RHOMALLOC_ALIGNMENT -u RHOMALLOC_SINGLE_THREADED "${argv[@]}"
}

v=${KIT_PACKAGE_VERSION:?the package version, set by the build}
version=$'Torvane Lumiscale\n25.0.RC1\nLumiscale-dorn\n'$v$'\ngcc\nlumiscale-dorn-rhomalloc\n'$v$'\nmt'
case_ "version record and properties" "$version" 0 "" "$probe" version

# The alignment table: 16-byte steps unless a program opts into 4 or 8; the
# list of programs that once opted into 16 is still accepted.
case_ "default alignment" 32 0 "" "$probe" usable 20
case_ "every pointer lies on 16 bytes" "all 16-aligned" 0 "" "$probe" alignment
case_ "opting into 4-byte steps" 20 0 "" RHOMALLOC_ALIGNMENT=4 "$probe" usable 20
case_ "opting into 8-byte steps" 24 0 "" RHOMALLOC_ALIGNMENT=8 "$java" usable 20
case_ "4-byte steps give up the 16-byte guarantee" "misaligned" 0 "" RHOMALLOC_ALIGNMENT=4 "$probe" alignment
case_ "the process list is still accepted" 32 0 "" \
  RHOMALLOC_C11_COMPLIANT_PROCESSES=::node::$(basename "$probe") "$probe" usable 20

fatal_single=$'RhoMalloc fatal error: single threaded mode violation'
case_ "single-threaded mode: a second thread is fatal" "" 134 "$fatal_single" \
  RHOMALLOC_SINGLE_THREADED=1 "$probe" second-thread
case_ "single-threaded mode off" "second thread done" 0 "" RHOMALLOC_SINGLE_THREADED=0 "$probe" second-thread

# While only one thread runs, medium classes share the first medium tier and
# large requests go to the single-threaded runs; RHOMALLOC_SINGLE_THREADED=0
# gives every class its own tier from the start.
case_ "one thread: medium tier 8, single-threaded runs" $'8\n80' 0 "" "$probe" region 100000 200000
case_ "never single-threaded: tiers by size" $'24\n28' 0 "" RHOMALLOC_SINGLE_THREADED=0 "$probe" region 100000 200000

case_ "errno of failed allocations" $'malloc NULL ENOMEM\ncalloc NULL ENOMEM\nrealloc NULL ENOMEM\nposix_memalign 1 1' \
  0 "" "$probe" errno
case_ "__wrap_dlsym is dlsym" "same missing" 0 "" "$probe" dlsym

# A region that cannot be reserved anywhere: one warning per attempt, and
# the request is served by the next tier.
warnings=""
for k in $(seq 1 15); do
  warnings+=$(printf 'RhoMalloc warning: Unable to map virtual memory (address=0x%016X, size=134217728)' \
    $(( (k << 44) + (80 << 37) )))
  [ "$k" -lt 15 ] && warnings+=$'\n'
done
case_ "unreservable region warns and falls through" "allocated elsewhere" 0 "$warnings" \
  "$probe" blocked-region 80 5000000

# High-bandwidth memory: regions of heap h are interleaved over nodes 16+4h..19+4h.
log="$work/mbind.log"
case_ "high-bandwidth runs come from region 64" 64 0 "" \
  RHOMALLOC_USE_HBM=1 LD_LIBRARY_PATH="$numa" FAKE_NUMA_LOG="$log" "$probe" region 1000000
want_mbind="mbind aligned=1 len=134217728 mode=3 mask=0xf0000 maxnode=63 flags=0"
if [ "$(sort -u "$log" 2>/dev/null)" != "$want_mbind" ]; then
  echo "FAIL mbind arguments: $(cat "$log" 2>/dev/null)"; failures=$((failures + 1))
else
  echo "ok   mbind arguments"
fi
case_ "a failing mbind turns high-bandwidth memory off" $'64\n80' 0 "" \
  RHOMALLOC_USE_HBM=1 LD_LIBRARY_PATH="$numa" FAKE_NUMA_RESULT=-1 "$probe" region 200000 200000
case_ "libnuma without mbind is fatal" "" 134 \
  "RhoMalloc fatal error: Unable to open libnuma.so. Please install libnuma.so or disable HBM by RHOMALLOC_USE_HBM=0" \
  RHOMALLOC_USE_HBM=1 LD_LIBRARY_PATH="$numa_no_mbind" "$probe" usable 1

# Huge-page advice, seen in the kernel's flags of the mapping (natively only).
if [ ${#run[@]} -eq 0 ] && [ -r /proc/self/smaps ]; then
  flags() { env -u RHOMALLOC_ALIGNMENT "$@" "$probe" vmflags; }
  [[ $(flags RHOMALLOC_USE_THP=1) == *" hg"* ]] && echo "ok   THP 1 advises huge pages" || { echo "FAIL THP 1: $(flags RHOMALLOC_USE_THP=1)"; failures=$((failures + 1)); }
  [[ $(flags RHOMALLOC_USE_THP=0) == *" nh"* ]] && echo "ok   THP 0 advises no huge pages" || { echo "FAIL THP 0: $(flags RHOMALLOC_USE_THP=0)"; failures=$((failures + 1)); }
  got=$(flags RHOMALLOC_USE_THP=-1)
  [[ $got != *" hg"* && $got != *" nh"* && -n $got ]] && echo "ok   THP -1 gives no advice" || { echo "FAIL THP -1: $got"; failures=$((failures + 1)); }
fi

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
