#!/usr/bin/env bash
# Kills the settings store with SIGKILL at a random moment during each of N saves of growing
# documents (default 1,000) and checks after every kill that settings.json and its backup are
# whole; see SaveCrash.cpp. Set ANKERPAD_CRASH_SEED to repeat a run.
#
#   bash tests/reliability/crash-during-save.sh [saves] [folder]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
[[ -f build/CMakeCache.txt ]] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target ankerpad_save_crash
exec build/tests/reliability/ankerpad_save_crash "${1:-1000}" ${2:+"$2"}
