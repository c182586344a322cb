#!/usr/bin/env bash
# A child that a client script forks for a command and stops before the command ran (a server
# stopped at once) is still a copy of the script's shell, and a signal makes it run the script's
# EXIT trap: the clean-up must run in the script's own shell only, or the child stops the port
# holder and removes the folder under the script that still uses them.
#   sample_world_children.sh <content_server> <make_sample_index> <package folder>
set -euo pipefail
world_server=no
. "$(dirname "$0")/sample_world.sh" "$1" "$2" "$3"
for _ in $(seq 1 20); do
  # (its standard error at /dev/null from its fork on: such a child also says "wait_for: No
  # record of process" of the one before it)
  { sleep 30 >/dev/null & } 2>/dev/null
  stop_pid $!
done
# Each stopped child has run its trap by now (it has been waited for); the folder and the holder
# must be there still.
[ -d "$d" ] && [ -p "$d/stdin" ] || { echo "the script's folder went with a stopped child"; exit 1; }
kill -0 "$hpid" 2>/dev/null || { echo "the port holder went with a stopped child"; exit 1; }
echo "twenty children stopped at once: the folder $d and the holder $hpid are still there"
