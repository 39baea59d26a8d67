#!/usr/bin/env bash
# AArch64 builds of real programs, run under qemu on the allocator (preloaded
# through qemu's -E LD_PRELOAD), must print exactly what they print on the C
# library's allocator. The programs come from a private sysroot that
# scripts/install-deps.sh unpacks from Debian's arm64 packages; without it
# the test skips. Inputs stay small: everything runs emulated, twice.
# Usage: dropin_qemu_test.sh <coreutils|python3|git|g++> <librhomallocmt.so>
#          <sysroot> <source dir> <cross g++> -- <qemu command...>
set -uo pipefail
skip=77  # the test's SKIP_RETURN_CODE
program=$1 lib=$2 sysroot=$3 src=$4 cross_cxx=$5
shift 5
[ "${1:-}" == "--" ] && shift
qemu=("$@" -L "$sysroot")  # the last -L wins over one in the command
# shellcheck source=src/allocator/preload.sh
. "$(dirname "${BASH_SOURCE[0]}")/../preload.sh"

if [ ! -f "$sysroot/.rhokit-packages" ]; then
  echo "skip: no arm64 programs in $sysroot (scripts/install-deps.sh unpacks them)"
  exit $skip
fi
command -v "${qemu[0]}" >/dev/null || { echo "skip: ${qemu[0]} not installed"; exit $skip; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C TZ=UTC HOME=$work
failures=0 ran=0

# need <guest paths...>: skips unless the sysroot holds these programs.
need() {
  for f; do
    [ -x "$sysroot$f" ] || { echo "skip $program: $f is not in $sysroot"; exit $skip; }
  done
}

# run <guest program> <args...>: one emulated program, preloaded or not as
# the caller of `same` decides.
preloading=()
run() {
  local exe=$1
  shift
  "${qemu[@]}" "${preloading[@]}" "$sysroot$exe" "$@"
}

# same <name> <command...>: runs the command (which uses `run`) in $work on
# the C library's allocator and on librhomallocmt and compares everything it
# prints and its status. The plain run must succeed, so that two identical
# failures cannot pass.
same() {
  local name=$1
  shift
  local want got
  preloading=()
  want=$(cd "$work" && "$@" 2>&1; echo "status $?")
  preloading=("${preload[@]}")
  got=$(cd "$work" && "$@" 2>&1; echo "status $?")
  preloading=()
  ran=$((ran + 1))
  if [[ $want != *"status 0" ]]; then
    echo "FAIL $name: fails without the allocator"
    echo "$want" | tail -5
    failures=$((failures + 1))
  elif [ "$want" == "$got" ]; then
    echo "ok   $name"
  else
    echo "FAIL $name"
    diff <(echo "$want") <(echo "$got") | head -10
    failures=$((failures + 1))
  fi
}

need /bin/cat
preload_qemu "$lib" || exit 1
preload_mapped "$lib" "${qemu[@]}" "${preload[@]}" "$sysroot/bin/cat" /proc/self/maps || exit 1

case $program in
coreutils)
  need /usr/bin/sort /bin/ls
  seq 1 150000 | awk '{ printf "%d line %d\n", ($1 * 7919) % 1000003, $1 }' > "$work/input.txt"  # ~2 MB
  mkdir -p "$work/sort-tmp"
  same "sort of a 2 MB file" run /usr/bin/sort "$work/input.txt"
  # A small buffer makes sort spill sorted runs to files and merge them.
  same "sort -n, 4 threads, 256 KB buffer" \
    run /usr/bin/sort -n -S 256K --parallel=4 -T "$work/sort-tmp" "$work/input.txt"
  same "ls -lR of a library tree" run /bin/ls -lR "$sysroot/usr/lib/python3.11"
  ;;

python3)
  need /usr/bin/python3.11
  # Every object through malloc, not Python's own small-object pools; and
  # no bytecode caches written into the sysroot.
  export PYTHONMALLOC=malloc PYTHONDONTWRITEBYTECODE=1 PYTHONHASHSEED=0
  cat > "$work/workload.py" <<'EOF'
import collections, hashlib, json, re, threading

def build(seed, results, lock):
    table = {}
    for i in range(15000):
        table.setdefault("k%d" % (i * seed % 4099), []).append(str(i) * (i % 6))
    digest = hashlib.sha256(json.dumps(table, sort_keys=True).encode()).hexdigest()
    with lock:
        results[seed] = (len(table), digest)

results, lock = {}, threading.Lock()
threads = [threading.Thread(target=build, args=(s, results, lock)) for s in (3, 5, 7, 11)]
for t in threads: t.start()
for t in threads: t.join()
for seed in sorted(results): print(seed, *results[seed])
text = " ".join("word%d" % (i * i % 97) for i in range(20000))
print(collections.Counter(re.findall(r"\w+", text)).most_common(3))
print(sorted({x * x % 1009 for x in range(40000)})[-5:], "".join(reversed(text[:40])))
EOF
  same "python3: dicts, lists, strings, json, hashlib, 4 threads" \
    run /usr/bin/python3.11 "$work/workload.py"
  ;;

git)
  need /usr/bin/git
  export GIT_AUTHOR_NAME=a GIT_AUTHOR_EMAIL=a@example.org GIT_COMMITTER_NAME=a
  export GIT_COMMITTER_EMAIL=a@example.org GIT_CONFIG_NOSYSTEM=1 GIT_PAGER=cat
  export GIT_AUTHOR_DATE="2020-01-01T00:00:00Z" GIT_COMMITTER_DATE="2020-01-01T00:00:00Z"
  # Only commands that run in-process: a child git would be the host's.
  git_() { run /usr/bin/git -c maintenance.auto=false -c gc.auto=0 -c init.defaultBranch=main "$@"; }
  git_session() {
    local repo=$work/repo
    rm -rf "$repo" "$work"/pack-*
    git_ init -q "$repo" && cd "$repo" || return 1
    for i in 1 2 3 4; do
      seq "$i" 2000 > "file$i.txt"
      git_ add "file$i.txt" && git_ commit -q -m "commit $i" || return 1
    done
    git_ log --stat && git_ show HEAD~2 | tail -3 && git_ diff HEAD~3 --stat &&
    git_ rev-list --objects --all | git_ pack-objects -q --threads=4 "$work/pack" &&
    git_ index-pack --threads=4 -o "$work/pack.idx" "$work"/pack-*.pack &&
    git_ count-objects && git_ status --short
  }
  same "git init, add, commit, log, pack-objects, index-pack" git_session
  ;;

g++)
  need /usr/lib/gcc/aarch64-linux-gnu/12/cc1plus
  command -v "$cross_cxx" >/dev/null || { echo "skip g++: $cross_cxx not installed"; exit $skip; }
  # The driver's child processes would be host programs under qemu-user, so
  # the emulated part is the compiler proper on preprocessed project files.
  files=(tiers slab)
  for f in "${files[@]}"; do
    "$cross_cxx" -E -x c++ -fpermissive -w -I"$src/include" -I"$src/src/allocator" \
      "$src/src/allocator/$f.c" -o "$work/$f.ii" || exit 1
  done
  compile() {
    for f in "${files[@]}"; do
      run /usr/lib/gcc/aarch64-linux-gnu/12/cc1plus -fpreprocessed "$work/$f.ii" -quiet \
        -O2 -fpermissive -w -o - | md5sum
    done
  }
  same "g++ (cc1plus -O2) on two project files" compile
  ;;

*)
  echo "unknown program: $program" >&2
  exit 2
  ;;
esac

echo "$ran comparisons under qemu, $failures failure(s)"
[ "$failures" -eq 0 ]
