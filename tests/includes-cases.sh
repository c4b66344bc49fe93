#!/bin/sh
# The include check on small trees: it passes a tree whose includes run downwards and fails
# each kind of fault, naming it.
# Usage: includes-cases.sh INCLUDES_SH
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME FILE:INCLUDE... makes a tree with a header and a source per unit; each pair
# FILE:INCLUDE adds the line #include "INCLUDE" to FILE.
tree() {
    dir=$work/$1
    shift
    mkdir -p "$dir/core" "$dir/desktop/look" "$dir/desktop/table"
    for unit in core/Cell desktop/look/Twips desktop/table/Geometry desktop/table/View \
        desktop/table/Painter; do
        echo "#pragma once" >"$dir/$unit.h"
        echo "#include \"$unit.h\"" >"$dir/$unit.cpp"
    done
    for pair in "$@"; do
        echo "#include \"${pair#*:}\"" >>"$dir/${pair%%:*}"
    done
}

# expect NAME PASS|FAIL [TEXT]: runs the check on the tree and compares.
expect() {
    output=$(sh "$check" "$work/$1" 2>&1)
    status=$?
    if [ "$2" = PASS ] && [ "$status" -ne 0 ]; then
        echo "FAIL $1: rejected a sound tree: $output"
        failures=$((failures + 1))
    elif [ "$2" = FAIL ] && [ "$status" -eq 0 ]; then
        echo "FAIL $1: passed a faulty tree"
        failures=$((failures + 1))
    elif [ -n "${3:-}" ] && ! printf '%s\n' "$output" | grep -qF "$3"; then
        echo "FAIL $1: no \"$3\" in: $output"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}

tree downwards desktop/table/View.cpp:desktop/table/Painter.h \
    desktop/table/Painter.cpp:desktop/table/Geometry.h desktop/table/View.h:desktop/look/Twips.h \
    desktop/look/Twips.cpp:core/Cell.h
expect downwards PASS

# Each header is included only by the other's source: a circle of units, not of files.
tree header_pair desktop/table/View.cpp:desktop/table/Painter.h \
    desktop/table/Painter.cpp:desktop/table/View.h
expect header_pair FAIL "in a circle: desktop/table/Painter includes desktop/table/View"

tree ring desktop/table/View.h:desktop/table/Painter.h \
    desktop/table/Painter.h:desktop/table/Geometry.h desktop/table/Geometry.cpp:desktop/table/View.h
expect ring FAIL "in a circle: desktop/table/Geometry includes desktop/table/View"

# A path from the including file's own folder.
tree own_folder desktop/table/View.h:Painter.h desktop/table/Painter.cpp:desktop/table/View.h
expect own_folder FAIL "in a circle: desktop/table/View includes desktop/table/Painter"

tree upward desktop/look/Twips.cpp:desktop/table/Geometry.h
expect upward FAIL "upward: desktop/look/Twips.cpp includes desktop/table/Geometry.h"

tree core_upward core/Cell.h:desktop/look/Twips.h
expect core_upward FAIL "upward: core/Cell.h includes desktop/look/Twips.h"

tree new_folder
mkdir -p "$work/new_folder/desktop/coach"
echo "#pragma once" >"$work/new_folder/desktop/coach/Coach.h"
expect new_folder FAIL "folder desktop/coach/ has no place"

# A generated file (no such file in the tree) is no unit.
tree generated desktop/table/View.cpp:moc_View.cpp
expect generated PASS

[ "$failures" -eq 0 ]
