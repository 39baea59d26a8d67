#!/usr/bin/env bash
# Installs everything the build, the tests and the benchmarks need.
# Idempotent: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ gcc make pkg-config ccache
  gcc-aarch64-linux-gnu g++-aarch64-linux-gnu libc6-dev-arm64-cross
  qemu-user
  # tests
  googletest libgtest-dev strace file binutils
  python3
  # fuzzing (libFuzzer and sanitizer runtimes)
  clang libclang-rt-14-dev llvm
  # clang --target=aarch64-linux-gnu (libtrovec's clang tests) links with the
  # GCC cross toolchain's linker and libraries and uses its C++ headers
  binutils-aarch64-linux-gnu libgcc-12-dev-arm64-cross libstdc++-12-dev-arm64-cross
  # peers for interoperability tests and benchmarks
  asn1c erlang-base erlang-asn1
  libjemalloc2 libjemalloc-dev libtcmalloc-minimal4 libgoogle-perftools-dev libmimalloc2.0 libmimalloc-dev
  libsimde-dev
  # programs run under the allocator in the drop-in tests
  coreutils git
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# ---------------------------------------------------------------------------
# AArch64 builds of real programs for the allocator's drop-in test under
# qemu. They are never installed (that would replace the host's tools): the
# packages are downloaded and unpacked into a private directory that qemu
# uses as its -L prefix, merged with the cross C library's directory.
# Idempotent and quick once done; a failure here is only a warning, and the
# test then skips.
ARM64_SYSROOT=${RHOKIT_ARM64_SYSROOT:-/var/cache/rhokit-arm64/sysroot}
ARM64_PACKAGES=(
  coreutils libacl1 libattr1 libselinux1 libpcre2-8-0 libgmp10
  python3.11-minimal libpython3.11-minimal libpython3.11-stdlib libexpat1 zlib1g libssl3
  git
  g++-12 libisl23 libmpc3 libmpfr6 libzstd1
)
ARM64_STAMP="$ARM64_SYSROOT/.rhokit-packages"
ARM64_CROSS_LIBS=/usr/aarch64-linux-gnu/lib

if [ "$(cat "$ARM64_STAMP" 2>/dev/null)" != "${ARM64_PACKAGES[*]}" ]; then
  set +e
  (
    set -euo pipefail
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
      $SUDO dpkg --add-architecture arm64
    fi
    # The package lists must know the arm64 candidates.
    apt-cache show coreutils:arm64 >/dev/null 2>&1 || $SUDO apt-get update -qq

    # Unpack into a fresh directory and move it into place at the end, so
    # that the test never sees a half-made sysroot.
    debs="$ARM64_SYSROOT.debs"
    new="$ARM64_SYSROOT.new"
    trap '$SUDO rm -rf "$debs" "$new"' EXIT
    $SUDO rm -rf "$debs" "$new"
    $SUDO mkdir -p "$debs" "$new"
    download() {
      (cd "$debs" && $SUDO apt-get download -qq -o APT::Sandbox::User=root \
        "${ARM64_PACKAGES[@]/%/:arm64}")
    }
    # Stale lists name versions the mirror no longer has: refresh once.
    if ! download; then
      $SUDO apt-get update -qq || exit 1
      download || exit 1
    fi
    for deb in "$debs"/*.deb; do
      dpkg-deb --fsys-tarfile "$deb" | $SUDO tar -x -C "$new" \
        --exclude=./usr/share/doc --exclude=./usr/share/man --exclude=./usr/share/locale
    done
    # Absolute links point into the host's tree; make them relative so that
    # they stay inside the sysroot wherever it is.
    while IFS= read -r -d '' link; do
      guest=${link#"$new"}
      target=$(readlink "$link")
      $SUDO ln -sfn "$(realpath -m -s --relative-to="$(dirname "$guest")" "$target")" "$link"
    done < <(find "$new" -type l -lname '/*' -print0)
    # The C library and the loader come from the cross toolchain.
    $SUDO mkdir -p "$new/lib"
    for lib in "$ARM64_CROSS_LIBS"/*; do
      [ -e "$new/lib/${lib##*/}" ] || $SUDO ln -s "$lib" "$new/lib/${lib##*/}"
    done
    echo "${ARM64_PACKAGES[*]}" | $SUDO tee "$new/.rhokit-packages" >/dev/null
    $SUDO rm -rf "$ARM64_SYSROOT"
    $SUDO mv "$new" "$ARM64_SYSROOT"
  )
  rc=$?
  set -e
  [ "$rc" -eq 0 ] || echo "install-deps: arm64 programs not prepared (status $rc);" \
    "the allocator's qemu drop-in test will skip" >&2
fi
