#!/usr/bin/env bash
# `make test-package`: builds the .deb with `make package` on one fresh Debian machine and tests
# it, installed, on another (tests/package/installed.sh), both made by fresh-machine.sh from the
# committed state of this checkout. Needs root. QT=6 makes the Qt 6 package and tests it on Debian
# 13; FRESH_SUITE chooses another Debian release.
# Usage: tests/package/run.sh FRESH_MACHINE_SH
set -uo pipefail

fresh=$1
[ -x "$fresh" ] || { echo "run.sh: no $fresh (the shared tools are not beside this checkout)"; exit 1; }
qt=${QT:-5}
if [ "$qt" = 6 ]; then default_suite=trixie; else default_suite=bookworm; fi
suite=${FRESH_SUITE:-$default_suite}
# Where fresh-machine.sh keeps the log of its last run.
case $suite in bookworm) cache=fresh-debian12 ;; trixie) cache=fresh-debian13 ;; *) cache=fresh-$suite ;; esac
log=${FRESH_CACHE:-${TMPDIR:-/var/tmp}/$cache}/last.log

debs=$(mktemp -d -t quintara-debs.XXXXXX)
trap 'rm -rf "$debs"' EXIT
export FRESH_SUITE=$suite

FRESH_OUT=$debs "$fresh" "make package QT=$qt" || { tail -n 30 "$log"; exit 1; }
grep -E '^(appstreamcli:|checked|[EWIP]: quintara)' "$log"
FRESH_IN=$debs "$fresh" 'tests/package/installed.sh /in/quintara_*.deb'
status=$?
grep '^package-test:' "$log"
[ "$status" -eq 0 ] || tail -n 30 "$log"
exit "$status"
