#!/usr/bin/env bash
# The developer client under a small texture budget, with every picture of the sample package
# replaced by one sound 4096 x 4096 PNG (64 MB of pixels each): it reaches the lobby and shows it
# built; each picture past the budget is refused with one error line that names it and the budget,
# and no other error of any picture; the textures never hold more than the budget, and the run's
# memory stays near it.
#   client_budget.sh <client> <content_server> <make_sample_index> <package folder> <large_picture>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4" maker="$5"
budget=160  # MB: two of the large pictures fit, a third does not
work="$(mktemp -d)"
trap '[[ $BASHPID != "$$" ]] || rm -rf "$work"' EXIT
# The package with the large picture in place of each of its own, before its index files are made.
cp -r "$package" "$work/package"
"$maker" "$work/large.png" 4096 4096
size=$(stat -c %s "$work/large.png")
[ "$size" -lt 2000000 ] || { echo "the large picture takes $size bytes"; exit 1; }
pictures=0
while IFS= read -r -d '' png; do
  cp "$work/large.png" "$png"
  pictures=$((pictures + 1))
done < <(find "$work/package/Assets" -name '*.png' -print0)
[ "$pictures" -gt 20 ] || { echo "only $pictures pictures in the package"; exit 1; }
scratch=("$work")
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$work/package"
trap '[[ $BASHPID != "$$" ]] || { cleanup; rm -rf "$work"; }' EXIT

"$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 0 --user budget \
  --texture-budget "$budget" <"$d/stdin" >"$d/out.txt" 2>&1 &
cpid=$!
open_console
wait_for "$d/out.txt" "client: game state LOBBY"
# The lobby built on top (the daily sign-in may stand over it), then 150 frames more for the
# pictures it asks for (bounded: 180 s).
start=$SECONDS built=""
while :; do
  before="$(grep -c '^uitop:' "$d/out.txt" || true)"
  say uitop
  for _ in $(seq 1 300); do
    [ "$(grep -c '^uitop:' "$d/out.txt" || true)" -gt "$before" ] && break
    kill -0 "$cpid" 2>/dev/null || fail "the client ended"
    sleep 0.1
  done
  line="$(grep '^uitop:' "$d/out.txt" | tail -n 1)"
  frame="$(sed -n 's/^uitop: frame=\([0-9]*\) .*/\1/p' <<<"$line")"
  if [ -z "$built" ] && grep -q ' ui_lobby\*' <<<"$line"; then built="$frame"; fi
  [ -n "$built" ] && [ -n "$frame" ] && [ "$frame" -ge $((built + 150)) ] && break
  [ $((SECONDS - start)) -gt 180 ] && fail "the lobby was not built and settled within 180 s: $line"
  sleep 0.5
done
kill -TERM "$cpid"
wait "$cpid" || fail "the client did not end cleanly"
cpid=""

out="$d/out.txt"
refusals="$(grep -c '^\[Error\] .*is refused: textures hold .*budget of '"$budget"' MB' "$out" || true)"
[ "$refusals" -gt 0 ] || fail "no picture was refused"
# Every refusal names the picture (its asset and file) and the budget.
bad="$(grep 'is refused: textures hold' "$out" | grep -v '^\[Error\] \(Asset [0-9]*\|Resource "[^"]*"\) ([^)]*): a picture of 4096 x 4096 pixels (64 MB) is refused: textures hold [0-9.]* MB, and all of them together have a budget of '"$budget"' MB$' || true)"
[ -z "$bad" ] || fail "a refusal that does not name its picture and the budget: $bad"
# No other error about a picture: one line a refused picture.
others="$(grep '^\[Error\]' "$out" | grep '\.png' | grep -v 'is refused: textures hold' || true)"
[ -z "$others" ] || fail "other errors about pictures: $others"
others="$(grep '^\[Error\]\|^\[Exception\]' "$out" | grep -v 'is refused: textures hold' || true)"
[ -z "$others" ] || fail "other errors: $others"
# The textures stayed within the budget, and the run near it.
memory="$(grep '^client: memory at its peak' "$out")" || fail "no memory line"
held="$(sed -n 's/.*textures held at most \([0-9.]*\) MB.*/\1/p' <<<"$memory")"
peak="$(sed -n 's/^client: memory at its peak \([0-9.]*\) MB.*/\1/p' <<<"$memory")"
awk -v h="$held" -v b="$budget" 'BEGIN { exit !(h <= b && h >= 128) }' ||
  fail "the textures held $held MB (budget $budget MB, two pictures 128 MB)"
awk -v p="$peak" -v b="$budget" 'BEGIN { exit !(p <= b + 200) }' || fail "the run's peak memory was $peak MB"
echo "the lobby reached and built with $refusals pictures refused, one line each; textures at most $held MB of $budget MB, the run $peak MB"
