#!/bin/sh
# Installs the game into a temporary root and runs the installed program: offscreen, where it
# must stay up until stopped, or on an X server (run it inside tests/xvfb/session), where its
# table must appear in a window of the desktop entry's StartupWMClass.
set -u
mode=$1
build=$2
app_id=$3
icon_sizes=$4

if [ "$mode" = xvfb ]; then
    for tool in import convert; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
fi

root=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT

if ! DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >"$root/install.log" 2>&1; then
    cat "$root/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi
usr="$root/dest/usr"
failed=0
for path in bin/ravolo "share/applications/$app_id.desktop" \
    "share/metainfo/$app_id.metainfo.xml" "share/icons/hicolor/scalable/apps/$app_id.svg" \
    "share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg" share/man/man6/ravolo.6.gz \
    share/doc/ravolo/README.gz share/doc/ravolo/copyright share/ravolo/sounds/RAVOLO1.WAV; do
    [ -e "$usr/$path" ] || { echo "FAIL: not installed: /usr/$path"; failed=1; }
done
for size in $icon_sizes; do
    path="share/icons/hicolor/${size}x$size/apps/$app_id.png"
    [ -e "$usr/$path" ] || { echo "FAIL: not installed: /usr/$path"; failed=1; }
done
[ "$failed" -eq 0 ] || exit 1
# Runs from anywhere: it finds its cues beside its executable, the rest is built in.
cd "$root"

if [ "$mode" = offscreen ]; then
    if command -v appstreamcli >/dev/null 2>&1; then
        # The metainfo's launchable entry and icon must be where it says.
        appstreamcli validate-tree --no-net --strict "$root/dest" || exit 1
    else
        echo "appstreamcli is not installed: the installed tree is not validated"
    fi
    QT_QPA_PLATFORM=offscreen "$usr/bin/ravolo" >"$root/game.log" 2>&1 &
    game=$!
    sleep 2
    if ! kill -0 "$game" 2>/dev/null; then
        wait "$game"
        status=$?
        game=""
        cat "$root/game.log"
        echo "FAIL: the installed game ended by itself within 2 s (status $status)"
        exit 1
    fi
    kill -TERM "$game"
    wait "$game"
    status=$?
    game=""
    # 143: ended by the SIGTERM sent here.
    if [ "$status" -ne 143 ] && [ "$status" -ne 0 ]; then
        cat "$root/game.log"
        echo "FAIL: the game ended with status $status on SIGTERM"
        exit 1
    fi
    echo "the installed game ran for 2 s and stopped on SIGTERM"
    exit 0
fi


QT_QPA_PLATFORM=xcb "$usr/bin/ravolo" >"$root/game.log" 2>&1 &
game=$!
# The cloth, the dark-red band and the dark-green plates on the screen: the table is drawn.
tries=0
while :; do
    if import -window root "$root/shot.png" 2>/dev/null &&
        colours=$(convert "$root/shot.png" -format %c histogram:info:- 2>/dev/null) &&
        printf '%s\n' "$colours" | grep -qi '#008000' &&
        printf '%s\n' "$colours" | grep -qi '#400000' &&
        printf '%s\n' "$colours" | grep -qi '#004000'; then
        break
    fi
    tries=$((tries + 1))
    if [ "$tries" -gt 75 ] || ! kill -0 "$game" 2>/dev/null; then
        cat "$root/game.log"
        echo "FAIL: the installed game's table did not appear on $DISPLAY"
        exit 1
    fi
    sleep 0.2
done
# Launchers tie the window to the entry by its class.
class=$(sed -n 's/^StartupWMClass=//p' "$usr/share/applications/$app_id.desktop")
if [ -z "$class" ]; then
    echo "FAIL: the desktop entry has no StartupWMClass"
    exit 1
fi
if command -v xdotool >/dev/null 2>&1 && command -v xprop >/dev/null 2>&1; then
    # xdotool matches regardless of case; xprop tells the class exactly.
    found=no
    for window in $(xdotool search --class "^$class\$"); do
        if xprop -id "$window" WM_CLASS | grep -q "= \"[^\"]*\", \"$class\"\$"; then
            found=yes
        fi
    done
    if [ "$found" = no ]; then
        echo "FAIL: no window of class '$class' (StartupWMClass) on $DISPLAY"
        exit 1
    fi
else
    echo "xdotool or xprop is not installed: the window's class is not checked"
fi
echo "the installed game showed its table on Xvfb, in a window of class $class"
exit 0
