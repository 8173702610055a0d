#!/usr/bin/env bash
# Walks the main road in the real window under Xvfb, from the meta data to the PDF report and the
# workbook, and writes a picture of every tab for the README.
# Usage: [QT=6] scripts/screenshots.sh [BUILD_DIR [IMAGE_DIR]]; by default build/ and docs/images/,
# with QT=6 build-qt6/ and docs/images/qt6/.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
qt="${QT:-5}"
if [ "$qt" = 6 ]; then
  build="${1:-build-qt6}" images="${2:-docs/images/qt6}"
else
  build="${1:-build}" images="${2:-docs/images}"
fi
scripts/install-deps.sh "qt$qt"
cmake -S . -B "$build" -DQUINTARA_QT="$qt" >/dev/null
cmake --build "$build" -j2 --target quintara-screenshots -- --no-print-directory >/dev/null

# The report and the workbook are written on the way and thrown away.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$images"
TMPDIR="$scratch" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x720x24" \
  "$build/bin/quintara-screenshots" "$images" "$scratch" 2>"$scratch/log" \
  || { cat "$scratch/log" >&2; exit 1; }
# A palette of 256 colours keeps the pictures small without a visible change; the full tree depth
# keeps near-white boxes apart from the near-white pane.
for image in "$images"/*.png; do
  convert "$image" +dither -treedepth 8 -colors 256 "PNG8:$image"
done
