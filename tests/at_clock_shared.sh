#!/usr/bin/env bash
# tests/at_clock.sh gives a run one shared semaphore and memory of libfaketime, which lasts as long
# as the command and goes with it: a shell's command substitution does not take it away from the
# programs started after it (each of which would then make a pair of its own, and exit at once
# where a pair of its pid was left by a killed process), and the command ended, or killed, leaves
# no pair in /dev/shm.
#   at_clock_shared.sh <at_clock.sh>
set -euo pipefail
at_clock="$1"
work="$(mktemp -d)"
trap '[[ $BASHPID != "$$" ]] || rm -rf "$work"' EXIT
fail() { echo "at_clock_shared: $1"; exit 1; }
pair_files() { local n="${1%% *}" m="${1##* }"; echo "/dev/shm/sem.${n#/} /dev/shm/${m#/}"; }
# Waits (bounded: 30 s) until none of the files given is there.
gone() {
  for _ in $(seq 1 300); do
    local left=""
    for f in "$@"; do [ -e "$f" ] && left+="$f "; done
    [ -z "$left" ] && return 0
    sleep 0.1
  done
  return 1
}

# 1. The pair outlives a command substitution, and fifty programs run after it see the set day.
bash "$at_clock" "2027-01-31 15:59" bash -c '
  echo "$FAKETIME_SHARED" >"$1/pair"
  first="$(date -u +%F)"
  for f in $(echo "$FAKETIME_SHARED" | sed -e "s#^/#/dev/shm/sem.#" -e "s# /# /dev/shm/#"); do
    [ -e "$f" ] || { echo "after a command substitution, $f is gone"; exit 1; }
  done
  for i in $(seq 1 50); do
    day="$(date -u +%F)" || { echo "program $i ended with $?"; exit 1; }
    [ "$day" = 2027-01-31 ] || { echo "program $i saw the day $day"; exit 1; }
  done
  [ "$first" = 2027-01-31 ] || { echo "the first program saw the day $first"; exit 1; }
' at_clock_shared "$work" || fail "the run under at_clock.sh failed"
pair="$(cat "$work/pair")"
[ -n "$pair" ] || fail "no shared pair named in the run"
# shellcheck disable=SC2046
gone $(pair_files "$pair") || fail "the ended run left $(pair_files "$pair")"

# 2. A command killed by SIGKILL: its pair goes all the same.
bash "$at_clock" 15:59 bash -c 'echo "$FAKETIME_SHARED" >"$1/pair2"; exec sleep 600' at_clock_shared "$work" &
victim=$!
for _ in $(seq 1 300); do [ -s "$work/pair2" ] && break; sleep 0.1; done
pair2="$(cat "$work/pair2")"
[ -n "$pair2" ] || fail "the second run named no shared pair"
for f in $(pair_files "$pair2"); do [ -e "$f" ] || fail "the second run's $f is not there while it runs"; done
kill -KILL "$victim"
wait "$victim" 2>/dev/null || true
# shellcheck disable=SC2046
gone $(pair_files "$pair2") || fail "the killed run left $(pair_files "$pair2")"
echo "at_clock_shared: the run's pair lasted through a command substitution and fifty programs, and went with the run, ended or killed"
