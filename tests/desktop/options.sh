#!/bin/sh
# Runs the program with each option, and with wrong ones, where there is no display: it must
# answer and end before it makes any window.
set -u
program=$1
version=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0

# run NAME STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...: the patterns are grep -x patterns
# over the whole output joined into one line ("" matches empty output only).
run() {
    name=$1 status=$2 stdout=$3 stderr=$4
    shift 4
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
        QT_QPA_PLATFORM=xcb "$program" "$@" >"$out/stdout" 2>"$out/stderr"
    got=$?
    check "$name" "$got" "$status" "$stdout" "$stderr"
}

check() {
    name=$1 got=$2 status=$3 stdout=$4 stderr=$5
    ok=1
    [ "$got" -eq "$status" ] || { echo "FAIL: $name: status $got, not $status"; ok=0; }
    for stream in stdout stderr; do
        eval "pattern=\$$stream"
        text=$(tr '\n' '|' <"$out/$stream")
        if ! printf '%s\n' "$text" | grep -qx -- "$pattern"; then
            echo "FAIL: $name: $stream is '$text', not '$pattern'"
            ok=0
        fi
    done
    [ "$ok" -eq 1 ] || failed=1
}

lang=C
usage='Usage: ravolo \[OPTION\]|.*|  -h, --help .*|  -v, --version .*|'
refused="ravolo: unknown argument '\(.*\)'; try 'ravolo --help'|"

run "--help prints the usage" 0 "$usage" "" --help
run "-h prints the usage" 0 "$usage" "" -h
run "--version prints the version" 0 "ravolo $version|" "" --version
run "-v prints the version" 0 "ravolo $version|" "" -v
run "an unknown option is refused" 2 "" "ravolo: unknown argument '--fullscreen'; try 'ravolo --help'|" --fullscreen
run "a file name is refused" 2 "" "ravolo: unknown argument 'game.sav'; try 'ravolo --help'|" game.sav
run "an option after a wrong one is not read" 2 "" "$refused" -x --help
run "Qt's own options are refused too" 2 "" "$refused" -platform offscreen
run "an empty argument is refused" 2 "" "ravolo: unknown argument ''; try 'ravolo --help'|" ""
run "an option with a value is refused" 2 "" "$refused" --version=2
# One option at most: every argument after it is refused, and nothing is printed to stdout.
extra="ravolo: unexpected argument '\\(.*\\)'; try 'ravolo --help'|"
run "a word after --help is refused" 2 "" "ravolo: unexpected argument 'extra'; try 'ravolo --help'|" --help extra
run "a wrong option after -v is refused" 2 "" "ravolo: unexpected argument '-x'; try 'ravolo --help'|" -v -x
run "a second option is refused" 2 "" "$extra" -v --help
run "the same option twice is refused" 2 "" "$extra" --version --version
run "an empty argument after -h is refused" 2 "" "ravolo: unexpected argument ''; try 'ravolo --help'|" -h ""
run "three arguments are refused" 2 "" "$extra" -h -v -h

# In the locale's language, where the game has a translation.
lang=de_DE.UTF-8
run "--help in German" 0 'Aufruf: ravolo \[OPTION\]|.*|  -h, --help .*|  -v, --version .*|' "" --help
run "--version in German" 0 "ravolo $version|" "" --version
run "a wrong argument in German" 2 "" "ravolo: unbekanntes Argument „-x“; Hilfe mit „ravolo --help“|" -x
run "an argument too many in German" 2 "" "ravolo: überzähliges Argument „-x“; Hilfe mit „ravolo --help“|" -v -x
lang=C

# Output that cannot be written is a failure.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version >/dev/full 2>"$out/stderr"
got=$?
: >"$out/stdout"
check "--version to a full disk fails" "$got" 1 "" ""

# With no argument the game goes on to open its window, which needs a display.
run "no argument starts the game" 1 "" "ravolo: cannot open the game's window: .*|"

[ "$failed" -eq 0 ] && echo "the options are answered without a display"
exit "$failed"
