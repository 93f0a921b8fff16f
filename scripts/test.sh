#!/usr/bin/env bash
# Sets everything up and runs every test suite: host unit tests (also under
# the address/undefined sanitizer), interface logic, the page in a real
# browser, the real program end to end on a virtual display, and the Debian
# package: checked, installed, started and purged.
# Every suite runs even when an earlier one failed; the exit status is
# non-zero if any of them failed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh test || { echo "test.sh: setup failed" >&2; exit 1; }
setup_seconds=$SECONDS

# Each suite gets a generous bound so that a hang fails the run instead of
# stalling it.
SUITE_LIMIT=${SUITE_LIMIT:-1800}
JOBS=$(nproc)
results=("$(printf '%-48s %-20s %4d s' "set-up and build" done "$setup_seconds")")
failures=0

suite() {
  local name=$1 started=$SECONDS status
  shift
  printf '\n== %s\n' "$name"
  timeout --kill-after=30 "$SUITE_LIMIT" "$@"
  status=$?
  local verdict=passed
  if ((status != 0)); then
    verdict="FAILED (status $status)"
    failures=$((failures + 1))
  fi
  results+=("$(printf '%-48s %-20s %4d s' "$name" "$verdict" $((SECONDS - started)))")
}

# The engine refuses its sandbox as root; only test runs switch it off.
export QTWEBENGINE_DISABLE_SANDBOX=1

suite "host unit tests" ctest --test-dir build --output-on-failure --no-tests=error -j"$JOBS"
suite "host unit tests, address/undefined sanitizer" bash scripts/sanitizer-tests.sh
# Shortened proofs; scripts/fuzz.sh and the save-crash program take longer runs by hand.
suite "crash during save: 100 saves killed (SIGKILL)" build/tests/reliability/ankerpad_save_crash 100
suite "fuzzing: load, commands, tray model, 60 s each" bash scripts/fuzz.sh 60
suite "Windows code: mingw-w64 build, tests under Wine" bash scripts/windows-tests.sh
suite "lint: import directions, markup, format" npm run --silent lint
suite "interface logic (tests/ui)" node --test --test-reporter=spec tests/ui/
suite "page in a browser (tests/browser)" node --test --test-reporter=spec --test-concurrency=1 tests/browser/
suite "end to end (tests/e2e)" node --test --test-reporter=spec --test-concurrency=1 tests/e2e/
suite "package: build, desktop-file-validate, appstreamcli, lintian" bash scripts/check-package.sh
# Installs the package into /usr, starts it there and through its menu entry, and purges it.
suite "installed package (tests/package)" node --test --test-reporter=spec --test-concurrency=1 tests/package/

printf '\n== summary\n'
printf '%s\n' "${results[@]}"
if ((failures > 0)); then
  echo "$failures suite(s) failed"
  exit 1
fi
echo "all suites passed"
