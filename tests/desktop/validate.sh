#!/bin/sh
# Validates the desktop entry or the AppStream metainfo; exits 77 (skipped) without the tool.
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
    exit 0
fi

# Everything but pedantic hints fails.
exec appstreamcli validate --no-net --strict --pedantic "$file"
