#!/usr/bin/env bash
# The developer client against the content server's sample game server, driven by console lines
# on its standard input, through the flows that the sample player's state carries from one screen
# to the next: a shop purchase (the goods' price gone from the shop's coin bar, the stamina drink
# in the bag), a card's level-up (its level on the card's screen), an outing from its set-out to
# its rewards, a call that rings, is answered and whose answer is sent, and `additem` (the
# fragments in the card bag). The server's log names each request, and none goes unanswered.
#   client_flows.sh <client> <content_server> <make_sample_index> <package folder>
set -euo pipefail
client="$1" server="$2" index="$3" package="$4"
. "$(dirname "$0")/sample_world.sh" "$server" "$index" "$package"
"$client" --packaged "$d/package" --persistent "$d/persistent" --temp "$d/temp" --frames 0 --user flows \
  <"$d/stdin" >"$d/out.txt" 2>&1 &
cpid=$!
open_console
step() { echo "${SECONDS}s $1" >>"$d/steps.txt"; }
fail() {
  echo "$1"
  cat "$d/steps.txt" 2>/dev/null || true
  grep '^  + ' "$d/dump.txt" 2>/dev/null | head -n 30 || true
  tail -n 40 "$d/out.txt"
  grep -v 'request PBHeartBeatREQ' "$d/server.txt" | tail -n 40
  exit 1
}
# The dumps refused for want of their object.
dumps_missed() { grep -c 'uidump: no object at' "$d/out.txt" || true; }
# One dump of a path (the views' root by default) into dump.txt, waited for (bounded: 30 s); an
# empty dump.txt when there is no object at the path.
fresh_dump() {
  local before missed
  before="$(dumps_ended)"
  missed="$(dumps_missed)"
  say "uidump ${1:-UI}"
  for _ in $(seq 1 300); do
    if [ "$(dumps_ended)" -gt "$before" ]; then
      newest_dump
      return 0
    fi
    if [ "$(dumps_missed)" -gt "$missed" ]; then
      : >"$d/dump.txt"
      return 0
    fi
    kill -0 "$cpid" 2>/dev/null || break
    sleep 0.1
  done
  echo "no whole scene dump came" >>"$d/steps.txt"
  return 1
}
# The text of the object at a path: the first Text before its first child ("" for none).
text_of() {
  fresh_dump "$1" || return 0
  awk 'NR > 2 && /^ *\+ / { exit } /^ *Text / { if (match($0, /text="[^"]*"/)) { print substr($0, RSTART + 6, RLENGTH - 7); exit } }' "$d/dump.txt"
}
# Dumps until the condition holds, running the step before each dump where it does not yet
# (bounded: 60 s).
until_true() {
  local what="$1" condition="$2" action="$3" start=$SECONDS
  fresh_dump || fail "no scene dump came"
  until eval "$condition"; do
    [ $((SECONDS - start)) -gt 60 ] && fail "never: $what"
    eval "$action"
    sleep 0.5
    fresh_dump || fail "no scene dump came"
  done
}
until_view_on() { until_true "$1 on" "view_on $1" "${2:-:}"; }
until_text() {
  local path="$1" want="$2" start=$SECONDS got
  got="$(text_of "$path")"
  until [ "$got" = "$want" ]; do
    [ $((SECONDS - start)) -gt 60 ] && fail "$path shows \"$got\", not \"$want\""
    sleep 0.5
    got="$(text_of "$path")"
  done
}
# A GM order: its line in the server's log, then its answer's box closed.
order() {
  step "order $1"
  say "$1"
  wait_for "$d/server.txt" "content_server: GM order \":$1\""
  until_view_on uimsgbox_ok
  until_true "the answer's box closed" "! view_on uimsgbox_ok" "say 'uipress UI/uimsgbox_ok/Panel/ButtonOK'"
}

wait_for "$d/out.txt" "game state LOBBY"
# The sign-in box comes over the lobby: collect, until only the lobby is left.
until_view_on uicheckin_main
collect() {
  if view_on uicheckin_main; then say "uipress UI/uicheckin_main/uicheckin_group1(Clone)/Panel/ButtonCollect"; fi
}
until_true "the sign-in box gone" "view_on ui_lobby && ! view_on uicheckin_main && ! view_on ui_waiting" collect
step "lobby"

# ---- a shop purchase: the stamina drink for 30 coins
mall="UI/uimall_main"
cell="$mall/PageRoot/ShopPage_Single(Clone)/ScrollView/Viewport/Content/0"
coins="$mall/TopBar/Resource0/Value"
say "uishow uimall_main"
until_view_on uimall_main
until_text "$cell/NameNode/NameText" "Stamina drink"
until_true "the coins shown" '[ -n "$(text_of "$coins")" ]' ":"
held="$(text_of "$coins")"
step "buy with $held coins"
say "uipress $cell/Bg"
until_view_on uimall_iteminfo
say "uipress UI/uimall_iteminfo/Content/Button"
wait_for "$d/server.txt" "content_server: request PBShopBuyREQ category=67 id=1 num=1 price=1"
until_view_on uimsgbox_ok
until_text "UI/uimsgbox_ok/Panel/maintext_OK" "Purchase complete"
until_text "$coins" "$((held - 30))"
until_true "the purchase's box closed" "! view_on uimsgbox_ok" "say 'uipress UI/uimsgbox_ok/Panel/ButtonOK'"
# The goods' box covers the screen with its background: a touch outside its panel (at the shop's
# back button) closes it, the next one the shop.
until_true "the shop closed" "view_on ui_lobby" "say 'uipress $mall/ButtonBack'"

