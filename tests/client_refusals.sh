#!/usr/bin/env bash
# What the client refuses, or fails on, with a line and an exit status that shows it:
# - a screen larger than a screen can be (a side over 4096 pixels) is refused before anything
#   starts (exit 2), snapshots asked or not;
# - a dump that cannot be written (a full device, as file or as standard output) is said and the
#   run exits 1; one that can be written exits 0.
#   client_refusals.sh <client>
set -u
d="$(mktemp -d)"
trap 'rm -rf "$d"' EXIT
status=0
fail() { echo "$1"; sed 's/^/  /' "$d/err.txt" | tail -n 5; status=1; }
run() { "$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 2 "$@" 2>"$d/err.txt"; }
client="$1"

for screen in 16384x16384 4097x100 100x4097; do
  run --screen "$screen" --snapshot "$d/snapshots" >/dev/null
  rc=$?
  [ "$rc" = 2 ] || fail "--screen $screen: exit $rc, want 2"
  grep -q "^client: --screen $screen: a screen is at most 4096 pixels a side$" "$d/err.txt" || fail "--screen $screen: no line says why"
  [ ! -e "$d/snapshots" ] || fail "--screen $screen: snapshots were taken"
done

run --dump-scene /dev/full >/dev/null
rc=$?
[ "$rc" = 1 ] || fail "--dump-scene /dev/full: exit $rc, want 1"
grep -q "^client: cannot write the scene dump to /dev/full$" "$d/err.txt" || fail "--dump-scene /dev/full: not said"

run --dump-scene - >/dev/full
rc=$?
[ "$rc" = 1 ] || fail "--dump-scene - to a full standard output: exit $rc, want 1"
grep -q "^client: cannot write the scene dump to -$" "$d/err.txt" || fail "--dump-scene - to a full standard output: not said"

run --dump-scene "$d/scene.txt" --dump-texts "$d/texts.txt" >/dev/null
rc=$?
[ "$rc" = 0 ] || fail "dumps to files: exit $rc, want 0"
[ -s "$d/scene.txt" ] || fail "the scene dump is empty"
exit $status
