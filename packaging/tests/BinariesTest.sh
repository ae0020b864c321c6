#!/usr/bin/env bash
# Checks every ELF file under the given folders (a build tree's or an
# unpacked package's) as the dynamic loader and Debian's hardening see them:
# - each run path entry is absolute or relative to $ORIGIN, and an $ORIGIN
#   entry names a folder that is there; an empty entry would be the working
#   folder, a relative one a folder under it;
# - run from a folder in which each library it needs is planted as a broken
#   file, it still finds the same libraries;
# - it is position independent, with read-only relocations bound at start;
# - the program lists Qt's libraries before its other ones: the loader looks
#   every symbol up in that order, and most lookups at start-up are Qt's own.
# BinariesTest.sh FOLDER...
set -uo pipefail

failures=0
checked=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

planted=$(mktemp -d)
trap 'rm -rf "$planted"' EXIT

elf_files() {
    find "$@" -type f -print0 | while IFS= read -r -d '' file; do
        [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] && printf '%s\n' "$file"
    done
}

# What the loader finds for a file, without the load addresses that vary.
resolved() { ldd "$1" 2>&1 | sed 's/ (0x[0-9a-f]*)$//'; }

while IFS= read -r file; do
    checked=$((checked + 1))
    dynamic=$(readelf -d "$file")
    for tag in RUNPATH RPATH; do
        grep -q "($tag)" <<<"$dynamic" || continue
        entries=$(printf '%s\n' "$dynamic" | sed -n "s/.*Library ${tag,,}: \[\(.*\)\]$/\1/p")
        # Every entry, empty ones included: awk keeps the fields around each ':'.
        empty=""
        while IFS= read -r entry; do
            entry=${entry/'${ORIGIN}'/'$ORIGIN'}
            case $entry in
                '') empty=yes ;;
                '$ORIGIN'*)
                    [ -d "$(dirname "$file")${entry#'$ORIGIN'}" ] ||
                        fail "$file: $tag entry '$entry' names no folder"
                    ;;
                /*) ;;
                *) fail "$file: relative $tag entry '$entry'" ;;
            esac
        done < <(printf '%s\n' "$entries" | awk -F: '{ if (NF == 0) print ""; for (i = 1; i <= NF; i++) print $i }')
        [ -z "$empty" ] || fail "$file: empty $tag entries in '$entries'"
    done

    header=$(readelf -h -l "$file")
    grep -q 'Type: *DYN' <<<"$header" || fail "$file is not position independent"
    grep -q 'GNU_RELRO' <<<"$header" || fail "$file has no read-only relocations"
    grep -q 'BIND_NOW' <<<"$dynamic" || fail "$file is not bound at start"

    if [ "$(basename "$file")" = tavelin ]; then
        # A sanitizer's runtime comes before everything by its own rule.
        first=$(printf '%s\n' "$dynamic" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' |
            grep -Ev '^lib(asan|ubsan)\.' | head -n 3 | paste -sd ' ')
        [ "$first" = "libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6" ] ||
            fail "$file lists $first first, not Qt's libraries"
    fi

    expected=$(cd / && resolved "$file")
    rm -f "$planted"/*
    for name in $(printf '%s\n' "$expected" | awk '$2 == "=>" { print $1 }'); do
        echo 'not a library' >"$planted/$name"
    done
    found=$(cd "$planted" && resolved "$file")
    [ "$found" = "$expected" ] ||
        fail "$file loads other libraries in a folder that has some: $(diff <(echo "$expected") <(echo "$found") | grep '^>' | head -n 3)"
done < <(elf_files "$@")

[ "$checked" -gt 0 ] || fail "no ELF file under $*"
if [ "$failures" -eq 0 ]; then
    echo "$checked binaries checked: 1 passed, 0 failed"
else
    exit 1
fi
