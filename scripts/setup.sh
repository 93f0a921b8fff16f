#!/usr/bin/env bash
# Brings a Debian 12 machine to the point where Ankerpad builds, in one of three sets:
#
#   bash scripts/setup.sh run       what building and running the program need (scripts/run.sh)
#   bash scripts/setup.sh package   that, and the tools that make the Debian package
#   bash scripts/setup.sh test      everything the test suites use too (scripts/test.sh; default)
#
# then builds (`bash scripts/setup.sh packages SET` only names a set's packages). Every step is skipped when its result is already there, so running it again is
# cheap. The README lists the sets and what each costs on a fresh machine.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

MODE=${1:-test}

# fonts-noto-cjk draws the Chinese interface and fonts-noto-color-emoji the symbols; Windows
# brings its own. xcb: the global shortcut's X11 key grab.
RUN_PACKAGES=(qt6-base-dev qt6-webengine-dev qt6-webchannel-dev nlohmann-json3-dev
  cmake ninja-build g++ pkg-config libxcb1-dev libxcb-keysyms1-dev
  fonts-noto-color-emoji fonts-noto-cjk)
# CPack's Debian generator reads the binary's libraries with dpkg-shlibdeps and finds the
# binaries with file(1).
PACKAGE_PACKAGES=(dpkg-dev file)
# jwm is the window manager of the end-to-end tests: it enforces the window's minimum size and
# turns Alt+F4 into a real close request; trayer is their tray host. libgl1-mesa-dri gives the
# virtual display its software OpenGL. The platform's own checkers validate the menu entry, the
# metainfo and the package, and dex starts the installed program through its menu entry.
# clang-format checks the C++ formatting (scripts/check-format.sh, in `npm run lint`).
TEST_PACKAGES=(libgtest-dev xvfb xdotool imagemagick trayer x11-utils jwm libgl1-mesa-dri chromium xclip
  desktop-file-utils appstream lintian dex clang-format)
# clang with its fuzzer and sanitizer runtimes builds the libFuzzer targets (scripts/fuzz.sh).
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The Windows-only code is cross-compiled and its tests run under Wine (scripts/windows-tests.sh).
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 wine)
# Node may come from another package that bundles npm and conflicts with
# Debian's npm; these two are asked for only when their command is missing.
NODE_COMMANDS=(node:nodejs npm:npm)

log() { printf '\n== %s\n' "$*"; }

# Installs the named packages that are missing; `--node` adds node and npm when their commands
# are missing.
install_packages() {
  local missing=() pkg entry with_node=0
  if [[ ${1:-} == --node ]]; then
    with_node=1
    shift
  fi
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if ((with_node)); then
    for entry in "${NODE_COMMANDS[@]}"; do
      command -v "${entry%%:*}" >/dev/null || missing+=("${entry#*:}")
    done
  fi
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

# The program alone needs neither GoogleTest nor the benchmarks; a build folder that the test
# set configured keeps them.
build_program() {
  log "build the program (Release)"
  [[ -f build/CMakeCache.txt ]] ||
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DANKERPAD_BUILD_TESTS=OFF -DANKERPAD_BUILD_BENCH=OFF
  cmake --build build -j"$(nproc)" --target ankerpad ankerpad_documents
}

build_all() {
  log "build (Release) with tests and benchmarks"
  local cached=build/CMakeCache.txt
  if [[ ! -f $cached ]] || grep -q '^ANKERPAD_BUILD_\(TESTS\|BENCH\):BOOL=OFF' "$cached"; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DANKERPAD_BUILD_TESTS=ON -DANKERPAD_BUILD_BENCH=ON
  fi
  cmake --build build -j"$(nproc)"
}

case $MODE in
  packages)
    # Names the packages of one set without installing anything (scripts/measure-setup.sh).
    case ${2:-} in
      run) printf '%s\n' "${RUN_PACKAGES[@]}" ;;
      package) printf '%s\n' "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" ;;
      test) printf '%s\n' "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
        "${FUZZ_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" nodejs npm ;;
      *) echo "usage: bash scripts/setup.sh packages run|package|test" >&2; exit 2 ;;
    esac
    ;;
  run)
    install_packages "${RUN_PACKAGES[@]}"
    build_program
    ;;
  package)
    install_packages "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    build_program
    ;;
  test)
    install_packages --node "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
      "${FUZZ_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    install_node_modules
    build_all
    ;;
  *)
    echo "usage: bash scripts/setup.sh [run|package|test]" >&2
    exit 2
    ;;
esac
