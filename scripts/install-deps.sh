#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need, on Debian 12 or 13.
# Idempotent: silent and quick when everything is present; runs apt-get update only when something
# is missing. Arguments: qt5 (the default) or qt6 for the toolkit to build with; fuzz adds clang and
# its libFuzzer runtime, which only `make fuzz` needs.
set -euo pipefail

toolkit=qt5
fuzz=no
for argument in "$@"; do
  case $argument in
    qt5 | qt6) toolkit=$argument ;;
    fuzz) fuzz=yes ;;
    *) echo "install-deps.sh: unknown argument '$argument' (qt5, qt6, fuzz)" >&2; exit 2 ;;
  esac
done

debian=$(. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-}")

packages=(
  g++ cmake make pkg-config
  libxlsxwriter-dev zlib1g-dev
  # Metric twin of Calibri, the typeface the PDF report names; without it the report's text runs wide.
  fonts-crosextra-carlito
  poppler-utils python3 python3-openpyxl xvfb xauth imagemagick libbenchmark-dev
  # The walk through the shipped window: a private display and session bus, the accessibility bus,
  # real input and the clipboard, and Mesa's software GL for Qt Quick.
  xdotool xclip dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 libgl1-mesa-dri procps
)
# Debian 13's libxlsxwriter 1.2.1 names minizip and libcrypto in its pkg-config file.
[ "$debian" = 13 ] && packages+=(libminizip-dev libssl-dev)

if [ "$toolkit" = qt5 ]; then
  packages+=(
    qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev
    libqt5charts5-dev libqt5svg5-dev
    # Qt Quick's private headers: Qt 5.15 tells assistive technology no disabled state without them.
    qtbase5-private-dev qtdeclarative5-private-dev
    qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-layouts
    qml-module-qtquick-dialogs qml-module-qtquick-window2 qml-module-qtcharts qml-module-qttest
    qml-module-qt-labs-folderlistmodel qml-module-qt-labs-settings
  )
else
  packages+=(
    # The private headers and the tools for the QML compiled ahead of time.
    qt6-base-dev qt6-declarative-dev qt6-declarative-private-dev qt6-declarative-dev-tools
    qt6-charts-dev qt6-svg-dev
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtcharts qml6-module-qttest
    qml6-module-qtqml-workerscript
    # The file dialogs: the desktop's or the widget one, as with Qt 5.
    qml6-module-qt-labs-platform
  )
  # The SVG picture plugin (logo, icons): in the library's package on Debian 12, its own on 13.
  [ "$debian" = 13 ] && packages+=(qt6-svg-plugins)
fi
[ "$fuzz" = yes ] && packages+=(clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
if ! "${sudo[@]}" apt-get update -qq ||
   ! DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
       "${missing[@]}" >/dev/null; then
  echo "install-deps.sh: could not install ${missing[*]}." >&2
  echo "Without network, install them from a local mirror or a machine that has them." >&2
  exit 1
fi
