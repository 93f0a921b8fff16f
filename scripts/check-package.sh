#!/usr/bin/env bash
# Builds the Debian package and checks it with the platform's own tools: the menu entry with
# desktop-file-validate, the metainfo with appstreamcli (the files in the repository and the
# tree the package installs), and the whole package with lintian. Any error or warning fails.
#
# appstreamcli runs with --no-net: it cannot fetch the screenshots from their web addresses
# here, so it skips checking that they exist and their sizes;
# tests/package/metadata.test.js checks that each one names a picture in docs/screenshots/.
# It reports one note (I: cid-maybe-not-rdns): "zz" is no known top-level domain, and the id
# stays, since it also names every user's data folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

deb=$(bash scripts/package.sh)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

step() { printf '\n== %s\n' "$*"; }

step "desktop-file-validate"
desktop-file-validate packaging/zz.tallwick.ankerpad.desktop
desktop-file-validate "$tree/usr/share/applications/zz.tallwick.ankerpad.desktop"

step "appstreamcli validate --no-net"
appstreamcli validate --no-net packaging/zz.tallwick.ankerpad.metainfo.xml
# The installed tree: the launchable entry and the icon must be where the metainfo says.
appstreamcli validate-tree --no-net "$tree"

step "lintian $(basename "$deb")"
# It finds nothing to warn about today. Should a warning have to stay, its override goes into
# the package (usr/share/lintian/overrides/ankerpad), one line with its reason above it.
lintian --fail-on error,warning --display-info --show-overrides "$deb"
echo "package checks passed: $deb"
