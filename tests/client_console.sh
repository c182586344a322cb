#!/usr/bin/env bash
# The developer client logged in to the content server's game server, its standard input a pipe:
# once in the lobby, console lines typed into the pipe run one a frame. A press at a scene path,
# "uishow" of the mail box, "uidump" of the views' root between its markers, a line that is no
# client command reaching the server as a GM order whose answer "ok" shows in the OK box; closing
# the pipe ends nothing.
#   client_console.sh <client> <content_server> <make_sample_index> <package folder>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4"
# The sign-in box that the first login shows over the lobby, with its collect button; the lobby's
# settings button, and the view it opens.
signin_view="uicheckin_main"
signin_collect="UI/uicheckin_main/uicheckin_group1(Clone)/Panel/ButtonCollect"
press_path="UI/ui_lobby/Buttons/button_setting"
press_opens="uisetting"
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"
"$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 6000 --user console \
  <"$d/stdin" >"$d/out.txt" 2>&1 &
cpid=$!
open_console
# The presses made, with the seconds since the start, shown when a step fails.
note() { echo "${SECONDS}s $1" >>"$d/steps.txt"; }
fail() {
  echo "$1"
  cat "$d/steps.txt" 2>/dev/null || true
  grep '^  + ' "$d/dump.txt" 2>/dev/null | head -n 30 || true
  tail -n 40 "$d/out.txt"
  cat "$d/server.txt"
  exit 1
}
# Asks for one dump of the views' root and waits (bounded) until its end marker is out; the
# newest whole dump is then in dump.txt. One dump at a time, so the newest start marker is its.
fresh_dump() {
  local before
  before="$(dumps_ended)"
  say "uidump UI"
  for _ in $(seq 1 300); do
    if [ "$(dumps_ended)" -gt "$before" ]; then
      newest_dump
      return 0
    fi
    kill -0 "$cpid" 2>/dev/null || break
    sleep 0.1
  done
  fail "no whole scene dump came"
}
# Dumps until a view is open at the top of the views' root, running the given step before each
# dump that does not show it yet; bounded by 60 seconds in all.
until_view_on() {
  local view="$1" step="$2" start=$SECONDS
  fresh_dump
  until view_on "$view"; do
    [ $((SECONDS - start)) -gt 60 ] && fail "the views' root never showed $view [on]"
    "$step"
    sleep 0.5
    fresh_dump
  done
}
nothing() { :; }

wait_for "$d/out.txt" "game state LOBBY"
say "uipress UI/no_such_node"
wait_for "$d/out.txt" "uipress: no active object at UI/no_such_node"

# The sign-in box comes a little after the lobby, and while it is collected it may go and come
# back (its reload, the reward popup): so rather than wait for it to go, each round presses what
# is on top, until the settings view is open: nothing while the waiting view covers the screen
# (a request in flight), the collect button while the box shows, the settings button otherwise.
press_top() {
  if view_on ui_waiting; then
    return 0
  elif view_on "$signin_view"; then
    note "collect"
    say "uipress $signin_collect"
    sleep 1  # the server's answer, before another press
  else
    note "settings"
    say "uipress $press_path"
  fi
}
until_view_on "$signin_view" nothing
until_view_on "$press_opens" press_top

show_mailbox() { [ -n "${mailbox_asked:-}" ] || { say "uishow uimailbox"; mailbox_asked=1; }; }
until_view_on uimailbox show_mailbox

say "Nosuchcmd A b"
wait_for "$d/server.txt" 'content_server: GM order ":nosuchcmd A b"'
until_view_on uimsgbox_ok nothing

# The end of the input ends only the reader: the client plays on.
exec 3>&-
feeder=""
sleep 2
kill -0 "$cpid" 2>/dev/null || { echo "the client ended with its input"; tail -n 40 "$d/out.txt"; exit 1; }
kill -TERM "$cpid"
wait "$cpid" || true
cpid=""
echo "the console ran lines from standard input; the server got the GM order and its answer showed"
echo "presses: $(tr '\n' ' ' <"$d/steps.txt" 2>/dev/null || true)"
