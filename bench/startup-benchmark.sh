#!/usr/bin/env bash
# Whole-process start-up, the program against tavelin-bare-window, run
# alternately in pairs, with the sample store and with a store of 10,000
# persons:
# - offscreen, tavelin-startup-bench (the program's start-up, ending at the main
#   window's first frame) prints the wall clock at its first frame, the time
#   before it being taken just before the process is started;
# - in Xvfb with a window manager, the program itself, unchanged, is timed from
#   outside by tavelin-x-first-frame, up to its first drawing into the main window.
# Then, in the same X server, the first show of every sheet window against a
# bare window like it (tavelin-first-show-bench).
# Usage: startup-benchmark.sh BIN_DIR PAIRS SUMMARY_FILE
# Appends its rows (figure, measured, target, holds) to SUMMARY_FILE.
set -euo pipefail

bin=$(cd "$1" && pwd)
pairs=$2
summary=$3
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

make_store() {  # FOLDER PERSONS
    mkdir -p "$1"
    (cd "$1" && "$bin/tavelin-store" create --sample >/dev/null)
    [ "$2" -gt 2 ] || return 0
    awk -v n=$(($2 - 2)) 'BEGIN {
        print "Name,A,B,C,D,E,F,J,K,L,M,N,O,T,P,U,R,X,Z,Q,W"
        for (i = 1; i <= n; i++)
            printf "Person %06d,48,24,%d,36,%d,50,60,18,44,56,19,24,45,17,30,15,56,38,9,\n",
                   i, 90 + i % 20, 60 + i % 30
    }' >"$1/persons.csv"
    (cd "$1" && "$bin/tavelin-store" import persons.csv >/dev/null)
}
make_store "$work/sample" 2
make_store "$work/large" 10000

