#!/usr/bin/env bash
# Sets everything up and starts Ankerpad on the current desktop.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "run.sh: no desktop session found (DISPLAY is not set)." >&2
  echo "Start it from a terminal inside your desktop, or use 'bash scripts/test.sh' to run the tests on a virtual display." >&2
  exit 1
fi

if [[ $(id -u) -eq 0 && -z ${QTWEBENGINE_DISABLE_SANDBOX:-} ]]; then
  echo "run.sh: note: the web engine refuses to render as root; start Ankerpad as your normal user." >&2
fi

bash scripts/setup.sh run
exec build/ankerpad
