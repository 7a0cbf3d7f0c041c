#!/bin/sh
# Plays the start-up into the scene "Game" in a real window, closes the window as a window manager's close
# button does, and checks that the game ends normally (exit 0, the consent written). Run it under a
# virtual display: scripts/xvfb-check.sh tests/app/window-close-check.sh QUOR SCRIPT DATA_FOLDER
# The script must end with `screenshot in-game.png`, which tells the closer that the game is there.
set -eu
quor="$1"
script="$2"
data="$3"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$data"
mkdir -p "$data"
cd "$data"
XDG_DATA_HOME="$data" "$quor" --script "$script" &
game=$!
if ! python3 "$here/close-window.py" Quor "$data/in-game.png"; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    exit 1
fi
status=0
wait "$game" || status=$?
if [ "$status" -ne 0 ]; then
    echo "window-close-check: the game ended with status $status after its window was closed" >&2
    exit 1
fi
grep -Eq '"TermsPrivacyPolicy": ?1' "$data/quor/prefs.json" || {
    echo "window-close-check: the consent was not stored in $data/quor/prefs.json" >&2
    exit 1
}
