#!/usr/bin/env bash
# The first launch of a package into a new writable folder, with its progress: the client copies
# the packaged files there (two every 0.15 s), takes the update and comes to the login screen, where
# it is stopped (at most 900 frames). A line every 2 s says how many files are in place, or on a
# terminal a bar is redrawn in place; the last line says when the login screen was reached.
#   first_launch.sh <client> <package folder> <persistent folder> <temporary folder> <log file>
set -uo pipefail
client="$1" package="$2" persistent="$3" temp="$4" log="$5"

# The files the copy puts in place: the entries of the packaged index files it copies from (the
# bundles are not copied).
indexes=(Configs/config_index.txt qvn_scripts/luascript_index.txt templates/templates_index.txt)
total=0
for f in "${indexes[@]}"; do
  [ -f "$package/$f" ] && total=$((total + $(wc -l <"$package/$f")))
done
copied() {
  local dirs=()
  for f in "${indexes[@]}"; do [ -d "$persistent/${f%%/*}" ] && dirs+=("$persistent/${f%%/*}"); done
  [ ${#dirs[@]} -eq 0 ] && { echo 0; return; }
  find "${dirs[@]}" -type f ! -name '*_index.txt' ! -name 'temp_cp_*' | wc -l
}

"$client" --packaged "$package" --persistent "$persistent" --temp "$temp" --frames 900 >"$log" 2>&1 &
pid=$!
trap '[[ $BASHPID != "$$" ]] || kill "$pid" 2>/dev/null || true' EXIT
start=$SECONDS
tty=0
[ -t 1 ] && tty=1
say() {
  if [ "$tty" = 1 ]; then printf '\r\033[K%s' "$1"; else printf '%s\n' "$1"; fi
}
# A bar of 30 marks for $1 files of the total.
bar() {
  local width=30 filled=0
  [ "$total" -gt 0 ] && filled=$(($1 * width / total))
  [ "$filled" -gt "$width" ] && filled=$width
  printf '[%s%s]' "$(printf '%*s' "$filled" '' | tr ' ' '#')" "$(printf '%*s' "$((width - filled))" '' | tr ' ' '.')"
}
reached=0
last=-100
while kill -0 "$pid" 2>/dev/null; do
  if grep -q 'game state LOGIN' "$log" 2>/dev/null; then
    reached=1
    # The launch is done: the rest of the frames would only wait at the login screen.
    kill -TERM "$pid" 2>/dev/null || true
    break
  fi
  now=$((SECONDS - start))
  n=$(copied)
  if [ "$tty" = 1 ] || [ $((now - last)) -ge 2 ]; then
    last=$now
    if [ "$n" -lt "$total" ]; then
      if [ "$tty" = 1 ]; then say "dev: unpacking $(bar "$n") $n/$total files, $now s"
      else say "dev: unpacking: $n of $total files in place ($now s)"; fi
    else
      if [ "$tty" = 1 ]; then say "dev: unpacked $(bar "$n") $n/$total files; the update and the login screen, $now s"
      else say "dev: unpacked: $n of $total files in place; the update, then the login screen ($now s)"; fi
    fi
  fi
  sleep 0.5
done
wait "$pid" 2>/dev/null
trap - EXIT
[ "$tty" = 1 ] && printf '\n'
if [ "$reached" = 1 ] || grep -q 'game state LOGIN' "$log" 2>/dev/null; then
  echo "dev: the first launch reached the login screen in $((SECONDS - start)) s; later runs start there"
else
  echo "dev: the first launch ended before the login screen; its output: $log" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
