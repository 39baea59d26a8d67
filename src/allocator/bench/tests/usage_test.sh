#!/usr/bin/env bash
# The benchmark's command line: --help prints the usage and exits 0; a
# mistake gets one line on stderr and status 2 before anything is measured
# (a full run takes minutes, so a mistake that slips through is cut off by
# the timeout and fails).
# Usage: usage_test.sh <rhomalloc_bench>
set -u
bench=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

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
)
for row in "${errors[@]}"; do
  IFS='|' read -r args want_status want_text <<<"$row"
  read -r -a argv <<<"$args"
  timeout 10 "$bench" "${argv[@]}" >"$work/out" 2>"$work/err"
  status=$?
  lines=$(wc -l <"$work/err")
  if [ $status -eq "$want_status" ] && [ "$lines" -eq 1 ] && [ ! -s "$work/out" ] &&
     grep -qF -- "rhomalloc_bench: $want_text" "$work/err"; then
    echo "ok   $args"
  else
    echo "FAIL $args: status $status (want $want_status), $lines line(s) on stderr, stdout $(wc -c <"$work/out") bytes:"
    head -3 "$work/err" "$work/out"
    failures=$((failures + 1))
  fi
done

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
