#!/bin/sh
# Runs a window test in its own D-Bus session with the accessibility bus up, as a screen
# reader's desktop has them; exits 77 (skipped) without those programs. Run it inside
# tests/xvfb/session, which gives it its X server.
set -u
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
if [ ! -x "$launcher" ]; then
    echo "skipped: $launcher (at-spi2-core) is not installed"
    exit 77
fi

# Once more inside a private session bus, which ends with this script.
if [ -z "${RAVOLO_SESSION_BUS:-}" ]; then
    RAVOLO_SESSION_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi

root=$(mktemp -d)
bus=""
cleanup() {
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT

"$launcher" >"$root/bus.log" 2>&1 &
bus=$!

# The bridge speaks to the bus as it would with a screen reader running. libdbus keeps a
# buffer to the end of the program, which the leak checker of a sanitizer build would report;
# a block that Qt's bridge allocates for libdbus is found by the full unwinder only, since Qt's
# frames carry no frame pointers for the fast one to follow.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi
QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    "$@"
