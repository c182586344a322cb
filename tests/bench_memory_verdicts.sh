#!/usr/bin/env bash
# The memory benchmark's verdicts, on a stand-in for the client that ends with a memory line as the
# client does: one that reaches the lobby (built on top, and frames past it) gives the lobby's
# figures and status 0; one that ends before the lobby gives no figure, names what was not reached
# and ends with status 1, though its memory line is there. A walk that ran to its end gives the
# walk's figure, with its shortfalls named when it had some; one whose client did not last gives none.
#   bench_memory_verdicts.sh <bench_memory.sh> <content_server> <make_sample_index> <package folder> <tests folder>
set -uo pipefail
bench="$1" server="$2" index="$3" package="$4" tests="$5"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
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
# The walk's stand-in: writes the client's memory line where the walk's output goes, says what a
# walk says at its end, and ends with the status it is given.
cat >"$work/walker" <<'EOF'
#!/usr/bin/env bash
while [ $# -gt 0 ]; do [ "$1" = --out ] && out="$2"; shift; done
echo "client: memory at its peak 77.5 MB; textures held at most 9.5 MB (budget 512 MB)" >"$out/client.txt"
[ "$WALK_STATUS" = 1 ] && echo "walk: failed: 4 shortfalls; 1045 steps, 169 views opened"
[ "${WALK_GONE:-0}" = 1 ] && echo "walk: the client did not last to the walk's end"
exit "$WALK_STATUS"
EOF
chmod +x "$work/walker"
# walk status | its client gone before its end | bench status | the walk's line wanted
while IFS='|' read -r walked gone want line; do
  FAKE_LOBBY=1 WALK_STATUS=$walked WALK_GONE=$gone timeout 120 bash "$bench" "$work/client" "$server" "$index" "$work/walker" "$package" \
    "$tests" >"$work/out.txt" 2>&1
  rc=$?
  [ "$rc" = "$want" ] || fail "a walk that ends with status $walked: status $rc, want $want"
  grep -qE "^  after the walk's flows$line" "$work/out.txt" || fail "a walk that ends with status $walked: no line \"$line\""
done <<'TABLE'
0|0|0| +77.5 MB peak
1|0|0| \(4 shortfalls\) +77.5 MB peak
1|1|1| +no figure: the client did not last to the walk's end
2|0|1| +no figure: the walk did not run to its end \(status 2\)
TABLE
exit $status
