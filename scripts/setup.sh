#!/usr/bin/env bash
# Installs every Debian package the project needs (scripts/packages.txt), the
# Persian locale, and configures and builds the project in ./build.
# Usage: scripts/setup.sh [cmake --build arguments, e.g. --target vivur]
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

missing=""
for p in $(grep -v '^\s*#' scripts/packages.txt); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi

# The program refuses to start without a Persian regional format.
if ! locale -a 2>/dev/null | grep -qix 'fa_IR.utf8'; then
  echo "setup: generating the fa_IR.UTF-8 locale"
  $SUDO localedef -i fa_IR -f UTF-8 fa_IR.UTF-8
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
ccache --max-size=8G >/dev/null 2>&1 || true

BUILD_DIR="${VIVUR_BUILD_DIR:-build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${VIVUR_BUILD_TYPE:-Release}"
fi
cmake --build "$BUILD_DIR" "$@"
