#!/usr/bin/env bash
# What each package set of scripts/setup.sh costs a fresh Debian 12 machine, without one: apt
# simulates the installation (--no-install-recommends, as setup.sh installs) against a package
# status that holds only a minimal system, and the archive's figures of the packages it would
# install are added up. The minimal system is this machine's essential and required packages
# with everything they depend on (about the packages of a Debian 12 container image), taken
# from /var/lib/dpkg/status.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

status=$(mktemp)
trap 'rm -f "$status"' EXIT
python3 - "$status" <<'PY'
import re, sys
paras = [p for p in open('/var/lib/dpkg/status').read().strip().split('\n\n')
         if re.search(r'^Status: install ok installed$', p, re.M)]
by, provides = {}, {}
for p in paras:
    name = re.search(r'^Package: (\S+)', p, re.M).group(1)
    by[name] = p
    m = re.search(r'^Provides: (.*)$', p, re.M)
    for alt in (m.group(1).split(',') if m else []):
        provides.setdefault(alt.strip().split()[0], name)
def deps(p):
    for field in ('Depends', 'Pre-Depends'):
        m = re.search(r'^%s: (.*)$' % field, p, re.M)
        for clause in (m.group(1).split(',') if m else []):
            for alt in clause.split('|'):
                n = alt.strip().split()[0].split(':')[0]
                if n in by or n in provides:
                    yield by.get(n) and n or provides[n]
                    break
keep, stack = set(), [n for n, p in by.items()
                      if re.search(r'^(Essential: yes|Priority: required)$', p, re.M) or n == 'apt']
while stack:
    n = stack.pop()
    if n not in keep:
        keep.add(n)
        stack.extend(deps(by[n]))
open(sys.argv[1], 'w').write('\n\n'.join(by[n] for n in sorted(keep)) + '\n')
print(f'minimal system: {len(keep)} packages', file=sys.stderr)
PY

for set in run package test; do
  mapfile -t names < <(bash scripts/setup.sh packages "$set")
  mapfile -t planned < <(apt-get -s -o Dir::State::status="$status" install --no-install-recommends "${names[@]}" |
    awk '/^Inst /{ v=$3; if (v ~ /^\[/) v=$4; gsub(/[()]/, "", v); print $2 "=" v }')
  # Size: the download; Installed-Size: KiB on disk.
  apt-cache show --no-all-versions "${planned[@]}" 2>/dev/null |
    awk -v set="$set" -v n="${#planned[@]}" '
      /^Size:/ { down += $2 } /^Installed-Size:/ { disk += $2 }
      END { printf "%-8s %4d packages, %5.0f MB download, %5.0f MB installed\n", set, n, down / 1e6, disk * 1024 / 1e6 }'
  if [[ $set == run ]]; then
    # Also what the run set's packages depend on must bring no tool that only the tests use.
    pulled=$(printf '%s\n' "${planned[@]%%=*}" |
      grep -E '^(wine|wine64|g\+\+-mingw-.*|chromium|clang(-[0-9]+)?|xvfb|xdotool|jwm|trayer|imagemagick|xclip|x11-utils)$' || true)
    echo "         test-only packages among them: ${pulled:-none}"
  fi
done
