#!/usr/bin/env bash
# Installs what the program needs (scripts/packages.txt above "[tests]"),
# builds it and starts it on the embedded database (a data folder under the
# user's data folder).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --target vivur
export LANG=fa_IR.UTF-8 LC_ALL=fa_IR.UTF-8
exec "${VIVUR_BUILD_DIR:-build}/app/vivur" "$@"
