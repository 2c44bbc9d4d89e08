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

# The tests wait on their servers about as long as they compute: measured on
# two cores, two tests side by side kept them 72 % busy, four 85 % and ran
# in 16 % less time. On a small machine twice as many tests as cores run.
jobs="$(nproc)"
if [ "$jobs" -lt 8 ]; then jobs=$((jobs * 2)); fi
ctest --test-dir "$BUILD_DIR" -LE bench --output-on-failure -j "$jobs"
