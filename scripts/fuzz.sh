#!/usr/bin/env bash
# Fuzzes the host with libFuzzer under the address and undefined-behaviour sanitizers:
# Load (any bytes as settings.json), the page's commands (any text as a save_settings,
# launch_exe or check_paths call, fake platform services) and the tray menu model (any JSON).
#
#   bash scripts/fuzz.sh [seconds per target]   (default 60; FUZZ_TARGETS="load tray_model")
#
# The targets run at the same time, each for the given seconds. Each starts from its committed
# seeds in tests/fuzz/corpus/<target>/; inputs it finds interesting go to
# build-fuzz/corpus/<target>/, never into the committed seeds. A finding stops that target
# with the input saved as build-fuzz/findings/<target>/crash-*.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-60}
targets=(${FUZZ_TARGETS:-load command tray_model})

[[ -f build-fuzz/CMakeCache.txt ]] ||
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DANKERPAD_FUZZ=ON -DANKERPAD_BUILD_TESTS=OFF -DANKERPAD_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/ankerpad_fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets run side by side, so the whole run takes `seconds` and not three times that.
pids=()
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  build-fuzz/tests/fuzz/ankerpad_fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 \
    -max_len=65536 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" \
    "$corpus" "tests/fuzz/corpus/$target" >"build-fuzz/fuzz-$target.log" 2>&1 &
  pids+=($!)
done
printf '\n== fuzzing %s for %s s each, side by side\n' "${targets[*]}" "$seconds"
status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]} log=build-fuzz/fuzz-${targets[$i]}.log
  if ! wait "${pids[$i]}"; then
    tail -n 60 "$log"
    echo "fuzz $target: FINDING (input in build-fuzz/findings/$target/)"
    status=1
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz $target: $runs inputs, no finding; corpus $(find "build-fuzz/corpus/$target" -type f | wc -l) files"
done
exit "$status"