# ---- a card level-up: Aki (card 9001) from level 1 to 2, with one experience item
info="UI/uicard_info/OperationNode"
say "uishow uicard_inventory"
until_view_on uicard_inventory
until_true "a card's screen" "view_on uicard_info" "say 'uipress UI/uicard_inventory/CardsPage/ScrollView_Big/Viewport/Content/3'"
until_true "Aki's screen" '[ "$(text_of "$info/TextName")" = Aki ]' "say 'uipress $info/ButtonRight'"
until_text "$info/TextLevel" "1"
step "level up"
say "uipress $info/ButtonUpLevelOne/Image"
until_view_on uiquickbattleuseitemmsgbox
say "uipress UI/uiquickbattleuseitemmsgbox/Panel/ButtonYes"
wait_for "$d/server.txt" "content_server: request PBCardUpLevelREQ sid=9001 items=1"
until_text "$info/TextLevel" "2"
# The success's screen, then the card's, close by their back buttons' places.
until_true "the cards' bag again" "view_on uicard_inventory && ! view_on uicard_info" "say 'uipress UI/uicard_info/ButtonBack'"

# ---- additem: five more fragments of Aki in the bag
fragments="UI/uicard_inventory/FragmentsPage/ScrollView/Viewport/Content/0/Count"
say "uipress UI/uicard_inventory/SectionToggle/Toggle_1"
until_text "$fragments" "50/50"
order "additem 71 1001 5"
# The page is built when its tab is chosen.
refragment() { say "uipress UI/uicard_inventory/SectionToggle/Toggle_0"; say "uipress UI/uicard_inventory/SectionToggle/Toggle_1"; }
until_true "the fragments added in the bag" '[ "$(text_of "$fragments")" = 55/50 ]' refragment
until_true "the lobby again" "view_on ui_lobby" "say 'uipress UI/uicard_inventory/TopPart/ButtonBack'"

# ---- an outing: event 1 sets out, its countdown is cut short, its rewards come
say "uipress UI/ui_lobby/Buttons/button_accompany"
wait_for "$d/server.txt" "content_server: request PBGetAccompanyInfoREQ reqfrom=0"
until_view_on UICompany_Main
say "uipress UI/UICompany_Main/EventRoot/EventRoot_1/EventTemplate"
until_view_on UICompany_ChooseEvent
step "set out"
say "uipress UI/UICompany_ChooseEvent/BtnConfirm"
wait_for "$d/server.txt" "content_server: request PBAccompanySetoutREQ event_id=1"
wait_for "$d/server.txt" "content_server: request PBEnterAccompanyREQ event_id=1"
order "outingtime 1"
wait_for "$d/server.txt" "content_server: request PBEndAccompanyREQ finish_way=2"
wait_for "$d/server.txt" "content_server: request PBEndStoryFinishREQ event_id=1"
until_view_on uicommon_collectionconfirm
until_true "the rewards taken" "! view_on uicommon_collectionconfirm" \
  "say 'uipress UI/uicommon_collectionconfirm/IndividualNode/Button_Collect'"
until_view_on UICompany_Main

# ---- a call: pushed, it rings when the lobby starts again; answered, its question's first answer
order "call 3"
until_true "the call ringing" "view_on uifacetime_commoncall" "say 'uipress UI/UICompany_Main/BtnBack'"
step "answer"
say "uipress UI/uifacetime_commoncall/ButtonAccept"
until_view_on uifacetime_commoncallrecord
until_true "the call's question" "view_on uifacetime_options" "say 'uipress UI/uifacetime_commoncallrecord/Bg'"
say "uipress UI/uifacetime_options/NodeOptions/ButtonOption1"
wait_for "$d/server.txt" "content_server: request PBFMChoiceREQ category=52 id=3 qid=2202 aid=1"
until_true "the call's end" "view_on ui_lobby" "say 'uipress UI/uifacetime_commoncallrecord/Bg'"

# ---- the stamina drink bought above, in the bag
say "uishow uistamina_purchase"
until_view_on uistamina_purchase
until_text "UI/uistamina_purchase/Panel/StaminaItem/Count" "1"

if grep -q "content_server: no answer for" "$d/server.txt"; then
  grep "content_server: no answer for" "$d/server.txt"
  fail "a request went unanswered"
fi
kill -TERM "$cpid"
wait "$cpid" || true
cpid=""
echo "the sample player bought, levelled a card up, took more fragments, went out and answered a call"
echo "steps: $(tr '\n' ' ' <"$d/steps.txt")"
