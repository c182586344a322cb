# Sourced by the client scripts: a scratch folder with a copy of the sample package whose update
# server and server list point at a content server of its own, started on a free port of
# 127.0.0.1; what the script started is stopped and the folder removed at exit.
#   . sample_world.sh <content_server> <make_sample_index> <package folder> [server log]
# Sets d (the folder), port and spid; the server's log goes to $d/server.txt unless another file
# is named. A script keeps its client's pid in cpid, or several in cpids, for the clean-up, and
# names in the array scratch the folders of its own it made before (removed with $d by the holder
# below when the script is killed without its clean-up). A script that starts a content server of
# its own on the port sets world_server=no before: none is started here.
d="$(mktemp -d)"
spid="" cpid="" feeder="" hpid=""
cpids=()
stop_pid() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
# The clean-up runs in the script's own shell only: a child the shell forks for a command & and
# that is stopped before it runs the command (a server stopped at once) runs the EXIT trap it
# inherited, and would stop the holder and remove the folder under the script still running.
cleanup() {
  [[ $BASHPID == "$$" ]] || return 0
  if [ -n "$feeder" ]; then exec 3>&-; fi
  for p in "${cpids[@]}"; do stop_pid "$p"; done
  [ -n "$cpid" ] && stop_pid "$cpid"
  [ -n "$spid" ] && stop_pid "$spid"
  [ -n "$hpid" ] && stop_pid "$hpid"
  rm -rf "$d"
}
trap cleanup EXIT
cp -r "$3" "$d/package"
# Two ports held for the script's run, so that no server started beside it takes them: the
# content server's, which the holder hands to it alone, and one where nothing listens. The holder
# ends with the script: a script killed where its clean-up cannot run (SIGKILL) leaves nothing
# running and no folder behind, the holder ends what it started and removes the folders.
: >"$d/ports"
"$1" --hold-ports "$d" "$d" ${scratch[@]+"${scratch[@]}"} >"$d/ports" &
hpid=$!
for _ in $(seq 1 300); do
  [ "$(wc -l <"$d/ports")" -ge 2 ] && break
  kill -0 "$hpid" 2>/dev/null || break
  sleep 0.1
done
port="$(sed -n 1p "$d/ports")" closed="$(sed -n 2p "$d/ports")"
if [ -z "$port" ] || [ -z "$closed" ]; then echo "sample_world: no ports held" >&2; exit 1; fi
sed -i "s#127.0.0.1:8000/#127.0.0.1:$port/#g" "$d/package/Configs/server_list.xml" "$d/package/Configs/launch_cfg.xml"
# The package's other fixed addresses (the second update server, the local list's game servers)
# at the port where nothing listens: nothing else on the machine reaches the client.
sed -i -e "s#127.0.0.1:8001/#127.0.0.1:$closed/#g" -e "s#auth_port=\"[0-9]*\"#auth_port=\"$closed\"#g" \
  -e "s#game_port=\"[0-9]*\"#game_port=\"$closed\"#g" "$d/package/Configs/server_list.xml"
"$2" "$d/package"
if [ "${world_server:-yes}" != no ]; then
  "$1" "$d/package" "$port" --held "$d" >"${4:-$d/server.txt}" 2>&1 &
  spid=$!
fi

# A pipe for a client's standard input ("<$d/stdin"); once the client is started, open_console
# holds its writing end on descriptor 3, and say writes one console line into it.
mkfifo "$d/stdin"
open_console() {
  exec 3>"$d/stdin"
  feeder=1
}
say() { printf '%s\n' "$1" >&3; }

# A script's failure: the message and the logs. Scripts that keep more to show define their own.
fail() {
  echo "$1"
  tail -n 40 "$d/out.txt" 2>/dev/null || true
  tail -n 40 "$d/server.txt" 2>/dev/null || true
  exit 1
}
# Waits (bounded: 90 s) until the pattern is in the file, while the client in cpid runs.
wait_for() {
  local file="$1" pattern="$2"
  for _ in $(seq 1 900); do
    grep -qF -- "$pattern" "$file" && return 0
    kill -0 "$cpid" 2>/dev/null || break
    sleep 0.1
  done
  fail "not seen in $file: $pattern"
}
# The scene dumps the client has ended so far, and the newest whole one copied into dump.txt.
dumps_ended() { grep -c '^=== end of scene dump$' "$d/out.txt" || true; }
newest_dump() {
  awk '/^=== scene dump$/ { n = 0; delete l } { l[++n] = $0 } END { for (i = 1; i <= n; i++) print l[i] }' \
    "$d/out.txt" >"$d/dump.txt"
}
view_on() { grep -q "^  + $1 \[on\]" "$d/dump.txt"; }
