#!/usr/bin/env bash
# The main job: installs, builds and runs the mirq command.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
build/default/tools/mirq/mirq session
