#!/usr/bin/env bash
# Copies the button icons and the licence of the icon set (npm package bootstrap-icons, MIT) into
# resources/. The copies are committed, so a build needs no network; run this only to refresh them.
set -euo pipefail
version=1.2.2
icons=(box-arrow-in-right check2-square chevron-left chevron-right clipboard-data clipboard-plus
       download graph-up info-circle question-circle question-square question table upload x-square)

root=$(cd "$(dirname "$0")/.." && pwd)
target=$root/resources/bootstrap-icons-$version
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack --silent "bootstrap-icons@$version" >/dev/null && tar -xzf ./*.tgz)
mkdir -p "$target"
cp "$work/package/LICENSE.md" "$target/LICENSE.md"
for icon in "${icons[@]}"; do
  cp "$work/package/icons/$icon.svg" "$target/$icon.svg"
done
echo "Copied ${#icons[@]} icons of bootstrap-icons $version to $target"
