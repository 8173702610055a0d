#!/usr/bin/env bash
# Installs the .deb on a fresh machine as a lab's administrator would and uses what it installed,
# from /usr/bin only. What the package brings must be enough: the programs run and the outputs
# are written before anything else is installed; the tools that inspect them come afterwards.
# Run as root inside a fresh root from the project's checkout: tests/package/installed.sh DEB
set -euo pipefail

deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "$here/../.." && pwd)
work=$(mktemp -d -t quintara-installed.XXXXXX)
trap 'rm -rf "$work"' EXIT
id=example.corvan.Quintara

step() { echo "package-test: $*"; }
fail() {
  echo "package-test: FAILED: $*" >&2
  exit 1
}
quiet_install() { DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get install $*"; }; }

# What apt would add with and without the recommended packages, from its summary.
apt_summary() {
  apt-get install --assume-no "$@" "$deb" 2>/dev/null |
    sed -n -e 's/^\([0-9]*\) upgraded, \([0-9]*\) newly installed.*/\2 packages/p' \
      -e 's/^After this operation, \(.*\) of additional disk space will be used\./\1/p' |
    paste -sd ' ' -
}

step "package $(basename "$deb"): $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
apt-get update -qq
step "pulls in with recommended packages: $(apt_summary)"
step "pulls in without them: $(apt_summary --no-install-recommends)"
# Without the recommended packages: a missing dependency must not hide behind one of them.
SECONDS=0
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "the package did not install"; }
step "installed in ${SECONDS} s"

