#!/usr/bin/env bash
# The records fuzz target's start-up while a server answers on the sample package's fixed port
# (127.0.0.1:8000, where a `./dev run` serves its content server): the target still logs in to its
# own game server, and nothing it does reaches the other one; at its end it says its rate.
#   fuzz_records_fixed_port.sh <fuzz_records_replay> <content_server> <package folder>
set -uo pipefail
d="$(mktemp -d)"
spid=""
cleanup() {
  [[ $BASHPID == "$$" ]] || return 0  # not in a child stopped before its command ran
  if [ -n "$spid" ]; then
    kill "$spid" 2>/dev/null || true
    wait "$spid" 2>/dev/null || true
  fi
  rm -rf "$d"
}
trap cleanup EXIT
fail() {
  echo "$1"
  tail -n 40 "$d/err.txt" 2>/dev/null || true
  tail -n 20 "$d/server.txt" 2>/dev/null || true
  exit 1
}
answers() { (exec 3<>/dev/tcp/127.0.0.1/8000) 2>/dev/null; }

# A content server of the sample package on the fixed port, as `./dev run` starts it; when the
# port is taken already, whatever holds it serves the same purpose.
if ! answers; then
  "$2" "$3" 8000 >"$d/server.txt" 2>&1 &
  spid=$!
  for _ in $(seq 1 200); do
    answers && break
    sleep 0.1
  done
fi
answers || fail "nothing answers on 127.0.0.1:8000"
# Ours answers once its files are published (its server list among them).
if [ -n "$spid" ]; then
  for _ in $(seq 1 300); do
    grep -q "^content_server: .* files of" "$d/server.txt" && break
    sleep 0.1
  done
  grep -q "^content_server: .* files of" "$d/server.txt" || fail "the content server on 127.0.0.1:8000 did not publish its files"
fi

mkdir "$d/seeds"
printf '\x00\x00' >"$d/seeds/none"
ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  timeout 600 "$1" "$d/seeds" 0 >"$d/out.txt" 2>"$d/err.txt"
rc=$?
[ "$rc" = 0 ] || fail "the records target ended with status $rc"
grep -q "^fuzz_records: logged in" "$d/err.txt" || fail "the records target did not say it logged in"
grep -Eq "^fuzz_records: 1 input in [0-9]+ s, [0-9]+ a second; [0-9]+ a second over the last [0-9]+ s, in which the dispatch took 0 records, 0 of them not decodable$" "$d/err.txt" ||
  fail "the records target did not say its rate at the end"
if [ -n "$spid" ] && grep -q "login of\|request " "$d/server.txt"; then
  fail "the client reached the server on the fixed port"
fi
echo "the records target logged in to its own server while 127.0.0.1:8000 answered"
