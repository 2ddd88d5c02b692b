#!/usr/bin/env bash
# A hundred engine sessions in one process on the default library (tests/soak): no GL object and
# no leak after any, resident memory flat after the first. Prints the resident memory after
# cycles 1, 10 and 100. Usage: scripts/soak.sh [preset] (default, or asan for the leak checker).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target mirq_soak_tests
if [ "$preset" = asan ]; then
  # intercept_tls_get_addr=0: see tests/lsan.supp.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
fi
"build/$preset/tests/mirq_soak_tests" --gtest_also_run_disabled_tests --gtest_filter=Soak.DISABLED_HundredCycles
