#!/bin/sh
# Builds the Debian package into a temporary folder and checks its files and its control fields.
set -u
build=$1
app_id=$2
version=$3
icon_sizes=$4

if ! command -v dpkg-deb >/dev/null 2>&1; then
    echo "skipped: dpkg-deb is not installed"
    exit 77
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
deb="$out/ravolo_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    ls "$out"
    echo "FAIL: no $(basename "$deb")"
    exit 1
fi

contents=$(dpkg-deb -c "$deb")
has() {
    printf '%s\n' "$contents" | grep -q -- "$1"
}
has "^-rwxr-xr-x .* \./usr/bin/ravolo\$" || fail "no executable /usr/bin/ravolo"
for path in "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" "share/ravolo/translations/ravolo_de.qm"; do
    has " \./usr/$path\$" || fail "no /usr/$path"
done
for size in $icon_sizes; do
    path="share/icons/hicolor/${size}x$size/apps/$app_id.png"
    has " \./usr/$path\$" || fail "no /usr/$path"
done

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = ravolo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
field Maintainer | grep -q '^[^<]\+ <[^@>]\+@[^>]\+>$' || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"

# Each runtime package must be named, the Qt libraries with a version floor.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//')
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
    printf '%s\n' "$depends" | grep -q "^$package (>= 6\.[0-9.]*)\$" ||
        fail "Depends has no $package (>= 6.x): $depends"
done
for package in qt6-qpa-plugins fonts-liberation fonts-comic-neue; do
    printf '%s\n' "$depends" | grep -q "^$package\\( (.*)\\)\\?\$" ||
        fail "Depends has no $package: $depends"
done

[ "$failed" -eq 0 ] && echo "$(basename "$deb") holds the game"
exit "$failed"
