#!/usr/bin/env bash
# The walk's own verdicts, on small scripted runs of the client:
#   verdicts.sh faults <walk command and its common arguments...>
#     the planted faults (planted_faults.txt): a lobby object that opens nothing, an error line, a
#     request the server leaves unanswered, four texts the screen does not show (under a canvas group
#     at 0, masked, covered, off the screen), thirteen things a player would meet (a text over
#     another, a label covered but for its last letter, a mask leaving a sliver of a label, a label
#     longer than its button, a list's viewport under one cell, a row beyond its list's reach, a ghost
#     of a label, a blank text, a picture laid out to nothing, a clear picture, a slider and a toggle
#     without state, a covered text in the view under a pop-up), fourteen a phone's screen forbids (a
#     tiny label, a mirrored, a turned and a squashed one, lines over lines, a hairline slider, two
#     switches over each other, a switch in the page's colour, tabs all looking chosen, an empty and
#     an invisible icon, a panel half off the screen, a button without a label, a label at 2.5:1),
#     six of what a view's words and pictures say (a label in letters no font has, a format's
#     placeholder shown, a label off its button, a round icon laid out 4:1, a label on a busy picture,
#     a list cut with its scrolling off), three of where a press lands (a switch under a clear
#     picture that takes presses, a press area padded in to a spot, a disabled button looking as a
#     pressable one), four of pop-ups (the OK box's panel beneath its dim, read at 2.0:1 there and
#     pressed on the dim; its one button disabled, its only way on; the yes/no box without a way
#     back; a pop-up drawn beneath the view it was opened over), no view left on the screen, and a
#     crash each fail the walk with a line naming what fell short
#     (a finding of the draw check by its rule); a fault listed as a known gap is logged as one and
#     fails nothing; the step after the crash is not run.
#   verdicts.sh clean <walk command...>
#     a short walk with only a known gap passes, and its log names the gap and the view it opened.
#   verdicts.sh language <walk command...>
#     a label looked up under a text key the package lacks (planted_language.txt) fails the walk
#     with the lookup's "Language Missing" line and the key.
#   verdicts.sh gift <walk command...>
#     the gift bag's entry pressed at the moment its count-down ends (gift_countdown.txt: the claim
#     of the first gift starts the next one's two minutes): the press waits for the ready root, is
#     taken once it shows, and the gift's view comes; the walk passes.
#   verdicts.sh swap <walk command...>
#     on a stand-in client that swaps the two roots of the gift entry under the first press of
#     "A || B" (its touch down on one, up on the other: lost), the walk presses the other and
#     passes (swap_walk.txt).
#   verdicts.sh tally <walk command...>
#     the tally over groups of a small index (the clean walk's): one passed, one that died (its run
#     started and left nothing), one whose output is of an earlier run, one that failed its walk:
#     each failed by name, and the tally passes over the passed one alone.
# The walk's own gap list is given to the clean and language runs, so that what the others' work
# has not closed yet in the lobby fails neither; the faults run counts the lobby's own draw-check
# findings apart instead. Every other shortfall fails.
set -uo pipefail
mode="$1"
shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
common=(--out "$out" --allow "$here/allowed_errors.txt" --gaps "$here/planted_gap.txt")
# The walk's own gap list names the draw check's open findings by their rule, which would take the
# planted ones too: the faults run leaves it out and counts the lobby's own findings apart.
gaps=(--gaps "$here/known_gaps.txt")
fail() { echo "verdicts: $1"; echo "---- the walk's log"; cat "$out/walk.txt"; exit 1; }
has() { grep -qF -- "$1" "$out/walk.txt" || fail "no line: $1"; }
# walk FILE CODE [without-gaps]: the walk over FILE ends with CODE (0 passed, 1 failed).
walk() {
  local with=("${gaps[@]}")
  [ "${3:-}" = without-gaps ] && with=()
  "${run[@]}" "${common[@]}" "${with[@]}" --walk "$here/$1" >/dev/null 2>&1
  local code=$?
  [ "$code" = "$2" ] || fail "the walk ended with $code, not $2"
}
run=("$@")
case "$mode" in
  faults)
    run+=(--server-arg --unanswered --server-arg PBGMOrderREQ)
    walk planted_faults.txt 1 without-gaps
    has "walk: FAIL: [planted] press UI/ui_lobby/TopLeft/level_text: uisetting did not come on top in 60 frames (on top: ui_lobby)"
    has "walk: FAIL: [planted] error line (1x, first in send TestAS nothing): [Error] TestAS: \"nothing\" is no asset id"
    has "walk: FAIL: [planted] the server has no answer for PBGMOrderREQ, in "
    planted="walk: FAIL: [planted] not drawn in ui_lobby: "
    has "${planted}[alpha-zero] UI/ui_lobby/Planted_alpha/PlantedText: \"Planted alpha\": the canvas group of UI/ui_lobby/Planted_alpha is at 0, and presses still land there (first in send uiplant alpha)"
    has "${planted}[masked] UI/ui_lobby/Planted_mask/PlantedText: \"Planted mask\": wholly outside the mask of UI/ui_lobby/Planted_mask (first in send uiplant mask)"
    has "${planted}[covered] UI/ui_lobby/Planted_covered/PlantedText: \"Planted covered\": covered by UI/ui_lobby/Planted_covered/PlantedCover (drawn after it): \"Planted covered\" of it hidden (first in send uiplant covered)"
    has "${planted}[off-screen] UI/ui_lobby/Planted_offscreen/PlantedText: \"Planted offscreen\": off screen"
    at="UI/ui_lobby/Planted_"
    has "${planted}[covered] ${at}overtext/PlantedText: \"Planted overtext\": part covered by the text ${at}overtext/PlantedOther (drawn after it)"
    has "${planted}[covered] ${at}lastletter/PlantedText: \"Planted lastletter\": part covered by ${at}lastletter/PlantedCover (drawn after it): \"Planted lastlette\" of it hidden"
    has "${planted}[masked] ${at}sliver/PlantedWindow/PlantedText: \"Planted sliver\": cut by the mask of ${at}sliver/PlantedWindow"
    has "${planted}[spill] ${at}spill/PlantedButton/PlantedText: \"Planted spill of a long label\": runs outside ${at}spill/PlantedButton, which holds it"
    has "${planted}[list-strip] ${at}strip/PlantedList: list: its viewport ("
    has ") shows less than one of its cells ("
    has "${planted}[reach] ${at}reach/PlantedList/Viewport/Content/Task0/PlantedText: \"Planted reach 0\": beyond its list's reach: no scrolling brings it"
    has "${planted}[text-contrast] ${at}ghost/PlantedText: \"Planted ghost\": too little contrast: 1."
    has "${planted}[blank] ${at}blank/PlantedText: \"\": its view's code wrote it so"
    has "${planted}[not-drawn] ${at}zero/PlantedPicture: picture (unnamed): laid out to nothing (0x0)"
    has "${planted}[nothing-opaque] ${at}clear/PlantedPicture: picture (unnamed): a picture with nothing opaque"
    has "${planted}[slider-state] ${at}slider/PlantedSlider: slider: its value (0.8) cannot be seen: it has neither fill nor handle"
    has "${planted}[toggle-state] ${at}switch/PlantedSwitch: toggle: off, with no check graphic and no toggle beside it in the other state"
    has "${planted}[text-size] ${at}tiny/PlantedText: \"Planted tiny\": its letters 3 pixels"
    has "${planted}[distorted] ${at}mirrored/PlantedText: \"Planted mirrored\": mirrored by the negative scale of ${at}mirrored/PlantedText"
    has "${planted}[distorted] ${at}turned/PlantedText: \"Planted turned\": turned by "
    has "${planted}[distorted] ${at}squashed/PlantedText: \"Planted squashed\": squashed: its height drawn at 0.10 of its width's scale"
    has "${planted}[lines-over] ${at}lines/PlantedText: \"Planted lines\\nof a label\": its lines 1 and 2 lie over each other"
    has "${planted}[slider-size] ${at}hairline/PlantedSlider: slider: too thin to read: "
    has "${planted}[press-overlap] ${at}overlap/PlantedSwitchB: toggle: its pressable area ("
    has "${planted}[control-contrast] ${at}unseen/PlantedSwitch: toggle: none of its parts stands out from what lies round it"
    has "${planted}[toggle-group] ${at}tabs/PlantedTabs/Tab0: toggle: chosen, and it looks as the others (${at}tabs/PlantedTabs/Tab1 and 2 more, off)"
    has "${planted}[icon-empty] ${at}emptyicon/PlantedIcon: icon: an icon's slot drawn without a picture"
    has "${planted}[alpha-zero] ${at}faded/PlantedIcon: picture (unnamed): its colour is at alpha 0"
    has "${planted}[edge-cut] ${at}edge/PlantedPanel: box: cut by the screen's right edge: "
    has "${planted}[unlabelled] ${at}unlabelled/PlantedButton: button: pressable, its label blank and no icon"
    has "${planted}[text-contrast] ${at}dim/PlantedText: \"Planted dim\": too little contrast: 2."
    has "${planted}[missing-glyph] ${at}boxes/PlantedText: \"เสียง\": 5 of its 5 letters drawn as empty boxes, which no font has"
    has "${planted}[placeholder] ${at}placeholder/PlantedText: \"{0} / {1}\": shows the format placeholder \"{0}\" unfilled: its view's code wrote it so"
    has "${planted}[label-off] ${at}offbutton/PlantedButton/Text: \"Buy\": lies outside the button it names, ${at}offbutton/PlantedButton ("
    has "${planted}[aspect] ${at}flattened/PlantedIcon: picture (unnamed): drawn "
    has "stretched wide 4.00 times, its aspect not kept"
    has "${planted}[text-contrast] ${at}busy/PlantedBlocks/PlantedText: \"Planted busy\": too little contrast: 1."
    has "${planted}[reach] ${at}unscrolled/PlantedList/Viewport/Content/Task2/PlantedText: \"Planted unscrolled 2\": beyond its list's reach: no scrolling brings it"
    has "${planted}[press-lands] ${at}clearcover/PlantedSwitch: toggle: a press at its middle ("
    has ") lands on ${at}clearcover/PlantedClear, drawn clear (alpha 0.012), which takes presses over it"
    has "${planted}[press-size] ${at}tinypress/PlantedPlus: button: its press area is 5x5 pixels (3x3 dp), under the least of 48x48 (24 dp)"
    has "${planted}[looks-pressable] ${at}looks/PlantedUse: button: takes no press (not interactable), and it looks as ${at}looks/PlantedOther, which takes one"
    ok="walk: FAIL: [planted] not drawn in uimsgbox_ok: "
    has "${ok}[beneath] UI/uimsgbox_ok/Panel: panel: drawn beneath its own view's dim UI/uimsgbox_ok/Backdrop, which lies over it (first in send uiplant sunk)"
    has "${ok}[text-contrast] UI/uimsgbox_ok/Panel/ButtonOK/text_button_OK: \"OK\": too little contrast: 2.0:1"
    has "${ok}[press-lands] UI/uimsgbox_ok/Panel/ButtonOK: button: a press at its middle ("
    has "${ok}[way-back] UI/uimsgbox_ok: pop-up: no way back: its UI/uimsgbox_ok/Panel/ButtonOK takes no press (first in send uiplant sunk)"
    has "${ok}[only-way-on] UI/uimsgbox_ok/Panel/ButtonOK: button: looks disabled, and nothing else in its view takes a press: it is the only way on (first in send uiplant stuck)"
    has "walk: FAIL: [planted] not drawn in ui_msgbox: [way-back] UI/ui_msgbox: pop-up: no way back: it shows no close or back control, and binds no backdrop tap (first in send uiplant noway)"
    has "${ok}[beneath] UI/uimsgbox_ok/Backdrop: view: drawn beneath UI/ui_lobby/Planted_under/PlantedPage, of the view ui_lobby it was opened over (first in send uiplant under)"
    has "${planted}[covered] ${at}under/PlantedText: \"Planted under\": covered by ${at}under/PlantedCover (drawn after it)"
    has "walk: FAIL: [planted] no view to check on the screen, in send uiclose ui_lobby"
    has "walk: FAIL: [planted] the client crashed (signal 11"
    has "walk: known gap: [planted] press UI/ui_lobby/TopLeft/text_name_1: uimyfriends did not come on top in 60 frames (on top: ui_lobby) -- missing: a planted gap: the player's name opens nothing"
    has "walk: not run (the client has ended): press UI/ui_lobby/Buttons/button_setting => uisetting"
    lobby="$(grep '^walk: FAIL: \[planted\] not drawn in ui_lobby: \[' "$out/walk.txt" | grep -vc '/Planted_')"
    fails="$(( $(grep -c '^walk: FAIL: ' "$out/walk.txt") - lobby ))"
    [ "$fails" = 52 ] || fail "$fails FAIL lines besides the lobby's own $lobby, not the 52 planted"
    has "walk: failed: $(( 52 + lobby )) shortfalls;"
    echo "verdicts: the 52 planted faults failed the walk, each by name and rule; the planted gap did not"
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
  gift)
    walk gift_countdown.txt 0
    entry="UI/ui_lobby/Corner/GiftBags/GiftRoot1/CanReceiveRoot/button_gift"
    has "walk:   nothing to press at $entry yet: pressed once it is there"
    has "walk:   pressed $entry, "
    has "walk:   uigiftbag_a on top"
    has "walk: passed: "
    echo "verdicts: the gift entry was pressed as its count-down ended, once it showed the gift ready"
    ;;
  swap)
    cat >"$out/standin" <<'STANDIN'
