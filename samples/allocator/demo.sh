#!/usr/bin/env bash
# librhomallocmt: a sample program and a few everyday commands run on the
# allocator by LD_PRELOAD, natively and on AArch64 under qemu.
# Usage: samples/allocator/demo.sh <native build dir> <aarch64 build dir>
# In trees of a multi-configuration generator, KIT_BUILD_CONFIG names the
# configuration whose programs to run (they are in its own folder).
set -euo pipefail
native=$1 a64=$2
config=${KIT_BUILD_CONFIG:+/$KIT_BUILD_CONFIG}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=src/allocator/preload.sh
. "$here/../../src/allocator/preload.sh"
lib=$native/src/allocator$config/librhomallocmt.so
sample=$native/src/allocator$config/rhomalloc_sample

# sample_preloaded <command...>: runs the sample program, which tells which
# allocator it ran on, and fails when that was not librhomallocmt.
sample_preloaded() {
  local out
  out=$("$@")
  echo "$out"
  [[ $out != *"not preloaded"* ]] || { echo "librhomallocmt was not preloaded; stopping" >&2; return 1; }
}

preload_env "$lib"
echo "--- x86_64: sample program, with and without the allocator"
sample_preloaded env "${preload[@]}" "$sample"
"$sample" | tail -1
echo "--- x86_64: sort and ls under the allocator"
preload_mapped "$lib" env "${preload[@]}" cat /proc/self/maps
seq 1 200000 | awk '{ print ($1 * 7919) % 1000003 }' > "${TMPDIR:-/tmp}/rhomalloc-demo.txt"
echo "sort: $(env "${preload[@]}" sort -n "${TMPDIR:-/tmp}/rhomalloc-demo.txt" | md5sum | cut -c1-16)" \
     "(C library: $(sort -n "${TMPDIR:-/tmp}/rhomalloc-demo.txt" | md5sum | cut -c1-16))"
rm -f "${TMPDIR:-/tmp}/rhomalloc-demo.txt"
echo "ls -lR /usr/include: $(env "${preload[@]}" ls -lR /usr/include | wc -l) lines" \
     "(C library: $(ls -lR /usr/include | wc -l))"

if [ -x "$a64/src/allocator$config/rhomalloc_sample" ]; then
  echo "--- AArch64 (qemu, SVE 256): sample program under the allocator"
  preload_qemu "$a64/src/allocator$config/librhomallocmt.so"
  sample_preloaded qemu-aarch64 -cpu max,sve256=on -L /usr/aarch64-linux-gnu \
    "${preload[@]}" "$a64/src/allocator$config/rhomalloc_sample"
fi
