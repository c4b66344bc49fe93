#!/bin/sh
# The Debian package, as it is shipped: `package.sh build SOURCE FOLDER` clones the commit
# checked out in SOURCE twice into FOLDER, under two umasks, builds the package in each with
# the deb workflow, finds both byte for byte the same and keeps one in FOLDER, then finds the
# version of the next commit greater; `package.sh files FOLDER APP-ID ICON-SIZES LANGUAGES
# NEWS` checks its files, control fields and release notes; `package.sh lintian FOLDER` runs
# lintian on it and its -dbgsym package.
set -u
step=$1
shift

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
# The packages the build step made, or the end of the test.
package() {
    if [ ! -f "$1/version" ]; then
        echo "FAIL: no package was built in $1"
        exit 1
    fi
    version=$(cat "$1/version")
    arch=$(dpkg --print-architecture)
    deb="$1/ravolo_${version}_$arch.deb"
    ddeb="$1/ravolo-dbgsym_${version}_$arch.ddeb"
    if [ ! -f "$deb" ]; then
        echo "FAIL: no $deb"
        exit 1
    fi
}

case $step in
build)
    source=$1
    folder=$2
    for tool in git dpkg-deb dpkg-shlibdeps; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
    if ! commit=$(git -C "$source" rev-parse --verify -q HEAD); then
        echo "skipped: $source is not a git checkout, which the two clones are made from"
        exit 77
    fi
    if [ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
        echo "note: $source has changes not committed; the package is built from $commit alone"
    fi
    rm -rf "$folder"
    mkdir -p "$folder"
    # Two clones in folders of different names, checked out and built at different times,
    # without the compiler cache, which would hand the second the first one's objects; the
    # first by a builder who keeps every file to himself, the second under Debian's umask.
    for clone in one:077 second-clone:022; do
        mask=${clone#*:}
        clone=${clone%:*}
        log="$folder/$clone.log"
        if ! { umask "$mask" && git clone -q --no-local "$source" "$folder/$clone" &&
            git -C "$folder/$clone" checkout -q --detach "$commit" &&
            (cd "$folder/$clone" && env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_BUILD_PARALLEL_LEVEL \
                -u SOURCE_DATE_EPOCH cmake --workflow --preset deb); } >"$log" 2>&1; then
            cat "$log"
            echo "FAIL: the package could not be built in $folder/$clone"
            exit 1
        fi
    done
    one="$folder/one/build/deb"
    second="$folder/second-clone/build/deb"
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$one/CMakeCache.txt")
    count=$(git -C "$folder/one" rev-list --count HEAD)
    [ "$version" = "1.2002.$count" ] || fail "the version is '$version', not 1.2002.$count"
    for made in "$one"/*.deb "$one"/*.ddeb; do
        name=$(basename "$made")
        if ! cmp "$made" "$second/$name"; then
            fail "$name differs between two clones of $commit, built under umasks 077 and 022"
            if command -v diffoscope >/dev/null 2>&1; then
                diffoscope "$made" "$second/$name" | head -n 200
            fi
        fi
        cp "$made" "$folder/"
    done
    ls "$folder"/*.deb "$folder"/*.ddeb
    printf '%s\n' "$version" >"$folder/version"

    # One more commit: the build folder configures itself again, and the version is greater.
    git -C "$folder/one" -c user.name=Test -c user.email=test@example.invalid \
        commit -q --allow-empty -m "One more commit" || exit 1
    cmake --build "$one" --target build.ninja >"$folder/next.log" 2>&1 ||
        { cat "$folder/next.log"; fail "the build folder did not configure again"; }
    next=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$one/CMakeCache.txt")
    dpkg --compare-versions "$next" gt "$version" ||
        fail "the next commit's version '$next' is not greater than '$version'"

    # The upgrade as dpkg makes it, into a root of the test's own: the installed changelog
    # then names the new version and what it brought.
    if ! { cmake --build "$one" && (cd "$folder/one" && cpack --preset deb); } \
        >"$folder/next.log" 2>&1; then
        cat "$folder/next.log"
        fail "the next commit's package could not be built"
    else
        root="$folder/root"
        mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
        : >"$root/var/lib/dpkg/status"
        for made in "$folder/ravolo_${version}_"*.deb "$one/ravolo_${next}_"*.deb; do
            dpkg --root="$root" --force-depends --force-script-chrootless -i "$made" \
                >>"$folder/upgrade.log" 2>&1 || { cat "$folder/upgrade.log"; fail "dpkg -i $made"; }
        done
        installed=$(dpkg-query --root="$root" -W -f='${Version}' ravolo)
        [ "$installed" = "$next" ] || fail "after the upgrade dpkg has '$installed', not $next"
        changelog=$(zcat "$root/usr/share/doc/ravolo/changelog.gz")
        first_item=$(sed -n 's/^  - //p' "$(git -C "$folder/one" rev-parse --show-toplevel)/NEWS" |
            head -n 1)
        printf '%s\n' "$changelog" | head -n 1 | grep -qF "ravolo ($next)" ||
            fail "the upgraded changelog begins '$(printf '%s\n' "$changelog" | head -n 1)'"
        printf '%s\n' "$changelog" | grep -qF -- "* $first_item" ||
            fail "the upgraded changelog does not list '$first_item'"
        odd=$(find "$root/usr" -type d ! -perm 0755)
        [ -z "$odd" ] || fail "folders installed with other modes than 0755: $odd"
    fi
    rm -rf "$folder/one" "$folder/second-clone" "$folder/root"
    [ "$failed" -eq 0 ] && echo "two clones of $commit, under umasks 077 and 022, gave the same" \
        "packages; the next commit is $next"
    exit "$failed"
    ;;

files)
    folder=$1
    app_id=$2
    icon_sizes=$3
    languages=$4
    news=$5
    package "$folder"
    contents=$(dpkg-deb -c "$deb")
    has() {
        printf '%s\n' "$contents" | grep -q -- "$1"
    }
    # Every folder drwxr-xr-x, every file -rw-r--r-- but the program; both packages.
    for made in "$deb" "$ddeb"; do
        [ -f "$made" ] || continue
        odd=$(dpkg-deb -c "$made" | grep -v -e '^drwxr-xr-x ' -e '^-rw-r--r-- ' -e '^lrwxrwxrwx ' \
            -e '^-rwxr-xr-x .* \./usr/games/ravolo$')
        [ -z "$odd" ] || fail "$(basename "$made") has entries of other modes:
$odd"
    done
    # Debian's games layout: the program in /usr/games, its manual page in section 6.
    has "^-rwxr-xr-x .* \./usr/games/ravolo\$" || fail "no executable /usr/games/ravolo"
    has " \./usr/bin/" && fail "a program in /usr/bin"
    for path in "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
        "share/icons/hicolor/scalable/apps/$app_id.svg" \
        "share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg" share/man/man6/ravolo.6.gz \
        share/doc/ravolo/copyright share/doc/ravolo/changelog.gz share/doc/ravolo/README.gz \
        share/ravolo/translations/ravolo_de.qm; do
        has "^-rw-r--r-- .* \./usr/$path\$" || fail "no /usr/$path"
    done
    has "^l.* \./usr/share/doc/ravolo/LICENSE -> copyright\$" ||
        fail "no /usr/share/doc/ravolo/LICENSE link to the copyright file"
    # Each language's catalogue and manual page.
    for language in $languages; do
        for path in "share/ravolo/translations/ravolo_$language.qm" "share/man/$language/man6/ravolo.6.gz"; do
            has "^-rw-r--r-- .* \./usr/$path\$" || fail "no /usr/$path"
        done
    done
    for size in $icon_sizes; do
        path="share/icons/hicolor/${size}x$size/apps/$app_id.png"
        has " \./usr/$path\$" || fail "no /usr/$path"
    done
    for n in 1 2 3 4 5 6; do
        has "^-rw-r--r-- .* \./usr/share/ravolo/sounds/RAVOLO$n.WAV\$" ||
            fail "no built-in cue /usr/share/ravolo/sounds/RAVOLO$n.WAV"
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
    for package in qt6-qpa-plugins fonts-liberation fonts-comic-neue; do
        printf '%s\n' "$depends" | grep -q "^$package\\( (.*)\\)\\?\$" ||
            fail "Depends has no $package: $depends"
    done
    # The game plays silently without a sound server: its backend is only recommended.
    printf '%s\n' "$depends" | grep -q "^libcanberra-pulse" && fail "Depends has libcanberra-pulse"
    field Recommends | tr ',' '\n' | sed 's/^ *//' | grep -qx "libcanberra-pulse" ||
        fail "Recommends has no libcanberra-pulse: $(field Recommends)"

    unpacked=$(mktemp -d)
    trap 'rm -rf "$unpacked"' EXIT
    dpkg-deb -x "$deb" "$unpacked"
    # Installed-Size as dpkg counts it: each file in KiB rounded up, 1 for a folder or a link.
    size=$(find "$unpacked" \( -type d -o -type l \) -printf 'entry\n' -o -type f -printf '%s\n' |
        awk '{ sum += $1 == "entry" ? 1 : int(($1 + 1023) / 1024) } END { print sum }')
    [ "$(field Installed-Size)" = "$size" ] ||
        fail "Installed-Size is $(field Installed-Size), where the files take $size KiB"
    # The player's README, compressed, and a machine-readable copyright file.
    zcat "$unpacked/usr/share/doc/ravolo/README.gz" | grep -q "^Your own sounds" ||
        fail "the doc folder has no player's README"
    [ -e "$unpacked/usr/share/doc/ravolo/README.md" ] && fail "the developers' README is packaged"
    if /usr/bin/python3 -c 'import debian.copyright' 2>/dev/null; then
        /usr/bin/python3 -c 'import sys, debian.copyright as c
c.Copyright(open(sys.argv[1]), strict=True)' "$unpacked/usr/share/doc/ravolo/copyright" ||
            fail "the copyright file is not machine-readable (DEP-5)"
    else
        echo "python3-debian is not installed: the copyright file is not parsed"
    fi
    # The desktop entry runs the program by name, from /usr/games.
    exec=$(sed -n 's/^Exec=//p' "$unpacked/usr/share/applications/$app_id.desktop")
    case $exec in
    */* | "") fail "the desktop entry's Exec is '$exec', not a program name" ;;
    *) [ -x "$unpacked/usr/games/$exec" ] || fail "Exec=$exec is not in /usr/games" ;;
    esac
    # The changelog's newest entry and the metainfo's newest release are this version, and
    # each says what NEWS's first entry says it brought, an item a line.
    zcat "$unpacked/usr/share/doc/ravolo/changelog.gz" >"$unpacked/changelog"
    top=$(dpkg-parsechangelog -l "$unpacked/changelog" -S Version 2>&1)
    [ "$top" = "$version" ] || fail "the changelog's newest entry is '$top', not $version"
    # Items begun by "  - " (or "  * ") and gone on in lines of four spaces, each on one line,
    # its lines joined by a blank (or by $2).
    items() {
        awk -v start="$1" -v join="${2- }" '$0 ~ "^  " start " " { if (item != "") print item; item = substr($0, 5); next }
            /^    [^ ]/ && item != "" { sub(/^ +/, ""); item = item join $0; next }
            { if (item != "") print item; item = "" }
            END { if (item != "") print item }'
    }
    news_items=$(awk '/^Next release$/ { on = 1; next } on && /^[^ ]/ { exit } on' "$news" | items -)
    [ -n "$news_items" ] || fail "NEWS has no items under \"Next release\""
    changelog_items=$(awk 'NR > 1 && /^ -- / { exit } NR > 1' "$unpacked/changelog" | items '\\*')
    [ "$changelog_items" = "$news_items" ] ||
        fail "the changelog's newest entry says
$changelog_items
where NEWS says
$news_items"
    metainfo="$unpacked/usr/share/metainfo/$app_id.metainfo.xml"
    release=$(sed -n 's/^ *<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
    [ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', not $version"
    # An item of the newest release in the language $1 ("" for English), one a line.
    release_items() {
        awk -v tag="<li${1:+ xml:lang=\"$1\"}>" '/<release / { n++ } n == 1 && index($0, tag)' "$metainfo" |
            sed 's/^ *<li[^>]*>//; s|</li>$||; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g'
    }
    release_items=$(release_items "")
    [ "$release_items" = "$news_items" ] ||
        fail "the metainfo's newest release says
$release_items
where NEWS says
$news_items"
    # ... and says it in each language as translations/NEWS.LANG does.
    for language in $languages; do
        translated="$(dirname "$news")/translations/NEWS.$language"
        case $language in ja | zh*) join= ;; *) join=' ' ;; esac
        news_items=$(awk '/^Next release$/ { on = 1; next } on && /^[^ ]/ { exit } on' "$translated" |
            items - "$join")
        [ -n "$news_items" ] || fail "$translated has no items under \"Next release\""
        release_items=$(release_items "$language")
        [ "$release_items" = "$news_items" ] ||
            fail "the metainfo's newest release says in $language
$release_items
where $translated says
$news_items"
    done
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

    # The debug symbols: in the -dbgsym package, under the program's build id.
    if [ -f "$ddeb" ]; then
        id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
        [ "$(dpkg-deb -f "$ddeb" Build-Ids)" = "$id" ] ||
            fail "the -dbgsym package's Build-Ids are '$(dpkg-deb -f "$ddeb" Build-Ids)', not $id"
        [ "$(dpkg-deb -f "$ddeb" Depends)" = "ravolo (= $version)" ] ||
            fail "the -dbgsym package depends on '$(dpkg-deb -f "$ddeb" Depends)'"
        debug_file=$(printf '%s' "$id" | sed 's|^\(..\)|usr/lib/debug/.build-id/\1/|').debug
        debug_contents=$(dpkg-deb -c "$ddeb")
        printf '%s\n' "$debug_contents" | grep -q "^-rw-r--r-- .* \./$debug_file\$" ||
            fail "the -dbgsym package has no /$debug_file"
        readelf -S -W "$program" | grep -q ' \.symtab ' && fail "the program is not stripped"
        readelf -S -W "$program" | grep -q ' \.gnu_debuglink ' ||
            fail "the program does not name its debug file"
    else
        fail "no -dbgsym package $ddeb"
    fi

    [ "$failed" -eq 0 ] && echo "$(basename "$deb") and its -dbgsym package hold the game"
    exit "$failed"
    ;;

lintian)
    folder=$1
    if ! command -v lintian >/dev/null 2>&1; then
        echo "skipped: lintian is not installed"
        exit 77
    fi
    package "$folder"
    # Both packages at once, as a .changes has them: the -dbgsym package's doc folder is a
    # link to its source's. Every tag fails, informational and pedantic ones too; one that
    # cannot be helped would go into a lintian override that says why. lintian leaves caches
    # in TMPDIR, so it gets a folder of its own.
    scratch=$(mktemp -d)
    report=$(TMPDIR="$scratch" lintian --pedantic --display-info --display-experimental \
        --show-overrides --no-cfg "$deb" "$ddeb" 2>&1)
    status=$?
    rm -rf "$scratch"
    tags=$(printf '%s\n' "$report" | grep '^[EWIPXO]: ')
    [ -n "$report" ] && printf '%s\n' "$report"
    [ "$status" -eq 0 ] || fail "lintian ended with status $status"
    [ -z "$tags" ] || fail "lintian has tags for the package"
    [ "$failed" -eq 0 ] && echo "lintian --pedantic has nothing to say about $(basename "$deb") and $(basename "$ddeb")"
    exit "$failed"
    ;;
esac
echo "unknown step: $step" >&2
exit 2
