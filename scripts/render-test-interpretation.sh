#!/usr/bin/env bash
# Renders resources/images/testinterpretation_en.png from scripts/test-interpretation/main.cpp.
# The program is built in a temporary folder and thrown away; the PNG is committed.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -fPIC -O1 -o "$work/test-interpretation" "$root/scripts/test-interpretation/main.cpp" \
  $(pkg-config --cflags --libs Qt5Gui)
QT_QPA_PLATFORM=offscreen "$work/test-interpretation" "$root/resources/images/testinterpretation_en.png"
echo "Wrote resources/images/testinterpretation_en.png"
