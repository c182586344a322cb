#!/usr/bin/env bash
# The client's memory, against its goals: its peak (resident, as the system counts it) at the
# lobby, at the lobby taking pictures (--snapshot), and over the walk's flows (tests/walk/, which
# takes a picture of every screen it settles on; each group in a client of its own, the highest
# peak of them), each with the most its textures held. Memory,
# unlike time, holds from one machine to the next: the figures are absolute megabytes, and the
# goals are too.
#   bench_memory.sh <client> <content_server> <make_sample_index> <client_walk|""> <package> <tests folder> [args]
# An argument --benchmark_filter=X (as ./dev bench passes its filter) runs it only when X matches
# "memory"; --no-walk leaves out the walk (several minutes); --check ends it with status 1 when a
# figure is over its goal (otherwise it says so and ends with 0, as the other benchmarks do). A run
# that does not reach what it measures (the lobby built and 150 frames past it; every group's walk
# at its end without a shortfall, its client still running) gives no figure: it is named, and the
# benchmark ends with status 1 whatever the options.
set -uo pipefail
client="$1" server="$2" index="$3" walker="$4" package="$5" tests="$6"
shift 6
walk=1 check=0
for a in "$@"; do
  case "$a" in
    --benchmark_filter=*)
      f="${a#--benchmark_filter=}"
      [ -z "$f" ] || grep -qiE -- "$f" <<<"memory" || exit 0
      ;;
    --no-walk) walk=0 ;;
    --check) check=1 ;;
  esac
done

