#!/usr/bin/env bash
# Installs the Debian packages the project needs (scripts/packages.txt), the
# Persian locale, and configures and builds the project in ./build.
# Usage: scripts/setup.sh [--tests] [cmake --build arguments, e.g. --target vivur]
#   Without --tests (./run.sh): the packages above "[tests]" in the list, the
#   program's build; a new build folder is configured without the tests.
#   With --tests (./test.sh): the test packages too; the build is configured
#   with its tests and checked by scripts/check-packages.sh before it is built.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=OFF
if [ "${1:-}" = "--tests" ]; then tests=ON; shift; fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

wanted="$(awk -v all="$tests" '
  /^[[:space:]]*\[tests\][[:space:]]*$/ { if (all != "ON") exit; next }
  /^[[:space:]]*(#|$)/ { next }
  { print $1 }' scripts/packages.txt)"
# One dpkg-query for the whole list: a package it does not know as installed is missing.
installed="$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' $wanted 2>/dev/null | awk '$1 ~ /^.i/ { print $2 }' || true)"
missing="$(comm -23 <(sort -u <<<"$wanted") <(sort -u <<<"$installed") | tr '\n' ' ')"
if [ -n "${missing// /}" ]; then
  echo "setup: installing $missing"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi

# The program refuses to start without a Persian regional format.
if ! locale -a 2>/dev/null | grep -qix 'fa_IR.utf8'; then
  echo "setup: generating the fa_IR.UTF-8 locale"
  $SUDO localedef -i fa_IR -f UTF-8 fa_IR.UTF-8
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths inside the checkout are hashed relative to it, so a second clone or
# worktree of the same sources is served from the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
ccache --max-size=8G >/dev/null 2>&1 || true

BUILD_DIR="${VIVUR_BUILD_DIR:-build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${VIVUR_BUILD_TYPE:-Release}" -DVIVUR_TESTS="$tests"
elif [ "$tests" = ON ] && ! grep -qx 'VIVUR_TESTS:BOOL=ON' "$BUILD_DIR/CMakeCache.txt"; then
  cmake -S . -B "$BUILD_DIR" -DVIVUR_TESTS=ON
fi
if [ "$tests" = ON ]; then
  scripts/check-packages.sh "$BUILD_DIR"
fi
cmake --build "$BUILD_DIR" "$@"
