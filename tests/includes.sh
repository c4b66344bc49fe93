#!/bin/sh
# Includes run downwards and never in a circle. A file and its header are one unit (Board.cpp
# and Board.h are "Board"); a unit may include units of its own folder or of a folder below
# it, and no chain of includes leads from a unit back to itself.
# Usage: includes.sh SOURCE_DIR
set -u
cd "$1" || exit 1

# The folders from the top down. A file in a folder that is not listed fails the check, so a
# new folder takes its place here.
folders="desktop desktop/windows desktop/table desktop/system desktop/look core"

files=$(find core desktop -name '*.cpp' -o -name '*.h' | sort)
[ -n "$files" ] || { echo "no files in core/ or desktop/"; exit 1; }

# One line per quoted include: the including file, then the included path. A path is taken
# from the source folder, or else from the including file's own folder; one that names no file
# here (a generated one) is left out.
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"'
edges=$(
    for file in $files; do
        grep -E "$include" "$file" | sed -E "s/$include([^\"]*)\".*/\1/" | while read -r path; do
            if [ -f "$path" ]; then
                echo "$file $path"
            elif [ -f "$(dirname "$file")/$path" ]; then
                echo "$file $(dirname "$file")/$path"
            fi
        done
    done
)

report=$(printf '%s\n' "$edges" | awk -v folders="$folders" -v files="$(echo "$files" | tr '\n' ' ')" '
function unit(path) { sub(/\.[^.\/]*$/, "", path); return path }
function folder(path) { if (path !~ /\//) return "."; sub(/\/[^\/]*$/, "", path); return path }
BEGIN {
    n = split(folders, order, " ")
    for (i = 1; i <= n; i++) rank[order[i]] = n - i
    split(files, all, " ")
    for (i in all) {
        f = folder(all[i])
        if (!(f in rank) && !(f in told)) {
            print "folder " f "/ has no place in the order of folders"
            told[f] = 1; failed = 1
        }
        units[unit(all[i])] = 1
    }
}
NF == 2 {
    from = unit($1); to = unit($2)
    if (from == to) next
    if (folder($2) in rank && folder($1) in rank && rank[folder($2)] > rank[folder($1)]) {
        print "upward: " $1 " includes " $2
        failed = 1
    }
    if (!((from, to) in edge)) { edge[from, to] = 1; targets[from] = targets[from] " " to }
}
# Tarjan: the units of each strongly connected component of two or more are a circle.
function visit(u,    i, m, w, next_) {
    index_[u] = lowlink[u] = ++counter
    stack[++depth] = u; onStack[u] = 1
    m = split(targets[u], next_, " ")
    for (i = 1; i <= m; i++) {
        w = next_[i]
        if (!(w in index_)) {
            visit(w)
            if (lowlink[w] < lowlink[u]) lowlink[u] = lowlink[w]
        } else if (w in onStack && index_[w] < lowlink[u]) {
            lowlink[u] = index_[w]
        }
    }
    if (lowlink[u] == index_[u]) {
        ++component
        do { w = stack[depth--]; delete onStack[w]; member[w] = component; size[component]++ } while (w != u)
    }
}
END {
    for (u in units) if (!(u in index_)) visit(u)
    for (u in units) if (size[member[u]] > 1) {
        m = split(targets[u], next_, " ")
        for (i = 1; i <= m; i++)
            if (member[next_[i]] == member[u]) print "in a circle: " u " includes " next_[i]
        failed = 1
    }
    exit failed
}')
status=$?
[ -z "$report" ] || printf '%s\n' "$report" | sort
if [ "$status" -ne 0 ]; then
    echo "includes must run downwards, without circles, through: $folders"
    exit 1
fi
echo "includes run downwards without circles through: $folders"
