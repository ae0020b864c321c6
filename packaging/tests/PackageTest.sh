#!/usr/bin/env bash
# Builds the Debian package from a build tree, has lintian check it, unpacks
# it into a scratch root and checks what Debian's policy asks of it.
# PackageTest.sh BUILD_DIR SOURCE_DIR APPLICATION_ID
set -uo pipefail

build=$1
source=$2
id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The package is made from the tree as built, in a folder of its own.
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(find "$work" -maxdepth 1 -name 'tavelin_*.deb')
[ -f "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: cpack made no tavelin_*.deb"; exit 1; }
version=$(dpkg-deb -f "$deb" Version)

findings=$(lintian --display-info --pedantic "$deb" 2>"$work/lintian.log")
[ $? -lt 2 ] || { cat "$work/lintian.log"; fail "lintian did not run"; }
printf '%s\n' "$findings" | grep -E '^[EW]: |hardening-' && fail "lintian finds the above"

root=$work/root
dpkg -x "$deb" "$root"
doc=$root/usr/share/doc/tavelin

# The licence: the repository's LICENSE is the GPL's version 3, and the
# copyright file, the AppStream entry and the project file name it alike.
cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of GPL-3"
grep -q '^# SPDX-License-Identifier: GPL-3.0-or-later$' "$source/CMakeLists.txt" ||
    fail "CMakeLists.txt names no GPL-3.0-or-later"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metainfo names another licence"

# The copyright file in the machine-readable format, every file under the
# GPL with its text referred to where Debian keeps it.
copyright=$doc/copyright
if [ -f "$copyright" ]; then
    head -n 1 "$copyright" |
        grep -q -x 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "copyright is not in the machine-readable format"
    awk '/^Files: \*$/ { files = 1 } files && /^License: GPL-3\+$/ { found = 1 } /^$/ { files = 0 }
         END { exit !found }' "$copyright" || fail "copyright puts no 'Files: *' under GPL-3+"
    grep -q '^License: GPL-3+$' "$copyright" && grep -q '/usr/share/common-licenses/GPL-3' "$copyright" ||
        fail "copyright does not give the GPL-3+ licence and its text"
else
    fail "no usr/share/doc/tavelin/copyright"
fi

# The changelog, compressed as lintian wants it, with this version on top;
# the metainfo's newest release is the same.
changelog=$doc/changelog.gz
if [ -f "$changelog" ]; then
    gzip -t "$changelog" || fail "changelog.gz is not gzip"
    top=$(zcat "$changelog" | dpkg-parsechangelog -l - -S Version 2>&1)
    [ "$top" = "$version" ] || fail "changelog's newest entry is '$top', the package $version"
else
    fail "no usr/share/doc/tavelin/changelog.gz"
fi
release=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | cut -d '"' -f 2)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', the package $version"

# The packaged binaries: hardened, with run paths as in the build, stripped,
# and each library they link from another package is in Depends, as
# dpkg-shlibdeps computes it.
"$(dirname "$0")/BinariesTest.sh" "$root" || fail "the packaged binaries"
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | awk '{ print $1 }')
while IFS= read -r file; do
    sections=$(readelf -S -W "$file")
    for section in .comment .symtab; do
        grep -q -F " $section " <<<"$sections" && fail "${file#"$root"} keeps its $section section"
    done
    for library in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
        path=$(ldd "$file" | awk -v name="$library" '$1 == name { print $3 }')
        case $path in
            "$root"/*) continue ;;
            /*) ;;
            *) fail "${file#"$root"} finds no $library"; continue ;;
        esac
        # With /usr merged the loader may name a folder the owner does not.
        owner=$(dpkg-query --search "${path#/usr}" "/usr${path#/usr}" 2>/dev/null | head -n 1)
        owner=${owner%%:*}
        grep -q -x -F "$owner" <<<"$depends" ||
            fail "Depends lacks '$owner', whose $library ${file#"$root"} links"
    done
done < <(find "$root" -type f -exec sh -c '[ "$(head -c 4 "$1" | od -An -tx1 | tr -d " ")" = 7f454c46 ]' sh {} \; -print)
# What the program loads without linking it: the fonts, Qt's SVG image
# plugin; the Garamond face and Qt's Russian texts are recommended.
for package in fonts-liberation libqt6svg6; do
    grep -q -x -F "$package" <<<"$depends" || fail "Depends lacks $package"
done
recommends=$(dpkg-deb -f "$deb" Recommends | tr ',' '\n' | awk '{ print $1 }')
for package in fonts-ebgaramond qt6-translations-l10n; do
    grep -q -x -F "$package" <<<"$recommends" || fail "Recommends lacks $package"
done

if [ "$failures" -eq 0 ]; then
    echo "package $(basename "$deb") checked: 1 passed, 0 failed"
else
    exit 1
fi
