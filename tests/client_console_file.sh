#!/usr/bin/env bash
# The developer client given a file of GM orders on its standard input at launch, with a name to
# log in by: the lines wait until the client is connected, and the content server's game server
# then gets every one of them, in order; none is logged as not sent.
#   client_console_file.sh <client> <content_server> <make_sample_index> <package folder>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4"
orders=20
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"
for i in $(seq 1 "$orders"); do echo "Nosuchorder $i"; done >"$d/orders.txt"
"$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 6000 --user console \
  <"$d/orders.txt" >"$d/out.txt" 2>&1 &
cpid=$!
got=0
for _ in $(seq 1 900); do
  got="$(grep -c 'content_server: GM order ":nosuchorder' "$d/server.txt" || true)"
  [ "$got" -ge "$orders" ] && break
  kill -0 "$cpid" 2>/dev/null || break
  sleep 0.1
done
if [ "$got" -ne "$orders" ]; then
  echo "the server got $got of $orders GM orders"
  grep -i 'console\|GM order' "$d/out.txt" | tail -n 20 || true
  tail -n 20 "$d/server.txt"
  exit 1
fi
expected="$(seq 1 "$orders" | sed 's/^/content_server: GM order ":nosuchorder /; s/$/"/')"
actual="$(grep -o 'content_server: GM order ":nosuchorder [0-9]*"' "$d/server.txt")"
[ "$actual" = "$expected" ] || { echo "the orders came out of order:"; echo "$actual"; exit 1; }
if grep -q 'not sent' "$d/out.txt"; then
  echo "an order was logged as not sent:"
  grep 'not sent' "$d/out.txt"
  exit 1
fi
echo "all $orders GM orders given at launch reached the server, in order"
