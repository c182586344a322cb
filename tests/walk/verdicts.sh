#!/usr/bin/env bash
# The walk's own verdicts, on small scripted runs of the client:
#   verdicts.sh faults <walk command and its common arguments...>
#     the planted faults (planted_faults.txt): a lobby object that opens nothing, an error line, a
#     request the server leaves unanswered, four texts the screen does not show (under a canvas group
#     at 0, masked, covered, off the screen) and a crash each fail the walk with a line naming what
#     fell short; a fault listed as a known gap is logged as one and fails nothing; the step after the
#     crash is not run.
#   verdicts.sh clean <walk command...>
#     a short walk with only a known gap passes, and its log names the gap and the view it opened.
#   verdicts.sh language <walk command...>
#     a label looked up under a text key the package lacks (planted_language.txt) fails the walk
#     with the lookup's "Language Missing" line and the key.
# The walk's own gap list is given too, so that what the others' work has not closed yet in the
# lobby fails neither run; every other shortfall does.
set -uo pipefail
mode="$1"
shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
common=(--out "$out" --allow "$here/allowed_errors.txt" --gaps "$here/known_gaps.txt" --gaps "$here/planted_gap.txt")
fail() { echo "verdicts: $1"; echo "---- the walk's log"; cat "$out/walk.txt"; exit 1; }
has() { grep -qF -- "$1" "$out/walk.txt" || fail "no line: $1"; }
# walk FILE CODE: the walk over FILE ends with CODE (0 passed, 1 failed).
walk() {
  "${run[@]}" "${common[@]}" --walk "$here/$1" >/dev/null 2>&1
  local code=$?
  [ "$code" = "$2" ] || fail "the walk ended with $code, not $2"
}
run=("$@")
case "$mode" in
  faults)
    run+=(--server-arg --unanswered --server-arg PBGMOrderREQ)
    walk planted_faults.txt 1
    has "walk: FAIL: [planted] press UI/ui_lobby/TopLeft/level_text: uisetting did not come on top in 60 frames (on top: ui_lobby)"
    has "walk: FAIL: [planted] error line (1x, first in send TestAS nothing): [Error] TestAS: \"nothing\" is no asset id"
    has "walk: FAIL: [planted] the server has no answer for PBGMOrderREQ, in "
    has "walk: FAIL: [planted] not drawn in ui_lobby: UI/ui_lobby/Planted_alpha/PlantedText: \"Planted alpha\": alpha: the canvas group of UI/ui_lobby/Planted_alpha is at 0 (first in send uiplant alpha)"
    has "walk: FAIL: [planted] not drawn in ui_lobby: UI/ui_lobby/Planted_mask/PlantedText: \"Planted mask\": masked: wholly outside the mask of UI/ui_lobby/Planted_mask (first in send uiplant mask)"
    has "walk: FAIL: [planted] not drawn in ui_lobby: UI/ui_lobby/Planted_covered/PlantedText: \"Planted covered\": covered by UI/ui_lobby/Planted_covered/PlantedCover (drawn after it) (first in send uiplant covered)"
    has "walk: FAIL: [planted] not drawn in ui_lobby: UI/ui_lobby/Planted_offscreen/PlantedText: \"Planted offscreen\": off screen"
    has "walk: FAIL: [planted] the client crashed (signal 11"
    has "walk: known gap: [planted] press UI/ui_lobby/TopLeft/text_name_1: uimyfriends did not come on top in 60 frames (on top: ui_lobby) -- missing: a planted gap: the player's name opens nothing"
    has "walk: not run (the client has ended): press UI/ui_lobby/Buttons/button_setting => uisetting"
    fails="$(grep -c '^walk: FAIL: ' "$out/walk.txt")"
    [ "$fails" = 8 ] || fail "$fails FAIL lines, not the 8 planted"
    has "walk: failed: 8 shortfalls;"
    echo "verdicts: the eight planted faults failed the walk, each by name; the planted gap did not"
    ;;
  clean)
    walk clean_walk.txt 0
    has "walk: known gap: [clean] press UI/ui_lobby/TopLeft/text_name_1: uimyfriends did not come on top"
    has "walk:   uisetting by press UI/ui_lobby/Buttons/button_setting, snapshots/"
    has "walk: passed: "
    grep -q '^walk: FAIL: ' "$out/walk.txt" && fail "a FAIL line in a passing walk"
    echo "verdicts: the clean walk passed with its known gap logged"
    ;;
  language)
    walk planted_language.txt 1
    has "walk: FAIL: [planted text] error line (1x, first in send uiplant language): [Error] Language Missing 999999999"
    has "walk: failed: "
    echo "verdicts: the text the package lacks failed the walk by its key"
    ;;
  *) echo "usage: verdicts.sh faults|clean|language <walk command...>"; exit 2 ;;
esac
