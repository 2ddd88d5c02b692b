#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz) and runs each for SECONDS (default 60), then prints the
# executions and findings of each. Exits 1 when any target found something; the inputs are
# left in build/fuzz/fuzzing/findings/TARGET/.
# The corpora grow in build/fuzz/fuzzing/corpus/ across runs, starting from what mirq_fuzz_seeds
# writes from the default library. MIRQ_FUZZ_JOBS runs that many targets at once (default 1);
# MIRQ_FUZZ_SKIP names targets (without _fuzz) to leave out;
# MIRQ_FUZZ_OPTIONS adds libFuzzer options, e.g. "-fork=1 -ignore_crashes=1" to keep going
# past a known finding on a local run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${MIRQ_FUZZ_JOBS:-1}
source_dir=$PWD
build=$source_dir/build/fuzz
work=$build/fuzzing

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# intercept_tls_get_addr=0: see tests/lsan.supp.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$source_dir/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer

# The targets' input folders and libFuzzer's own go to a temporary folder of this run.
export TMPDIR=$work/tmp
rm -rf "$work/seeds" "$work/findings" "$work/logs" "$TMPDIR"
mkdir -p "$work/corpus" "$work/findings" "$work/logs" "$TMPDIR"
"$build/fuzz/mirq_fuzz_seeds" "$build/library" "$work/seeds"

run_target() {
  local name=$1 status=0 dict=$source_dir/fuzz/dictionaries/library_files.dict
  [ -f "$source_dir/fuzz/dictionaries/$name.dict" ] && dict=$source_dir/fuzz/dictionaries/$name.dict
  mkdir -p "$work/corpus/$name" "$work/findings/$name" "$work/seeds/$name"
  # A frame of a sane input takes milliseconds even under the sanitizers; the default memory
  # limit (2 GB, one allocation included) stands for "no huge allocation". Inputs stay below
  # 64 KB, which covers every library file but the large meshes, whose mutations run slowly.
  # shellcheck disable=SC2086
  "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=65536 -print_final_stats=1 \
    -dict="$dict" -artifact_prefix="$work/findings/$name/" ${MIRQ_FUZZ_OPTIONS:-} \
    "$work/corpus/$name" "$work/seeds/$name" >"$work/logs/$name.log" 2>&1 || status=$?
  echo "$status" >"$work/logs/$name.status"
}

targets=()
for binary in "$build"/fuzz/*_fuzz; do
  name=$(basename "$binary")
  name=${name%_fuzz}
  [[ " ${MIRQ_FUZZ_SKIP:-} " == *" $name "* ]] && continue
  targets+=("$name")
done
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$name" &
done
wait

# A target that stops without leaving an input (a failed start, say) fails the run as well.
# Executions: the final statistics of a plain run, or the last status line of a forking one.
failed=0
printf '%-20s %12s %9s\n' target executions findings
for name in "${targets[@]}"; do
  log=$work/logs/$name.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -1)
  findings=$(find "$work/findings/$name" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  status=$(cat "$work/logs/$name.status")
  printf '%-20s %12s %9s\n' "$name" "${runs:-0}" "$findings"
  if [ "$findings" -ne 0 ] || [ "$status" -ne 0 ]; then
    failed=1
    grep -m1 -E 'ERROR: |ALARM: |out-of-memory|fuzz host: ' "$log" | sed "s|^|  $name: |" ||
      echo "  $name: exit status $status, see $work/findings/$name"
  fi
done
exit "$failed"
