#!/usr/bin/env bash
# Walks the main road in the real window on a virtual display, as scripts/screenshots.sh does, and
# checks that the report's chart is the hidden chart at its fixed size. Usage: SCRIPT DRIVER
set -euo pipefail

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
TMPDIR="$scratch" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x720x24" \
  "$1" "$scratch" "$scratch" >/dev/null 2>"$scratch/log" || { cat "$scratch/log" >&2; exit 1; }
size="$(pdfimages -list "$scratch/report.pdf" | awk 'NR == 3 { print $4 "x" $5 }')"
if [ "$size" != 500x500 ]; then
  echo "FAIL: the report's first picture is $size, not the 500x500 chart" >&2
  exit 1
fi
echo "PASS: main road on a display, report chart 500x500"
