#!/usr/bin/env bash
# The client on a copy of the sample package, started with a name, against the content server's
# game server on 127.0.0.1: it logs in by itself once the login screen is up and reaches the
# tutorial state after the start-up records, stays connected (heartbeats answered), and neither
# its output nor its files hold the password. Its snapshots hold a picture of the login screen and
# of a screen after it, PNG files of the screen's size (1280 x 720).
#   client_login.sh <client> <content_server> <make_sample_index> <package folder>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4"
d="$(mktemp -d)"
spid="" cpid=""
trap '[ -n "$cpid" ] && kill "$cpid" 2>/dev/null; [ -n "$spid" ] && kill "$spid" 2>/dev/null; rm -rf "$d"' EXIT
cp -r "$package" "$d/package"
port="$("$server" --free-port)"
sed -i "s#127.0.0.1:8000/#127.0.0.1:$port/#g" "$d/package/Configs/server_list.xml" "$d/package/Configs/launch_cfg.xml"
"$index" "$d/package"
"$server" "$d/package" "$port" >"$d/server.txt" 2>&1 &
spid=$!
password="pw-$RANDOM-secret"
"$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 3000 \
  --user tester --password "$password" --snapshot "$d/shots" >"$d/out.txt" 2>&1 &
cpid=$!
# Bounded: the first launch unpacks the package (about 30 s), then the login takes a moment.
for _ in $(seq 1 900); do
  grep -q 'game state TUTORIAL' "$d/out.txt" && break
  kill -0 "$cpid" 2>/dev/null || break
  sleep 0.1
done
grep -q 'game state TUTORIAL' "$d/out.txt" || { tail -n 40 "$d/out.txt"; cat "$d/server.txt"; exit 1; }
grep -q 'login of "tester"' "$d/server.txt" || { echo "the server saw no login of tester"; exit 1; }
sleep 3  # connected for a few heartbeats
kill -0 "$cpid" 2>/dev/null || { echo "the client ended early"; tail -n 40 "$d/out.txt"; exit 1; }
kill -TERM "$cpid"
wait "$cpid" || true
cpid=""
if grep -rqF "$password" "$d/out.txt" "$d/persistent"; then
  echo "the password was written out"
  exit 1
fi
# The client logged no disconnection while it ran.
if grep -q 'socket connect \[game server\] failed\|HeartBeatCheckRelogin' "$d/out.txt"; then
  tail -n 40 "$d/out.txt"
  exit 1
fi
# The pictures: the login screen's, then at least one more (the screen after the login and the
# last frame's), each a PNG whose header gives the screen's size.
login_shot="$(ls "$d/shots" | grep -- '-ui_login\.png$' | head -n 1 || true)"
[ -n "$login_shot" ] || { echo "no snapshot of the login screen"; ls -l "$d/shots" || true; exit 1; }
later="$(ls "$d/shots" | sort | awk -v l="$login_shot" '$0 > l' | head -n 1)"
[ -n "$later" ] || { echo "no snapshot after the login screen"; ls -l "$d/shots"; exit 1; }
grep -q "client: snapshot $d/shots/$login_shot" "$d/out.txt" || { echo "no log line names $login_shot"; exit 1; }
for f in "$login_shot" "$later"; do
  header="$(od -An -tx1 -N24 "$d/shots/$f" | tr -d ' \n')"
  # The signature, the IHDR chunk, width 1280 (0x500) and height 720 (0x2d0).
  case "$header" in
    89504e470d0a1a0a0000000d4948445200000500000002d0) ;;
    *) echo "$f is not a 1280 x 720 PNG: $header"; exit 1 ;;
  esac
done
echo "logged in as tester and reached the tutorial state; snapshots $login_shot and $later"
