#!/usr/bin/env bash
# Installs what is missing, builds everything (game, tests, benchmarks, tools), and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "test.sh: building every target into build/release (the first build takes a while), then running the tests."
scripts/build.sh release
ctest --preset release -j "$(nproc)"
