#!/usr/bin/env bash
# The walk's own verdicts, on small scripted runs of the client:
#   verdicts.sh faults <walk command and its common arguments...>
#     the planted faults (planted_faults.txt): a lobby object that opens nothing, an error line, a
#     request the server leaves unanswered, four texts the screen does not show (under a canvas group
#     at 0, masked, covered, off the screen), thirteen things a player would meet (a text over
#     another, a label covered but for its last letter, a mask leaving a sliver of a label, a label
#     longer than its button, a list's viewport under one cell, a row beyond its list's reach, a ghost
#     of a label, a blank text, a picture laid out to nothing, a clear picture, a slider and a toggle
#     without state, a covered text in the view under a pop-up), no view left on the screen, and a
#     crash each fail the walk with a line naming what fell short; a fault listed as a known gap is
#     logged as one and fails nothing; the step after the crash is not run.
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
    has "walk: FAIL: [planted] not drawn in ui_lobby: UI/ui_lobby/Planted_covered/PlantedText: \"Planted covered\": covered by UI/ui_lobby/Planted_covered/PlantedCover (drawn after it): \"Planted covered\" of it hidden (first in send uiplant covered)"
    has "walk: FAIL: [planted] not drawn in ui_lobby: UI/ui_lobby/Planted_offscreen/PlantedText: \"Planted offscreen\": off screen"
    planted="walk: FAIL: [planted] not drawn in ui_lobby: UI/ui_lobby/Planted_"
    has "${planted}overtext/PlantedText: \"Planted overtext\": part covered by the text UI/ui_lobby/Planted_overtext/PlantedOther (drawn after it)"
    has "${planted}lastletter/PlantedText: \"Planted lastletter\": part covered by UI/ui_lobby/Planted_lastletter/PlantedCover (drawn after it): \"Planted lastlette\" of it hidden"
    has "${planted}sliver/PlantedWindow/PlantedText: \"Planted sliver\": cut by the mask of UI/ui_lobby/Planted_sliver/PlantedWindow"
    has "${planted}spill/PlantedButton/PlantedText: \"Planted spill of a long label\": runs outside UI/ui_lobby/Planted_spill/PlantedButton, which holds it"
    has "${planted}strip/PlantedList: list: its viewport ("
    has ") shows less than one of its cells ("
    has "${planted}reach/PlantedList/Viewport/Content/Task0/PlantedText: \"Planted reach 0\": beyond its list's reach: no scrolling brings it"
    has "${planted}ghost/PlantedText: \"Planted ghost\": too little contrast: 1."
    has "${planted}blank/PlantedText: \"\": blank: its view's code wrote it so"
    has "${planted}zero/PlantedPicture: picture (unnamed): laid out to nothing (0x0)"
    has "${planted}clear/PlantedPicture: picture (unnamed): a picture with nothing opaque"
    has "${planted}slider/PlantedSlider: slider: its value (0.8) cannot be seen: it has neither fill nor handle"
    has "${planted}switch/PlantedSwitch: toggle: off, with no check graphic and no toggle beside it in the other state"
    has "${planted}under/PlantedText: \"Planted under\": covered by UI/ui_lobby/Planted_under/PlantedCover (drawn after it)"
    has "walk: FAIL: [planted] no view to check on the screen, in send uiclose ui_lobby"
    has "walk: FAIL: [planted] the client crashed (signal 11"
    has "walk: known gap: [planted] press UI/ui_lobby/TopLeft/text_name_1: uimyfriends did not come on top in 60 frames (on top: ui_lobby) -- missing: a planted gap: the player's name opens nothing"
    has "walk: not run (the client has ended): press UI/ui_lobby/Buttons/button_setting => uisetting"
    fails="$(grep -c '^walk: FAIL: ' "$out/walk.txt")"
    [ "$fails" = 22 ] || fail "$fails FAIL lines, not the 22 planted"
    has "walk: failed: 22 shortfalls;"
    echo "verdicts: the 22 planted faults failed the walk, each by name; the planted gap did not"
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
