#!/usr/bin/env bash
# The benchmark's command line: --help prints the usage and exits 0; a
# mistake gets one line on stderr and status 2 before anything is measured
# (a full run takes minutes, so a mistake that slips through is cut off by
# the timeout and fails). A baseline is preloaded even from a folder whose
# path holds a space: one short run checks that.
# Usage: usage_test.sh <rhomalloc_bench> <librhomallocmt.so>
set -u
bench=$1
library=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Libraries that cannot be preloaded: a file that is no library, and a folder
# that LD_LIBRARY_PATH cannot name (the colon splits it), next to ones whose
# path holds LD_PRELOAD's separator, a space, in the folder or the file name.
: >"$work/empty.so"
mkdir "$work/with:colon" "$work/with space"
ln -s "$library" "$work/with:colon/librhomallocmt.so"
ln -s "$library" "$work/with space/librhomallocmt.so"
ln -s "$library" "$work/with space/librho mallocmt.so"

# check_refused <status> <text the one stderr line must hold> <argument>...
check_refused() {
  local want_status=$1 want_text=$2
  shift 2
  timeout 10 "$bench" "$@" >"$work/out" 2>"$work/err"
  local status=$? lines
  lines=$(wc -l <"$work/err")
  if [ $status -eq "$want_status" ] && [ "$lines" -eq 1 ] && [ ! -s "$work/out" ] &&
     grep -qF -- "rhomalloc_bench: $want_text" "$work/err"; then
    echo "ok   $*"
  else
    echo "FAIL $*: status $status (want $want_status), $lines line(s) on stderr, stdout $(wc -c <"$work/out") bytes:"
    head -3 "$work/err" "$work/out"
    failures=$((failures + 1))
  fi
}

# arguments | status | text the one stderr line must hold
errors=(
  "--bogus|2|unknown option '--bogus' (usage: rhomalloc_bench ["
  "-h|2|unknown option '-h' (usage: rhomalloc_bench ["
  "--only nosuch|2|unknown workload 'nosuch' (larson, xmalloc, cache-scratch, churn, realloc-growth)"
  "--only|2|--only needs a value (usage: rhomalloc_bench ["
  "--threads 1 --only churn --bogus|2|unknown option '--bogus'"
  "--threads 0|2|bad thread counts '0' (at most 8 counts, each 1 to 64)"
  "--threads 65|2|bad thread counts '65'"
  "--threads 1,,2|2|bad thread counts '1,,2'"
  "--threads 1,2,3,4,5,6,7,8,9|2|bad thread counts '1,2,3,4,5,6,7,8,9'"
  "--repeat x|2|bad repeat count 'x' (a whole number, 1 or more)"
  "--repeat 0|2|bad repeat count '0'"
  "--repeat -5|2|bad repeat count '-5'"
  "--repeat 2x|2|bad repeat count '2x'"
  "--baseline /nonexistent.so|2|baseline '/nonexistent.so' cannot be preloaded: cannot open shared object file: No such file or directory (--baseline takes another build of librhomallocmt)"
  "--baseline $work/empty.so|2|baseline '$work/empty.so' cannot be preloaded: "
  "--baseline $work/with:colon/librhomallocmt.so|2|baseline '$work/with:colon/librhomallocmt.so' cannot be preloaded: its folder's path holds a colon"
)
for row in "${errors[@]}"; do
  IFS='|' read -r args want_status want_text <<<"$row"
  read -r -a argv <<<"$args"
  check_refused "$want_status" "$want_text" "${argv[@]}"
done
check_refused 2 "baseline '$work/with space/librho mallocmt.so' cannot be preloaded: its file name holds a space" \
  --baseline "$work/with space/librho mallocmt.so"

# A folder with a space: the smallest run measures the baseline column, and
# the dynamic loader has nothing to say (it warns when it leaves one out).
args=(--threads 1 --only xmalloc --repeat 1 --baseline "$work/with space/librhomallocmt.so")
timeout 30 "$bench" "${args[@]}" >"$work/out" 2>"$work/err"
status=$?
if [ $status -eq 0 ] && [ ! -s "$work/err" ] && head -1 "$work/out" | grep -q ' baseline .* vs base$' &&
   grep -qE '^xmalloc +1 ' "$work/out"; then
  echo "ok   ${args[*]}"
else
  echo "FAIL ${args[*]}: status $status:"; cat "$work/out" "$work/err"
  failures=$((failures + 1))
fi

# --help anywhere on the line: the usage on stdout, the workloads named.
for args in "--help" "--repeat 1 --help"; do
  read -r -a argv <<<"$args"
  timeout 10 "$bench" "${argv[@]}" >"$work/out" 2>"$work/err"
  status=$?
  if [ $status -eq 0 ] && [ ! -s "$work/err" ] &&
     [ "$(head -1 "$work/out")" = "usage: rhomalloc_bench [--threads 1,2,4,8] [--only workload] [--repeat n] [--baseline lib.so]" ] &&
     grep -qF -- "--only     one workload: larson, xmalloc, cache-scratch, churn, realloc-growth" "$work/out"; then
    echo "ok   $args"
  else
    echo "FAIL $args: status $status:"; cat "$work/out" "$work/err"
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ]
