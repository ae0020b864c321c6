#!/usr/bin/env bash
# Runs ScreenReaderTest in an X server of its own with a desktop session bus
# and the accessibility bus a screen reader listens on.
# Usage: ScreenReaderTest.sh TEST_BINARY
set -u
unset QT_QPA_PLATFORM
test_binary=$1
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
read -r _ xvfb_pid <&3
read -r display <&3
export DISPLAY=":$display"

# Qt joins the accessibility bus that the launcher announces on the X server;
# Qt reports changes only to a reader, which ALWAYS_ON stands in for.
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1"
    status=$?
    kill "$launcher" 2>/dev/null
    wait "$launcher" 2>/dev/null
    exit "$status"' bash "$test_binary" 2> >(grep -v "Failed to set fd limit" >&2)
