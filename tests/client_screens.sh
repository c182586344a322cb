#!/usr/bin/env bash
# Full-screen views of the sample package fit the portrait screen: clients logged in to the
# content server's game server, each opening one view once in (the shop, the bag, the mailbox, the
# friends list; the last stays in the lobby), stopped once it is built. Each one's last snapshot
# is a PNG of the screen's 720 x 1280 pixels, and every text the screen shows lies inside it
# (the boxes of its drawn glyphs, which the client writes after its last frame), the view's own
# texts among them.
#   client_screens.sh <client> <content_server> <make_sample_index> <package folder>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4"
views=(uimall_main uicard_inventory uimailbox uimyfriends "")
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"
for i in "${!views[@]}"; do
  open=()
  [ -n "${views[$i]}" ] && open=(--open "${views[$i]}")
  "$client" --packaged "$d/package" --persistent "$d/persistent$i" --temp "$d/temp$i" --frames 6000 \
    --user "screens$i" --snapshot "$d/shots$i" --dump-texts "$d/texts$i.txt" "${open[@]}" >"$d/out$i.txt" 2>&1 &
  cpids+=($!)
done
# Bounded: the first launch unpacks the package (about 30 s), then the login takes a moment.
for i in "${!views[@]}"; do
  seen='game state LOBBY'
  [ -n "${views[$i]}" ] && seen="client: view ${views[$i]} opened"
  for _ in $(seq 1 1200); do
    grep -qF "$seen" "$d/out$i.txt" && break
    kill -0 "${cpids[$i]}" 2>/dev/null || break
    sleep 0.1
  done
  grep -qF "$seen" "$d/out$i.txt" || { echo "client $i: not seen: $seen"; tail -n 40 "$d/out$i.txt"; exit 1; }
done
sleep 4  # the views built and drawn
for i in "${!views[@]}"; do
  kill -TERM "${cpids[$i]}"
  wait "${cpids[$i]}" || true
done
cpids=()
for i in "${!views[@]}"; do
  view="${views[$i]:-ui_lobby}"
  last="$(ls "$d/shots$i" | sort | tail -n 1)"
  [ -n "$last" ] || { echo "$view: no snapshot"; exit 1; }
  header="$(od -An -tx1 -N24 "$d/shots$i/$last" | tr -d ' \n')"
  # The signature, the IHDR chunk, width 720 (0x2d0) and height 1280 (0x500).
  [ "$header" = 89504e470d0a1a0a0000000d49484452000002d000000500 ] ||
    { echo "$view: $last is not a 720 x 1280 PNG: $header"; exit 1; }
  [ -s "$d/texts$i.txt" ] || { echo "$view: the screen shows no text"; tail -n 20 "$d/out$i.txt"; exit 1; }
  # Every box inside the screen, a pixel of rounding allowed.
  if ! awk '$1 < -1 || $2 < -1 || $3 > 721 || $4 > 1281 { print; bad = 1 } END { exit bad }' "$d/texts$i.txt"; then
    echo "$view: texts beyond the 720 x 1280 screen (above)"
    exit 1
  fi
  grep -qF "/$view/" "$d/texts$i.txt" || { echo "$view: none of its own texts is drawn"; head -n 20 "$d/texts$i.txt"; exit 1; }
done
echo "${#views[@]} views fit the portrait screen with their texts"
