#!/usr/bin/env bash
# Installs what is missing, builds the game alone (the quor target and its libraries, not the tests),
# and starts it in a window. Arguments go to the game (`scripts/play.sh --headless --frames 60` runs it
# without a window).
set -euo pipefail
cd "$(dirname "$0")/.."

headless=0
for arg in "$@"; do
  [[ "$arg" == "--headless" ]] && headless=1
done
# Without a display SDL only prints a line about its Wayland socket and no window appears; say so here.
# An explicit SDL_VIDEODRIVER (a console driver, a test setup) is left to SDL.
if [[ $headless -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${SDL_VIDEODRIVER:-}" ]]; then
  echo "play.sh: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game window cannot open." >&2
  echo "  Run it headless:       scripts/play.sh --headless --frames 120 --screenshot shot.png" >&2
  echo "  Or in a virtual display: scripts/build.sh release quor && scripts/xvfb-check.sh build/release/app/quor" >&2
  exit 1
fi

scripts/setup.sh
echo "play.sh: building the game only (target quor) into build/release; scripts/test.sh builds and runs the tests."
scripts/build.sh release quor
exec build/release/app/quor "$@"
