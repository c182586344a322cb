#!/usr/bin/env bash
# Data files damaged in the writable folder after a first launch, on a copy of the sample package:
# a table, the server list and the bundle definitions, each cut in half, overwritten with random
# bytes of its size or emptied (three launches from copies of the first one's writable folder, each
# file damaged a different way in each), and in the first also the one file the update brought. Each
# launch mends every damaged file with one line that names it, reaches the lobby with every table
# loaded and no error, and leaves each file as its index line says: the package's put back, the
# update's fetched again.
#   client_mend.sh <client> <content_server> <make_sample_index> <package folder>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4"
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"

# Waits for the pattern in the file while the client runs, until the time `until` (SECONDS).
wait_line() {
  local file="$1" pattern="$2" pid="$3"
  while [ "$SECONDS" -lt "$until" ]; do
    grep -qF -- "$pattern" "$file" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "not seen in $file: $pattern"
  tail -n 40 "$file"
  tail -n 20 "$d/server.txt"
  exit 1
}

# The first launch unpacks the package and takes the update (bounded: 100 s); it is stopped at the
# login screen.
"$client" --packaged "$d/package" --persistent "$d/first" --temp "$d/temp" --frames 0 >"$d/first.txt" 2>&1 &
cpid=$!
until=$((SECONDS + 100))
wait_line "$d/first.txt" "client: game state LOGIN" "$cpid"
kill -TERM "$cpid"
wait "$cpid" || { echo "the first launch did not end cleanly"; tail -n 20 "$d/first.txt"; exit 1; }
cpid=""

damage() {
  local file="$1" size
  size=$(stat -c %s "$file")
  case "$2" in
    cut) truncate -s $((size / 2)) "$file" ;;
    random) head -c "$size" /dev/urandom >"$file" ;;
    empty) : >"$file" ;;
  esac
}
ways=(cut random empty)
tables=(templates/item.bytes templates/global.bytes templates/uiconfig.bytes)
note=Configs/update_note.txt  # not in the package: the update brought it
[ -f "$d/first/$note" ] || { echo "the first launch did not store the update's $note"; exit 1; }
declare -A damaged
for i in 0 1 2; do
  cp -r "$d/first" "$d/p$i"
  damaged[$i]="${tables[$i]} Configs/server_list.xml Configs/BundleDef.bytes"
  damage "$d/p$i/${tables[$i]}" "${ways[$i]}"
  damage "$d/p$i/Configs/server_list.xml" "${ways[$(((i + 1) % 3))]}"
  damage "$d/p$i/Configs/BundleDef.bytes" "${ways[$(((i + 2) % 3))]}"
done
damage "$d/p0/$note" random
damaged[0]+=" $note"

# The three at once (bounded: 100 s to the lobby).
for i in 0 1 2; do
  "$client" --packaged "$d/package" --persistent "$d/p$i" --temp "$d/t$i" --frames 0 --user "mend$i" >"$d/out$i.txt" 2>&1 &
  cpids+=($!)
done
until=$((SECONDS + 100))
for i in 0 1 2; do wait_line "$d/out$i.txt" "client: game state LOBBY" "${cpids[$i]}"; done
for i in 0 1 2; do
  kill -TERM "${cpids[$i]}"
  wait "${cpids[$i]}" || { echo "launch $i did not end cleanly"; tail -n 20 "$d/out$i.txt"; exit 1; }
done
cpids=()

status=0
bad() { echo "launch $1: $2"; status=1; }
for i in 0 1 2; do
  out="$d/out$i.txt"
  grep -q '^client: 148 of 148 table files loaded' "$out" || bad "$i" "not every table loaded: $(grep 'table files loaded' "$out")"
  errors="$(grep '^\[Error\]\|^\[Exception\]' "$out" || true)"
  [ -z "$errors" ] || bad "$i" "errors: $errors"
  mended="$(grep -c 'does not match its index line' "$out" || true)"
  [ "$mended" = "$(wc -w <<<"${damaged[$i]}")" ] || bad "$i" "$mended files mended, want: ${damaged[$i]}"
  for f in ${damaged[$i]}; do
    dir="${f%%/*}" name="${f#*/}"
    case "$dir" in Configs) idx=config_index.txt ;; templates) idx=templates_index.txt ;; esac
    line="$(awk -v n="$name" '{ sub(/\r$/, "") } $1 == n { print $3, $5 }' "$d/p$i/$dir/$idx")"
    have=missing
    [ -f "$d/p$i/$f" ] && have="$(md5sum <"$d/p$i/$f" | cut -d' ' -f1) $(stat -c %s "$d/p$i/$f")"
    [ -n "$line" ] && [ "$have" = "$line" ] || bad "$i" "$f is \"$have\", its index line \"$line\""
    if [ "$f" = "$note" ]; then
      grep -qF "[$f] does not match its index line and the package holds no good copy: removed, to be fetched again by the update!" "$out" ||
        bad "$i" "no line says that $f goes for the update to fetch again"
      cmp -s "$d/p$i/$f" "$d/package/cdn/client/$f" || bad "$i" "$f is not the update's"
    else
      [ "$(grep -cF "[$f] does not match its index line: put back from the package!" "$out")" = 1 ] ||
        bad "$i" "not one line says that $f is put back from the package"
      cmp -s "$d/p$i/$f" "$d/package/$f" || bad "$i" "$f is not the package's"
    fi
  done
done
[ "$status" = 0 ] || { tail -n 30 "$d/out0.txt"; exit 1; }
echo "three launches mended their damaged files, each reached the lobby with every table"
