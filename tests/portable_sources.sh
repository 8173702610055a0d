#!/usr/bin/env bash
# The program is meant for Windows too: its sources use Qt for what POSIX would do. Fails on a
# POSIX-only header or call under the given source folder.
# Usage: portable_sources.sh SRC_DIR
set -uo pipefail

headers='unistd|fcntl|pwd|grp|dirent|dlfcn|termios|poll|pthread|libgen|fnmatch|glob|syslog|spawn|sys/[a-z_]+'
calls='fork|execl|execlp|execv|execvp|popen|pclose|getpid|getuid|geteuid|setenv|unsetenv|mkstemp|realpath|symlink|readlink|isatty|fileno|umask|localtime_r|gmtime_r|strerror_r'
found=$(grep -rnE --include='*.cpp' --include='*.h' \
  -e "#[[:space:]]*include[[:space:]]*<($headers)\.h>" \
  -e "(^|[^A-Za-z0-9_.>:])(::)?($calls)[[:space:]]*\(" "$1")
[ -z "$found" ] && exit 0
echo "POSIX-only headers or calls (use Qt's classes instead):"
echo "$found"
exit 1
