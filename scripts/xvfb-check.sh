#!/usr/bin/env bash
# Runs a command under a virtual X display, to check that the SDL window backend really opens a window
# on a machine without a screen. Example:
#   scripts/xvfb-check.sh build/release/app/quor --frames 60
# The display is tall enough for the default 540x1200 window. The command's exit status is returned.
set -euo pipefail

if [[ $# -eq 0 ]]; then
    echo "usage: $0 <command> [arguments...]" >&2
    exit 2
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed" >&2
    exit 2
fi

# The window must go to the X display, not to a dummy driver left over from a test environment.
export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

exec xvfb-run -a -s "-screen 0 1280x1440x24" "$@"