[ "$(command -v quintara)" = /usr/bin/quintara ] || fail "quintara is not /usr/bin/quintara"
[ "$(command -v quintara-cli)" = /usr/bin/quintara-cli ] || fail "quintara-cli is not /usr/bin/quintara-cli"
outside=$(dpkg -L quintara | grep -v -e '^/usr/' -e '^/usr$' -e '^/\.$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

step "quintara-cli on the sample files"
data=$project/tests/cli/data
status=0
(cd "$work" && quintara-cli --user "A. Weber" --plate-id P-17 --elisa-lot E42 --tube-lot T7 \
  --run-date 01.02.2026 --layout "$data/layout.txt" --od "$data/erba.csv" \
  --pdf report.pdf --xlsx run.xlsx --json run.json 2>cli.log) || status=$?
[ "$status" -eq 0 ] || { cat "$work/cli.log"; fail "quintara-cli exited with $status"; }

step "quintara starts offscreen"
# No OpenGL offscreen: the software renderer draws the window. Still running after the time out
# (status 124) is the good end; a window that fails to load ends the program at once with 255.
status=0
(cd "$work" && QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software timeout 15 quintara \
  >window.log 2>&1) || status=$?
qml_warnings=$(grep -E 'qrc:/|\.qml:[0-9]+|is not installed|[Bb]inding loop|failed to load' \
  "$work/window.log" || true)
[ "$status" -eq 124 ] && [ -z "$qml_warnings" ] ||
  { cat "$work/window.log"; fail "the main window did not come up cleanly (exit status $status)"; }

step "every QML module the windows import is installed"
# Also those of the pages that are made only when their tab is first shown, and of this toolkit's
# variants of the files (resources/qt5/ or qt6/). The engine looks for "import A.B 2.15" in
# A/B.2, A.2/B and A/B, and for an import without a version in A/B.
qt=$(ldd /usr/bin/quintara | grep -oE 'libQt[56]Core' | head -n 1 | tr -dc 56)
[ -n "$qt" ] || fail "quintara links no Qt"
qml_dir=$(find /usr/lib -maxdepth 3 -type d -path "*/qt$qt/qml" | head -n 1)
[ -n "$qml_dir" ] || fail "no QML folder of Qt $qt"
module_found() {
  local module=$1 major=$2 parts i path
  IFS=. read -ra parts <<<"$module"
  for ((i = ${#parts[@]}; i >= 0; i--)); do
    [ -z "$major" ] && [ "$i" -gt 0 ] && continue
    path=$(IFS=/; echo "${parts[*]:0:i}")
    [ "$i" -gt 0 ] && path+=.$major
    [ "$i" -lt ${#parts[@]} ] && path+=/$(IFS=/; echo "${parts[*]:i}")
    [ -f "$qml_dir/${path#/}/qmldir" ] && return 0
  done
  return 1
}
imports=$(grep -rhoE --exclude-dir="qt$((11 - qt))" '^import [A-Za-z][A-Za-z0-9.]*( [0-9]+)?' \
  "$project/resources" | sort -u)
while read -r _ module version; do
  # Plate is the program's own module, registered by its code; .impl types come with their module.
  [ "$module" = Plate ] && continue
  module_found "${module%.impl}" "${version%%.*}" || fail "the QML module $module is not installed"
done <<<"$imports"

step "the tools that inspect the results"
quiet_install poppler-utils python3-openpyxl desktop-file-utils appstream man-db

step "the report is in the report's font"
pdffonts "$work/report.pdf" >"$work/fonts.txt"
# The body's text is Calibri, for which Carlito stands in; the page header takes the platform's
# default font and may be another. Debian 13's Carlito names its regular face Carlito-Regular.
for face in 'Carlito(-Regular)?' Carlito-Bold; do
  grep -E "^([A-Z]{6}\+)?$face[[:space:]].*[[:space:]]yes[[:space:]]+(yes|no)[[:space:]]+(yes|no)[[:space:]]" \
    "$work/fonts.txt" >/dev/null || { cat "$work/fonts.txt"; fail "the report does not embed $face"; }
done

step "the report, the workbook and the JSON hold the run"
pdftotext -layout "$work/report.pdf" "$work/report.txt"
grep -q 'Plate ID: P-17' "$work/report.txt" || fail "the report lacks the plate ID"
/usr/bin/python3 - "$work" <<'EOF' || fail "the workbook or the JSON is wrong"
import json, sys
from openpyxl import load_workbook
work = sys.argv[1]
run = json.load(open(work + "/run.json"))
assert run["flags"]["values_validated"], run["flags"]
assert len(run["wells"]) == 96
assert {t["result"] for t in run["tests"]} >= {"Positive", "Negative"}, run["tests"]
book = load_workbook(work + "/run.xlsx")
assert book.sheetnames[:2] == ["Quintara Results", "Standard Reference Curve"], book.sheetnames
cells = [c for row in book["Quintara Results"].iter_rows(values_only=True) for c in row]
assert "P-17" in cells
EOF
# The end-to-end runs of the tool, now on the installed one.
/usr/bin/python3 "$project/tests/cli/cli_end_to_end.py" /usr/bin/quintara-cli >"$work/e2e.log" 2>&1 ||
  { cat "$work/e2e.log"; fail "the end-to-end runs of quintara-cli"; }

step "the menu entry and its icon where the desktop looks"
entry=/usr/share/applications/$id.desktop
[ -f "$entry" ] || fail "no desktop entry $entry"
desktop-file-validate "$entry"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ "$(command -v "$exec_program")" = /usr/bin/quintara ] || fail "Exec= does not start /usr/bin/quintara"
icon=$(sed -n 's/^Icon=//p' "$entry")
cmp -s "/usr/share/icons/hicolor/scalable/apps/$icon.svg" "$project/resources/images/app-icon.svg" ||
  fail "the menu's scalable icon is not the window's icon"
for size in 16 24 32 48 64 128 256; do
  [ -f "/usr/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no $size px icon"
done

step "the software centres' page"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml" >/dev/null
appstreamcli refresh-cache --force >/dev/null 2>&1
for program in quintara quintara-cli; do
  appstreamcli what-provides bin "$program" >"$work/provides.txt" 2>&1 || true
  grep -q "^Identifier: $id" "$work/provides.txt" ||
    { cat "$work/provides.txt"; fail "AppStream does not know that $id provides $program"; }
done

step "the man pages where man looks"
for page in quintara quintara-cli; do
  [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man does not find $page(1)"
  MANWIDTH=80 man "$page" >"$work/man.txt" 2>"$work/man.err"
  grep -q '^EXIT STATUS' "$work/man.txt" || fail "$page(1) has no EXIT STATUS"
  [ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "man warns about $page(1)"; }
done

step "the main road through the installed window"
# As the user walks it: every tab, the file dialogs, the chart, the report and the workbook. The
# walk's display, buses and input come now, after everything the package alone had to show.
quiet_install xvfb xauth xdotool xclip dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 \
  libgl1-mesa-dri procps
timeout 600 "$project/tests/e2e/session.sh" /usr/bin/python3 "$project/tests/e2e/main_road.py" \
  /usr/bin/quintara >"$work/walk.log" 2>&1 || { cat "$work/walk.log"; fail "the main road"; }

step "passed"
