#!/usr/bin/env bash
# Real programs run on the allocator (LD_PRELOAD) must print exactly what
# they print on the C library's allocator. Programs that are not installed
# are skipped. Inputs stay small so that the test is quick.
# Usage: dropin_test.sh <librhomallocmt.so> <source dir>
set -u
lib=$1 src=$2
# shellcheck source=src/allocator/preload.sh
. "$(dirname "${BASH_SOURCE[0]}")/../preload.sh"
preload_env "$lib" || exit 1
preload_mapped "$lib" env "${preload[@]}" cat /proc/self/maps || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 ran=0

# same <name> <command...>: runs the command in $work twice and compares.
same() {
  local name=$1
  shift
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "skip $name ($1 not installed)"
    return
  fi
  local want got
  want=$(cd "$work" && "$@" 2>&1; echo "status $?")
  got=$(cd "$work" && env "${preload[@]}" "$@" 2>&1; echo "status $?")
  ran=$((ran + 1))
  if [ "$want" == "$got" ]; then
    echo "ok   $name"
  else
    echo "FAIL $name"
    diff <(echo "$want") <(echo "$got") | head -10
    failures=$((failures + 1))
  fi
}

seq 1 300000 | awk '{ printf "%d line %d\n", ($1 * 7919) % 1000003, $1 }' > "$work/input.txt"  # ~5 MB
same "sort of a 5 MB file" sort "$work/input.txt"
same "sort -n, 4 threads, small buffer" sort -n -S 1M --parallel=4 "$work/input.txt"
same "ls -lR" ls -lR /usr/include
same "python3 workload" python3 -c '
import json, re, collections, hashlib
d = {str(i): [i, str(i) * (i % 7), {"k": i % 13}] for i in range(40000)}
s = json.dumps(d, sort_keys=True)
print(len(s), hashlib.sha256(s.encode()).hexdigest())
print(collections.Counter(re.findall(r"\d", s)).most_common(4))
print(sorted(set(x * x % 1009 for x in range(100000)))[:10])'

if command -v git >/dev/null 2>&1; then
  export GIT_AUTHOR_NAME=a GIT_AUTHOR_EMAIL=a@example.org GIT_COMMITTER_NAME=a GIT_COMMITTER_EMAIL=a@example.org
  export GIT_AUTHOR_DATE="2020-01-01T00:00:00Z" GIT_COMMITTER_DATE="2020-01-01T00:00:00Z"
  git_run() {
    local repo=$work/repo-$1
    shift
    rm -rf "$repo"
    git init -q "$repo" && cd "$repo" || return 1
    for i in 1 2 3 4 5; do
      seq "$i" 2000 > "file$i.txt"
      git add "file$i.txt" && git commit -q -m "commit $i" || return 1
    done
    git log --stat && git gc -q && git fsck && git show HEAD~2 | tail -3
  }
  want=$(git_run plain 2>&1)
  got=$(env "${preload[@]}" work="$work" bash -c "$(declare -f git_run); git_run preloaded" 2>&1)
  ran=$((ran + 1))
  if [ "$want" == "$got" ]; then echo "ok   git on a small repository"; else
    echo "FAIL git"; diff <(echo "$want") <(echo "$got") | head; failures=$((failures + 1)); fi
fi

# Compilers are big C++ programs: clang assumes 16-byte aligned blocks from
# operator new throughout.
for cc in "g++ -x c++ -fpermissive" "clang"; do
  command -v "${cc%% *}" >/dev/null 2>&1 || { echo "skip ${cc%% *} (not installed)"; continue; }
  compile() {
    for f in "$src/src/allocator/tiers.c" "$src/src/allocator/slab.c" \
             "$src/src/allocator/release.c"; do
      $cc -O2 -w -I"$src/include" -I"$src/src/allocator" -c "$f" -o - | md5sum
    done
  }
  want=$(compile 2>&1)
  got=$(env "${preload[@]}" src="$src" cc="$cc" bash -c "$(declare -f compile); compile" 2>&1)
  ran=$((ran + 1))
  if [ "$want" == "$got" ]; then echo "ok   ${cc%% *} compiles of project files"; else
    echo "FAIL ${cc%% *}"; diff <(echo "$want") <(echo "$got") | head; failures=$((failures + 1)); fi
done

echo "$ran programs compared, $failures failure(s)"
[ "$failures" -eq 0 ]
