#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each on its seed corpus for a fixed time.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     SECONDS per target (default 25), every target by default
#
# QUOR_FUZZ_JOBS runs that many targets side by side (default 1); QUOR_FUZZ_BUILD_DIR moves the build
# (default build/fuzz). Inputs that reach new code are kept in <build>/corpus/<target> (the repository's
# seeds in fuzz/corpus/<target> are only read). A finding leaves its input in <build>/findings/<target>/
# and makes the script fail; replay it with <build>/fuzz/<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-25}"
shift || true
all_targets=(fuzz_save_store fuzz_asset_package fuzz_template fuzz_script fuzz_spreadsheet)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
jobs="${QUOR_FUZZ_JOBS:-1}"
build="${QUOR_FUZZ_BUILD_DIR:-build/fuzz}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"  # absolute: a target may change its working folder while it runs

# clang and its sanitizer and fuzzer runtimes, besides what every build needs.
scripts/setup.sh
missing=()
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz -B "$build" "${launcher[@]}" >/dev/null
cmake --build "$build" --target quor_fuzzers -j "$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}"
# The game's libraries look for their package and fonts as in a test run; no sound, no display.
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

run_one() {
  local target="$1" log="$build/logs/$1.log"
  mkdir -p "$build/corpus/$target" "$build/findings/$target" "$build/logs"
  # Standard output is closed for the target: a script's object listings would only fill the log.
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 \
      -close_fd_mask=1 -artifact_prefix="$build/findings/$target/" "$build/corpus/$target" \
      "$PWD/fuzz/corpus/$target" >"$log" 2>&1; then
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "$target: ok, $runs inputs in ${seconds} s"
  else
    echo "$target: FAILED (log: $log, input: $(ls -t "$build/findings/$target" | grep -v '^slow-unit' | head -1))"
    grep -E 'ERROR|SUMMARY|runtime error|terminate|what\(\)' "$log" | head -5
    return 1
  fi
}

failed=0
running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
