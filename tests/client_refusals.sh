#!/usr/bin/env bash
# What the client refuses, or fails on, with a line and an exit status that shows it:
# - a screen larger than a screen can be (a side over 4096 pixels) is refused before anything
#   starts (exit 2), snapshots asked or not;
# - an empty value for an option that takes a number, a blank or a sign before the number, and a
#   texture budget of 0, are refused before anything starts (exit 2) with one line that names the
#   option;
# - a dump that cannot be written (a full device, as file or as standard output) is said and the
#   run exits 1; one that can be written exits 0;
# - snapshots into a folder that takes no picture (a file, a folder under a file, one that takes
#   no file) are refused before the run with one line that says why (exit 1); a run whose every
#   picture fails to be written (no file may grow) exits 1 with a line that says why, and so does
#   a run on the sample package whose disk fills after its first pictures, saying how many failed;
#   pictures written make no fault.
#   client_refusals.sh <client> <make_sample_index> <package folder>
set -u
d="$(mktemp -d)"
trap '[[ $BASHPID != "$$" ]] || rm -rf "$d"' EXIT
status=0
fail() { echo "$1"; sed 's/^/  /' "$d/err.txt" | tail -n 5; status=1; }
run() { "$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 2 "$@" 2>"$d/err.txt"; }
client="$1" make_index="$2" package="$3"

# The error output holds that one line and nothing else.
only_line() { [ "$(cat "$d/err.txt")" = "$1" ]; }

for screen in 16384x16384 4097x100 100x4097; do
  run --screen "$screen" --snapshot "$d/snapshots" >/dev/null
  rc=$?
  [ "$rc" = 2 ] || fail "--screen $screen: exit $rc, want 2"
  only_line "client: --screen $screen: a screen is at most 4096 pixels a side" || fail "--screen $screen: not one line that says why"
  [ ! -e "$d/snapshots" ] || fail "--screen $screen: snapshots were taken"
done

for option in --frames --fps --memory --graphics-memory --texture-budget --screen --script-budget-ms --patch-budget-ms \
  --script-total-ms --patch-total-ms --log-line-bytes --log-file-bytes; do
  run "$option" '' >/dev/null
  rc=$?
  [ "$rc" = 2 ] || fail "$option '': exit $rc, want 2"
  what="a number"
  [ "$option" = --screen ] && what="WxH"
  only_line "client: $option needs $what, not an empty value" || fail "$option '': not one line that names it"
done
# A blank or a sign before a number is refused too (the conversion would take " 5" and "+5" for 5).
for value in ' 5' '+5' '-5' $'\t5'; do
  for option in --texture-budget --frames --log-file-bytes; do
    run "$option" "$value" >/dev/null
    rc=$?
    [ "$rc" = 2 ] || fail "$option '$value': exit $rc, want 2"
    only_line "client: $option '$value': a number is written in digits only, with no blank or sign before it" ||
      fail "$option '$value': not one line that names it"
  done
done
run --screen ' 720x1280' >/dev/null
rc=$?
[ "$rc" = 2 ] || fail "--screen ' 720x1280': exit $rc, want 2"
only_line "client: --screen ' 720x1280': a size is written WxH in digits only, with no blank or sign" ||
  fail "--screen ' 720x1280': not one line that names it"
run --texture-budget 0 >/dev/null
rc=$?
[ "$rc" = 2 ] || fail "--texture-budget 0: exit $rc, want 2"
only_line "client: --texture-budget 0: a budget of 0 MB would refuse every picture" || fail "--texture-budget 0: not one line that says why"
[ ! -e "$d/persistent" ] || fail "a refused run started"

: >"$d/a-file"
cases=("$d/a-file|it is a file, not a folder"
  "$d/a-file/shots|the folder cannot be made: Not a directory")
# A folder that takes no file: a read-only one for a user, the kernel's /sys for root (which
# writes into read-only folders).
if [ "$(id -u)" != 0 ]; then
  mkdir "$d/read-only" && chmod 555 "$d/read-only"
  cases+=("$d/read-only|no file can be made in it: Permission denied")
elif [ -d /sys ] && ! touch /sys/qvn-probe 2>/dev/null; then
  cases+=("/sys|no file can be made in it: Permission denied")
fi
for c in "${cases[@]}"; do
  folder="${c%%|*}"
  why="${c#*|}"
  run --snapshot "$folder" >"$d/out.txt"
  rc=$?
  [ "$rc" = 1 ] || fail "--snapshot $folder: exit $rc, want 1"
  only_line "client: cannot take snapshots into $folder: $why" || fail "--snapshot $folder: not one line that says why"
  [ ! -s "$d/out.txt" ] || fail "--snapshot $folder: the run started"
done

# Every picture fails as it is written: no file may grow (the signal that would end the client
# ignored, so that writes fail with their error instead); its lines through a pipe, which may.
(trap '' XFSZ; ulimit -f 0; exec "$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" \
  --frames 2 --snapshot "$d/no-room" 2>&1 >/dev/null) | cat >"$d/err.txt"
rc=${PIPESTATUS[0]}
[ "$rc" = 1 ] || fail "--snapshot with no file growing: exit $rc, want 1"
grep -Eq "^client: (none of the [0-9]+ snapshots could|the snapshot could not) be written into $d/no-room: the file cannot be written: File too large$" "$d/err.txt" ||
  fail "--snapshot with no file growing: no line says why the run failed"

# The disk fills after the first pictures: a run on a copy of the package, offline (its addresses
# where nothing listens), the package taken as installed (its versions stored: nothing is copied,
# so that it reaches the login screen at once), writes the login screen's first two pictures; then
# no file may grow (as on a full disk, each write fails with its error), and the picture of the
# stopped run's last frame fails. Its lines go through pipes, which may grow.
cp -r "$package" "$d/sample"
sed -i 's/^is_skip_download=.*/is_skip_download=true/' "$d/sample/Resources/Configs/pack_cfg.txt"
sed -i 's#127\.0\.0\.1:[0-9]*/#127.0.0.1:1/#g' "$d/sample/Configs/server_list.xml" "$d/sample/Configs/launch_cfg.xml"
# The changed files' lines: the launch holds the package's files against its index.
"$make_index" "$d/sample" >/dev/null
mkdir -p "$d/full/persistent"
cp "$d/sample/client_version.txt" "$d/full/persistent/client_version.txt"
core="$(sed -n 's/^core_version=//p' "$d/sample/Resources/Configs/core_version.txt")"
printf '{"PREFS_QVNZT_CORE_VERSION": {"t": "s", "v": "%s"}}\n' "$core" >"$d/full/persistent/prefs.json"
mkfifo "$d/full/out" "$d/full/err"
cat <"$d/full/out" >"$d/full/out.txt" &
cat <"$d/full/err" >"$d/full/err.txt" &
(trap '' XFSZ; exec "$client" --packaged "$d/sample" --persistent "$d/full/persistent" --temp "$d/full/temp" --frames 0 \
  --snapshot "$d/full/shots" >"$d/full/out" 2>"$d/full/err") &
cpid=$!
trap '[[ $BASHPID != "$$" ]] || { kill "$cpid" 2>/dev/null; rm -rf "$d"; }' EXIT
# Two pictures written (bounded: 90 s).
for _ in $(seq 1 900); do
  [ "$(grep -c '^client: snapshot ' "$d/full/out.txt")" -ge 2 ] && break
  kill -0 "$cpid" 2>/dev/null || break
  sleep 0.1
done
written="$(grep -c '^client: snapshot ' "$d/full/out.txt")"
if [ "$written" -ge 2 ]; then
  prlimit --pid "$cpid" --fsize=0
  kill -TERM "$cpid"
  wait "$cpid"
  rc=$?
  wait
  [ "$rc" = 1 ] || fail "--snapshot on a disk that fills: exit $rc, want 1"
  written="$(grep -c '^client: snapshot ' "$d/full/out.txt")"
  pictures="$(find "$d/full/shots" -name '*.png' | wc -l)"
  [ "$pictures" = "$written" ] || fail "--snapshot on a disk that fills: $pictures pictures for $written written"
  # "N of the M snapshots", the M the N failed and the pictures written.
  counts="$(sed -En "s#^client: ([0-9]+) of the ([0-9]+) snapshots could not be written into $d/full/shots: the file cannot be written: File too large\$#\1 \2#p" "$d/full/err.txt")"
  read -r failed total <<<"${counts:-0 0}"
  [ "$failed" -ge 1 ] && [ "$total" = $((failed + written)) ] ||
    { sed 's/^/  /' "$d/full/err.txt" | tail -n 5; fail "--snapshot on a disk that fills: no line says how many and why"; }
else
  kill "$cpid" 2>/dev/null
  tail -n 20 "$d/full/out.txt"
  fail "--snapshot on the sample package: $written pictures written, want 2 before the disk fills"
fi
trap '[[ $BASHPID != "$$" ]] || rm -rf "$d"' EXIT

run --dump-scene /dev/full >/dev/null
rc=$?
[ "$rc" = 1 ] || fail "--dump-scene /dev/full: exit $rc, want 1"
grep -q "^client: cannot write the scene dump to /dev/full$" "$d/err.txt" || fail "--dump-scene /dev/full: not said"

run --dump-scene - >/dev/full
rc=$?
[ "$rc" = 1 ] || fail "--dump-scene - to a full standard output: exit $rc, want 1"
grep -q "^client: cannot write the scene dump to -$" "$d/err.txt" || fail "--dump-scene - to a full standard output: not said"

run --dump-scene "$d/scene.txt" --dump-texts "$d/texts.txt" --snapshot "$d/shots" >/dev/null
rc=$?
[ "$rc" = 0 ] || fail "dumps to files and pictures: exit $rc, want 0"
[ -s "$d/scene.txt" ] || fail "the scene dump is empty"
ls "$d/shots"/*.png >/dev/null 2>&1 || fail "no picture was written"
[ -z "$(ls -A "$d/shots" | grep -v '\.png$')" ] || fail "the snapshot folder holds more than pictures"
exit $status
