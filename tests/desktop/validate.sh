#!/bin/sh
# Validates the desktop entry, or the AppStream metainfo and its screenshots against a docs
# folder, and checks that each of the game's languages has all their texts translated; exits
# 77 (skipped) without the tool. `news` runs the NEWS module on a made-up NEWS and its
# translations, and checks that it refuses those that do not match.
#   validate.sh entry FILE [LANGUAGES]    validate.sh metainfo FILE [DOCS [LANGUAGES]]
#   validate.sh news MODULE CMAKE
set -u
kind=$1
file=$2

case $kind in
entry) tool=desktop-file-validate ;;
metainfo) tool=appstreamcli ;;
news) tool=${3:-cmake} ;;
*)
    echo "unknown kind: $kind" >&2
    exit 2
    ;;
esac
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
fi

if [ "$kind" = news ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cat >"$work/NEWS" <<'EOF'
Releases.

Next release
  - One thing; and
    [another].
  - A second.

1.0.1, 2026-01-02
  - The first.
EOF
    cat >"$work/run.cmake" <<EOF
include($file)
ravolo_news($work/NEWS 1.0.2 changelog releases TRANSLATIONS $work LANGUAGES \${LANGUAGES})
file(WRITE $work/releases "\${releases}")
EOF
    failed=0
    # Runs the module with NEWS.xx as read from stdin (none if empty); "ok" wants it accepted,
    # a text starting with NEWS.xx's path wants it refused with that text, any other text wants
    # it in the releases.
    check() {
        name=$1
        shift
        cat >"$work/NEWS.xx"
        [ -s "$work/NEWS.xx" ] || rm "$work/NEWS.xx"
        rm -f "$work/releases"
        output=$("$tool" -DLANGUAGES=xx -P "$work/run.cmake" 2>&1)
        status=$?
        for want in "$@"; do
            case $want in
            ok) [ "$status" -eq 0 ] || { echo "FAIL: $name: refused: $output"; failed=1; } ;;
            "$work/NEWS.xx"*)
                [ "$status" -ne 0 ] || { echo "FAIL: $name: accepted"; failed=1; }
                printf '%s\n' "$output" | tr -s ' \n' '  ' | grep -qF -- "$want" ||
                    { echo "FAIL: $name: does not say '$want': $output"; failed=1; }
                ;;
            *)
                grep -qF -- "$want" "$work/releases" 2>/dev/null ||
                    { echo "FAIL: $name: the releases lack '$want'"; failed=1; }
                ;;
            esac
        done
    }
    check matching ok '<li>One thing; and [another].</li>' \
        '<li xml:lang="xx">Eins; und [noch eins].</li>' '<li xml:lang="xx">Erstens.</li>' <<'EOF'
Next release
  - Eins; und
    [noch eins].
  - Zwei.

1.0.1, 2026-01-02
  - Erstens.
EOF
    check "an item short" \
        "$work/NEWS.xx: the entry 'Next release' has 1 items where $work/NEWS has 2" <<'EOF'
Next release
  - Eins.

1.0.1, 2026-01-02
  - Erstens.
EOF
    check "an item more in an old entry" \
        "$work/NEWS.xx: the entry '1.0.1, 2026-01-02' has 2 items where $work/NEWS has 1" <<'EOF'
Next release
  - Eins.
  - Zwei.

1.0.1, 2026-01-02
  - Erstens.
  - Zweitens.
EOF
    check "an entry missing" "$work/NEWS.xx: the entry '1.0.1, 2026-01-02' is missing" <<'EOF'
Next release
  - Eins.
  - Zwei.
EOF
    check "an entry of another date" \
        "$work/NEWS.xx: the entry '1.0.1, 2026-01-03' stands where $work/NEWS has '1.0.1, 2026-01-02'" <<'EOF'
Next release
  - Eins.
  - Zwei.

1.0.1, 2026-01-03
  - Erstens.
EOF
    check "an entry more" "$work/NEWS.xx: the entry '1.0.0, 2025-12-01' is not in $work/NEWS" <<'EOF'
Next release
  - Eins.
  - Zwei.

1.0.1, 2026-01-02
  - Erstens.

1.0.0, 2025-12-01
  - Nullens.
EOF
    check "a line of no item" "$work/NEWS.xx:4: neither a release's heading" <<'EOF'
Next release
  - Eins.
  - Zwei.
 Drei.

1.0.1, 2026-01-02
  - Erstens.
EOF
    check "no translation" "$work/NEWS.xx: missing" </dev/null
    exit "$failed"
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
# the English text, and as many items of the newest release's notes.
failed=0
newest=$(awk '/<release / { n++ } n == 1' "$file")
english=$(printf '%s\n' "$newest" | grep -c '<li>')
[ "$english" -gt 0 ] || { echo "FAIL: the newest release lists nothing"; failed=1; }
for language in ${4:-}; do
    translated=$(printf '%s\n' "$newest" | grep -c "<li xml:lang=\"$language\">.")
    [ "$translated" -eq "$english" ] ||
        { echo "FAIL: the newest release has $translated items in $language, $english in English"
          failed=1; }
done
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
