#!/usr/bin/env bash
# The developer client started with --open, logged in to the content server's game server: the
# view opened by name stays on top of a pop-up that the server's messages queue after it opened
# (a level-up, here by a GM order; the daily sign-in when its message comes late), which waits
# until that view is closed and then shows over the lobby.
#   client_open.sh <client> <content_server> <make_sample_index> <package folder>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4"
opened="uicontacts_mainlist"
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"
"$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 0 --user opener \
  --open "$opened" <"$d/stdin" >"$d/out.txt" 2>&1 &
cpid=$!
open_console
# The views of the newest "uitop" answer, asked for afresh (bounded: 30 s).
top() {
  local before
  before="$(grep -c '^uitop:' "$d/out.txt" || true)"
  say "uitop"
  for _ in $(seq 1 300); do
    [ "$(grep -c '^uitop:' "$d/out.txt" || true)" -gt "$before" ] && { grep '^uitop:' "$d/out.txt" | tail -n 1; return 0; }
    sleep 0.1
  done
  fail "no uitop answer"
}
# Asks the top views (running the step between asks) until the view named is the top one, built
# (bounded: 60 s).
until_top() {
  local start=$SECONDS
  until top | grep -q " views=$1\* "; do
    [ $((SECONDS - start)) -gt 60 ] && fail "never on top: $1"
    [ -n "${2:-}" ] && say "$2"
    sleep 0.5
  done
}

wait_for "$d/out.txt" "client: view $opened opened"
until_top "$opened"
say "level 7"
wait_for "$d/server.txt" "content_server: GM order \":level 7\""
until_top uimsgbox_ok
until_top "$opened" "uipress UI/uimsgbox_ok/Panel/ButtonOK"
# The level-up waits behind the opened view, for as long as it is up.
for _ in 1 2 3; do
  top | grep -q "uiuserlevelup" && fail "the level-up came over $opened"
  sleep 0.5
done
say "uiclose $opened"
until_top uiuserlevelup
