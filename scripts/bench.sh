#!/usr/bin/env bash
# Builds the release configuration and runs every benchmark, then the demo sweep again on two
# rasteriser threads (a two-core machine). Extra arguments go to each benchmark program (e.g.
# --benchmark_filter=...). LP_NUM_THREADS limits llvmpipe's threads for the first pass.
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
echo "== bench_demo_sweep, LP_NUM_THREADS=2"
LP_NUM_THREADS=2 build/default/bench/bench_demo_sweep "$@"
