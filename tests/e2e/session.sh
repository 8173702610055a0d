#!/usr/bin/env bash
# Runs CMD on a desktop of its own: a private X display, D-Bus session bus, accessibility bus and
# registry, a private HOME with empty XDG folders and temporary folder, and an xdg-open that only
# writes down what it was asked to open. Stops exactly what it started, removes its scratch folder
# and exits with CMD's status. Usage: session.sh CMD [ARG...]
#
# CMD sees DISPLAY, XAUTHORITY, DBUS_SESSION_BUS_ADDRESS, HOME, XDG_*, TMPDIR, and E2E_OPENED,
# the file in which xdg-open writes one line per call. E2E_SCREEN (default 1280x720x24) sets
# the screen.
set -uo pipefail

[ $# -gt 0 ] || { echo "usage: $0 CMD [ARG...]" >&2; exit 2; }

scratch="$(mktemp -d -t quintara-e2e.XXXXXX)" || exit 1
started=()
cmd=""

# The services, newest first, each after what it started itself (the accessibility bus launcher
# runs that bus's dbus-daemon).
stop_services() {
  local i pid child
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    pid="${started[i]}"
    for child in $(ps -o pid= --ppid "$pid"); do
      kill -TERM "$child" 2>/dev/null
      gone "$child"
    done
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
}

# Waits up to two seconds for PID to end and be reaped by its parent.
gone() {
  for _ in $(seq 40); do
    ps -p "$1" >/dev/null || return 0
    sleep 0.05
  done
}

finish() {
  local status=$?
  trap - EXIT INT TERM
  [ -n "$cmd" ] && kill -TERM -- "-$cmd" 2>/dev/null
  stop_services
  rm -rf "$scratch"
  exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "session.sh: $*" >&2
  tail -n 20 "$scratch"/*.log >&2 2>/dev/null
  exit 1
}

# The first line of FILE once a service has written it whole.
first_line() {
  local file="$1" what="$2"
  for _ in $(seq 200); do
    if [ -s "$file" ] && [ "$(tail -c 1 "$file")" = "" ]; then
      head -n 1 "$file"
      return
    fi
    sleep 0.05
  done
  fail "no answer from $what"
}

# Does the bus (--session or --bus=ADDRESS) have an owner of NAME? Asks without starting anyone.
owned() {
  dbus-send "$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q true
}

await_name() {
  for _ in $(seq 200); do
    owned "$1" "$2" && return
    sleep 0.05
  done
  fail "nobody took $2"
}

unset WAYLAND_DISPLAY SESSION_MANAGER DESKTOP_SESSION XDG_SESSION_TYPE XDG_CURRENT_DESKTOP \
  QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

# Nothing of the developer's own settings, caches, documents or temporary files.
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$HOME/Documents" "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The desktop's opener: no viewer starts, and the walk can see what the program handed over.
export E2E_OPENED="$scratch/opened"
mkdir "$scratch/bin"
cat >"$scratch/bin/xdg-open" <<'EOF'
#!/bin/sh
printf '%s\n' "$*" >>"$E2E_OPENED"
EOF
chmod +x "$scratch/bin/xdg-open"
export PATH="$scratch/bin:$PATH"

# X server on a display number of its own choice, with a private cookie.
cookie="$(mcookie)"
xauth -q -f "$scratch/server-auth" add :0 . "$cookie" 2>/dev/null || fail "xauth failed"
Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x720x24}" -nolisten tcp -noreset \
  -auth "$scratch/server-auth" 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
started+=($!)
export DISPLAY=":$(first_line "$scratch/display" Xvfb)"
export XAUTHORITY="$scratch/client-auth"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie" 2>/dev/null || fail "xauth failed"

dbus-daemon --session --nofork --nopidfile --address="unix:path=$scratch/session-bus" \
  --print-address=3 3>"$scratch/session-bus-address" >"$scratch/dbus.log" 2>&1 &
started+=($!)
export DBUS_SESSION_BUS_ADDRESS="$(first_line "$scratch/session-bus-address" dbus-daemon)"

# The accessibility bus. Its address is asked for only once the launcher owns the name: a call
# before would make the session bus start a second launcher.
launcher="$(command -v at-spi-bus-launcher || echo /usr/libexec/at-spi-bus-launcher)"
registry="$(command -v at-spi2-registryd || echo /usr/libexec/at-spi2-registryd)"
"$launcher" --launch-immediately --a11y=1 >"$scratch/at-spi-bus.log" 2>&1 &
started+=($!)
await_name --session org.a11y.Bus
# Not exported: the program and the walk ask the session bus for it too, and Qt 6, given it in
# AT_SPI_BUS_ADDRESS, never turns its accessibility on.
a11y_bus="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress | tr -d ' ')"
[ -n "$a11y_bus" ] || fail "the accessibility bus has no address"
# Started here rather than by bus activation, so that it is ours to stop.
"$registry" >"$scratch/at-spi-registry.log" 2>&1 &
started+=($!)
await_name --bus="$a11y_bus" org.a11y.atspi.Registry

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb

# In a process group of its own, so that whatever CMD leaves running can be stopped with it.
set -m
"$@" </dev/null &
cmd=$!
set +m
wait "$cmd"
