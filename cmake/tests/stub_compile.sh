#!/usr/bin/env bash
# Compiler launcher of the build-graph check: runs the compile it is given,
# flags and outputs unchanged, on an empty source of the same language, so
# that a build walks every rule and ordering of the real one in seconds.
# CMake's compile rules end in "-c <source>".
args=("$@")
last=$((${#args[@]} - 1))
[ "$last" -ge 1 ] && [ "${args[last - 1]}" = "-c" ] || exec "$@"
case "${args[last]}" in
  *.c) lang=c ;;
  *.S) lang=assembler-with-cpp ;;
  *) lang=c++ ;;
esac
exec "${args[@]:0:last}" -x "$lang" /dev/null
