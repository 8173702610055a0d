#!/usr/bin/env bash
# Walks the main road in the real window under Xvfb, from the meta data to the PDF report and the
# workbook, and writes a picture of every tab into docs/images/ for the README; then a report of
# the same plate imported from a DS2 export and corrected by hand, whose page "Data sources" it
# adds.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j2 --target quintara-screenshots -- --no-print-directory >/dev/null

# The report and the workbook are written on the way and thrown away.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p docs/images
TMPDIR="$scratch" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x720x24" \
  build/bin/quintara-screenshots docs/images "$scratch" 2>"$scratch/log" \
  || { cat "$scratch/log" >&2; exit 1; }
# The last page of the second report: the section "Data sources".
pages="$(pdfinfo "$scratch/sources.pdf" | awk '/^Pages:/ { print $2 }')"
pdftoppm -png -r 80 -f "$pages" -l "$pages" -singlefile "$scratch/sources.pdf" \
  docs/images/data-sources
# A palette of 256 colours keeps the pictures small without a visible change.
for image in docs/images/*.png; do
  convert "$image" +dither -colors 256 "PNG8:$image"
done
