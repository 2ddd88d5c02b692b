#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test. Usage: scripts/test.sh [preset]
# Presets: default (release with debug info), asan (address and undefined-behaviour sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
