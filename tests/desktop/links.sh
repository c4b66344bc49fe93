#!/bin/sh
# The game links no Qt Multimedia, no Qt Network and no Kerberos library, directly or not.
set -u
game=$1
libraries=$(ldd "$game") || exit 1
unwanted=$(printf '%s\n' "$libraries" |
    grep -E 'libQt6Multimedia|libQt6Network|libkrb5|libk5crypto|libgssapi|libkrb5support|libcom_err')
if [ -n "$unwanted" ]; then
    echo "FAIL: $game loads:"
    printf '%s\n' "$unwanted"
    exit 1
fi
echo "$(printf '%s\n' "$libraries" | wc -l) libraries, none of Qt Multimedia, Qt Network or Kerberos"
