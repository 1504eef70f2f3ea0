#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build-check -G Ninja
cmake --build build-check
ctest --test-dir build-check --output-on-failure -j "$(nproc)"
