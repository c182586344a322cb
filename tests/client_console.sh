#!/usr/bin/env bash
# The developer client logged in to the content server's game server, its standard input a pipe:
# once in the lobby, console lines typed into the pipe run one a frame. A press at a scene path,
# "uishow" of the mail box, "uidump" of the views' root between its markers, a line that is no
# client command reaching the server as a GM order whose answer "ok" shows in the OK box; closing
# the pipe ends nothing.
#   client_console.sh <client> <content_server> <make_sample_index> <package folder>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4"
# The node pressed, and the view the press opens: the lobby template has no buttons yet, and the
# lobby itself is switched off while the sign-in box covers it, so the press goes to the "UI" root
# and opens nothing.
press_path="UI"
press_opens=""
d="$(mktemp -d)"
spid="" cpid="" feeder=""
cleanup() {
  if [ -n "$feeder" ]; then exec 3>&-; fi
  [ -n "$cpid" ] && { kill "$cpid" 2>/dev/null; wait "$cpid" 2>/dev/null; } || true
  [ -n "$spid" ] && { kill "$spid" 2>/dev/null; wait "$spid" 2>/dev/null; } || true
  rm -rf "$d"
}
trap cleanup EXIT
cp -r "$package" "$d/package"
port="$("$server" --free-port)"
sed -i "s#127.0.0.1:8000/#127.0.0.1:$port/#g" "$d/package/Configs/server_list.xml" "$d/package/Configs/launch_cfg.xml"
"$index" "$d/package"
"$server" "$d/package" "$port" >"$d/server.txt" 2>&1 &
spid=$!
mkfifo "$d/stdin"
"$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 6000 --user console \
  <"$d/stdin" >"$d/out.txt" 2>&1 &
cpid=$!
exec 3>"$d/stdin"
feeder=1
say() { printf '%s\n' "$1" >&3; }
# Waits (bounded) until the pattern is in the file; prints the logs and fails otherwise.
wait_for() {
  local file="$1" pattern="$2"
  for _ in $(seq 1 900); do
    grep -qF -- "$pattern" "$file" && return 0
    kill -0 "$cpid" 2>/dev/null || break
    sleep 0.1
  done
  echo "not seen in $file: $pattern"
  tail -n 40 "$d/out.txt"
  cat "$d/server.txt"
  exit 1
}
wait_for "$d/out.txt" "game state LOBBY"

say "uipress $press_path"
say "uipress UI/no_such_node"
wait_for "$d/out.txt" "uipress: no active object at UI/no_such_node"
if grep -q "uipress: no active object at $press_path\$" "$d/out.txt"; then
  echo "the press at $press_path found nothing"
  exit 1
fi
say "uishow uimailbox"
sleep 1
say "uidump UI"
wait_for "$d/out.txt" "=== end of scene dump"
dump="$(sed -n '/^=== scene dump$/,/^=== end of scene dump$/p' "$d/out.txt")"
grep -q '^ *+ uimailbox \[on\]' <<<"$dump" || { echo "no open mail box in the dump"; echo "$dump" | head -n 60; exit 1; }
if [ -n "$press_opens" ]; then
  grep -q "^ *+ $press_opens \[on\]" <<<"$dump" || { echo "the press opened no $press_opens"; exit 1; }
fi

say "Nosuchcmd A b"
wait_for "$d/server.txt" 'content_server: GM order ":nosuchcmd A b"'
for _ in $(seq 1 100); do
  say "uidump UI"
  sleep 0.2
  sed -n '/^=== scene dump$/,/^=== end of scene dump$/p' "$d/out.txt" | grep -q '^ *+ uimsgbox_ok \[on\]' && break
done
sed -n '/^=== scene dump$/,/^=== end of scene dump$/p' "$d/out.txt" | grep -q '^ *+ uimsgbox_ok \[on\]' ||
  { echo "the server's answer opened no OK box"; tail -n 40 "$d/out.txt"; exit 1; }

# The end of the input ends only the reader: the client plays on.
exec 3>&-
feeder=""
sleep 2
kill -0 "$cpid" 2>/dev/null || { echo "the client ended with its input"; tail -n 40 "$d/out.txt"; exit 1; }
kill -TERM "$cpid"
wait "$cpid" || true
cpid=""
echo "the console ran lines from standard input; the server got the GM order and its answer showed"
