#!/bin/sh
# Includes run one way, desktop/ -> core/: core/ and its tests include neither Qt nor desktop/.
# Usage: layers.sh SOURCE_DIR
set -u
cd "$1" || exit 1

core_files=$(find core -name '*.cpp' -o -name '*.h')
core_test_files=$(find tests/core tests/support -name '*.cpp' -o -name '*.h')
[ -n "$core_files" ] || { echo "no files in core/"; exit 1; }

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
# shellcheck disable=SC2086
bad=$(
    # A Qt header, by its class-style name or its module folder.
    grep -nE "$include<Q" $core_files $core_test_files
    # A file of the front end, by its folder or by climbing out of core/.
    grep -nE "$include\"(desktop/|\.\./)" $core_files $core_test_files
    # Any other quoted include of core/ itself that names a folder but core/.
    grep -nE "$include\"[^\"]*/" $core_files | grep -vE "include[[:space:]]*\"core/"
)
if [ -n "$bad" ]; then
    echo "core/ reaches outside itself:"
    echo "$bad"
    exit 1
fi
echo "core/ includes only core/ and the standard library"
