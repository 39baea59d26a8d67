# shellcheck shell=bash
# Sourced (bash) by the allocator's demo and tests: how to have the dynamic
# loader preload librhomallocmt from whatever folder the build is in.
#
# The loader splits LD_PRELOAD at spaces and colons and cannot escape them:
# given ".../with space/librhomallocmt.so" it tries ".../with" and
# "space/librhomallocmt.so", says they "cannot be preloaded" and runs the
# program on the C library's malloc. A bare file name is looked up on
# LD_LIBRARY_PATH, which is split at colons and semicolons only, so such a
# folder still works through it.

# preload_env <library>: sets the array `preload` to the VAR=value settings
# that preload <library>; prints one line and fails where none can.
preload_env() {
  local lib=$1 dir=${1%/*} name=${1##*/}
  preload=()
  if [[ $lib != *[\ :]* ]]; then
    preload=("LD_PRELOAD=$lib")
  elif [[ $name == *[\ :]* || $dir == *[:\;]* ]]; then
    echo "cannot preload $lib: the dynamic loader splits LD_PRELOAD at spaces and colons" \
      "and LD_LIBRARY_PATH at colons and semicolons; build in a folder without them" >&2
    return 1
  else
    preload=("LD_PRELOAD=$name" "LD_LIBRARY_PATH=$dir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}")
  fi
}

# preload_qemu <library>: the same settings as qemu-user options, -E each.
preload_qemu() {
  preload_env "$1" || return 1
  local settings=("${preload[@]}") setting
  preload=()
  for setting in "${settings[@]}"; do
    if [[ $setting == *,* ]]; then  # qemu's -E takes a comma as the start of another variable
      echo "cannot preload $1 under qemu: its -E option splits ${setting%%=*} at commas" >&2
      return 1
    fi
    preload+=(-E "$setting")
  done
}

# preload_mapped <library> <command...>: whether the command, which prints
# its own /proc/self/maps, runs with <library> mapped; prints one line if
# not. Equal output of a run proves nothing when the loader ignored the
# preload.
preload_mapped() {
  local lib=$1 file maps
  shift
  file=$(realpath "$lib") || return 1
  maps=$("$@" 2>&1)
  [[ $maps == *"$file"* ]] && return 0
  echo "the loader ignored the preload: $file is not mapped into the run" >&2
  return 1
}
