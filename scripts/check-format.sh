#!/usr/bin/env bash
# Checks that every C and C++ file of the host, its build tools, its tests and its benchmarks is
# formatted as .clang-format says (part of `npm run lint`). `bash scripts/check-format.sh --fix`
# formats them in place instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The files git knows, so that build folders and anything generated stay out.
mapfile -t files < <(git ls-files -- 'src/*.c' 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' \
  'tests/*.c' 'tests/*.cpp' 'tests/*.h' 'bench/*.c' 'bench/*.cpp' 'bench/*.h')

if [[ ${1:-} == --fix ]]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run -Werror "${files[@]}"
fi
