#!/usr/bin/env bash
# Takes the user guide's pictures from the shipped program: walks the main road in it on a desktop
# of its own (tests/e2e) and saves the 1280x720 window on every tab and the report's page of data
# sources.
# Usage: [QT=6] scripts/screenshots.sh [BUILD_DIR [IMAGE_DIR]]
#   (default: build docs/images; with QT=6 build-qt6 docs/images/qt6)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
qt="${QT:-5}"
if [ "$qt" = 6 ]; then
  default_build=build-qt6 default_images=docs/images/qt6
else
  default_build=build default_images=docs/images
fi
build="$(realpath -m "${1:-$root/$default_build}")"
images="$(realpath -m "${2:-$root/$default_images}")"
"$root/scripts/install-deps.sh" "qt$qt"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARA_QT="$qt" >/dev/null
fi
cmake --build "$build" -j 2 --target quintara >/dev/null

mkdir -p "$images"
kept="$(mktemp -d)"
trap 'rm -rf "$kept"' EXIT
E2E_SCREEN=1280x720x24 "$root/tests/e2e/session.sh" \
  /usr/bin/python3 "$root/tests/e2e/main_road.py" "$build/bin/quintara" --shots "$images" \
  --keep "$kept"
# The report's page that begins the section "Data sources".
report="$kept/P-17 report.pdf"
pages="$(pdfinfo "$report" | awk '/^Pages:/ { print $2 }')"
for page in $(seq "$pages"); do
  if pdftotext -f "$page" -l "$page" "$report" - | grep -q "^Data sources$"; then
    pdftoppm -png -r 80 -f "$page" -l "$page" -singlefile "$report" "$images/data-sources"
  fi
done
# A palette of 256 colours keeps the pictures small without a visible change; the full tree depth
# keeps near-white boxes apart from the near-white pane.
for name in start plate-layout od-values standard-curve test-results data-sources; do
  convert "$images/$name.png" +dither -treedepth 8 -colors 256 "PNG8:$images/$name.png"
done
