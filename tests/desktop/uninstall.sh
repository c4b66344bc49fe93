#!/bin/sh
# Installs the game twice into a temporary prefix, as into ~/.local, where a folder of the
# desktop's is already there; the player then puts a cue of his own in the game's data folder;
# the uninstall target's command must leave the prefix as it was before, but for the player's
# cue, which stays byte for byte. Uninstalling again says there is nothing to uninstall and
# changes nothing.
#
#   uninstall.sh BUILD-FOLDER CUE UNINSTALL-COMMAND...
set -u
build=$1
cue=$2
shift 2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/home/.local"
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
run() {
    log="$root/$1.log"
    shift
    if ! "$@" >"$log" 2>&1; then
        cat "$log"
        echo "FAIL: $*"
        exit 1
    fi
}
listing() {
    (cd "$root/home" && find . | LC_ALL=C sort)
}

# The desktop's own folder of entries, with an entry of another program, and an empty one.
mkdir -p "$prefix/share/applications" "$prefix/share/man"
echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"
before=$(listing)

run install cmake --install "$build" --prefix "$prefix"
[ -x "$prefix/bin/ravolo" ] || fail "the install put no program in $prefix/bin"
run reinstall cmake --install "$build" --prefix "$prefix"
media="$prefix/share/ravolo/media"
mkdir -p "$media"
cp "$cue" "$media/RAVOLO3.WAV"

run uninstall "$@"
after=$(listing)
expected=$(printf '%s\n' "$before" ./.local/share/ravolo ./.local/share/ravolo/media \
    ./.local/share/ravolo/media/RAVOLO3.WAV | LC_ALL=C sort)
if [ "$after" != "$expected" ]; then
    fail "the prefix is not as it was before the install, but for the player's cue:"
    printf '%s\n' "$expected" >"$root/expected"
    printf '%s\n' "$after" | diff "$root/expected" - | grep '^[<>]'
fi
cmp "$cue" "$media/RAVOLO3.WAV" || fail "the player's own cue changed"

# Once more: nothing left to do, and nothing changed.
if "$@" >"$root/again.log" 2>&1; then
    fail "a second uninstall did not fail"
fi
grep -q "Nothing to uninstall" "$root/again.log" ||
    { cat "$root/again.log"; fail "a second uninstall does not say there is nothing to uninstall"; }
[ "$(listing)" = "$after" ] || fail "a second uninstall changed the prefix"

[ "$failed" -eq 0 ] && echo "the uninstall took away all that two installs put in $prefix, and left the player's cue"
exit "$failed"
