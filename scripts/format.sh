#!/usr/bin/env bash
# Formats every tracked C++ file (git ls-files '*.cpp' '*.h') in place with clang-format 14 and the
# project's .clang-format. With --check it changes nothing: it lists the files whose formatting differs
# and fails if there is any (that is scripts/check-format.sh).
# CLANG_FORMAT names another clang-format 14 binary.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=fix
case "${1:-}" in
    "") ;;
    --check) mode=check ;;
    *)
        echo "usage: $0 [--check]" >&2
        exit 2
        ;;
esac

# Formatting differs between clang-format versions, so the check and the fix use version 14 only.
find_clang_format() {
    local candidate
    for candidate in "${CLANG_FORMAT:-}" clang-format-14 clang-format; do
        if [[ -n "$candidate" ]] && command -v "$candidate" >/dev/null 2>&1 &&
            "$candidate" --version | grep -qE 'version 14\.'; then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}
if ! clang_format="$(find_clang_format)"; then
    echo "clang-format 14 is not installed: run scripts/setup.sh (Debian package clang-format)" >&2
    exit 2
fi
# A broken .clang-format would make every file look unformatted; say so instead.
if ! "$clang_format" --style=file --dump-config >/dev/null; then
    echo "clang-format cannot read .clang-format" >&2
    exit 2
fi

files=()
while IFS= read -r -d '' f; do
    # Files deleted in the working tree are still listed until the deletion is committed.
    [[ -f "$f" ]] && files+=("$f")
done < <(git ls-files -z -- '*.cpp' '*.h')
if [[ ${#files[@]} -eq 0 ]]; then
    echo "no C++ files found (is this a git checkout?)" >&2
    exit 2
fi

jobs="$(nproc 2>/dev/null || echo 4)"

if [[ "$mode" == fix ]]; then
    printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P "$jobs" "$clang_format" -i --style=file
    echo "format: ${#files[@]} files formatted with $("$clang_format" --version | head -n 1)"
    exit 0
fi

# One clang-format run per file, so that a file that differs is told apart from one clang-format cannot
# read (which is an error, not a formatting fault).
results="$(printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" sh -c '
    "$0" --dry-run -Werror --style=file "$1" >/dev/null 2>&1 && exit 0
    if "$0" --style=file "$1" >/dev/null 2>&1; then echo "differs $1"; else echo "error $1"; fi
' "$clang_format" | sort)"

if [[ -z "$results" ]]; then
    echo "check-format: ${#files[@]} files, all formatted"
    exit 0
fi
status=1
while read -r kind f; do
    if [[ "$kind" == error ]]; then
        echo "clang-format cannot format $f:" >&2
        "$clang_format" --style=file "$f" 2>&1 >/dev/null | head -n 5 >&2 || true
        status=2
    else
        echo "not formatted: $f"
    fi
done <<<"$results"
count="$(grep -c '^differs ' <<<"$results" || true)"
echo "check-format: $count of ${#files[@]} files differ from .clang-format; fix them with scripts/format.sh"
exit "$status"
