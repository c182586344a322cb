#!/usr/bin/env bash
# The client on a copy of the sample package, with the package's content server on a free port:
# it must reach the login state and exit on its own.
#   client_run.sh <client> <content_server> <make_sample_index> <package folder>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4"
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"
# A first launch unpacks the package into a fresh writable folder (two files every 0.15 s).
"$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 900 >"$d/out.txt" 2>&1 ||
  { echo "the client failed"; tail -n 40 "$d/out.txt"; exit 1; }
grep -q 'game state LOGIN' "$d/out.txt" || { tail -n 40 "$d/out.txt"; exit 1; }
grep -q 'ClientVersion = 2' "$d/persistent/client_version.txt" || { echo "the update was not stored"; exit 1; }
