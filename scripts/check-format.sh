#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says (clang-format 14, --dry-run
# -Werror). Prints the files that differ and fails if there is any; scripts/format.sh fixes them.
set -euo pipefail
exec "$(dirname "$0")/format.sh" --check
