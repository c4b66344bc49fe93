#!/bin/sh
# Renders the manual page as man(1) and lintian do, with every groff warning on: any message
# fails. The page must also name each option that the program's usage lists, and each item
# of the main window's menus as "Menu > Item" (MENU-ITEMS prints them in the locale's language).
#   manpage.sh PAGE PROGRAM [MENU-ITEMS]
set -u
page=$1
program=$2
menu_items=${3:-}

for tool in man groff preconv lexgrog; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
failed=0

messages=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=all -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$messages" ] || { printf '%s\n' "$messages"; echo "FAIL: man -l warns"; failed=1; }
# preconv reads the UTF-8 of a translated page as man(1) does.
messages=$(preconv "$page" | groff -man -wall -z -Tutf8 2>&1)
[ -z "$messages" ] || { printf '%s\n' "$messages"; echo "FAIL: groff -wall warns"; failed=1; }
# The NAME line as whatis and apropos read it.
lexgrog "$page" | grep -q ': "ravolo - .\+"$' || { lexgrog "$page"; echo "FAIL: no whatis entry"; failed=1; }

text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
options=$("$program" --help | grep -o -- '--\?[a-z][a-z-]*' | grep '^-')
for option in $options; do
    printf '%s\n' "$text" | grep -q -- "$option" || { echo "FAIL: the page lacks $option"; failed=1; }
done
if [ -z "$menu_items" ]; then
    [ "$failed" -eq 0 ] && echo "the manual page renders cleanly and names:" $options
    exit "$failed"
fi
# Wide enough that no name is broken over two lines.
wide=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page" 2>/dev/null | tr -s ' ' ' ')
items=$("$menu_items") || { echo "FAIL: $menu_items"; exit 1; }
[ -n "$items" ] || { echo "FAIL: no menu items"; exit 1; }
printf '%s\n' "$items" >"${TMPDIR:-/tmp}/ravolo-menu-items.$$"
while IFS= read -r item; do
    printf '%s\n' "$wide" | grep -qF -- "$item" || { echo "FAIL: the page lacks $item"; failed=1; }
done <"${TMPDIR:-/tmp}/ravolo-menu-items.$$"
rm -f "${TMPDIR:-/tmp}/ravolo-menu-items.$$"
[ "$failed" -eq 0 ] && echo "the manual page renders cleanly and names:" $options "and" \
    "$(printf '%s\n' "$items" | wc -l) menu items"
exit "$failed"
