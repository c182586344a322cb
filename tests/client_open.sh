#!/usr/bin/env bash
# The developer client started with --open, logged in to the content server's game server.
#   client_open.sh <client> <content_server> <make_sample_index> <package folder> [pop-ups|entries]
# pop-ups (the default): the view opened by name stays on top of a pop-up that the server's
# messages queue after it opened (a level-up, here by a GM order; the daily sign-in when its message
# comes late), which waits until that view is closed and then shows over the lobby.
# entries: a view that its lobby button opens with the answer to a request is opened by name through
# that entry: the request goes out, and the view comes up on top with the answer's data. Two
# clients at once: the daily tasks (the task list's request) list the sample tasks, and the serving
# battle 1 (its stage's start) shows its guest's first line on the serving screen.
set -euo pipefail
client="$1" server="$2" index="$3" package="$4" mode="${5:-pop-ups}"
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"
# The views of the newest "uitop" answer in a client's output, asked for afresh through the console
# on descriptor $2 (bounded: 30 s).
top_of() {
  local out="$1" fd="$2" before
  before="$(grep -c '^uitop:' "$out" || true)"
  printf 'uitop\n' >&"$fd"
  for _ in $(seq 1 300); do
    [ "$(grep -c '^uitop:' "$out" || true)" -gt "$before" ] && { grep '^uitop:' "$out" | tail -n 1; return 0; }
    sleep 0.1
  done
  fail "no uitop answer in $out"
}
top() { top_of "$d/out.txt" 3; }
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

if [ "$mode" = pop-ups ]; then
  opened="uicontacts_mainlist"
  "$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 0 --user opener \
    --open "$opened" <"$d/stdin" >"$d/out.txt" 2>&1 &
  cpid=$!
  open_console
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
  exit 0
fi

[ "$mode" = entries ] || fail "unknown mode $mode"
# entry name | request the server logs | view that comes | the top views then, built | texts the
# view's screen must show, one a line. The serving screen comes with its scale bar over it.
cases=(
  "uitask_daily|request PBTaskListREQ|uitask_daily|uitask_daily*|Log in
Serve coffee
Visit the cafe"
  "ui_battle:1|request PBTollgateRequestREQ tollgate_id=1|uistage_serving|UIStage_Auncel* uistage_serving*|Long day. I could use a pick-me-up.
Guest"
)
# Each client its own folders, console pipe (descriptors 3 and 4), output and texts at its end.
fd=3
for i in "${!cases[@]}"; do
  IFS='|' read -r entry _ <<<"${cases[$i]}"
  [ "$i" -gt 0 ] && mkfifo "$d/stdin$i"
  pipe="$d/stdin"
  [ "$i" -gt 0 ] && pipe="$d/stdin$i"
  "$client" --packaged "$d/package" --persistent "$d/persistent$i" --temp "$d/temp$i" --frames 0 --user "entry$i" \
    --open "$entry" --dump-texts "$d/texts$i.txt" <"$pipe" >"$d/out$i.txt" 2>&1 &
  cpids+=($!)
  eval "exec $fd>\"$pipe\""
  fd=$((fd + 1))
done
feeder=1
for i in "${!cases[@]}"; do
  IFS='|' read -r entry request view tops _ <<<"${cases[$i]}"
  # read stops at the first line of the texts: all of them follow the case's first four fields.
  texts="${cases[$i]#*|*|*|*|}"
  out="$d/out$i.txt"
  cpid="${cpids[$i]}"
  wait_for "$out" "client: view $entry asked for through its entry"
  wait_for "$d/server.txt" "content_server: $request"
  wait_for "$out" "client: view $view opened with the answer to the entry of $entry"
  start=$SECONDS
  until top_of "$out" $((3 + i)) | grep -qF " views=$tops "; do
    [ $((SECONDS - start)) -gt 60 ] && { tail -n 40 "$out"; fail "never on top: $tops (entry $entry)"; }
    sleep 0.5
  done
  # The view's texts in its scene (a line may be typed letter by letter), asked for afresh until
  # all are there (bounded: 60 s).
  start=$SECONDS
  while :; do
    ends="$(grep -c '^=== end of scene dump$' "$out" || true)"
    printf 'uidump UI/%s\n' "$view" >&$((3 + i))
    for _ in $(seq 1 300); do
      [ "$(grep -c '^=== end of scene dump$' "$out" || true)" -gt "$ends" ] && break
      sleep 0.1
    done
    awk '/^=== scene dump$/ { n = 0; delete l } { l[++n] = $0 } END { for (k = 1; k <= n; k++) print l[k] }' "$out" >"$d/dump$i.txt"
    missing=0
    while IFS= read -r text; do grep -qF -- "$text" "$d/dump$i.txt" || missing=1; done <<<"$texts"
    [ "$missing" = 0 ] && break
    [ $((SECONDS - start)) -gt 60 ] && { cat "$d/dump$i.txt"; fail "$view (entry $entry) never holds its texts"; }
    sleep 0.5
  done
  # Stopped, the client writes the texts its screen shows.
  kill -TERM "$cpid"
  wait "$cpid" || true
  while IFS= read -r text; do
    grep -qF "UI/$view/" "$d/texts$i.txt" || { cat "$d/texts$i.txt"; fail "$view (entry $entry) shows no text"; }
    grep -F "UI/$view/" "$d/texts$i.txt" | grep -qF ": $text" ||
      { cat "$d/texts$i.txt"; fail "$view (entry $entry) does not show \"$text\""; }
  done <<<"$texts"
done
cpid=""
cpids=()
echo "each view opened by name through its entry: the request went out and the view came up with its data"
