#!/usr/bin/env bash
# Cross-compiles the Windows-only host code that needs no Qt (src/platform/win/Win32Core.*)
# with mingw-w64 and runs its unit tests under Wine (64-bit), in a Wine prefix of its own;
# compiles the other Windows files against Qt's headers.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

[[ -f build-win/CMakeCache.txt ]] ||
  cmake -S tests/win -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
cmake --build build-win -j"$(nproc)"

# The Windows files that wrap the core for the host need Qt, and Qt for Windows is not at hand:
# they are compiled against the installed Qt headers, which are the same on every system, to
# catch what the compiler can (the Linux build never sees these files).
qt=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
for file in src/platform/win/*.cpp; do
  x86_64-w64-mingw32-g++-posix -std=c++17 -fsyntax-only -Wall -Wextra -Wno-attributes \
    -I"$qt" -I"$qt/QtCore" -I"$qt/QtGui" -Isrc "$file"
done
echo "Windows files compile against Qt's headers: $(ls src/platform/win/*.cpp | wc -l) files"

export WINEPREFIX=$PWD/build-win/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The first start creates the prefix; done apart so that its messages do not mix with the tests'.
[[ -f $WINEPREFIX/system.reg ]] || wineboot -i >/dev/null 2>&1
status=0
wine build-win/ankerpad_win32_tests.exe --gtest_color=no || status=$?
wineserver -w
exit "$status"
