#!/bin/sh
# Runs a headless script that must stop: passes when the game exits non-zero and its message matches.
#   script-fails.sh QUOR SCRIPT EXTENDED_REGEX
set -eu
quor="$1"
script="$2"
pattern="$3"
status=0
message="$("$quor" --headless --script "$script" 2>&1 >/dev/null)" || status=$?
if [ "$status" -eq 0 ]; then
    echo "script-fails: $script ran to its end; it should have stopped with: $pattern" >&2
    exit 1
fi
printf '%s\n' "$message" | grep -Eq -- "$pattern" || {
    echo "script-fails: $script stopped with status $status, but the message does not match: $pattern" >&2
    printf '%s\n' "$message" >&2
    exit 1
}