results=()
failed=0 unreached=0
# name, the client's memory line (or "unreached: why"), goal in MB
record() {
  local name="$1" line="$2" goal="$3" peak held verdict
  if [ "${line#unreached: }" != "$line" ]; then
    results+=("$(printf '%-40s %s' "$name" "no figure: ${line#unreached: }")")
    unreached=1
    return
  fi
  peak="$(sed -n 's/^client: memory at its peak \([0-9.]*\) MB.*/\1/p' <<<"$line")"
  held="$(sed -n 's/.*textures held at most \([0-9.]*\) MB.*/\1/p' <<<"$line")"
  if [ -z "$peak" ]; then
    results+=("$(printf '%-40s %s' "$name" "no figure: the client's run did not end with its memory line")")
    unreached=1
    return
  fi
  verdict="within"
  awk -v p="$peak" -v g="$goal" 'BEGIN { exit !(p > g) }' && { verdict="OVER"; failed=1; }
  results+=("$(printf '%-40s %8.1f MB peak   goal %4d MB (%s)   textures at most %6.1f MB' "$name" "$peak" "$goal" "$verdict" "$held")")
}

# One client to the lobby and 150 frames past it being built on top (bounded: 240 s), in a world
# of its own; prints its memory line, or "unreached: " and what it did not reach.
lobby_run() (
  . "$tests/sample_world.sh" "$server" "$index" "$package"
  "$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 0 --user "bench$RANDOM" \
    "$@" <"$d/stdin" >"$d/out.txt" 2>&1 &
  cpid=$!
  open_console
  # A client that ended leaves its console pipe closed: a line written to it fails, ending nothing.
  trap '' PIPE
  start=$SECONDS built="" frame=""
  while kill -0 "$cpid" 2>/dev/null && [ $((SECONDS - start)) -le 240 ]; do
    before="$(grep -c '^uitop:' "$d/out.txt" || true)"
    say uitop 2>/dev/null || break
    for _ in $(seq 1 300); do
      [ "$(grep -c '^uitop:' "$d/out.txt" || true)" -gt "$before" ] && break
      kill -0 "$cpid" 2>/dev/null || break
      sleep 0.1
    done
    line="$(grep '^uitop:' "$d/out.txt" | tail -n 1)"
    frame="$(sed -n 's/^uitop: frame=\([0-9]*\) .*/\1/p' <<<"$line")"
    if [ -z "$built" ] && grep -q 'game state LOBBY' "$d/out.txt" && grep -q ' ui_lobby\*' <<<"$line"; then built="$frame"; fi
    [ -n "$built" ] && [ -n "$frame" ] && [ "$frame" -ge $((built + 150)) ] && break
    sleep 0.5
  done
  ended=0
  kill -0 "$cpid" 2>/dev/null || ended=1
  kill -TERM "$cpid" 2>/dev/null
  wait "$cpid"
  cpid=""
  if [ -z "$built" ] || [ -z "$frame" ] || [ "$frame" -lt $((built + 150)) ]; then
    local what="the lobby built on top"
    [ -n "$built" ] && what="150 frames past the lobby built on top"
    if [ "$ended" = 1 ]; then echo "unreached: the client ended before $what"
    else echo "unreached: $what did not come within 240 s"; fi
    return
  fi
  grep '^client: memory at its peak' "$d/out.txt" | tail -n 1
)

echo "client memory (absolute MB: memory, unlike time, holds from one machine to the next)"
shots="$(mktemp -d)"
record "the lobby" "$(lobby_run)" 60
record "the lobby, taking pictures" "$(lobby_run --snapshot "$shots")" 80
rm -rf "$shots"
if [ "$walk" = 1 ] && [ -n "$walker" ]; then
  # The walk's flows: each group of the index in a client of its own, from a new install, as its
  # test plays it (the groups are written each for a new player: played in turn in one client, a
  # flow would fall short on what an earlier one spent, and the rest of it go unmeasured). A few
  # at a time (QVN_JOBS, 4 by default); the figure is the highest peak of them, named with its
  # group. A walk with a shortfall gives no figure: its flow stopped at its first shortfall.
  out="$(mktemp -d)"
  mapfile -t groups < <(sed -n 's/^group \([^ ]*\) \([^ ]*\)$/\1 \2/p' "$tests/walk/walk.txt")
  running=0
  for g in "${groups[@]}"; do
    read -r name file <<<"$g"
    (
      "$walker" --client "$client" --server "$server" --index "$index" --package "$package" --out "$out/$name" \
        --walk "$tests/walk/$file" --allow "$tests/walk/allowed_errors.txt" --refuse "$tests/walk/refused_lines.txt" \
        --gaps "$tests/walk/known_gaps.txt" >"$out/$name.walk.txt" 2>&1
      echo $? >"$out/$name.status"
    ) &
    running=$((running + 1))
    if [ "$running" -ge "${QVN_JOBS:-4}" ]; then wait -n; running=$((running - 1)); fi
  done
  wait
  line="" name="" best="" short=() gone=""
  for g in "${groups[@]}"; do
    read -r group _ <<<"$g"
    status="$(cat "$out/$group.status" 2>/dev/null || echo 2)"
    if grep -q "the client did not last to the walk's end" "$out/$group.walk.txt"; then
      [ -n "$gone" ] || gone="the client of group $group did not last to its walk's end, so not every flow was measured"
    elif [ "$status" = 1 ]; then
      short+=("$group: $(grep -o '[0-9]* shortfalls' "$out/$group.walk.txt" | tail -n 1)")
    elif [ "$status" != 0 ]; then
      [ -n "$gone" ] || gone="the walk of group $group did not run to its end (status $status), so not every flow was measured"
    fi
    peak_line="$(grep '^client: memory at its peak' "$out/$group/client.txt" 2>/dev/null | tail -n 1)"
    peak="$(sed -n 's/^client: memory at its peak \([0-9.]*\) MB.*/\1/p' <<<"$peak_line")"
    if [ -n "$peak" ] && { [ -z "$best" ] || awk -v p="$peak" -v b="$best" 'BEGIN { exit !(p > b) }'; }; then
      best="$peak" line="$peak_line" name="$group"
    fi
  done
  if [ -n "$gone" ]; then
    line="unreached: $gone"
  elif [ "${#short[@]}" -gt 0 ]; then
    list="$(printf '%s; ' "${short[@]}")"
    line="unreached: ${#short[@]} of ${#groups[@]} groups fell short (${list%; }), so their flows stopped there"
  elif [ -z "$line" ]; then
    line="unreached: no group's client ended with its memory line"
  fi
  record "after the walk's flows (highest: ${name:-none})" "$line" 120
  rm -rf "$out"
elif [ "$walk" = 1 ]; then
  results+=("after the walk's flows: not measured (the tree has no developer console, so no walk)")
fi
for r in "${results[@]}"; do echo "  $r"; done
if [ "$unreached" = 1 ]; then
  echo "bench_memory: a run did not reach what it measures (named above): no figure for it" >&2
  exit 1
fi
[ "$check" = 1 ] && exit "$failed"
exit 0
