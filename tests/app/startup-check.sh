#!/bin/sh
# Runs the start-up script on a fresh data folder and checks that the consent was remembered on the way
# into the scene "Game" (the script itself fails when "Game" or its canvases are missing).
#   startup-check.sh QUOR SCRIPT DATA_FOLDER [QUOR ARGUMENTS...]     (e.g. --size 1280x720)
set -eu
quor="$1"
script="$2"
data="$3"
shift 3
rm -rf "$data"
mkdir -p "$data"
XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy "$quor" --headless --script "$script" "$@"
grep -Eq '"TermsPrivacyPolicy": ?1' "$data/quor/prefs.json" || {
    echo "startup-check: the consent was not stored in $data/quor/prefs.json" >&2
    exit 1
}
