#!/usr/bin/env bash
# Builds the trainer (installing what it needs) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cd build
ctest --output-on-failure -j"$(nproc)"
