#!/usr/bin/env bash
# Takes the pictures of the real program that the README shows and the metainfo names
# (docs/screenshots/): the deck by day, edit mode with the tool dialog, notes with a checklist,
# the night theme with its moon, the Chinese interface. Each runs the program built in build/
# on its own virtual display; `bash scripts/screenshots.sh night-moon.png` retakes one.
# Look at every picture before committing it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh test
# The engine refuses its sandbox as root (as on the test machines); a user's run keeps it.
[[ $(id -u) -ne 0 ]] || export QTWEBENGINE_DISABLE_SANDBOX=1
node scripts/screenshots.js "$@"