#!/usr/bin/env bash
# A client as far as the walk's console goes: the lobby with the gift entry's two roots, counting
# down (A) and ready (B). The first press of A swaps them under its touch, which is lost; a press
# of B opens the gift's view.
a=UI/ui_lobby/Corner/GiftBags/GiftRoot1/CannotReceiveRoot/button_gift
b=UI/ui_lobby/Corner/GiftBags/GiftRoot1/CanReceiveRoot/button_gift
frame=0 ready=0 view="" record=(ui_lobby)
trap 'exit 0' TERM
echo "client: game state LOGIN"
echo "client: game state LOBBY (stack: GameEmptyState > GameLobbyState)"
while read -r line; do
  frame=$((frame + 1))
  top=ui_lobby
  [ -n "$view" ] && top=$view
  case "$line" in
    uitop)
      views="ui_lobby*"
      [ -n "$view" ] && views="$view* ui_lobby*"
      echo "uitop: frame=$frame screen=00000000000000$ready${view:+1}0 opened=${#record[@]} views=$views" ;;
    "uiopened "*)
      from=${line#uiopened }
      echo "uiopened: total=${#record[@]} from=$from ${record[*]:$from}" ;;
    drawcheck)
      echo "drawcheck: $top frame=$frame views=1 texts=0"
      echo "drawcheck: view $top not-shown=0"
      echo "drawcheck: end" ;;
    "snapshot "*) echo "client: snapshot ${line#snapshot }" ;;
    "uipress $a")
      if [ "$ready" = 0 ]; then ready=1; else echo "[Error] uipress: no active object at $a"; fi ;;
    "uipress $b")
      if [ "$ready" = 1 ]; then view=uigiftbag_a; record+=(uigiftbag_a); else echo "[Error] uipress: no active object at $b"; fi ;;
    "uidump $a") echo "=== scene dump"; [ "$ready" = 0 ] && echo "+ button_gift [on]" || echo "+ button_gift [on, inactive]"; echo "=== end of scene dump" ;;
    "uidump $b") echo "=== scene dump"; [ "$ready" = 1 ] && echo "+ button_gift [on]" || echo "+ button_gift [on, inactive]"; echo "=== end of scene dump" ;;
    "uishow ui_lobby") view="" ;;
  esac
