#!/usr/bin/env bash
# Runs every fuzz target for a bounded time over its seed corpus and what earlier
# runs in the same build folder learnt. An input that breaks a target is kept in
# BUILD_DIR/artifacts/NAME/.
# Usage: fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
passed=0
failed=0

for seeds in "$here"/corpus/*/; do
    name=$(basename "$seeds")
    fuzzer="$build/bin/fuzz_$name"
    learnt="$build/corpus/$name"  # new inputs go here; the seeds in the repo stay as they are
    artifacts="$build/artifacts/$name/"
    log="$build/fuzz_$name.log"
    mkdir -p "$learnt" "$artifacts"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="$artifacts")
    [ -f "$here/$name.dict" ] && options+=(-dict="$here/$name.dict")

    if "$fuzzer" "${options[@]}" "$learnt" "$seeds" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        edges=$(sed -n 's/.*DONE *cov: \([0-9]*\).*/\1/p' "$log")
        echo "PASS   : fuzz_$name: $runs inputs in ${seconds} s, $edges edges covered"
        passed=$((passed + 1))
    else
        echo "FAIL!  : fuzz_$name, the input is kept in $artifacts"
        grep -v '^#\|^INFO\|^\s*$' "$log" | tail -n 40 | sed 's/^/         /'
        failed=$((failed + 1))
    fi
done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
