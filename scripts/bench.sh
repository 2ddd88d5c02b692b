#!/usr/bin/env bash
# Builds the release configuration and runs every benchmark. Extra arguments go to each
# benchmark program (e.g. --benchmark_filter=...). LP_NUM_THREADS limits llvmpipe's threads.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
for bench in build/default/bench/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" "$@"
done
