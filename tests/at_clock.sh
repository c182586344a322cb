#!/usr/bin/env bash
# Runs a command with the wall clock of it and of everything it starts set to a given moment,
# running on from there (libfaketime, Debian's package "faketime"):
#   at_clock.sh HH:MM[:SS] command [args...]         that time of the current UTC day
#   at_clock.sh 'YYYY-MM-DD HH:MM[:SS]' command...   that moment, in UTC
# Every process gets the same offset from the real clock, so the client, the content server and
# the walk agree on the time whenever each of them starts (the faketime command's start-at form
# starts each process's clock anew at the moment given). The monotonic clock is left alone: a
# faked one would hold every timed wait on a steady clock (a condition variable's, say) past its
# end, and the frame clock, the walk's bounds and the sockets' time-outs measure steps of time,
# not the hour. Files keep the times the system gives them: libfaketime would shift the times stat
# reads but not those a program sets (utime), so a time set and read back would differ.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: at_clock.sh 'HH:MM[:SS]' | 'YYYY-MM-DD HH:MM[:SS]' command [args...]" >&2
  exit 2
fi
moment="$1"
shift
case "$moment" in
  [0-9][0-9]:[0-9][0-9] | [0-9][0-9]:[0-9][0-9]:[0-9][0-9]) moment="$(date -u +%F) $moment" ;;
esac
target="$(date -u -d "$moment UTC" +%s 2>/dev/null)" || {
  echo "at_clock: not a moment: $moment" >&2
  exit 2
}
lib=""
for candidate in /usr/lib/*/faketime/libfaketimeMT.so.1 /usr/lib/faketime/libfaketimeMT.so.1; do
  [ -f "$candidate" ] && lib="$candidate" && break
done
if [ -z "$lib" ]; then
  echo "at_clock: no libfaketime (Debian's package faketime; ./dev installs it)" >&2
  exit 2
fi
# The offset is from the real clock: under an outer at_clock.sh the date read here is set already.
now="$(date +%s)"
case "${FAKETIME:-}" in +[0-9]* | -[0-9]*) [[ "$FAKETIME" =~ ^[+-][0-9]+$ ]] && now=$((now - FAKETIME)) ;; esac
offset=$((target - now))
export FAKETIME="$( [ "$offset" -lt 0 ] && echo "$offset" || echo "+$offset")"
export FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1
export LD_PRELOAD="$lib${LD_PRELOAD:+:$LD_PRELOAD}"
exec "$@"
