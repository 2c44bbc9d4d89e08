#!/usr/bin/env bash
# Installs what is needed (the program's packages and the test packages),
# configures the build with its tests, checks that it found nothing outside
# scripts/packages.txt, builds everything and runs every test.
# Exits non-zero when any test fails. Benchmarks are built only with
# -DVIVUR_BENCH=ON (README), then: ctest --test-dir build -L bench
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests

BUILD_DIR="${VIVUR_BUILD_DIR:-build}"
cleanup() { :; }
# Services the tests need (a throwaway PostgreSQL server), started for this run.
if [ -x scripts/test-services.sh ]; then
  eval "$(scripts/test-services.sh start)"
  cleanup() { scripts/test-services.sh stop || true; }
fi
trap cleanup EXIT

ctest --test-dir "$BUILD_DIR" -LE bench --output-on-failure -j "$(nproc)"