done
STANDIN
    chmod +x "$out/standin"
    run+=(--client "$out/standin")
    walk swap_walk.txt 0
    has "walk:   the press of UI/ui_lobby/Corner/GiftBags/GiftRoot1/CannotReceiveRoot/button_gift fell across the swap of the two: uigiftbag_a did not come, pressed again"
    has "walk:   uigiftbag_a on top"
    has "walk: passed: "
    echo "verdicts: a press lost across the swap of two roots was made again on the other, and the view came"
    ;;
  tally)
    # Four groups of one walk: the clean walk run once, its output copied as each group's fate.
    walk clean_walk.txt 0
    index="$out/index.txt"
    groups="$out/groups"
    printf 'group passed clean_walk.txt\ngroup died clean_walk.txt\ngroup stale clean_walk.txt\ngroup failed clean_walk.txt\n' >"$index"
    for g in passed died stale failed; do mkdir -p "$groups/$g"; cp "$out/started.txt" "$out/reached.txt" "$groups/$g/"; done
    printf 'ui_lobby\nuisetting\n' >"$groups/passed/views.txt"
    # Died: its run began (its start cleared what an earlier run left) and wrote nothing more.
    rm "$groups/died/reached.txt"
    echo "run 1-2" >"$groups/died/started.txt"
    # Stale: a new run began, and the group's reached.txt is the old run's.
    echo "run 3-4" >"$groups/stale/started.txt"
    sed -i 's/^end passed$/end failed/' "$groups/failed/reached.txt"
    tally() { "${run[0]}" --tally "$index" --out "$groups" >"$out/walk.txt" 2>&1; }
    tally
    code=$?
    [ "$code" = 1 ] || fail "the tally ended with $code, not 1"
    has "walk: FAIL: the group died died before its end: its run 1-2 left no $groups/died/reached.txt"
    has "walk: FAIL: the group stale's $groups/stale/reached.txt is older than its run 3-4"
    has "walk: FAIL: the group failed did not pass its walk"
    grep -q "FAIL: the group passed" "$out/walk.txt" && fail "the passed group failed the tally"
    # The passed group alone, with the two views it reached the player's way: the by-name list
    # (none here) is held to its length, so the tally names that too.
    printf 'group passed clean_walk.txt\n' >"$index"
    tally
    has "walk: 2 of 2 reached the player's way, 0 listed as by name alone"
    has "walk: FAIL: the by-name list holds 0 views, not the "
    [ "$(grep -c '^walk: FAIL: ' "$out/walk.txt")" = 1 ] || fail "more than the list's length failed the tally"
    echo "verdicts: the tally failed a group that died, one of an earlier run and one that failed, each by name"
    ;;
  *) echo "usage: verdicts.sh faults|clean|language|gift|swap|tally <walk command...>"; exit 2 ;;
esac
