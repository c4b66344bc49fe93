#!/bin/sh
# Starts the game where no window system can be opened: it must say so in one line on stderr
# and end with status 1, where Qt alone would abort.
set -u
program=$1

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -m 700 "$out/run"
failed=0
english="ravolo: cannot open the game's window: .*(see DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM)"
german="ravolo: Das Fenster des Spiels lässt sich nicht öffnen: .*"
no_platform="ravolo: cannot open the game's window: the platform \"nonsense\" named by QT_QPA_PLATFORM does not exist"

# start NAME LINE-PATTERN ENVIRONMENT...: runs the game without a display but the given
# variables; stderr must be the one line (a grep -x pattern), stdout empty, the status 1.
start() {
    name=$1 pattern=$2
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LANGUAGE \
        -u LC_ALL -u LC_MESSAGES LANG=C XDG_RUNTIME_DIR="$out/run" "$@" \
        timeout 30 "$program" >"$out/stdout" 2>"$out/stderr"
    status=$?
    lines=$(wc -l <"$out/stderr")
    if [ "$status" -ne 1 ]; then
        echo "FAIL: $name: status $status, not 1"
        failed=1
    elif [ "$lines" -ne 1 ] || ! grep -qx -- "$pattern" "$out/stderr"; then
        echo "FAIL: $name: stderr is not the one line '$pattern':"
        cat "$out/stderr"
        failed=1
    elif [ -s "$out/stdout" ]; then
        echo "FAIL: $name: something on stdout"
        failed=1
    fi
}

start "neither display" "$english"
start "neither display, in German" "$german" LANG=de_DE.UTF-8
start "Wayland asked for, no compositor" "$english" QT_QPA_PLATFORM=wayland
start "Wayland asked for, its socket not there" "$english" QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=wayland-nobody
start "an X display that does not answer" "$english" DISPLAY=:9999
start "a Wayland session without a compositor" "$english" XDG_SESSION_TYPE=wayland
start "a platform that does not exist" "$no_platform" QT_QPA_PLATFORM=nonsense
start "a platform that does not exist, before one that does" "$no_platform" \
    QT_QPA_PLATFORM="nonsense:option=1;wayland"
start "a platform that does not exist, in German" \
    "ravolo: .* Die in QT_QPA_PLATFORM genannte Plattform „nonsense“ gibt es nicht" \
    QT_QPA_PLATFORM=nonsense LANG=de_DE.UTF-8
exit $failed
