#!/usr/bin/env bash
# `./dev run --frames 0` itself, with its standard input a pipe that a newcomer types into and its
# output read through a pipe: every line comes through as the client prints it, so "dev: the lobby
# is reached" comes while the client runs, and a console line written after it is answered before
# the run ends. ./dev runs on the sample world's port and folders (its variables for this test),
# with the first launch that a first run makes, into the writable folder given with --persistent,
# whose log the line of the lobby names.
#   dev_run_console.sh <client> <content_server> <make_sample_index> <package folder> <dev>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4" dev="$5"
# ./dev starts the content server itself, on the world's port: the holder hands it to that one.
world_server=no
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"
tree="$(dirname "$(dirname "$client")")"

# ./dev in a process group of its own, so that the test can stop it as Ctrl-C stops a terminal's
# (the client, the server and the filter); each line it writes stamped with the time it came.
devpid=""
stop_dev() {
  [ -n "$devpid" ] || return 0
  kill -TERM -- "-$devpid" 2>/dev/null || true
  for _ in $(seq 1 300); do kill -0 "$devpid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL -- "-$devpid" 2>/dev/null || true
  wait "$devpid" 2>/dev/null || true
  devpid=""
  cpid=""
}
trap '[[ $BASHPID != "$$" ]] || { stop_dev; cleanup; }' EXIT
mkfifo "$d/dev_out"
(while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done) <"$d/dev_out" >"$d/out.txt" &
reader=$!
QVN_DEV_TREE="$tree" QVN_DEV_PACKAGE="$d/package" QVN_DEV_PORT="$port" QVN_DEV_HELD="$d" QVN_DEV_RUN="$d/run" QVN_USER=console \
  setsid bash "$dev" run --frames 0 --persistent "$d/mine" <"$d/stdin" >"$d/dev_out" 2>"$d/err.txt" &
devpid=$!
cpid=$devpid
open_console

fail() {
  echo "$1"
  for f in "$d/out.txt" "$d/err.txt" "$d/run/content_server.txt"; do [ -f "$f" ] && { echo "== $f"; tail -n 30 "$f"; }; done
  exit 1
}
# When a line came: the stamp of the first line that holds the text.
came() { awk -v t="$1" 'index($0, t) { print $1; exit }' "$d/out.txt"; }

wait_for "$d/out.txt" "dev: the lobby is reached"
kill -0 "$devpid" 2>/dev/null || fail "./dev ended before its line of the lobby was read"
said="$(came "dev: the lobby is reached")"
grep -q 'client: game state LOBBY' "$d/out.txt" || fail "no LOBBY line before the line of the lobby"
# The client's log stamps the game server's answer to the login, the last step before the lobby,
# by the client's clock: the line of the lobby comes a few seconds after it at most (a filter
# that held lines back would pass them on with the next block of output, or at the end).
log="$d/mine/zt_log.txt"
grep -qF "dev: the lobby is reached; the client's log: $log," "$d/out.txt" || fail "the line of the lobby names another log than $log"
[ ! -e "$d/run/persistent/zt_log.txt" ] || fail "a log in ./dev's own writable folder, not the one given"
wait_for "$log" "[10_game_server_success]"
logged="$(awk '/^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9:.]+ \[/ { at = $1 " " $2 }
  index($0, "[10_game_server_success]") { last = at } END { print last }' "$log")"
[ -n "$logged" ] || fail "no stamp of the login's answer in $log"
logged="$(date -d "$logged" +%s.%N)"
awk -v a="$logged" -v b="$said" 'BEGIN { exit !(b - a < 5) }' ||
  fail "the line of the lobby came $(awk -v a="$logged" -v b="$said" 'BEGIN { print b - a }') s after the login's answer"
say "uitop"
wait_for "$d/out.txt" "uitop: frame="
kill -0 "$devpid" 2>/dev/null || fail "./dev ended before the answer to uitop was read"
grep -q 'uitop: frame=[0-9]* screen=[0-9a-f]* opened=[0-9]* views=.*ui_lobby' "$d/out.txt" || fail "uitop's answer names no lobby"
echo "the login answered at $logged, the line of the lobby at $said, the answer to uitop at $(came "uitop: frame=")"
stop_dev
wait "$reader" || true
echo "./dev run passes each line on as it comes"
