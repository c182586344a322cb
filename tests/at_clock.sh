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
# libfaketime shares a semaphore and a memory among the processes of a run, made by the first
# one that finds none named in FAKETIME_SHARED and removed when that one exits, or when any child
# it forked exits without running a program (a shell's first command substitution does). Every
# program started later then makes a pair of its own under its pid, and one that finds a pair of
# that pid left by a process that was killed exits at once ("sem_open failed and recreation attempts
# failed"). So the run's pair is made here by a keeper that forks nothing but programs, and that
# lives as long as the command (the pid this script gives to it) and removes the pair as it ends.
names="$(mktemp)"
for _ in 1 2 3; do
  env -u FAKETIME_SHARED LD_PRELOAD="$lib" bash -c 'printf "%s\n" "${FAKETIME_SHARED:-}" >"$1"
    while kill -0 "$2" 2>/dev/null; do sleep 1; done' at_clock_keeper "$names" "$$" </dev/null >/dev/null 2>&1 &
  for _ in $(seq 1 100); do [ -s "$names" ] && break; sleep 0.05; done
  FAKETIME_SHARED="$(head -n 1 "$names")"
  # None made: a pair of the keeper's pid is left over, and another keeper makes one.
  [ -n "$FAKETIME_SHARED" ] && break
  kill "$!" 2>/dev/null || true
  : >"$names"
done
rm -f "$names"
if [ -z "$FAKETIME_SHARED" ]; then
  echo "at_clock: libfaketime made no shared semaphore and memory for the run (is /dev/shm there?)" >&2
  exit 2
fi
export FAKETIME_SHARED
export LD_PRELOAD="$lib${LD_PRELOAD:+:$LD_PRELOAD}"
exec "$@"
