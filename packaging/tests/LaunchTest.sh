#!/usr/bin/env bash
# The launcher of the applications menu as a user meets it: the folder and the
# list only their owner can read, and a message box with the reason when there
# can be none.
# LaunchTest.sh LAUNCHER (tavelin and tavelin-store lie beside it)
set -uo pipefail
unset QT_QPA_PLATFORM

launcher=$1
store_tool=$(dirname "$launcher")/tavelin-store
root=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT

# Conditions are polled for up to 30 s: a loaded machine may be slow, never wrong.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
mode() { stat -c %a "$1"; }

# A first start: folder 0700, list 0600, and so the files SQLite writes beside
# it while the program has it open; a later change keeps the list's mode.
folder=$root/data/org.example.tavelin.Tavelin
umask 022
XDG_DATA_HOME=$root/data QT_QPA_PLATFORM=offscreen "$launcher" \
    >"$root/launch.log" 2>&1 &
launched=$!
pids+=("$launched")
# The launcher's own writes leave the log too, for a moment: wait for the program.
for _ in $(seq 600); do
    [ "$(readlink -f "/proc/$launched/exe")" = "$(readlink -f "$(dirname "$launcher")/tavelin")" ] &&
        [ -e "$folder/spisok.mdb-wal" ] && break
    sleep 0.05
done
[ "$(readlink -f "/proc/$launched/cwd")" = "$(readlink -f "$folder")" ] ||
    { fail "tavelin is not running in $folder:"; cat "$root/launch.log"; }
[ "$(mode "$root/data")" = 700 ] || fail "the data folder is $(mode "$root/data")"
[ "$(mode "$folder")" = 700 ] || fail "the list's folder is $(mode "$folder")"
for file in spisok.mdb spisok.mdb-wal spisok.mdb-shm; do
    [ -e "$folder/$file" ] || { fail "no $file while the program runs"; continue; }
    [ "$(mode "$folder/$file")" = 600 ] || fail "$file is $(mode "$folder/$file")"
done
kill "$launched"
wait "$launched" 2>/dev/null
printf 'Name,E\nАнна,60\n' >"$root/persons.csv"
(cd "$folder" && "$store_tool" import "$root/persons.csv" >/dev/null) ||
    fail "the import into the launcher's list failed"
[ "$(mode "$folder/spisok.mdb")" = 600 ] ||
    fail "after an import spisok.mdb is $(mode "$folder/spisok.mdb")"

# No folder can be made (here a file stands where it belongs): a message box
# says why, in a real X server, and the launcher ends with 1.
exec 3< <(Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
read -r _ xvfb <&3
read -r display <&3
pids+=("$xvfb")
export DISPLAY=":$display"
touch "$root/file"
XDG_DATA_HOME=$root/file "$launcher" >/dev/null 2>"$root/errors.log" &
refused=$!
pids+=("$refused")
box=""
for _ in $(seq 300); do
    box=$(xdotool search --onlyvisible --name '^Тавелин$' 2>/dev/null | head -n 1)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no message box showed"
reason="Тавелин не может начать работу. Не удалось создать папку для списка людей $root/file/org.example.tavelin.Tavelin: Not a directory."
grep -q -F -- "$reason" "$root/errors.log" || { fail "the reason is not given:"; cat "$root/errors.log"; }
if [ -n "$box" ]; then
    # No window manager gives focus here: the pointer over the box does.
    xdotool mousemove --window "$box" 5 5
    xdotool key Return
fi
for _ in $(seq 600); do
    kill -0 "$refused" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$refused" 2>/dev/null; then
    fail "the launcher did not end"
else
    wait "$refused"
    status=$?
    [ "$status" -eq 1 ] || fail "the launcher ended with $status"
fi
[ ! -e "$root/file/org.example.tavelin.Tavelin" ] || fail "a folder was made"

if [ "$failures" -eq 0 ]; then
    echo "launcher checked: 1 passed, 0 failed"
else
    exit 1
fi
