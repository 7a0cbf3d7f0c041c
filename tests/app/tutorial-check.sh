#!/bin/sh
# Plays the tutorial script on a fresh data folder and checks that the quest store was saved with the
# tutorial marked complete (the script itself fails when a dialog, a button or the ending never comes).
#   tutorial-check.sh QUOR SAVE_DUMP SCRIPT DATA_FOLDER [QUOR ARGUMENTS...]
set -eu
quor="$1"
dump="$2"
script="$3"
data="$4"
shift 4
rm -rf "$data"
mkdir -p "$data"
XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy "$quor" --headless --script "$script" "$@"
save=$(find "$data" -name quest.cfg -type f | head -n 1)
if [ -z "$save" ]; then
    echo "tutorial-check: no quest.cfg under $data" >&2
    exit 1
fi
"$dump" "$save" | grep -Eq '"TutorialComplete": ?true' || {
    echo "tutorial-check: $save does not hold TutorialComplete true:" >&2
    "$dump" "$save" >&2
    exit 1
}
