#!/usr/bin/env bash
# Configures and builds the project into build/release (or the preset given as $1). Targets named after
# the preset build only those and what they need, e.g. `scripts/build.sh release quor` for the game alone.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
targets=()
if [[ $# -gt 1 ]]; then
  targets=(--target "${@:2}")
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
