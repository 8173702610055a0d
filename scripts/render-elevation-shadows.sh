#!/usr/bin/env bash
# Renders the Material elevation shadows the window draws from pictures: the panes' (elevation-3.png,
# elevation-6.png) and the raised buttons' at rest and pressed (button-elevation-2.png, -8.png), into
# resources/images from scripts/elevation-shadows/main.cpp with the program's style configuration.
# The program is built in a temporary folder and thrown away; the PNGs are committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -fPIC -O1 -o "$work/elevation-shadows" "$root/scripts/elevation-shadows/main.cpp" \
  $(pkg-config --cflags --libs Qt5Quick Qt5QuickControls2)
render() { # shape elevation picture
  QT_QUICK_CONTROLS_CONF="$root/resources/qtquickcontrols2.conf" \
    xvfb-run -a -s "-screen 0 1280x720x24" \
    "$work/elevation-shadows" "$1" "$2" "$root/resources/images/$3"
  echo "Wrote resources/images/$3"
}
for elevation in 3 6; do
  render pane "$elevation" "elevation-$elevation.png"
done
for elevation in 2 8; do
  render button "$elevation" "button-elevation-$elevation.png"
done
