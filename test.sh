#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
# Exits non-zero when any test fails. Benchmarks: ctest --test-dir build -L bench
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

BUILD_DIR="${VIVUR_BUILD_DIR:-build}"
cleanup() { :; }
# Services the tests need (a throwaway PostgreSQL server), started for this run.
if [ -x scripts/test-services.sh ]; then
  eval "$(scripts/test-services.sh start)"
  cleanup() { scripts/test-services.sh stop || true; }
fi
trap cleanup EXIT

ctest --test-dir "$BUILD_DIR" -LE bench --output-on-failure -j "$(nproc)"
