#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need. Idempotent: silent and
# quick when everything is present; runs apt-get update only when something is missing.
# With "fuzz" also clang and its libFuzzer runtime, which only `make fuzz` needs.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev libqt5charts5-dev
  libqt5svg5-dev
  # Qt Quick's private headers: Qt 5.15 tells assistive technology no disabled state without them.
  qtbase5-private-dev qtdeclarative5-private-dev
  qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-layouts
  qml-module-qtquick-dialogs qml-module-qtquick-window2 qml-module-qtcharts qml-module-qttest
  qml-module-qt-labs-folderlistmodel qml-module-qt-labs-settings
  libxlsxwriter-dev zlib1g-dev
  # Metric twin of Calibri, the typeface the PDF report names; without it the report's text runs wide.
  fonts-crosextra-carlito
  poppler-utils python3 python3-openpyxl xvfb xauth imagemagick libbenchmark-dev
  # The walk through the shipped window: a private display and session bus, the accessibility bus,
  # real input and the clipboard, and Mesa's software GL for Qt Quick.
  xdotool xclip dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 libgl1-mesa-dri procps
)
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
