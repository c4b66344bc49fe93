#!/bin/sh
# Validates the desktop entry, or the AppStream metainfo and its screenshots against a docs
# folder, and checks that each of the game's languages has all their texts translated; exits
# 77 (skipped) without the tool.
#   validate.sh entry FILE [LANGUAGES]    validate.sh metainfo FILE [DOCS [LANGUAGES]]
set -u
kind=$1
file=$2

case $kind in
entry) tool=desktop-file-validate ;;
metainfo) tool=appstreamcli ;;
*)
    echo "unknown kind: $kind" >&2
    exit 2
    ;;
esac
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
fi

if [ "$kind" = entry ]; then
    # Errors fail by the exit status; warnings (deprecated or misplaced keys) fail here too.
    report=$(desktop-file-validate "$file" 2>&1)
    status=$?
    [ -n "$report" ] && printf '%s\n' "$report"
    [ "$status" -eq 0 ] || exit 1
    if printf '%s\n' "$report" | grep -q 'warning:'; then
        exit 1
    fi
    failed=0
    for language in ${3:-}; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$file" || { echo "FAIL: no $key[$language]"; failed=1; }
        done
    done
    exit "$failed"
fi

# Everything fails but one pedantic hint: the id keeps its capitals, as it is also the name of
# the desktop entry that launchers and the window already use.
report=$(appstreamcli validate --no-net --strict --pedantic "$file" 2>&1)
status=$?
printf '%s\n' "$report"
[ "$status" -eq 0 ] || exit 1
if printf '%s\n' "$report" | grep '^[EWIP]: ' | grep -qv ' cid-contains-uppercase-letter '; then
    exit 1
fi
# Each screenshot is one of the pictures in the docs folder (scripts/screenshots takes them).
docs=${3:-}
if [ -n "$docs" ]; then
    images=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$file")
    [ -n "$images" ] || { echo "FAIL: no screenshots"; exit 1; }
    for image in $images; do
        case $image in
        https://*/docs/*.png) [ -f "$docs/${image##*/}" ] || { echo "FAIL: no $docs/${image##*/}"; exit 1; } ;;
        *) echo "FAIL: $image is not a picture from the docs folder"; exit 1 ;;
        esac
    done
fi
# Each language has as many summaries, captions, paragraphs and items of the description as
# the English text (the releases' notes stay English).
failed=0
texts=$(awk '/<releases>/ { exit } { print }' "$file")
for language in ${4:-}; do
    for element in summary caption p li; do
        english=$(printf '%s\n' "$texts" | grep -c "<$element>")
        translated=$(printf '%s\n' "$texts" | grep -c "<$element xml:lang=\"$language\">")
        [ "$translated" -eq "$english" ] ||
            { echo "FAIL: $translated <$element> in $language, $english in English"; failed=1; }
    done
done
exit "$failed"
