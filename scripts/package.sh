#!/usr/bin/env bash
# Builds one configuration (default aarch64) and makes its release archives
# with cpack in build/<config>/packages: rhokit-<version>-Linux-<cpu>.tar.gz
# and rhokit_<version>_<arch>.deb, both holding the tree `cmake --install
# --strip` puts under a prefix (/usr in the .deb): no debug information,
# which stays in the build tree.
# Usage: scripts/package.sh [aarch64|native]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
config=${1:-aarch64}
case "$config" in
  aarch64|native) ;;
  *) echo "usage: package.sh [aarch64|native]" >&2; exit 2 ;;
esac
bash "$root/scripts/build.sh" "$config"
out="$root/build/$config/packages"
(cd "$root/build/$config" && cpack -B "$out" >/dev/null)
ls -l "$out"/*.tar.gz "$out"/*.deb
