#!/usr/bin/env bash
# The memory benchmark's verdicts, on a stand-in for the client that ends with a memory line as the
# client does: one that reaches the lobby (built on top, and frames past it) gives the lobby's
# figures and status 0; one that ends before the lobby gives no figure, names what was not reached
# and ends with status 1, though its memory line is there. The walk's flows, each group in a client
# of its own, give the highest peak of them, named with its group; a group that falls short gives
# no figure and fails the benchmark (its flow stopped at the shortfall), as does one whose client
# did not last or whose walk did not run to its end.
#   bench_memory_verdicts.sh <bench_memory.sh> <content_server> <make_sample_index> <package folder> <tests folder>
set -uo pipefail
bench="$1" server="$2" index="$3" package="$4" tests="$5"
work="$(mktemp -d)"
trap '[[ $BASHPID != "$$" ]] || rm -rf "$work"' EXIT
status=0
fail() { echo "$1"; sed 's/^/  /' "$work/out.txt"; status=1; }

# The stand-in: FAKE_LOBBY=1 says it is in the lobby and answers each "uitop" with the lobby on top,
# 100 frames on; otherwise it ends at once. Stopped, it prints its memory line.
cat >"$work/client" <<'EOF'
#!/usr/bin/env bash
memory() { echo "client: memory at its peak 42.5 MB; textures held at most 1.5 MB (budget 512 MB)"; exit 0; }
trap memory TERM
[ "${FAKE_LOBBY:-0}" = 1 ] || memory
echo "client: game state LOBBY (stack: GameEmptyState > GameLaunchSate > GameLoginState > GameLobbyState)"
frame=0
while read -r line; do
  frame=$((frame + 100))
  [ "$line" = uitop ] && echo "uitop: frame=$frame screen=0 views= ui_lobby*"
done
memory
EOF
chmod +x "$work/client"

FAKE_LOBBY=1 timeout 120 bash "$bench" "$work/client" "$server" "$index" "" "$package" "$tests" --no-walk >"$work/out.txt" 2>&1
rc=$?
[ "$rc" = 0 ] || fail "a run that reaches the lobby: status $rc, want 0"
[ "$(grep -c '42.5 MB peak' "$work/out.txt")" = 2 ] || fail "a run that reaches the lobby: not both lobby figures"

FAKE_LOBBY=0 timeout 120 bash "$bench" "$work/client" "$server" "$index" "" "$package" "$tests" --no-walk >"$work/out.txt" 2>&1
rc=$?
[ "$rc" = 1 ] || fail "a run that ends before the lobby: status $rc, want 1"
grep -q 'MB peak' "$work/out.txt" && fail "a run that ends before the lobby: a figure is recorded"
[ "$(grep -c '^  the lobby.*no figure: the client ended before the lobby built on top$' "$work/out.txt")" = 2 ] ||
  fail "a run that ends before the lobby: the two lobby runs are not named as unreached"
# The walk's stand-in, run once for each group of the index: writes the client's memory line where
# the walk's output goes (the lobby group's the highest), says what a walk says at its end, and
# ends with 0, or, for the group WALK_GROUP, with the status it is given.
cat >"$work/walker" <<'EOF2'
#!/usr/bin/env bash
while [ $# -gt 0 ]; do
  case "$1" in --out) out="$2" ;; --walk) walk="$2" ;; esac
  shift
done
mkdir -p "$out"
group="$(basename "$walk" .txt)"
peak=77.5
[ "$group" = lobby ] && peak=88.5
echo "client: memory at its peak $peak MB; textures held at most 9.5 MB (budget 512 MB)" >"$out/client.txt"
status=0
[ "$group" = "${WALK_GROUP:-}" ] && status="$WALK_STATUS"
[ "$status" = 1 ] && echo "walk: failed: 4 shortfalls; 45 steps, 19 views opened"
[ "$group" = "${WALK_GROUP:-}" ] && [ "${WALK_GONE:-0}" = 1 ] && echo "walk: the client did not last to the walk's end"
exit "$status"
EOF2
chmod +x "$work/walker"
# the group whose walk ends otherwise | its status | its client gone before its end | bench status | the walk's line wanted
while IFS='|' read -r group walked gone want line; do
  FAKE_LOBBY=1 WALK_GROUP=$group WALK_STATUS=$walked WALK_GONE=$gone timeout 120 bash "$bench" "$work/client" "$server" "$index" "$work/walker" \
    "$package" "$tests" >"$work/out.txt" 2>&1
  rc=$?
  [ "$rc" = "$want" ] || fail "a walk whose group $group ends with status $walked: status $rc, want $want"
  grep -qE "^  after the walk's flows$line" "$work/out.txt" || fail "a walk whose group $group ends with status $walked: no line \"$line\""
done <<'TABLE'
none|0|0|0| \(highest: lobby\) +88.5 MB peak
shop|1|0|1| \(highest: lobby\) +no figure: 1 of [0-9]+ groups fell short \(shop: 4 shortfalls\), so their flows stopped there$
lobby|1|0|1| \(highest: [a-z_]+\) +no figure: 1 of [0-9]+ groups fell short \(lobby: 4 shortfalls\)
shop|1|1|1| \(highest: lobby\) +no figure: the client of group shop did not last to its walk's end
shop|2|0|1| \(highest: lobby\) +no figure: the walk of group shop did not run to its end \(status 2\)
TABLE
exit $status
