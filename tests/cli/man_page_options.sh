#!/usr/bin/env bash
# quintara-cli --help and the man page name the same options, in the synopsis and in the option
# list, and the tool knows every one of them.
# Usage: man_page_options.sh CLI MAN_PAGE_SOURCE
set -uo pipefail

cli=$1
page=$2

options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
# A section of the roff source, its escaped dashes ("\-\-plate\-id") made plain.
man_section() { sed -n "/^\\.SH \"\\?$1\"\\?\$/,/^\\.SH /p" "$page" | sed 's/\\-/-/g'; }

help=$("$cli" --help) || { echo "$cli --help failed"; exit 1; }
failed=0
compare() {
  diff -u --label "quintara-cli --help" --label "$1 of $(basename "$page")" \
    <(options <<<"$help") <(man_section "$1" | options) || failed=1
}
compare SYNOPSIS
compare OPTIONS

for option in $(options <<<"$help"); do
  if "$cli" "$option" 2>&1 >/dev/null | grep -q "Unknown option"; then
    echo "quintara-cli does not know $option, which its help names"
    failed=1
  fi
done
exit $failed
