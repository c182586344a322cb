#!/usr/bin/env bash
# Clients on a copy of the sample package, each started with a name, against the content server's
# game server on 127.0.0.1: each logs in by itself once the login screen is up and reaches the
# tutorial state after the start-up records and, the sample role's force tutorial being done, goes on
# to the lobby (the first opens a view by name there), stays connected (heartbeats answered) while the
# others play too, and neither its output nor its files hold the password. Each one's snapshots
# hold a picture of the login screen and of a screen after it, PNG files of the screen's size
# (the portrait 720 x 1280). Each one's scene, dumped at its end, holds "ui_lobby" under "UI" (built, with "button_mall",
# in the clients that opened no full-screen view over it), the lobby room's "home_tv_screen" under
# "scence_home_t", and the dock
# layer "uidock" (switched off while a view covers the lobby: the first one's opened view, the
# sign-in box the login shows).
#   client_login.sh <client> <content_server> <make_sample_index> <package folder> [clients]
set -euo pipefail
client="$1" server="$2" index="$3" package="$4" count="${5:-1}"
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"
password="pw-$RANDOM-secret"
for i in $(seq 1 "$count"); do
  # The first client also opens a view by name once in (the contacts list of the phone).
  extra=(--dump-scene "$d/scene$i.txt")
  [ "$i" = 1 ] && extra+=(--open uicontacts_mainlist)
  # No frame bound: a loaded machine may take longer than any fixed count to reach the lobby, and a
  # client that ran out of frames before the checks below would count as one that ended early. Each
  # runs until it is stopped (a stopped run still writes its last picture and its scene).
  "$client" "${extra[@]}" --packaged "$d/package" --persistent "$d/persistent$i" --temp "$d/temp$i" --frames 0 \
    --user "tester$i" --password "$password" --snapshot "$d/shots$i" >"$d/out$i.txt" 2>&1 &
  cpids+=($!)
done
# Bounded: the first launch unpacks the package (about 30 s), then the login takes a moment.
for i in $(seq 1 "$count"); do
  for _ in $(seq 1 900); do
    grep -q 'game state LOBBY (stack: .*GameTutorialState > GameLobbyState)' "$d/out$i.txt" && break
    kill -0 "${cpids[$((i - 1))]}" 2>/dev/null || break
    sleep 0.1
  done
  grep -q 'game state LOBBY (stack: .*GameTutorialState > GameLobbyState)' "$d/out$i.txt" || { echo "client $i"; tail -n 40 "$d/out$i.txt"; cat "$d/server.txt"; exit 1; }
  grep -q "login of \"tester$i\"" "$d/server.txt" || { echo "the server saw no login of tester$i"; exit 1; }
done
# The view opens once the login's pop-ups are up (the sign-in), a few frames after the lobby.
for _ in $(seq 1 100); do grep -q 'client: view uicontacts_mainlist opened' "$d/out1.txt" && break; sleep 0.1; done
grep -q 'client: view uicontacts_mainlist opened' "$d/out1.txt" || { echo "no view opened by name"; tail -n 40 "$d/out1.txt"; exit 1; }
sleep 3  # all connected for a few heartbeats
for i in $(seq 1 "$count"); do
  pid="${cpids[$((i - 1))]}"
  kill -0 "$pid" 2>/dev/null || { echo "client $i ended early"; tail -n 40 "$d/out$i.txt"; exit 1; }
  kill -TERM "$pid"
  wait "$pid" || true
done
cpids=()
# The lobby view under the "UI" root with its shop button, the lobby room with its TV, and the
# dock layer built. The first client's opened view covers the whole screen, so the lobby beneath it
# is released: there only its holder is asked for.
for i in $(seq 1 "$count"); do
  need_mall=$([ "$i" = 1 ] && echo 0 || echo 1)
  awk -v need_mall="$need_mall" '
    match($0, /^ *\+ /) { depth = RLENGTH; name = substr($0, RLENGTH + 1); sub(/ .*/, "", name)
      if (name == "UI") { ui = depth; next }
      if (ui && depth <= ui) ui = 0
      if (view && depth <= view) view = 0
      if (ui && name == "ui_lobby") { lobby = 1; view = depth; next }
      if (view && name == "button_mall") mall = 1
      if (name == "scence_home_t") room = depth
      if (room && depth > room && name == "home_tv_screen") tv = 1
      if (name == "uidock") dock = 1 }
    END { exit !(lobby && (mall || !need_mall) && tv && dock) }' "$d/scene$i.txt" ||
    { echo "client $i: the scene lacks ui_lobby (with button_mall) under UI, the room's home_tv_screen or uidock"
      grep -n "+ UI \|ui_lobby\|button_mall\|scence_home_t\|home_tv_screen\|uidock" "$d/scene$i.txt" || true; exit 1; }
done
if grep -rqF "$password" "$d"/out*.txt "$d"/persistent*; then
  echo "the password was written out"
  exit 1
fi
# No client logged a disconnection while it ran.
for i in $(seq 1 "$count"); do
  if grep -q 'socket connect \[game server\] failed\|HeartBeatCheckRelogin\|connection lost' "$d/out$i.txt"; then
    echo "client $i"
    tail -n 40 "$d/out$i.txt"
    exit 1
  fi
done
# The pictures: the login screen's, then at least one more (the screen after the login and the
# last frame's), each a PNG whose header gives the screen's size.
for i in $(seq 1 "$count"); do
  shots="$d/shots$i"
  login_shot="$(ls "$shots" | grep -- '-ui_login\(\.first\)\?\.png$' | head -n 1 || true)"
  [ -n "$login_shot" ] || { echo "client $i: no snapshot of the login screen"; ls -l "$shots" || true; exit 1; }
  later="$(ls "$shots" | sort | awk -v l="$login_shot" '$0 > l' | head -n 1)"
  [ -n "$later" ] || { echo "client $i: no snapshot after the login screen"; ls -l "$shots"; exit 1; }
  grep -q "client: snapshot $shots/$login_shot" "$d/out$i.txt" || { echo "client $i: no log line names $login_shot"; exit 1; }
  for f in "$login_shot" "$later"; do
    header="$(od -An -tx1 -N24 "$shots/$f" | tr -d ' \n')"
    # The signature, the IHDR chunk, width 720 (0x2d0) and height 1280 (0x500).
    case "$header" in
      89504e470d0a1a0a0000000d49484452000002d000000500) ;;
      *) echo "client $i: $f is not a 720 x 1280 PNG: $header"; exit 1 ;;
    esac
  done
done
echo "$count client(s) logged in and went through the tutorial state to the lobby, each with its snapshots"
