#!/usr/bin/env bash
# The client scripts' port holder (content_server --hold-ports, tests/sample_world.sh):
# - a port it holds is bound by no other server on this machine, SO_REUSEADDR or not, and is handed
#   only to a server its own script started (content_server --held), which serves on it;
# - a client script killed by SIGKILL, where its own clean-up cannot run, leaves no process it
#   started running, no port of it held or listened on, and no scratch folder.
#   port_holder.sh <content_server> <client script> <its arguments...>
set -euo pipefail
server="$1" script="$2"
shift 2
work="$(mktemp -d)"
pids=()
cleanup() {
  [[ $BASHPID == "$$" ]] || return 0  # not in a child stopped before its command ran
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "port_holder: $1"; exit 1; }

# Whether something on this machine takes a bind to 127.0.0.1:port away from a server that asks with
# SO_REUSEADDR (python's http.server does): 0 when the bind is refused.
refused_with_reuse() {
  python3 - "$1" <<'EOF'
import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
try:
    s.bind(("127.0.0.1", int(sys.argv[1])))
    s.listen(1)
except OSError:
    sys.exit(0)
sys.exit(1)
EOF
}
listening() { ss -Htln "sport = :$1" 2>/dev/null | grep -q .; }
# A process that runs (a zombie runs nothing: this machine's first process may not reap orphans).
running() { [ -r "/proc/$1/stat" ] && ! awk '{ sub(/.*\) /, ""); exit ($1 == "Z" ? 0 : 1) }' "/proc/$1/stat"; }

# 1. The holder alone: its ports are bound by no one else.
mkdir "$work/hold" "$work/package"
: >"$work/hold/ports"
( "$server" --hold-ports "$work/hold" >"$work/hold/ports" & echo $! >"$work/hold/pid"; wait ) &
pids+=($!)
for _ in $(seq 1 100); do [ "$(wc -l <"$work/hold/ports")" -ge 2 ] && break; sleep 0.1; done
port="$(sed -n 1p "$work/hold/ports")" closed="$(sed -n 2p "$work/hold/ports")"
[ -n "$port" ] && [ -n "$closed" ] || fail "the holder printed no two ports"
for p in "$port" "$closed"; do
  if command -v python3 >/dev/null; then
    refused_with_reuse "$p" || fail "a server with SO_REUSEADDR took the held port $p"
  fi
  if "$server" "$work/package" "$p" --no-game >"$work/plain.txt" 2>&1; then fail "a content server took the held port $p"; fi
  grep -q "cannot listen on 127.0.0.1:$p" "$work/plain.txt" || fail "a content server on the held port $p: $(cat "$work/plain.txt")"
done
# Its port goes to no server of another script: this holder's script is the subshell above, and
# the server below is not started by it.
if "$server" "$work/package" "$port" --no-game --held "$work/hold" >"$work/stranger.txt" 2>&1; then
  fail "a server of another script was handed the held port"
fi
grep -q "handed over no port" "$work/stranger.txt" || fail "a stranger asking for the port: $(cat "$work/stranger.txt")"
kill "$(cat "$work/hold/pid")"
wait "${pids[0]}" 2>/dev/null || true
pids=()

# 2. A client script killed by SIGKILL once its client runs: its scratch folders are made under a
# folder of this test's own, which must be left empty.
mkdir "$work/tmp"
TMPDIR="$work/tmp" bash "$script" "$@" >"$work/script.txt" 2>&1 &
victim=$!
pids+=($victim)
descendants() {
  local p
  for p in $(cat /proc/"$1"/task/*/children 2>/dev/null || true); do echo "$p"; descendants "$p"; done
}
comm_of() { cat "/proc/$1/comm" 2>/dev/null || true; }
started="" world=""
for _ in $(seq 1 1200); do
  # The script's world (sample_world.sh), beside its content server's own scratch folder.
  world="$(dirname "$(ls "$work"/tmp/*/ports 2>/dev/null | head -n 1 || true)")"
  if [ "$world" != . ] && [ -s "$world/ports" ] && grep -qs "game port" "$world/server.txt"; then
    started="$(descendants "$victim" | tr '\n' ' ' || true)"
    for p in $started; do
      [ "$(comm_of "$p")" = client ] && break 2
    done
  fi
  kill -0 "$victim" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$victim" 2>/dev/null || fail "the script ended before its client ran: $(tail -n 20 "$work/script.txt")"
sleep 2  # the client under way, its files being written
started="$(descendants "$victim" | tr '\n' ' ' || true)"
ports="$(sed -n 1,2p "$world/ports" | tr '\n' ' ') $(sed -n 's/.*authentication port \([0-9]*\), game port \([0-9]*\).*/\1 \2/p' "$world/server.txt")"
comms=""
for p in $started; do comms+="$(comm_of "$p") "; done
echo "port_holder: killing the script $victim; it runs ${comms:-nothing}(pids $started) and holds the ports $ports"
kill -KILL "$victim"
wait "$victim" 2>/dev/null || true
pids=()
left=""
for _ in $(seq 1 300); do
  left=""
  for p in $started; do running "$p" && left+="$p ($(comm_of "$p")) "; done
  for p in $ports; do listening "$p" && left+="a listener on $p "; done
  [ -z "$left" ] && [ -z "$(ls -A "$work/tmp")" ] && break
  sleep 0.1
done
[ -z "$left" ] || fail "left running 30 s after the script was killed: $left"
[ -z "$(ls -A "$work/tmp")" ] || fail "left in the scratch folders: $(ls -A "$work/tmp")"
if command -v python3 >/dev/null; then
  for p in $ports; do refused_with_reuse "$p" && fail "the port $p is still held"; done
fi
echo "port_holder: nothing left of the killed script: no process, no port, no folder"
