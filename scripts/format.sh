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

unformatted=()
for file in "${files[@]}"; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'Not formatted by the root .clang-format (run `make format`):\n' >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
