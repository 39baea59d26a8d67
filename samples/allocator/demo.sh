#!/usr/bin/env bash
# librhomallocmt: a sample program and a few everyday commands run on the
# allocator by LD_PRELOAD, natively and on AArch64 under qemu.
# Usage: samples/allocator/demo.sh <native build dir> <aarch64 build dir>
set -euo pipefail
native=$1 a64=$2
lib=$native/src/allocator/librhomallocmt.so
sample=$native/src/allocator/rhomalloc_sample

echo "--- x86_64: sample program, with and without the allocator"
LD_PRELOAD=$lib "$sample"
"$sample" | tail -1
echo "--- x86_64: sort and ls under the allocator"
seq 1 200000 | awk '{ print ($1 * 7919) % 1000003 }' > "${TMPDIR:-/tmp}/rhomalloc-demo.txt"
echo "sort: $(LD_PRELOAD=$lib sort -n "${TMPDIR:-/tmp}/rhomalloc-demo.txt" | md5sum | cut -c1-16)" \
     "(C library: $(sort -n "${TMPDIR:-/tmp}/rhomalloc-demo.txt" | md5sum | cut -c1-16))"
rm -f "${TMPDIR:-/tmp}/rhomalloc-demo.txt"
echo "ls -lR /usr/include: $(LD_PRELOAD=$lib ls -lR /usr/include | wc -l) lines" \
     "(C library: $(ls -lR /usr/include | wc -l))"

if [ -x "$a64/src/allocator/rhomalloc_sample" ]; then
  echo "--- AArch64 (qemu, SVE 256): sample program under the allocator"
  qemu-aarch64 -cpu max,sve256=on -L /usr/aarch64-linux-gnu \
    -E LD_PRELOAD="$a64/src/allocator/librhomallocmt.so" "$a64/src/allocator/rhomalloc_sample"
fi
