#!/bin/sh
# The Debian package, as it is shipped: `package.sh build SOURCE FOLDER` builds it with the deb
# preset in FOLDER; `package.sh files FOLDER APP-ID VERSION ICON-SIZES` checks its files and
# control fields; `package.sh lintian FOLDER VERSION` runs lintian on it.
set -u
step=$1
shift

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
# The package the build step made, or the end of the test.
package() {
    deb="$1/ravolo_$2_$(dpkg --print-architecture).deb"
    if [ ! -f "$deb" ]; then
        echo "FAIL: no $deb"
        exit 1
    fi
}

case $step in
build)
    source=$1
    folder=$2
    for tool in dpkg-deb dpkg-shlibdeps; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
    rm -f "$folder"/ravolo_*.deb
    mkdir -p "$folder"
    log="$folder/package.log"
    if ! { cmake -S "$source" --preset deb -B "$folder" &&
        cmake --build "$folder" --parallel 4 &&
        (cd "$folder" && cpack -G DEB); } >"$log" 2>&1; then
        cat "$log"
        echo "FAIL: the package could not be built"
        exit 1
    fi
    ls "$folder"/ravolo_*.deb
    exit 0
    ;;

files)
    folder=$1
    app_id=$2
    version=$3
    icon_sizes=$4
    package "$folder" "$version"
    contents=$(dpkg-deb -c "$deb")
    has() {
        printf '%s\n' "$contents" | grep -q -- "$1"
    }
    # Debian's games layout: the program in /usr/games, its manual page in section 6.
    has "^-rwxr-xr-x .* \./usr/games/ravolo\$" || fail "no executable /usr/games/ravolo"
    has " \./usr/bin/" && fail "a program in /usr/bin"
    for path in "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
        "share/icons/hicolor/scalable/apps/$app_id.svg" share/man/man6/ravolo.6.gz \
        share/doc/ravolo/copyright share/doc/ravolo/changelog.gz share/doc/ravolo/README.md \
        share/ravolo/translations/ravolo_de.qm; do
        has "^-rw-r--r-- .* \./usr/$path\$" || fail "no /usr/$path"
    done
    has "^l.* \./usr/share/doc/ravolo/LICENSE -> copyright\$" ||
        fail "no /usr/share/doc/ravolo/LICENSE link to the copyright file"
    for size in $icon_sizes; do
        path="share/icons/hicolor/${size}x$size/apps/$app_id.png"
        has " \./usr/$path\$" || fail "no /usr/$path"
    done
    for n in 1 2 3 4 5 6; do
        has "^-rw-r--r-- .* \./usr/share/ravolo/media/RAVOLO$n.WAV\$" ||
            fail "no built-in cue /usr/share/ravolo/media/RAVOLO$n.WAV"
    done

    field() {
        dpkg-deb -f "$deb" "$1"
    }
    [ "$(field Package)" = ravolo ] || fail "Package is '$(field Package)'"
    [ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
    [ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
    field Maintainer | grep -q '^[^<]\+ <[^@>]\+@[^>]\+>$' ||
        fail "Maintainer is '$(field Maintainer)'"
    [ -n "$(field Description)" ] || fail "no Description"

    # Each runtime package named once; the libraries with a version floor.
    depends=$(field Depends | tr ',' '\n' | sed 's/^ *//')
    twice=$(printf '%s\n' "$depends" | sed 's/ .*//' | sort | uniq -d)
    [ -z "$twice" ] || fail "named more than once in Depends:" $twice
    for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libcanberra0; do
        printf '%s\n' "$depends" | grep -q "^$package (>= [0-9][0-9.]*)\$" ||
            fail "Depends has no $package (>= version): $depends"
    done
    printf '%s\n' "$depends" | grep -q "multimedia" && fail "Depends names Qt Multimedia: $depends"
    # Qt's Wayland platform is recommended, as the package database reads the control file.
    dpkg -I "$deb" | grep -q '^ Recommends:\(.*[ ,]\)\? *qt6-wayland\( *(.*)\)\?\(,.*\)\?$' ||
        fail "Recommends has no qt6-wayland: $(dpkg -I "$deb" | grep '^ Recommends:')"
    for package in qt6-qpa-plugins libcanberra-pulse fonts-liberation fonts-comic-neue; do
        printf '%s\n' "$depends" | grep -q "^$package\\( (.*)\\)\\?\$" ||
            fail "Depends has no $package: $depends"
    done

    unpacked=$(mktemp -d)
    trap 'rm -rf "$unpacked"' EXIT
    dpkg-deb -x "$deb" "$unpacked"
    # The desktop entry runs the program by name, from /usr/games.
    exec=$(sed -n 's/^Exec=//p' "$unpacked/usr/share/applications/$app_id.desktop")
    case $exec in
    */* | "") fail "the desktop entry's Exec is '$exec', not a program name" ;;
    *) [ -x "$unpacked/usr/games/$exec" ] || fail "Exec=$exec is not in /usr/games" ;;
    esac
    # The changelog's newest entry is this version.
    zcat "$unpacked/usr/share/doc/ravolo/changelog.gz" >"$unpacked/changelog"
    top=$(dpkg-parsechangelog -l "$unpacked/changelog" -S Version 2>&1)
    [ "$top" = "$version" ] || fail "the changelog's newest entry is '$top', not $version"
    # The packaged program runs from /usr/games and finds its data in /usr/share.
    program="$unpacked/usr/games/ravolo"
    answer=$(env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$program" --version 2>&1)
    [ "$answer" = "ravolo $version" ] || fail "the packaged program's --version says '$answer'"
    answer=$(env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 \
        "$program" --help 2>&1 | head -n 1)
    [ "$answer" = "Aufruf: ravolo [OPTION]" ] ||
        fail "the packaged program finds no German translation: '$answer'"
    # Stack-protected code calls the failure handler (lintian does not look for it).
    readelf --dyn-syms -W "$unpacked/usr/games/ravolo" | grep -q ' __stack_chk_fail@' ||
        fail "the program is built without the stack protector"

    [ "$failed" -eq 0 ] && echo "$(basename "$deb") holds the game"
    exit "$failed"
    ;;

lintian)
    folder=$1
    version=$2
    if ! command -v lintian >/dev/null 2>&1; then
        echo "skipped: lintian is not installed"
        exit 77
    fi
    package "$folder" "$version"
    # Every tag fails, informational and pedantic ones too; one that cannot be helped would go
    # into a lintian override that says why.
    report=$(lintian --pedantic --display-info --display-experimental --show-overrides \
        --no-cfg "$deb" 2>&1)
    status=$?
    tags=$(printf '%s\n' "$report" | grep '^[EWIPXO]: ')
    [ -n "$report" ] && printf '%s\n' "$report"
    [ "$status" -eq 0 ] || fail "lintian ended with status $status"
    [ -z "$tags" ] || fail "lintian has tags for the package"
    [ "$failed" -eq 0 ] && echo "lintian --pedantic has nothing to say about $(basename "$deb")"
    exit "$failed"
    ;;
esac
echo "unknown step: $step" >&2
exit 2
