#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under /usr, as the Debian
# package does, and checks the installed tree as a user would meet it.
# InstallTest.sh BUILD_DIR APPLICATION_ID
set -uo pipefail

build=$1
id=$2
root=$(mktemp -d)
launched=""
cleanup() {
    [ -n "$launched" ] && kill "$launched" 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root cmake --install "$build" --prefix /usr >"$root.log" 2>&1 ||
    { cat "$root.log"; rm -f "$root.log"; echo "FAIL: cmake --install"; exit 1; }
rm -f "$root.log"
usr=$root/usr
libdir=$(cd "$usr" && find . -name libcompanion.so -printf '%h\n' | head -n 1)
libdir=${libdir#./}

for file in bin/tavelin bin/tavelin-dims bin/tavelin-store bin/tavelin-launch \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
    share/man/man1/tavelin.1.gz share/man/man1/tavelin-dims.1.gz \
    share/man/man1/tavelin-store.1.gz share/man/man1/tavelin-launch.1.gz; do
    [ -e "$usr/$file" ] || fail "$file is not installed"
done
[ "${libdir%/tavelin}" != "$libdir" ] || fail "libcompanion.so is not in a tavelin folder: '$libdir'"
for program in tavelin tavelin-dims tavelin-store tavelin-launch; do
    [ -x "$usr/bin/$program" ] || fail "bin/$program is not executable"
done

# Each bitmap icon has the size its folder says (PNG width and height: bytes 16-23).
for size in 48 256; do
    dimensions=$(od -An -tu1 -j16 -N8 "$usr/share/icons/hicolor/${size}x$size/apps/$id.png" | tr -s ' ')
    expected=" 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))"
    [ "$dimensions" = "$expected" ] || fail "the ${size} px icon measures$dimensions"
done

# The program finds the installed library by its run path, not the build's.
found=$(ldd "$usr/bin/tavelin" | awk '$1 == "libcompanion.so" { print $3 }')
[ "$(readlink -f "$found")" = "$(readlink -f "$usr/$libdir/libcompanion.so")" ] ||
    fail "tavelin finds libcompanion.so at '$found'"
for program in tavelin tavelin-dims tavelin-store; do
    ldd "$usr/bin/$program" | grep -q 'not found' && fail "$program lacks a library"
    readelf -d "$usr/bin/$program" | grep -F -q "$build" && fail "$program refers to the build folder"
done

# Every option and command of a tool's --help is on its manual page, and the
# pages format without warnings.
manual() { zcat "$usr/share/man/man1/$1.1.gz" | groff -k -man -Tutf8 -ww 2>&1 >/dev/null; }
for page in tavelin tavelin-dims tavelin-store; do
    warnings=$(manual "$page")
    [ -z "$warnings" ] || fail "$page(1): $warnings"
done
for tool in tavelin-dims tavelin-store; do
    help=$("$usr/bin/$tool" --help) || fail "$tool --help failed"
    page=$(zcat "$usr/share/man/man1/$tool.1.gz" | groff -k -man -Tutf8 2>/dev/null | sed 's/.\x08//g')
    for word in $(printf '%s\n' "$help" | grep -o -E -- '--[a-z]+|^  [a-z]+' | tr -d ' ' | sort -u); do
        grep -q -F -- "$word" <<<"$page" || fail "$tool(1) does not mention $word"
    done
done

# The launcher: a per-user folder with a fresh person list, and the
# installed program started in it.
data=$root/data
XDG_DATA_HOME=$data QT_QPA_PLATFORM=offscreen "$usr/bin/tavelin-launch" >"$root/launch.log" 2>&1 &
launched=$!
store=$data/$id/spisok.mdb
# Up for good: the program waits for events in its main loop (poll, system
# call 7 on x86-64, with a timeout that is not zero) holding the list open.
in_main_loop() {
    local call
    read -r -a call <"/proc/$launched/syscall" 2>/dev/null || return 1
    [ "${call[0]}" = 7 ] && [ "${call[3]}" != 0x0 ] || return 1
    ls -l "/proc/$launched/fd" 2>/dev/null | grep -q -F -- "$(readlink -f "$store")"
}
# Polled for up to 30 s: a loaded machine may be slow, never wrong.
for _ in $(seq 600); do
    kill -0 "$launched" 2>/dev/null || break
    [ -e "$store" ] && [ "$(readlink -f "/proc/$launched/exe")" = "$(readlink -f "$usr/bin/tavelin")" ] &&
        in_main_loop && break
    sleep 0.05
done
[ -e "$store" ] || fail "tavelin-launch made no $store"
[ "$(readlink -f "/proc/$launched/exe")" = "$(readlink -f "$usr/bin/tavelin")" ] ||
    fail "tavelin-launch did not start the installed tavelin"
[ "$(readlink -f "/proc/$launched/cwd")" = "$(readlink -f "$data/$id")" ] ||
    fail "tavelin runs in $(readlink -f "/proc/$launched/cwd")"
in_main_loop || { fail "tavelin did not reach its main loop:"; cat "$root/launch.log"; }
(cd "$data/$id" && "$usr/bin/tavelin-store" list) | grep -q 'Иван' || fail "no sample persons in $store"

if [ "$failures" -eq 0 ]; then
    echo "installed tree checked: 1 passed, 0 failed"
else
    exit 1
fi
