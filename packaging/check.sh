#!/usr/bin/env bash
# Checks a built .deb as Debian's tools see it: the desktop entry and the AppStream metadata as
# installed, and lintian on the whole package. Fails on an error; prints lintian's warnings,
# which the README lists with the reason each one stays.
# Usage: packaging/check.sh DEB
set -euo pipefail

deb=$1
root=$(mktemp -d -t quintara-deb.XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

id=example.corvan.Quintara
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --no-color "$root/usr/share/metainfo/$id.metainfo.xml" |
  sed '/^$/d; s/^/appstreamcli: /'

# Root is what builds here (CI, the fresh machines); lintian only advises against it.
status=0
report=$(lintian --fail-on error --display-info --tag-display-limit 0 "$deb" 2>&1) || status=$?
grep -v '^running with root privileges is not recommended!$' <<<"$report" || true
[ "$status" -eq 0 ] || { echo "lintian found errors in $deb"; exit 1; }
echo "checked $deb ($(stat -c %s "$deb") bytes)"
