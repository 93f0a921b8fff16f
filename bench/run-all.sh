#!/usr/bin/env bash
# Runs every benchmark and prints its figures: program start-up against a
# bare engine window, the host's own benchmarks and the page's render
# benchmark. Figures only; no run here passes or fails on a number.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
# The benchmark programs are an option of the build; make sure it is on.
cmake -S . -B build -DANKERPAD_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"

printf '\n== start-up (Ankerpad against a bare engine window, both read over the debugging port)\n'
HIDDEN_S="${HIDDEN_S:-60}" node bench/startup.js "${RUNS:-5}"

shopt -s nullglob
for program in build/bench/host/*; do
  [[ -f $program && -x $program ]] || continue
  printf '\n== %s\n' "${program#build/}"
  "$program"
done

printf '\n== idle: shown with no input, hidden in the tray, the shortcut, a start with the session\n'
node bench/idle.js "${RUNS:-3}"

printf '\n== page at 10,000 tools (the real program, then Debian'"'"'s Chromium)\n'
node bench/render-bench.js "${RUNS:-5}" both
