#!/usr/bin/env bash
# Renders resources/images/elevation-3.png and elevation-6.png, the panes' Material elevation
# shadows, from scripts/elevation-shadows/main.cpp with the program's style configuration.
# The program is built in a temporary folder and thrown away; the PNGs are committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -fPIC -O1 -o "$work/elevation-shadows" "$root/scripts/elevation-shadows/main.cpp" \
  $(pkg-config --cflags --libs Qt5Quick Qt5QuickControls2)
for elevation in 3 6; do
  QT_QUICK_CONTROLS_CONF="$root/resources/qtquickcontrols2.conf" \
    xvfb-run -a -s "-screen 0 1280x720x24" \
    "$work/elevation-shadows" "$elevation" "$root/resources/images/elevation-$elevation.png"
  echo "Wrote resources/images/elevation-$elevation.png"
done
