#!/usr/bin/env bash
# Cross-compiles the Windows-only host code that needs no Qt (src/platform/win/Win32Core.*)
# with mingw-w64 and runs its unit tests under Wine (64-bit), in a Wine prefix of its own.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

[[ -f build-win/CMakeCache.txt ]] ||
  cmake -S tests/win -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
cmake --build build-win -j"$(nproc)"

export WINEPREFIX=$PWD/build-win/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The first start creates the prefix; done apart so that its messages do not mix with the tests'.
[[ -f $WINEPREFIX/system.reg ]] || wineboot -i >/dev/null 2>&1
status=0
wine build-win/ankerpad_win32_tests.exe --gtest_color=no || status=$?
wineserver -w
exit "$status"
