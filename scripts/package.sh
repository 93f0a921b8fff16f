#!/usr/bin/env bash
# Builds the Debian package build/package/ankerpad_<version>_<arch>.deb from the Release build
# in build/ (CPack over the install rules of packaging/CMakeLists.txt) and prints its path.
# Install it with `sudo apt-get install ./build/package/ankerpad_*.deb`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh package >&2
out=build/package
rm -f "$out"/ankerpad_*.deb
cpack --config build/CPackConfig.cmake -B "$PWD/$out" >&2
debs=("$out"/ankerpad_*.deb)
[[ -f ${debs[0]} ]] || { echo "package.sh: cpack made no package" >&2; exit 1; }
echo "${debs[0]}"
