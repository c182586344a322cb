#!/usr/bin/env bash
# Every `./dev run ...` line of the README, run as ./dev runs it (the package, its server, the login
# by name; the first launch once, with its progress) with a short frame count (a run until stopped
# runs until the others have ended), and the state or the file the README says it gives, checked.
# A README line that has no check here fails the test, so that every example keeps one.
#   readme_runs.sh <client> <content_server> <make_sample_index> <package folder> <README> <first_launch.sh>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4" readme="$5" first_launch="$6"
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"
frames=450
fail() {
  echo "$1"
  for f in "$d"/first*.txt "$d"/run*/out.txt; do [ -f "$f" ] && { echo "== $f"; tail -n 20 "$f"; }; done
  tail -n 20 "$d/server.txt" 2>/dev/null || true
  exit 1
}

# The lines: in code blocks and in backquotes, "./dev run" and its words, with what is piped in.
mapfile -t lines < <(grep -oE '(echo "[^"]*" \| )?\./dev run( +[A-Za-z0-9:._/-]+)*' "$readme" | sed 's/ *$//' | sort -u)
[ ${#lines[@]} -gt 0 ] || fail "no ./dev run line in $readme"

# The first launch, as ./dev makes it before a run: the package with its server, and the copy that
# skips the download (--no-server). Its progress names the files in place and the login screen.
offline="$d/offline_package"
cp -r "$package" "$offline"
sed -i 's/^is_skip_download=.*/is_skip_download=true/' "$offline/Resources/Configs/pack_cfg.txt"
bash "$first_launch" "$client" "$d/package" "$d/unpacked" "$d/temp" "$d/first_launch_log.txt" >"$d/first.txt" 2>&1 &
first=$!
bash "$first_launch" "$client" "$offline" "$d/unpacked_offline" "$d/temp_offline" "$d/first_offline_log.txt" \
  >"$d/first_offline.txt" 2>&1 || fail "the first launch without a server failed"
wait "$first" || fail "the first launch failed"
for f in "$d/first.txt" "$d/first_offline.txt"; do
  grep -qE '^dev: unpacking: [0-9]+ of [0-9]+ files in place \([0-9]+ s\)$' "$f" || fail "no progress line in $f"
  tail -n 1 "$f" | grep -q '^dev: the first launch reached the login screen in [0-9]* s' || fail "no login line at the end of $f"
done

# Each line in a folder of its own (./dev runs in the repository's root: a relative path lands
# there), with a copy of the unpacked writable folder and a name of its own on the one server.
k=0
endless=()
for line in "${lines[@]}"; do
  k=$((k + 1))
  run="$d/run$k"
  mkdir -p "$run/temp"
  input=""
  [[ "$line" == echo* ]] && { input="${line#echo \"}"; input="${input%%\"*}"; }
  read -r -a args <<<"${line#*./dev run}"
  login=(--user "readme$k")
  unpacked="$d/unpacked"
  pkg="$d/package"
  rest=()
  for a in "${args[@]}"; do
    if [ "$a" = --no-server ]; then login=(); unpacked="$d/unpacked_offline"; pkg="$offline"; else rest+=("$a"); fi
  done
  cp -r "$unpacked" "$run/persistent"
  echo "$line" >"$run/line.txt"
  # What the line pipes in, or nothing.
  if [ -n "$input" ]; then printf '%s\n' "$input" >"$run/stdin.txt"; else : >"$run/stdin.txt"; fi
  # A line that runs until stopped keeps its own frame count; the others end after $frames.
  count=(--frames "$frames")
  [[ " ${args[*]} " == *" --frames 0 "* ]] && count=()
  (cd "$run" && exec "$client" --packaged "$pkg" --persistent "$run/persistent" --temp "$run/temp" --frames 300 \
    "${login[@]}" "${rest[@]}" "${count[@]}" --dump-texts "$run/texts.txt" <"$run/stdin.txt" >"$run/out.txt" 2>&1) &
  if [ ${#count[@]} -eq 0 ]; then endless+=("$k:$!"); else cpids+=($!); fi
done
for p in "${cpids[@]}"; do wait "$p" || true; done
# A run until stopped is still running once the others have ended; then it is stopped, as Ctrl-C
# would.
cpids=()
for e in "${endless[@]}"; do cpids+=("${e#*:}"); done
for e in "${endless[@]}"; do
  p="${e#*:}" after="$d/run${e%%:*}/after.txt"
  if kill -0 "$p" 2>/dev/null; then echo running >"$after"; else echo ended >"$after"; fi
  kill -TERM "$p" 2>/dev/null || true
  wait "$p" || true
done
cpids=()

# The PNG pictures of a folder: each a PNG of that width and height (the IHDR chunk's fields).
pictures_of_size() {
  local dir="$1" w="$2" h="$3" f header want
  want="$(printf '89504e470d0a1a0a0000000d49484452%08x%08x' "$w" "$h")"
  ls "$dir"/*.png >/dev/null 2>&1 || return 1
  for f in "$dir"/*.png; do
    header="$(od -An -tx1 -N24 "$f" | tr -d ' \n')"
    [ "$header" = "$want" ] || { echo "$f: $header"; return 1; }
  done
}
k=0
for line in "${lines[@]}"; do
  k=$((k + 1))
  run="$d/run$k"
  out="$run/out.txt"
  grep -q 'game state LOGIN' "$out" || fail "$line: never at the login screen"
  case "$line" in
    "./dev run")
      grep -q 'game state LOBBY' "$out" || fail "$line: never in the lobby"
      # The warnings of the way to the lobby, each of a kind the README names.
      warnings="$(awk '/game state LOBBY/ { exit } /^\[Warning\]/' "$out")"
      n="$(printf '%s\n' "$warnings" | grep -c . || true)"
      [ "$n" = 18 ] || fail "$line: $n warnings on the way to the lobby; the README says eighteen"
      other="$(printf '%s\n' "$warnings" | grep -vE '^\[Warning\] (@ KestrelSDKAgent:Start|=== Android Analysis Point: |@ KestrelSDK analysis event: |Remote ServerList: |\*\*\* ClientVersion, |登陆完成！在此添加后续代码$)' || true)"
      [ -z "$other" ] || fail "$line: a warning the README does not name: $other"
      points="$(printf '%s\n' "$warnings" | grep -c '=== Android Analysis Point: ' || true)"
      [ "$points" = 7 ] || fail "$line: $points analysis points; the README says seven" ;;
    "./dev run --frames 0")
      grep -q 'game state LOBBY' "$out" || fail "$line: never in the lobby"
      [ "$(cat "$run/after.txt")" = running ] || fail "$line: ended before it was stopped" ;;
    "./dev run --snapshot build/run/shots")
      pictures_of_size "$run/build/run/shots" 720 1280 || fail "$line: not every picture is 720 x 1280"
      # The login screen at its first frame, and the daily sign-in over the lobby once settled.
      ls "$run/build/run/shots" | grep -q -- '-ui_login\.first\.png$' || fail "$line: no picture of the login screen"
      ls "$run/build/run/shots" | grep -q -- '[0-9]-uicheckin_main\.png$' || fail "$line: no picture of the lobby's sign-in" ;;
    "./dev run --no-server")
      ! grep -q 'game state LOBBY' "$out" || fail "$line: in the lobby without a server"
      grep -qF "[Warning] Remote ServerList: 'http://127.0.0.1:8000/serverlist/" "$out" ||
        fail "$line: the server list is not asked of 127.0.0.1:8000" ;;
    "./dev run --screen 1080x1920 --snapshot build/run/shots")
      pictures_of_size "$run/build/run/shots" 1080 1920 || fail "$line: not every picture is 1080 x 1920" ;;
    "./dev run --open uitask_daily --snapshot build/run/shots")
      last="$(ls "$run/build/run/shots" | sort | tail -n 1)"
      [[ "$last" == *-uitask_daily.png ]] || fail "$line: the last picture is $last"
      pictures_of_size "$run/build/run/shots" 720 1280 || fail "$line: not every picture is 720 x 1280"
      for task in "Log in" "Serve coffee" "Visit the cafe"; do
        grep -F "UI/uitask_daily/" "$run/texts.txt" | grep -qF ": $task" || fail "$line: the daily tasks lack \"$task\""
      done ;;
    "./dev run --open ui_battle:1")
      grep -q 'client: view uistage_serving opened with the answer to the entry of ui_battle:1' "$out" ||
        fail "$line: no serving battle"
      grep -q 'content_server: request PBTollgateRequestREQ tollgate_id=1$' "$d/server.txt" || fail "$line: no stage start" ;;
    'echo "additem 9 301 1" | ./dev run')
      grep -q "content_server: login of \"readme$k\"" "$d/server.txt" || fail "$line: no login"
      grep -qF 'content_server: GM order ":additem 9 301 1"' "$d/server.txt" || fail "$line: no GM order" ;;
    *) fail "the README's line \"$line\" has no check in $0: add one" ;;
  esac
  echo "ok: $line"
done
echo "${#lines[@]} ./dev run lines of the README do what it says"
