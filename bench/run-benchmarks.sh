#!/usr/bin/env bash
# Runs every benchmark and prints one summary table: figure, measured, target,
# and whether the target holds. Usage: run-benchmarks.sh BIN_DIR [PAIRS]
# PAIRS is the number of start-up runs of each program per case (default 15).
set -euo pipefail

bin=$(cd "$1" && pwd)
pairs=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
summary=$work/summary
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Repetitions interleaved at random, so that the machine's ups and downs fall
# on every benchmark alike; each figure is the median of its repetitions.
QT_QPA_PLATFORM=offscreen "$bin/tavelin-microbench" --summary="$summary" \
    --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true >&2
"$here/startup-benchmark.sh" "$bin" "$pairs" "$summary"

# The table, its columns padded by characters (the texts hold µ, × and ≤).
export LC_ALL=C.UTF-8
mapfile -t rows < <(printf 'Figure\tMeasured\tTarget\tHolds\n'; cat "$summary")
widths=(0 0 0 0)
for row in "${rows[@]}"; do
    IFS=$'\t' read -r -a cells <<<"$row"
    for i in 0 1 2 3; do
        if ((${#cells[i]} > widths[i])); then widths[i]=${#cells[i]}; fi
    done
done
print_row() {
    local line="" i=0 cell
    for cell in "$@"; do
        line+=$cell
        if ((i < 3)); then line+=$(printf '%*s' $((widths[i] - ${#cell} + 2)) ''); fi
        i=$((i + 1))
    done
    echo "$line"
}
echo
for index in "${!rows[@]}"; do
    IFS=$'\t' read -r -a cells <<<"${rows[index]}"
    print_row "${cells[@]}"
    if ((index == 0)); then
        print_row "$(printf '%*s' "${widths[0]}" '' | tr ' ' -)" \
            "$(printf '%*s' "${widths[1]}" '' | tr ' ' -)" \
            "$(printf '%*s' "${widths[2]}" '' | tr ' ' -)" \
            "$(printf '%*s' "${widths[3]}" '' | tr ' ' -)"
    fi
done