# run PROGRAM FOLDER: prints "microseconds-to-first-frame peak-kib", offscreen.
run() {
    local started output frame
    started=${EPOCHREALTIME/./}
    output=$(cd "$2" && QT_QPA_PLATFORM=offscreen timeout 30 "$bin/$1" 2>/dev/null) || true
    if [[ $output != *first-frame-us=* ]]; then
        echo "startup-benchmark: $1 showed no first frame" >&2
        exit 1
    fi
    frame=${output#*first-frame-us=}
    frame=${frame%% *}
    echo "$((frame - started)) ${output#*peak-kib=}"
}

# run_x PROGRAM TITLE FOLDER: the same, seen at the X server.
run_x() {
    local output
    output=$(QT_QPA_PLATFORM=xcb timeout 30 "$bin/tavelin-x-first-frame" "$2" "$3" "$bin/$1") ||
        true
    if [[ $output != *first-frame-us=* ]]; then
        echo "startup-benchmark: $1 showed no first frame" >&2
        exit 1
    fi
    output=${output#*first-frame-us=}
    echo "${output%% *} ${output#*peak-kib=}"
}

# measure PLATFORM STORE: runs the pairs; sets program_ms, bare_ms, ratio,
# program_mib and bare_mib from the medians.
measure() {
    local platform=$1 store=$2 i program bare
    : >"$work/pairs"
    for ((i = 0; i < pairs; i++)); do
        if [ "$platform" = offscreen ]; then
            program=$(run tavelin-startup-bench "$store")
            bare=$(run tavelin-bare-window "$store")
        else
            program=$(run_x tavelin "Тавелин" "$store")
            bare=$(run_x tavelin-bare-window "Bare window" "$store")
        fi
        echo "$program $bare" >>"$work/pairs"
    done
    read -r program_ms bare_ms ratio program_mib bare_mib < <(awk '
        function median(values, n,    sorted, i, j, t) {
            for (i = 1; i <= n; i++) sorted[i] = values[i]
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                    t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
                }
            return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
        }
        { n++; p[n] = $1; pm[n] = $2; b[n] = $3; bm[n] = $4; r[n] = $1 / $3 }
        END { printf "%.1f %.1f %.2f %.1f %.1f\n", median(p, n) / 1000, median(b, n) / 1000,
                     median(r, n), median(pm, n) / 1024, median(bm, n) / 1024 }' "$work/pairs")
    printf '  %-9s %-14s program %6.1f ms, bare window %6.1f ms, median ratio %s\n' \
        "$platform" "$(basename "$store")" "$program_ms" "$bare_ms" "$ratio" >&2
}

holds() { awk -v a="$1" -v b="$2" 'BEGIN { print (a <= b) ? "yes" : "no" }'; }

row() {  # FIGURE MEASURED TARGET HOLDS
    printf '%s\t%s\t%s\t%s\n' "$@" >>"$summary"
}

start_xvfb() {
    exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
              echo "pid $!"
              wait)
    read -r _ xvfb_pid <&3
    read -r display <&3
    export DISPLAY=":$display"
    # The window manager says when it is ready to take windows.
    openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
    wm_pid=$!
    for ((i = 0; i < 100; i++)); do
        [ -e "$work/wm-ready" ] && return 0
        sleep 0.1
    done
    echo "startup-benchmark: the window manager did not start" >&2
    exit 1
}

# startup_row FIGURE LIMIT: the last measurement's median pair ratio against LIMIT.
startup_row() {
    row "$1" "${ratio} × bare (medians ${program_ms} / ${bare_ms} ms)" "≤ $2 ×" \
        "$(holds "$ratio" "$2")"
}

# first_show RUNS: each sheet's median first show over RUNS processes, against
# the bare windows like them; the figure is the ratio of the medians over the sheets.
first_show() {
    local i
    : >"$work/shows"
    # Every other run opens them in the reverse order: the first sheet opened
    # pays the costs Qt has once per process.
    for ((i = 0; i < $1; i++)); do
        (cd "$work/sample" &&
            QT_QPA_PLATFORM=xcb timeout 60 "$bin/tavelin-first-show-bench" \
                $( ((i % 2)) && echo reversed)) >>"$work/shows"
    done
    awk -v summary="$summary" '
        function median(values, n,    sorted, i, j, t) {
            for (i = 1; i <= n; i++) sorted[i] = values[i]
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                    t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
                }
            return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
        }
        !($1 in count) { order[++sheets] = $1 }
        { k = ++count[$1]; shown[$1, k] = $2; bare[$1, k] = $3 }
        END {
            for (s = 1; s <= sheets; s++) {
                name = order[s]
                for (k = 1; k <= count[name]; k++) { a[k] = shown[name, k]; b[k] = bare[name, k] }
                sheetMedian[s] = median(a, count[name]) / 1000
                bareMedian[s] = median(b, count[name]) / 1000
                byName[name] = s
                printf "  %-11s first show %6.1f ms, bare window %6.1f ms\n", name,
                       sheetMedian[s], bareMedian[s] > "/dev/stderr"
                if (slowest == "" || sheetMedian[s] > sheetMedian[byName[slowest]]) slowest = name
            }
            shownAll = median(sheetMedian, sheets); bareAll = median(bareMedian, sheets)
            ratio = shownAll / bareAll
            printf "First show of a sheet window, median of %d, Xvfb\t%.2f × bare (medians %.1f / %.1f ms)\t≤ 1.1 ×\t%s\n",
                   sheets, ratio, shownAll, bareAll, (ratio <= 1.1 ? "yes" : "no") >> summary
            printf "First show of the hoods and of the slowest sheet\tTHud2 %.1f ms, Thuds %.1f ms, slowest %s %.1f ms (bare %.1f / %.1f / %.1f ms)\t—\t—\n",
                   sheetMedian[byName["THud2"]], sheetMedian[byName["Thuds"]], slowest,
                   sheetMedian[byName[slowest]], bareMedian[byName["THud2"]],
                   bareMedian[byName["Thuds"]], bareMedian[byName[slowest]] >> summary
        }' "$work/shows"
}

echo "Start-up, $pairs pairs each (program, then bare window):" >&2
measure offscreen "$work/sample"
startup_row "Start-up, sample store, offscreen" 1.3
memory=$(awk -v p="$program_mib" -v b="$bare_mib" 'BEGIN { printf "%.1f", p - b }')
row "Peak memory after start-up, sample store" \
    "bare + ${memory} MiB (${program_mib} / ${bare_mib} MiB)" "≤ bare + 15 MiB" \
    "$(holds "$memory" 15)"
measure offscreen "$work/large"
startup_row "Start-up, 10,000 persons, offscreen" 2.0

start_xvfb
measure xcb "$work/sample"
startup_row "Start-up, sample store, Xvfb and a window manager, seen at the X server" 1.3
measure xcb "$work/large"
startup_row "Start-up, 10,000 persons, Xvfb and a window manager, seen at the X server" 2.0

echo "First show of each sheet window, 5 runs:" >&2
first_show 5
