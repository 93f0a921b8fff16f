#!/usr/bin/env bash
# Brings a Debian 12 machine to the point where Ankerpad builds and all its
# tests run: system packages, the node test dependencies, then the build.
# Every step is skipped when its result is already there, so running it again
# is cheap.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# fonts-noto-cjk draws the Chinese interface; Windows brings its own CJK fonts. xcb: the
# global shortcut's X11 key grab and the test grabber.
BUILD_PACKAGES=(qt6-base-dev qt6-webengine-dev qt6-webchannel-dev nlohmann-json3-dev libgtest-dev
  cmake ninja-build g++ pkg-config fonts-noto-color-emoji fonts-noto-cjk
  libxcb1-dev libxcb-keysyms1-dev)
# jwm is the window manager of the end-to-end tests: it enforces the window's
# minimum size and turns Alt+F4 into a real close request.
TEST_PACKAGES=(xvfb xdotool imagemagick trayer x11-utils jwm libgl1-mesa-dri chromium xclip)
# clang with its fuzzer and sanitizer runtimes builds the libFuzzer targets (scripts/fuzz.sh).
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The Windows-only code is cross-compiled and its tests run under Wine (scripts/windows-tests.sh).
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 wine)
# Node may come from another package that bundles npm and conflicts with
# Debian's npm; these two are asked for only when their command is missing.
NODE_COMMANDS=(node:nodejs npm:npm)

log() { printf '\n== %s\n' "$*"; }

install_packages() {
  local missing=() pkg entry
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  for entry in "${NODE_COMMANDS[@]}"; do
    command -v "${entry%%:*}" >/dev/null || missing+=("${entry#*:}")
  done
  if ((${#missing[@]} == 0)); then
    log "system packages: all present"
    return
  fi
  log "installing: ${missing[*]}"
  local sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_node_modules() {
  # `npm ls` fails when anything the lockfile names is missing or differs.
  if npm ls --all >/dev/null 2>&1; then
    log "node modules: up to date"
  elif [[ -f package-lock.json ]]; then
    log "npm ci"
    npm ci --no-audit --no-fund
  else
    log "npm install"
    npm install --no-audit --no-fund
  fi
}

build() {
  log "build (Release)"
  [[ -f build/CMakeCache.txt ]] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build -j"$(nproc)"
}

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
install_node_modules
build
