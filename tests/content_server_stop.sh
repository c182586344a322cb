#!/usr/bin/env bash
# The content server stopped by SIGTERM at any moment of its start, or once it serves, removes the
# copy of the package it lays out in the temporary folder: a script that stops its server at once
# leaves nothing behind in /tmp.
#   content_server_stop.sh <content_server> <package folder>
set -euo pipefail
server="$1" package="$2"
work="$(mktemp -d)"
pid=""
# Only in this shell: the server stopped at once may still be the forked shell that runs its trap.
trap '[[ $BASHPID != "$$" ]] || { [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"; }' EXIT
status=0
for delay in 0 0.01 0.05 0.2 served; do
  mkdir "$work/tmp"
  TMPDIR="$work/tmp" "$server" "$package" 0 >"$work/out.txt" 2>&1 &
  pid=$!
  # "At once" is once the server runs: before its exec the child is still this shell, which a
  # signal ends without the server ever starting.
  for _ in $(seq 1 600); do [ "$(readlink "/proc/$pid/exe" 2>/dev/null || true)" = "$(readlink -f "$server")" ] && break; sleep 0.01; done
  if [ "$delay" = served ]; then
    for _ in $(seq 1 600); do grep -q "game server on 127.0.0.1" "$work/out.txt" && break; sleep 0.05; done
    grep -q "game server on 127.0.0.1" "$work/out.txt" || { echo "the server never served: $(cat "$work/out.txt")"; exit 1; }
    sleep 0.2
  else
    sleep "$delay"
  fi
  kill -TERM "$pid"
  rc=0
  wait "$pid" || rc=$?
  pid=""
  left="$(ls -A "$work/tmp")"
  if [ -n "$left" ]; then echo "stopped after $delay: the server left $left in its temporary folder (exit $rc)"; status=1; fi
  rm -rf "$work/tmp"
done
[ "$status" = 0 ] && echo "the server's copy of the package went with it at every moment it was stopped"
exit "$status"
