#!/usr/bin/env bash
# Prints the cost figures of a build folder: job times from its .ninja_log by
# folder and by kind, and the test times of its last ctest run.
#   scripts/build-cost.sh [BUILD_DIR] [--depth N] [--top N]
exec python3 "$(dirname "$0")/build-cost.py" "$@"
