#!/usr/bin/env bash
# The program is meant for Windows too: its sources use Qt for what POSIX would do. Fails on a
# POSIX-only header or call under the given source folder, outside a block that only Unix
# compiles (#ifdef Q_OS_UNIX up to its #else or #endif), which needs a portable way beside it.
# Usage: portable_sources.sh SRC_DIR
set -uo pipefail

headers='unistd|fcntl|pwd|grp|dirent|dlfcn|termios|poll|pthread|libgen|fnmatch|glob|syslog|spawn|sys/[a-z_]+'
calls='fork|execl|execlp|execv|execvp|popen|pclose|getpid|getuid|geteuid|setenv|unsetenv|mkstemp|realpath|symlink|readlink|isatty|fileno|umask|localtime_r|gmtime_r|strerror_r'

# Every line outside the Unix-only blocks, as FILE:LINE:TEXT.
portable_lines() {
  find "$1" \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 awk '
    FNR == 1 { depth = 0; unix = 0 }
    /^[[:space:]]*#[[:space:]]*if/ {
      depth++
      if (!unix && /Q_OS_UNIX/ && !/!/) unix = depth
    }
    /^[[:space:]]*#[[:space:]]*(else|elif)/ { if (unix == depth) unix = 0 }
    /^[[:space:]]*#[[:space:]]*endif/ { if (unix == depth) unix = 0; depth-- }
    !unix { print FILENAME ":" FNR ":" $0 }'
}

found=$(portable_lines "$1" | grep -E \
  -e ":#[[:space:]]*include[[:space:]]*<($headers)\.h>" \
  -e "(^|[^A-Za-z0-9_.>:])(::)?($calls)[[:space:]]*\(")
[ -z "$found" ] && exit 0
echo "POSIX-only headers or calls outside #ifdef Q_OS_UNIX (use Qt's classes instead):"
echo "$found"
exit 1
