#!/usr/bin/env bash
# Formats the repository's C++ files by the root .clang-format: `format.sh`
# rewrites them, `format.sh --check` only lists the files that differ and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi

if [ "${1:-}" != "--check" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi

# Each file that differs yields "FILE:LINE:COLUMN: error: code should be clang-formatted".
unformatted=$(printf '%s\0' "${files[@]}" |
    xargs -0 -n 16 -P "$(nproc)" clang-format --dry-run --Werror 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*clang-format.*/\1/p' | sort -u || true)
if [ -n "$unformatted" ]; then
    printf 'Not formatted by the root .clang-format (run `make format`):\n' >&2
    printf '  %s\n' $unformatted >&2
    exit 1
fi
