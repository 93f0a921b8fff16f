#!/usr/bin/env bash
# Builds the host's unit tests with the address and undefined-behaviour
# sanitizers (Debug, in build-asan) and runs them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

[[ -f build-asan/CMakeCache.txt ]] ||
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DANKERPAD_SANITIZE=ON -DANKERPAD_BUILD_BENCH=OFF
cmake --build build-asan -j"$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$(nproc)"
