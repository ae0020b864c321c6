#!/usr/bin/env bash
# Whole-process start-up: tavelin-startup-bench (the program's start-up, ending
# at the main window's first frame) against tavelin-bare-window, run
# alternately in pairs, offscreen and in Xvfb, with the sample store and with a
# store of 10,000 persons. Each run prints the wall clock at its first frame;
# the time before it is taken just before the process is started.
# Usage: startup-benchmark.sh BIN_DIR PAIRS SUMMARY_FILE
# Appends its rows (figure, measured, target, holds) to SUMMARY_FILE.
set -euo pipefail

bin=$(cd "$1" && pwd)
pairs=$2
summary=$3
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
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

# run PROGRAM FOLDER: prints "microseconds-to-first-frame peak-kib".
run() {
    local started output frame
    started=${EPOCHREALTIME/./}
    output=$(cd "$2" && timeout 30 "$bin/$1" 2>/dev/null) || true
    if [[ $output != *first-frame-us=* ]]; then
        echo "startup-benchmark: $1 showed no first frame" >&2
        exit 1
    fi
    frame=${output#*first-frame-us=}
    frame=${frame%% *}
    echo "$((frame - started)) ${output#*peak-kib=}"
}

# measure PLATFORM STORE: runs the pairs; sets program_ms, bare_ms, ratio,
# program_mib and bare_mib from the medians.
measure() {
    local platform=$1 store=$2 i program bare
    : >"$work/pairs"
    for ((i = 0; i < pairs; i++)); do
        program=$(QT_QPA_PLATFORM=$platform run tavelin-startup-bench "$store")
        bare=$(QT_QPA_PLATFORM=$platform run tavelin-bare-window "$store")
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
}

# startup_row FIGURE LIMIT: the last measurement's median pair ratio against LIMIT.
startup_row() {
    row "$1" "${ratio} × bare (medians ${program_ms} / ${bare_ms} ms)" "≤ $2 ×" \
        "$(holds "$ratio" "$2")"
}

echo "Start-up, $pairs pairs each (program, then bare window):" >&2
measure offscreen "$work/sample"
startup_row "Start-up, sample store, offscreen" 1.5
memory=$(awk -v p="$program_mib" -v b="$bare_mib" 'BEGIN { printf "%.1f", p - b }')
row "Peak memory after start-up, sample store" \
    "bare + ${memory} MiB (${program_mib} / ${bare_mib} MiB)" "≤ bare + 15 MiB" \
    "$(holds "$memory" 15)"
measure offscreen "$work/large"
startup_row "Start-up, 10,000 persons, offscreen" 2.5

start_xvfb
measure xcb "$work/sample"
startup_row "Start-up, sample store, Xvfb" 1.5
measure xcb "$work/large"
startup_row "Start-up, 10,000 persons, Xvfb" 2.5
