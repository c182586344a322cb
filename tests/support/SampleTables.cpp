#include "support/SampleTables.h"

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/TableEncoder.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"

namespace testsupport {

namespace {

// The rows that the sample game server's player needs: experience items for a card's level-up,
// the ornament of the README's GM order, a call whose line asks a question, the shop's money bars
// and the refusal's text.
void AddSampleServerRows(TableFixture& tables) {
    // The refusal of a request the player's state does not allow (ERROR_CODE: id 2, code 3, kind 4
    // (2 a tip), text 5).
    tables.Table("error_code.bytes").AddRow({{2, 400u}, {3, 400u}, {4, 2u}, {5, 28104u}});
    tables.Text(28104, "That cannot be done now");
    // BAR: id 2, item type 3, item id 4: coins and cash, the shop's first tab's bars.
    tables.Table("bar.bytes").AddRow({{2, 1u}, {3, 6u}, {4, 4u}});
    tables.Table("bar.bytes").AddRow({{2, 2u}, {3, 6u}, {4, 3u}});
    // EXPERIENCEITEM: type 1, id 2, name 3, icon 4, experience 8, quality 9.
    tables.Table("experienceitem.bytes").AddRow({{1, 2u}, {2, 1u}, {3, 28101u}, {4, 19316u}, {8, 100u}, {9, 2u}});
    tables.Table("experienceitem.bytes").AddRow({{1, 2u}, {2, 2u}, {3, 28102u}, {4, 19317u}, {8, 500u}, {9, 3u}});
    tables.Text(28101, "Barista notes").Text(28102, "Master's notes");
    // ORNAMENT: type 1, id 2, name 3, resource type 13, resource id 16.
    tables.Table("ornament.bytes").AddRow({{1, 9u}, {2, 301u}, {3, 28103u}, {6, 19651u}, {13, 1u}, {16, 10084u}, {17, 10u}, {19, 5u},
                                           {20, UInt32s{6}}, {21, UInt32s{4}}, {22, UInt32s{50}}});
    tables.Text(28103, "Potted fern");
    // A wall clock, which the cafe's recycling turns into cash (ORNAMENT: returns 20 to 22).
    tables.Table("ornament.bytes").AddRow({{1, 9u}, {2, 302u}, {3, 24116u}, {13, 1u}, {16, 10084u}, {20, UInt32s{6}}, {21, UInt32s{3}},
                                           {22, UInt32s{20}}});
    tables.Text(24116, "Wall clock");
    // Leo's voice call 3 (TELEPHONE: id 2, title 3, event 10, person 11): his line, then the
    // player's (CONTENT: id 2, event 3, place 4, speaker 5, answer set 6, text 7) with the answers
    // of CHOICE 3 (text, event and favour of answer 1 at 3 to 5, of answer 2 at 6 to 8), each
    // answered by one more line of his.
    tables.Table("telephone.bytes").AddRow({{2, 3u}, {3, 28030u}, {10, 22u}, {11, 2u}});
    tables.Table("content.bytes").AddRow({{2, 2201u}, {3, 22u}, {4, 1u}, {5, 1u}, {7, 28031u}});
    tables.Table("content.bytes").AddRow({{2, 2202u}, {3, 22u}, {4, 2u}, {6, 3u}, {7, 28032u}});
    tables.Table("choice.bytes").AddRow({{2, 3u}, {3, 28033u}, {4, 23u}, {5, 5u}, {6, 28034u}, {7, 24u}, {8, 2u}});
    tables.Table("content.bytes").AddRow({{2, 2301u}, {3, 23u}, {4, 1u}, {5, 1u}, {7, 28035u}});
    tables.Table("content.bytes").AddRow({{2, 2401u}, {3, 24u}, {4, 1u}, {5, 1u}, {7, 28036u}});
    tables.Text(28030, "The cake for tonight").Text(28031, "Which cake should I bring tonight?").Text(28032, "Let me think...");
    tables.Text(28033, "The coffee cake").Text(28034, "The berry tart").Text(28035, "Coffee cake it is!");
    tables.Text(28036, "Berries, then.");
}

// What the views of a served order, the dress-up and the heroine's page show besides their own
// rows: the order's tip (ITEM: type 1, id 2, name 3, icon 4, type text 5, description 6, quality 8)
// and the reward's guest line.
void AddOrderDressUpAndHeroineRows(TableFixture& tables) {
    tables.Table("item.bytes").AddRow({{1, 74u}, {2, 24u}, {3, 38001u}, {4, 19865u}, {5, 36011u}, {6, 38002u}, {8, 1u}});
    tables.Text(38001, "Tip").Text(38002, "What a pleased guest leaves on the table.");
    tables.Text(1090, "Familiarity with {0}");
    // The dress-up's bubble once a look is saved.
    tables.Text(153, "Your look is saved");
    // Its questions: leaving a look not saved, a step left half done, an outing's look to keep;
    // the bubble of a step given up for another; the recording's first question and its box.
    tables.Text(145, "Leave without saving her new look?");
    tables.Text(350, "The last step was undone");
    tables.Text(394, "Go out with this look?");
    tables.Text(657, "Record the mirror for a few seconds?").Text(658, "Do not ask again");
}

}  // namespace

void WriteSampleTables(const std::string& folder) {
    // Written afresh beside the package, then only what differs goes into it (the folder's index
    // file is make_sample_index's).
    TempDir fresh;
    WriteSampleTablesInto(fresh.str());
    SyncFolder(fresh / "templates", std::filesystem::path(folder) / "templates", {"templates_index.txt"});
}

void WriteSampleTablesInto(const std::string& folder) {
    TableFixture tables(folder);
    // Settings: id 2, value 3, float value 4, list 5.
    tables.Table("global.bytes").AddRow({{2, 1u}, {3, 100u}});
    tables.Table("global.bytes").AddRow({{2, 12u}, {5, UInt32s{1, 2, 3}}});
    tables.Table("global.bytes").AddRow({{2, 32u}, {4, 0.5f}});
    // Views: id 2, name 3, property 4, sorting base 5, type 6 (1 root, 2 panel, 3 independent,
    // 4 popup), orientation 7, asset 8, landscape asset 9, music 13, open sound 14. The templates
    // are in data/Assets.
    tables.Table("uiconfig.bytes").AddRow({{2, 1u}, {3, "ui_default"}, {5, 100u}, {6, 2u}, {7, 1u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 2u}, {3, "ui_login"}, {5, 200u}, {6, 1u}, {7, 1u}, {8, 10002u}, {13, 2u}, {14, 1u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 3u}, {3, "ui_lobby"}, {5, 100u}, {6, 1u}, {7, 1u}, {8, 10003u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 4u}, {3, "uimsgbox_ok"}, {5, 900u}, {6, 3u}, {7, 2u}, {8, 10004u}, {9, 10004u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 5u}, {3, "ui_msgbox"}, {5, 900u}, {6, 3u}, {7, 2u}, {8, 10005u}, {9, 10005u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 6u}, {3, "uilogin_board"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10006u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 7u}, {3, "UIQueue_popup"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10007u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8u}, {3, "uitutorial"}, {5, 800u}, {6, 3u}, {8, 10008u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 9u}, {3, "uilogin_serverlist"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10009u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 39u}, {3, "UILuaDialog"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10039u}});
    // The common dialogs.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 40u}, {3, "uicommon_collectionconfirm"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10040u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 41u}, {3, "UIItemPreview"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10041u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 42u}, {3, "UIAuthentication_Reward"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10042u}});
    // The list of the places a link leads to, above the screen that asked.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1119u}, {3, "uimsgbox_link"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11119u}, {9, 11119u}});
    // The titles of the places the tales book's tasks lead to: the outings (8), the messages (16),
    // the dress-up (17) and the tales book itself (23).
    tables.Text(210, "Outings").Text(223, "Messages").Text(224, "Dress-up").Text(38104, "The tales book");
    // The tip of one item, over the screen whose icon was tapped.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1120u}, {3, "uiitemtip"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11120u}, {9, 11120u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 43u}, {3, "UIBuyItemConfirm"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10043u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 44u}, {3, "uiquickbattleuseitemmsgbox"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10044u}});
    // The serving battle's root view; it preloads the battle root (asset 95).
    tables.Table("uiconfig.bytes").AddRow({{2, 1681u}, {3, "ui_battle"}, {5, 100u}, {6, 2u}, {7, 1u}, {8, 11681u}});
    // The serving screen, the star balance over it (under the battle's story) and the verdict.
    tables.Table("uiconfig.bytes").AddRow({{2, 1682u}, {3, "uistage_serving"}, {5, 100u}, {6, 2u}, {7, 1u}, {8, 11682u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 1683u}, {3, "UIStage_Auncel"}, {5, 200u}, {6, 4u}, {7, 1u}, {8, 11683u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 1684u}, {3, "uistage_evaluation"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 11684u}});
    // The stage entry, its quick finish, a chapter's story list and the two stage results.
    tables.Table("uiconfig.bytes").AddRow({{2, 1685u}, {3, "uistage_entry"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 11685u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 1686u}, {3, "uistage_sweep"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 11686u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 1687u}, {3, "UILevel_StoryName"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 11687u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 1688u}, {3, "uistage_victoryresult"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 11688u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 1689u}, {3, "uistage_loseresult"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 11689u}});
    // The 2D and the 3D chapter map: panels, as they fill the screen; the lobby and its pop-ups
    // below are released while one is open, so that nothing of them shows through. They sort with
    // the lobby and the battle's screens (100), so that a stage started from a map plays over it.
    tables.Table("uiconfig.bytes").AddRow({{2, 1691u}, {3, "uilevel_map"}, {5, 100u}, {6, 2u}, {7, 1u}, {8, 11691u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8140u}, {3, "UILevel_3DMap"}, {5, 100u}, {6, 2u}, {7, 1u}, {8, 18140u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 1690u}, {3, "uistage_cg"}, {5, 400u}, {6, 4u}, {7, 1u}, {8, 11690u}});
    // The margin the serving score bar keeps between its first two stars and its end.
    tables.Table("global.bytes").AddRow({{2, 127u}, {3, 20u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 45u}, {3, "uiluckydraw_show"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10045u}});
    // The share view keeps the orientation the client has (3: the dialog's choice).
    tables.Table("uiconfig.bytes").AddRow({{2, 46u}, {3, "UIShare"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10046u}, {9, 10046u}});
    // The screen-capture box: a pop-up like the share view, with a template but no dialog class.
    tables.Table("uiconfig.bytes").AddRow({{2, 52u}, {3, "uimsgbox_share"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10052u}, {9, 10052u}});
    // The main UI layers (built at the end of the launch) and the waiting overlay. The layers stand
    // over every view: the loading layer topmost, the bubble tips ten below it, the dock's banners
    // over the lobby and under its pop-ups; opened by name they sort the same way.
    tables.Table("uiconfig.bytes").AddRow({{2, 47u}, {3, "ui_loading"}, {5, 32767u}, {6, 3u}, {7, 1u}, {8, 10047u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 48u}, {3, "uidock"}, {5, 200u}, {6, 3u}, {7, 1u}, {8, 10048u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 49u}, {3, "uibubbletips"}, {5, 32757u}, {6, 3u}, {7, 1u}, {8, 10049u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 50u}, {3, "ui_waiting"}, {5, 900u}, {6, 4u}, {7, 1u}, {8, 10050u}});
    // The help popup follows the screen under it (orientation 3) with one template.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 51u}, {3, "uihelp"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10051u}, {9, 10051u}});
    // The cafe's dish filter panel, in the orientation the server keeps for the player.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 60u}, {3, "UIFilter_Cafe"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10060u}, {9, 10060u}});
    // The cafe's main bar, one template per orientation; the root dialog builds it under its panel container.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 61u}, {3, "UICafe_Main"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 10061u}, {9, 10062u}});
    // The cafe's ornament bag and ornament detail, one template each for both orientations.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 64u}, {3, "UICafe_Ornament"}, {6, 2u}, {7, 3u}, {8, 10064u}, {9, 10064u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 70u}, {3, "UICafe_OrnamentInfo"}, {6, 2u}, {7, 3u}, {8, 10070u}, {9, 10070u}});
    // The arrange mode's decoration replacement panel, one template for both orientations.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 63u}, {3, "UICafe_Replacement"}, {6, 2u}, {7, 3u}, {8, 10072u}, {9, 10072u}});
    // The cafe's order board, one template for both orientations.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 71u}, {3, "UICafe_OrderStats_New"}, {6, 2u}, {7, 3u}, {8, 10071u}, {9, 10071u}});
    // The order system's reward and purchase dialogs, in the orientation the server keeps.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 75u}, {3, "UICafe_OrderReward"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10075u}, {9, 10075u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 76u}, {3, "UIOrder_Purchase"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10076u}, {9, 10076u}});
    // The cafe's pray card views: the bonus description and the card tips in portrait, the friend
    // list and the choice in the orientation the server keeps; one template each.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1541u}, {3, "UICafe_PrayerRewardDes"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11541u}, {9, 11541u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1542u}, {3, "UICafe_PrayerList"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11542u}, {9, 11542u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1543u}, {3, "UICard_Tips"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11543u}, {9, 11543u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1544u}, {3, "UICafe_PrayerSet"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11544u}, {9, 11544u}});
    // The pray card's base visit bonus of quality 4 and 5, in thousandths.
    tables.Table("global.bytes").AddRow({{2, 174u}, {3, 30u}});
    tables.Table("global.bytes").AddRow({{2, 175u}, {3, 50u}});
    // The cafe's visitor dialog and its visit reward list, in the orientation the server keeps.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 81u}, {3, "UICafe_VisitorList"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10081u}, {9, 10081u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 82u}, {3, "UICafe_VisitRewardsList"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10082u}, {9, 10082u}});
    // The popularity trend's details, opened from the cafe main bar's popularity node.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 83u}, {3, "PopTendencyNode"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10083u}, {9, 10083u}});
    // The naming dialog, a popup over the story or the settings.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 116u}, {3, "uirolename"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10116u}, {9, 10116u}});
    // The gift code field, a popup over the lobby; an invalid code (result 1930) has its text.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1930u}, {3, "uigiftcode"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11930u}, {9, 11930u}});
    tables.Table("error_code.bytes").AddRow({{2, 1930u}, {3, 1930u}, {5, 1931u}});
    // The customers' comment bubbles over the cafe, opened by name (nothing shows a remark yet).
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1950u}, {3, "commentbox"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11950u}, {9, 11950u}});
    tables.Text(1001, "Please enter a gift code").Text(1931, "This code is not valid");
    // The trigger-gift prompt, a popup over the lobby; TGIFT 1 lasts an hour for 60 yuanbao and
    // holds 100 coins and 20 stamina.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1960u}, {3, "UICharge_PromptGiftBag"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11960u}, {9, 11960u}});
    tables.Table("tgift.bytes")
        .AddRow({{1, 1u}, {2, 1u}, {3, 1961u}, {4, 1962u}, {5, 1963u}, {6, 60u}, {10, 3600u}, {11, UInt32s{6, 6}},
                 {12, UInt32s{4, 1}}, {13, UInt32s{100, 20}}});
    tables.Text(1961, "Stamina pack").Text(1962, "For a tired manager").Text(1963, "Worth 120");
    tables.Text(470, "Buy this pack for {0} yuanbao?").Text(471, "Not enough yuanbao. Top up?");
    tables.Text(572, "This offer has ended");
    // The daily sign-in over the lobby: BONUS_GROUP 1, a seven-day repeating calendar in the
    // layout "uicheckin_group1", its seventh day a big reward.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1961u}, {3, "uicheckin_main"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11961u}, {9, 11961u}});
    tables.Table("bonus_group.bytes")
        .AddRow({{1, 1u}, {2, 1u}, {3, 1964u}, {4, 1965u}, {6, 7u}, {8, 7u}, {9, "uicheckin_group1"}});
    for (uint32_t d = 1; d <= 7; ++d)
        tables.Table("bonus_content.bytes")
            .AddRow({{1, 1u}, {2, d}, {3, 1u}, {4, d}, {5, UInt32s{6}}, {6, UInt32s{d == 7 ? 5u : 4u}},
                     {7, UInt32s{d == 7 ? 50u : 100u * d}}, {8, d == 7 ? 1u : 0u},
                     {9, d == 7 ? std::string("Big7") : "Day" + std::to_string(d)}, {10, d == 7 ? 1u : 0u}});
    tables.Text(1964, "Daily sign-in").Text(1965, "Sign in every day").Text(381, "Day {0}");
    tables.Text(383, "Day {0}").Text(384, "Day {0}");
    // The time-limited gift bag over the lobby: GIFTGROUP 1 of two gifts, 100 coins after a
    // minute, then 20 stamina after two more; its title picture is 19873.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1963u}, {3, "uigiftbag_a"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11963u}, {9, 11963u}});
    tables.Table("giftgroup.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 1u}, {5, 19873u}});
    tables.Table("gift.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 1u}, {4, 1u}, {5, 60u}, {6, 6u}, {7, 4u}, {8, 100u}});
    tables.Table("gift.bytes").AddRow({{1, 1u}, {2, 2u}, {3, 1u}, {4, 2u}, {5, 120u}, {6, 6u}, {7, 1u}, {8, 20u}});
    // The quick buy of stamina and spirit from the resource bars' "+": 60 stamina for 50, 100,
    // 150 or 200 cash, four a day; 30 spirit for 20 to 100 cash, five a day; a stamina drink
    // (item 74/12) gives 30.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1964u}, {3, "uistamina_purchase"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11964u}, {9, 11964u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1965u}, {3, "uispirit_purchase"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11965u}, {9, 11965u}});
    tables.Table("global.bytes").AddRow({{2, 20u}, {3, 60u}});
    tables.Table("global.bytes").AddRow({{2, 21u}, {5, UInt32s{50, 100, 150, 200}}});
    tables.Table("global.bytes").AddRow({{2, 22u}, {3, 30u}});
    tables.Table("global.bytes").AddRow({{2, 23u}, {5, UInt32s{20, 40, 60, 80, 100}}});
    tables.Table("global.bytes").AddRow({{2, 65u}, {3, 30u}});
    tables.Table("global.bytes").AddRow({{2, 122u}, {3, 4u}});
    tables.Text(296, "{0} cash for {1} stamina").Text(295, "No more stamina today").Text(293, "Buy {1} stamina for {0} cash?");
    tables.Text(435, "{0} cash for {1} spirit").Text(434, "No more spirit today").Text(433, "Buy {1} spirit for {0} cash?");
    // The month cards, a popup over the lobby: yuanbao-shop goods 2 and 3 sell MCARD 1 (30 days,
    // 100 yuanbao a day, two more stamina buys) for 30 and MCARD 2 (30 days, 300 a day, more
    // battle coins) for 98.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1966u}, {3, "UICharge_Monthly"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11966u}, {9, 11966u}});
    tables.Table("shop_yuanbao.bytes").AddRow({{2, 2u}, {4, 1970u}, {9, UInt32s{1}}, {11, 30u}});
    tables.Table("shop_yuanbao.bytes").AddRow({{2, 3u}, {4, 1971u}, {9, UInt32s{2}}, {11, 98u}});
    tables.Table("mcard.bytes")
        .AddRow({{2, 1u}, {3, 1970u}, {6, 30u}, {7, 1972u}, {11, UInt32s{4}}, {12, UInt32s{2}}, {13, UInt32s{100}}, {14, UInt32s{1966}}});
    tables.Table("mcard.bytes")
        .AddRow({{2, 2u}, {3, 1971u}, {6, 30u}, {7, 1973u}, {11, UInt32s{4}}, {12, UInt32s{2}}, {13, UInt32s{300}}, {14, UInt32s{1967}}});
    tables.Table("privilege.bytes").AddRow({{1, 1u}, {2, 1966u}, {3, 1974u}, {4, 2u}, {5, 2u}, {6, 1u}});
    // A percentage bonus (param_type 3) counts its parameter in ten-thousandths: 1000 is 10%.
    tables.Table("privilege.bytes").AddRow({{1, 1u}, {2, 1967u}, {3, 1975u}, {4, 7u}, {5, 1000u}, {6, 3u}});
    tables.Text(1970, "Monthly card").Text(1971, "Deluxe monthly card").Text(1972, "Worth 300").Text(1973, "Worth 980");
    tables.Text(1974, "Two more stamina buys a day").Text(1975, "10% more coins from battles");
    tables.Text(626, "{0} yuanbao every day").Text(600, "{0}: {1} days left").Text(602, "+{0}%").Text(606, "Pay {0} yuanbao for the {1}?");
    // The yuanbao shop's one goods (type 1, id 2, name 4, description 5, icon 7, products 8 to
    // 10, price 11, limit 14, tab 17 (the hot sale) and its name 18): the weekly card MCARD 3 (7 days, 100
    // yuanbao and 500 coins at once, 50 yuanbao and 100 coins a day) for 60, once; its purchase
    // popup's captions (603, 604).
    tables.Table("mcard.bytes").AddRow({{2, 3u}, {3, 1983u}, {6, 7u}, {7, 1980u}, {8, UInt32s{6, 6}}, {9, UInt32s{5, 4}},
                                        {10, UInt32s{100, 500}}, {11, UInt32s{6, 6}}, {12, UInt32s{5, 4}}, {13, UInt32s{50, 100}}});
    tables.Table("shop_yuanbao.bytes")
        .AddRow({{1, 66u}, {2, 4u}, {4, 1979u}, {5, 1981u}, {7, 19615u}, {8, UInt32s{132}}, {9, UInt32s{3}}, {10, UInt32s{1}},
                 {11, 60u}, {14, 1u}, {17, 301u}, {18, 1982u}});
    tables.Text(1979, "Weekly card").Text(1980, "Worth 450").Text(1981, "100 yuanbao now and 50 every day for a week");
    tables.Text(1982, "Hot sale").Text(1983, "A week of yuanbao").Text(603, "At once").Text(604, "Every day for {0} days");
    // The one-yuan gift: cash good 8, for 1, sells RGIFT 8 of 100 coins and 20 stamina.
    tables.Table("cash.bytes").AddRow({{2, 8u}, {3, 1976u}, {6, 1u}, {7, 2u}, {8, 8u}, {9, 1u}});
    tables.Table("rgift.bytes").AddRow({{2, 8u}, {3, 1976u}, {10, 6u}, {11, 4u}, {12, 100u}, {15, 6u}, {16, 5u}, {17, 20u}});
    tables.Text(1976, "One-yuan gift");
    // The certification and phone-binding rewards of the channels that certify players (RGIFT 2
    // and 3: name 3, items at 10 to 12 and 15 to 17, text 60).
    tables.Table("rgift.bytes").AddRow({{2, 2u}, {3, 71517u}, {10, 6u}, {11, 5u}, {12, 50u}, {15, 6u}, {16, 4u}, {17, 500u}, {60, 71518u}});
    tables.Table("rgift.bytes").AddRow({{2, 3u}, {3, 71519u}, {10, 6u}, {11, 5u}, {12, 30u}, {15, 6u}, {16, 1u}, {17, 60u}, {60, 71520u}});
    tables.Text(71517, "Certification reward").Text(71518, "Certify your real name for these rewards");
    tables.Text(71519, "Phone binding reward").Text(71520, "Bind your phone for these rewards");
    // The special-offer carousel, a popup over the lobby: the banner list first, then the pages
    // that apply.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1967u}, {3, "UICharge_SpecialList"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11967u}, {9, 11967u}});
    // The growth funds, popups over the carousel: FUNDS 1 by role level 10, 20 and 30, FUNDS 2 by
    // login days 1, 2 and 3, sold as cash goods 10 and 9.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1968u}, {3, "UICharge_Fund_Level"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11968u}, {9, 11968u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 1969u}, {3, "UICharge_Fund_Login"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 11969u}, {9, 11969u}});
    tables.Table("funds.bytes")
        .AddRow({{2, 1u}, {3, 1977u}, {8, UInt32s{10, 20, 30}}, {9, UInt32s{6, 6, 6}}, {10, UInt32s{4, 4, 4}}, {11, UInt32s{100, 200, 300}}});
    tables.Table("funds.bytes")
        .AddRow({{2, 2u}, {3, 1978u}, {8, UInt32s{1, 2, 3}}, {9, UInt32s{6, 6, 6}}, {10, UInt32s{5, 5, 5}}, {11, UInt32s{10, 20, 30}}});
    tables.Table("cash.bytes").AddRow({{2, 9u}, {3, 1978u}, {6, 30u}});
    tables.Table("cash.bytes").AddRow({{2, 10u}, {3, 1977u}, {6, 68u}});
    tables.Text(1977, "Level growth fund").Text(1978, "Login growth fund");
    tables.Text(454, "Level {0}").Text(455, "Collect").Text(456, "Collected").Text(457, "Day {0}");
    // The first-purchase bonus: 100 coins featured (list 120), then 20 stamina (list 121).
    tables.Table("global.bytes").AddRow({{2, 120u}, {5, UInt32s{6, 4, 100}}});
    tables.Table("global.bytes").AddRow({{2, 121u}, {5, UInt32s{6, 5, 20}}});
    // The store channels' names; the sample build is neither, so the carousel has no channel page.
    tables.Text(636, "oppo").Text(637, "meizu");
    tables.Text(447, "Your first top-up brings a bonus");
    // The settings screen, a full-screen panel over the lobby.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 117u}, {3, "uisetting"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 10117u}, {9, 10117u}});
    // The music screen, a full-screen panel over the lobby.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 118u}, {3, "uimusic"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 10118u}, {9, 10118u}});
    // The protagonist's attribute screen.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 115u}, {3, "uiproperty_main"}, {5, 200u}, {6, 2u}, {7, 1u}, {8, 10115u}});
    // The level-up notice, over the screen it interrupts.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 90u}, {3, "uiuserlevelup"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10090u}, {9, 10090u}});
    // The VIP levels and their rewards.
    tables.Table("uiconfig.bytes").AddRow({{2, 91u}, {3, "uiVIP"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10091u}, {9, 10091u}});
    // The shop, a full-screen panel, and its purchase popups over it. Pop-ups send the player to
    // it and stay open (the VIP levels, a ranking's rewards, the link of an item's tip): it sorts
    // with them, so that it comes over the one that sent the player.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 501u}, {3, "uimall_main"}, {5, 300u}, {6, 2u}, {7, 1u}, {8, 10501u}, {9, 10501u}});
    const char* shopPopups[] = {"uimall_simpleiteminfo", "uimall_iteminfo", "uimall_multipleitem", "uimall_multipleitem2",
                                "UICharge_Monthly_Purchase"};
    for (uint32_t i = 0; i < 5; ++i)
        tables.Table("uiconfig.bytes")
            .AddRow({{2, 502u + i}, {3, shopPopups[i]}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10502u + i}, {9, 10502u + i}});
    // The message boxes beside the cafe views above.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 330u}, {3, "UIMsgBoxBuy"}, {5, 900u}, {6, 3u}, {7, 2u}, {8, 10330u}, {9, 10330u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 331u}, {3, "UIMsgBoxCost"}, {5, 900u}, {6, 3u}, {7, 2u}, {8, 10331u}, {9, 10331u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 332u}, {3, "UIMsgBox_ItemImage"}, {5, 900u}, {6, 3u}, {7, 2u}, {8, 10332u}, {9, 10332u}});
    // The protagonist's attributes: five level tables (level 3, exp 4, effect text 6), the chart's
    // longest and shortest part and its growth time (global values 64, 73, 72), and the texts.
    const char* attributeTables[] = {"charm.bytes", "operate.bytes", "affinity.bytes", "cooking.bytes", "eloquence.bytes"};
    for (uint32_t t = 0; t < 5; ++t)
        for (uint32_t level = 1; level <= 5; ++level) {
            auto& row = tables.Table(attributeTables[t]).AddRow({{3, level}, {4, 100u * level}, {6, 3000u + 10u * t + level}});
            if (t == 1) row.UInt32(5, 10u * level).UInt32(7, 20u * level);  // operate points and the food cabinet's capacity
        }
    // The chart's parts stand in its 420-high box from 30 up: 360 at the top level, 40 at none.
    tables.Table("global.bytes").AddRow({{2, 64u}, {3, 360u}});
    tables.Table("global.bytes").AddRow({{2, 72u}, {3, 1u}});
    tables.Table("global.bytes").AddRow({{2, 73u}, {3, 40u}});
    // Result codes: id 2, code 3, kind 4 (0 box, 1 box and restart, 2 tip), text 5.
    tables.Table("error_code.bytes").AddRow({{2, 1u}, {3, 2u}, {4, 1u}, {5, 701u}});
    tables.Table("error_code.bytes").AddRow({{2, 2u}, {3, 11u}, {4, 2u}, {5, 700u}});
    tables.Table("autherrorcode.bytes").AddRow({{2, 1u}, {3, 7u}, {4, 702u}});
    // Sounds: id 2, asset 3.
    tables.Table("sound.bytes").AddRow({{2, 1u}, {3, 20001u}});
    tables.Table("sound.bytes").AddRow({{2, 2u}, {3, 20002u}});
    // The click sounds of the kinds of control (OK, cancel, return, close, select, switch, entry)
    // share the interface sound.
    for (uint32_t id : {48u, 49u, 50u, 51u, 55u, 58u, 59u}) tables.Table("sound.bytes").AddRow({{2, id}, {3, 20001u}});
    // Help entries: type 1, id 2, title 3, title styles 4, body 5, body styles 6.
    tables.Table("help.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 720u}, {4, Strings{"{\"font_size\": 36, \"outline\": \"#1F3D79\"}"}},
                                       {5, 721u}, {6, Strings{"{\"line_spacing\": 2}"}}});
    // A time window open every day from 2026 to 2035 (UTC+8): id 2, weekdays 3, start 4, end 5.
    tables.Table("timer.bytes").AddRow({{2, 1u}, {3, UInt32s{1, 2, 3, 4, 5, 6, 7}},
                                        {4, UInt32s{2026, 1, 1, 0, 0, 0}}, {5, UInt32s{2036, 1, 1, 0, 0, 0}}});
    // Chapters: id 2, name 5, title 6, battle stories 7, 3D scene 10, stage models 14 (battle) and
    // 15 (story).
    tables.Table("chapter.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 1u}, {5, 1301u}, {6, 1303u}, {7, UInt32s{101, 102, 103}}, {10, 18141u}, {11, 19991u}, {14, 18143u}, {15, 18144u}, {16, UInt32s{1, 2, 3}}, {17, UInt32s{3, 6, 9}}});
    tables.Table("chapter.bytes").AddRow({{2, 2u}, {3, 2u}, {4, 1u}, {5, 1302u}, {6, 1304u}, {7, UInt32s{201, 202}}, {10, 18142u}, {11, 19992u}, {14, 18143u}, {15, 18144u}, {16, UInt32s{4, 5}}, {17, UInt32s{3, 6}}});
    // Their star chests (CHEST: 2 id, 4-6 rewards): coins, more for each.
    for (uint32_t chest = 1; chest <= 5; ++chest)
        tables.Table("chest.bytes").AddRow({{2, chest}, {4, UInt32s{6}}, {5, UInt32s{4}}, {6, UInt32s{100 * chest}}});
    tables.Text(273, "Claimed").Text(309, "More chapters soon");
    // Their stages (BATTLE: 2 id, 3 order, 4 predecessor, 5 name, 7 type (1 story), 8 event,
    // 9 story screen, 10-12 cost, 13 the entry's picture, 18-20 the scores of its stars, 25 drop,
    // 31 auto_next), each after the one before; the battles cost 6 stamina. The quick finish needs
    // 3 stars, without its extra cost 3 too (GLOBAL 8, 9).
    const UInt32s stageStamina{6};
    tables.Table("battle.bytes").AddRow({{2, 101u}, {3, 1u}, {5, 1311u}, {8, 1u}, {10, UInt32s{6}}, {11, UInt32s{1}}, {12, stageStamina}, {15, 5u}, {25, 101u}, {31, 1u}, {32, 1u}, {13, 19800u}, {18, 60u}, {19, 110u}, {20, 150u}});
    // The first guest, a story stage: its story "2" (EVENT 2) after the chapter's story list.
    tables.Table("battle.bytes").AddRow({{2, 102u}, {3, 2u}, {4, 101u}, {5, 1312u}, {6, 1312u}, {7, 1u}, {8, 2u}, {9, 1u}, {31, 1u}});
    tables.Table("event.bytes").AddRow({{1, 1u}, {2, 2u}, {3, UInt32s{4}}, {4, UInt32s{2}}});
    tables.Table("story.bytes").AddRow({{2, 21u}, {3, "2"}, {4, 1u}, {5, 1u}, {9, 29041u}});
    tables.Table("story.bytes").AddRow({{2, 22u}, {3, "2"}, {4, 2u}, {8, 60u}, {9, 29042u}});
    tables.Text(29041, "The door opens on the first guest of the day.").Text(29042, "Good morning! Something warm, please.");
    // The lunch rush asks more than the sample's cards serve: it is lost.
    tables.Table("battle.bytes").AddRow({{2, 103u}, {3, 3u}, {4, 102u}, {5, 1313u}, {8, 1u}, {10, UInt32s{6}}, {11, UInt32s{1}}, {12, stageStamina}, {31, 1u}, {13, 19800u}, {18, 130u}, {19, 160u}, {20, 200u}});
    tables.Table("battle.bytes").AddRow({{2, 201u}, {3, 1u}, {4, 103u}, {5, 1314u}, {8, 1u}, {10, UInt32s{6}}, {11, UInt32s{1}}, {12, stageStamina}, {31, 1u}, {13, 19800u}, {18, 60u}, {19, 110u}, {20, 150u}});
    tables.Table("battle.bytes").AddRow({{2, 202u}, {3, 2u}, {4, 201u}, {5, 1315u}, {8, 1u}, {10, UInt32s{6}}, {11, UInt32s{1}}, {12, stageStamina}, {31, 1u}, {13, 19800u}, {18, 60u}, {19, 110u}, {20, 150u}});
    tables.Table("global.bytes").AddRow({{2, 8u}, {3, 3u}});
    tables.Table("global.bytes").AddRow({{2, 9u}, {3, 3u}});
    tables.Text(1301, "A quiet start").Text(1302, "Busy days").Text(1303, "Chapter 1").Text(1304, "Chapter 2");
    tables.Text(1311, "Opening").Text(1312, "The first guest");
    tables.Text(1313, "Lunch rush").Text(1314, "Rainy morning").Text(1315, "Festival");
    tables.Text(34, "Clear the stage before it first").Text(630, "Finish the story before it first");
    // The stage entry: stage 101 allows 5 plays, lists its customer's wishes and drops coins (DROP:
    // 2 id, 3-5 first clear, 8-10 every clear). A buy-back costs 50 yuanbao (GLOBAL 2-4); a quick
    // finish below 3 stars spends one ticket (item 2:2001) a run (GLOBAL 5-7), and the shop's
    // ticket offer is good 1 of template type 30, one at a time (GLOBAL 107).
    tables.Table("drop.bytes").AddRow({{2, 101u}, {3, UInt32s{6}}, {4, UInt32s{5}}, {5, UInt32s{20}}, {8, UInt32s{6}}, {9, UInt32s{4}}, {10, UInt32s{100}}});
    for (auto [id, value] : {std::pair{2u, 6u}, {3u, 5u}, {4u, 50u}, {5u, 2u}, {6u, 2001u}, {7u, 1u}})
        tables.Table("global.bytes").AddRow({{2, id}, {3, value}});
    tables.Table("global.bytes").AddRow({{2, 107u}, {5, UInt32s{30, 1, 1}}});
    tables.Text(3, "Finish x{0}").Text(5, "Plays left: {0}").Text(6, "Stamina {0}").Text(35, "No plays left today");
    tables.Text(158, "Uses a ticket per run, {0} in all").Text(160, "Three stars make it free").Text(161, "Spend tickets to finish?");
    tables.Text(162, "Not now").Text(163, "Spend").Text(337, "Buy back the plays for {0}?");
    tables.Text(348, "First clear rewards").Text(349, "Rewards").Text(414, "Buy {1} tickets for {0}?");
    tables.Text(38, "Try cards of the asked colours").Text(39, "Level up your cards").Text(40, "An outing may help");
    // The serving battle of stage 1 (BATTLE: 2 id, 8 event, 18-20 star scores): a card event on
    // unit 1 (colour and taste, food tag 1, thresholds 50 / 100 / 150) and then story "1"; customer 60.
    tables.Table("battle.bytes").AddRow({{2, 1u}, {8, 1u}, {18, 100u}, {19, 200u}, {20, 300u}});
    tables.Table("event.bytes").AddRow({{1, 1u}, {2, 1u}, {3, UInt32s{111, 4}}, {4, UInt32s{1, 1}}, {5, 60u}});
    tables.Table("battleunit.bytes").AddRow({{2, 1u}, {3, 2u}, {4, 6001u}, {6, 60u}, {8, UInt32s{1}}, {9, UInt32s{1, 3}}, {11, 1u},
                                             {12, UInt32s{50, 100, 150}}, {13, 6007u}, {14, 6008u}, {15, 6009u},
                                             {16, 6002u}, {17, 6003u}, {18, 6004u}});
    // The guest's lines before the card is asked for (BATTLE_STORY: 2 id, 3 group, 4 speaker, 5 line,
    // 6 the colours of the line's marked words).
    tables.Table("battle_story.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 1u}, {4, 6001u}, {5, 6005u}});
    tables.Table("battle_story.bytes").AddRow({{1, 1u}, {2, 2u}, {3, 1u}, {4, 6001u}, {5, 6006u}, {6, UInt32s{1, 3}}});
    tables.Text(6005, "Long day. I could use a pick-me-up.");
    tables.Text(6006, "Something with a nice {colour} and a good {taste}, maybe?");
    // The guest's portrait (icon 7) and faces by how the served card pleased (feels_bad, feels_good,
    // feels_great: 8 to 10).
    tables.Table("people.bytes").AddRow({{2, 60u}, {3, 6001u}, {7, 19802u}, {8, 19801u}, {9, 19802u}, {10, 19803u}, {11, 6002u}, {12, 6003u}, {13, 6004u}});
    tables.Text(6001, "Guest").Text(6002, "Not quite.").Text(6003, "Nice.").Text(6004, "Wonderful!");
    // The answers the coffee talk offers for the served score: the low, the middle and the high one.
    tables.Text(6007, "Anything warm will do.").Text(6008, "A good cup, not the best.").Text(6009, "Just what you asked for!");
    // The serving screen's leave question and the verdict's score label.
    tables.Text(232, "Leave this contest? What you served is lost.").Text(96, "Score: ");
    // The card lists' attribute names, the suggestion panel's question and tips, the bonus label.
    tables.Text(15, "Colour").Text(16, "Aroma").Text(17, "Taste").Text(18, "Feel").Text(19, "Shape");
    tables.Text(338, "Put something on the plate first").Text(1091, "Something with {0} and {1}, please.");
    tables.Text(1093, "Pick the highlighted answer").Text(452, "Best for {0} and {1}").Text(453, "Best for {0}");

    tables.Text(47, "Go").Text(49, "OK").Text(50, "Cancel").Text(179, "Claim").Text(138, "d").Text(139, "h").Text(140, "m").Text(141, "s");
    tables.Text(386, "Chef").Text(19211, "Guest");
    // The settings screen: the empty gift code tip, the saved avatar tip and the text-speed sample.
    tables.Text(185, "Please enter a gift code").Text(341, "Your avatar is saved");
    tables.Text(375, "This is how fast the story's lines appear.");
    // The cafe's popularity trend 1 and its window: the whole day (UTC+8 hours 0 to 24), so that the
    // trend is on offer whenever the sample world is played.
    tables.Table("popular.bytes").AddRow({{2, 1u}, {3, 7301u}, {4, 7302u}, {5, 7303u}});
    tables.Table("global.bytes").AddRow({{2, 30u}, {5, UInt32s{0, 24}}});
    tables.Text(374, "No trend right now").Text(409, "Start the trend").Text(411, "The trend has started");
    tables.Text(7301, "Sweet tooth week").Text(7302, "Guests ask for desserts.").Text(7303, "Put desserts on the menu.");
    // The cafe's root dialog over its scene (283): a main lens per orientation and a part lens on the
    // counter and the table, two places, the hall (the server opens it) and the terrace, locked until
    // cafe level 2 under the lock model 10084.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 85u}, {3, "uicafe_mainbar"}, {5, 100u}, {6, 1u}, {7, 3u}, {8, 10085u}, {9, 10085u}});
    tables.Table("cameralens.bytes")
        .AddRow({{2, 1u}, {4, UInt32s{11}}, {5, UInt32s{1, 2}}, {6, 1u}, {7, 30u}, {8, 30u}, {9, "Cam_Main"}, {11, 319u}});
    tables.Table("cameralens.bytes")
        .AddRow({{2, 11u}, {3, 1u}, {5, UInt32s{1, 2}}, {9, "Cam_Counter"}, {11, 320u}});
    tables.Table("cameralens.bytes")
        .AddRow({{2, 18u}, {4, UInt32s{11}}, {5, UInt32s{1, 2}}, {6, 1u}, {7, 30u}, {8, 30u}, {9, "Cam_Main_L"}, {11, 319u}, {14, 1u}});
    // The lenses' region names, the cafe bar's title.
    tables.Text(319, "The hall").Text(320, "The counter");
    // Both places stand under the lock ornament 8186 (ORNAMENT: 2 id, 3 txt_name, 13 resource_type,
    // 16 resource_id), the areas' lock model, until the server opens them.
    tables.Table("place.bytes").AddRow({{2, 1u}, {3, "Place_Counter"}, {5, 1u}, {11, 8186u}});
    tables.Table("place.bytes").AddRow({{2, 2u}, {3, "Place_Table"}, {5, 1u}, {11, 8186u}});
    tables.Table("ornament.bytes").AddRow({{2, 8186u}, {3, 18186u}, {13, 1u}, {16, 10084u}});
    tables.Text(18186, "Locked place");
    tables.Table("cafe.bytes").AddRow({{2, 1u}, {10, "Area_Hall"}, {11, 10084u}});
    tables.Table("cafe.bytes").AddRow({{2, 2u}, {5, 2u}, {10, "Area_Terrace"}, {11, 10084u}});
    tables.Text(316, "The terrace opens at cafe level {0}");
    // The hall's customers: a sitter at the counter, two companions at the table (or nobody, half
    // of the visits) and a walker from the door along "path_walk"; all wear the model girl_01.
    // SEAT: 2 id, 3 node, 4 seat_type. GSEAT: 2 id, 3 area_id, 4 seat_id, 5 gguest_id. GGUEST: 2 id,
    // 3 amount, 4 modle_id, 6 path_action_id, 7 action_idle, 8 is_click. NPCACTION: 2 id, 3 modle_id,
    // 4 walk_speed (9 the nod, 12 the walk of a leg naming 0). PATHACTION: 2 id, 3 path_name,
    // 4 idle_action, 5 walk_action.
    tables.Table("seat.bytes").AddRow({{2, 1u}, {3, "Seat_Counter_1"}, {4, "1"}});
    tables.Table("seat.bytes").AddRow({{2, 2u}, {3, "Seat_Table_1"}, {4, "2"}});
    tables.Table("seat.bytes").AddRow({{2, 3u}, {3, "Seat_Table_2"}, {4, "2"}});
    tables.Table("seat.bytes").AddRow({{2, 4u}, {3, "Seat_Door"}, {4, "5"}});
    tables.Table("gseat.bytes").AddRow({{2, 1u}, {3, 1u}, {4, UInt32s{1}}, {5, UInt32s{1}}});
    tables.Table("gseat.bytes").AddRow({{2, 2u}, {3, 1u}, {4, UInt32s{2, 3}}, {5, UInt32s{2, 0}}});
    tables.Table("gseat.bytes").AddRow({{2, 3u}, {3, 1u}, {4, UInt32s{4}}, {5, UInt32s{3}}});
    tables.Table("gguest.bytes")
        .AddRow({{2, 1u}, {3, 1u}, {4, Strings{"girl_01"}}, {6, UInt32s{0}}, {7, UInt32s{1, 2}}, {8, 1u}});
    tables.Table("gguest.bytes")
        .AddRow({{2, 2u}, {3, 2u}, {4, Strings{"girl_01", "girl_01"}}, {6, UInt32s{0}}, {7, UInt32s{3}}, {8, 1u}});
    tables.Table("gguest.bytes").AddRow({{2, 3u}, {3, 1u}, {4, Strings{"girl_01"}}, {6, UInt32s{1}}});
    tables.Table("npcaction.bytes").AddRow({{2, 1u}, {3, Strings{"drink_start", "drink_loop", "drink_end"}}});
    tables.Table("npcaction.bytes").AddRow({{2, 2u}, {3, Strings{"play_start", "play_loop", "play_end"}}});
    tables.Table("npcaction.bytes").AddRow({{2, 3u}, {3, Strings{"talk"}}});
    tables.Table("npcaction.bytes").AddRow({{2, 9u}, {3, Strings{"nod_start", "nod_loop", "nodEnd"}}});
    tables.Table("npcaction.bytes").AddRow({{2, 12u}, {3, Strings{"walk"}}, {4, 1.5f}});
    tables.Table("pathaction.bytes")
        .AddRow({{2, 1u}, {3, "path_walk"}, {4, UInt32s{3, 0, 1}}, {5, UInt32s{0, 0, 0, 0}}});
    // The help of the card bag (2), the card draw (3) and the outings (4), behind their views' help
    // buttons (the cafe's management has entry 1).
    for (uint32_t id = 2; id <= 4; ++id)
        tables.Table("help.bytes").AddRow({{1, 1u}, {2, id}, {3, 720u + 2u * id}, {4, Strings{"{\"font_size\": 36}"}}, {5, 721u + 2u * id},
                                           {6, Strings{"{\"line_spacing\": 2}"}}});
    tables.Text(724, "Your cards").Text(725, "Level your cards up with experience items and raise their stars with fragments.");
    tables.Text(726, "Drawing cards").Text(727, "Every ten draws fill the chest: pick a card from it.");
    tables.Text(728, "Outings").Text(729, "Take a companion out: the longer the outing, the better the rewards.");
    tables.Text(720, "How the cafe works").Text(721, "Serve the guests, {player}, and the cafe earns coins while you are away.");
    // The login road: the network manager's notes, the queue screen, the server list headings and
    // the notice board's tip where there is no web view.
    tables.Text(81, "Web pages cannot be shown on this device");
    tables.Text(83, "A new version is out. Please restart to update.").Text(84, "The update servers cannot be reached.");
    tables.Text(85, "The server is down for maintenance.").Text(86, "The server closes in {0} seconds.");
    tables.Text(87, "Please log in with your account first.").Text(88, "The server cannot be reached. Please try again.");
    tables.Text(89, "The server's answer could not be read.").Text(90, "Retry").Text(91, "Back to the title");
    tables.Text(92, "Your session has ended. Please log in again.").Text(93, "This account is logged in elsewhere.");
    tables.Text(94, "This account cannot log in now.");
    tables.Text(420, "The server is busy. You are in the queue.").Text(421, "Your place: {0}");
    tables.Text(422, "About {0} min to wait").Text(425, "Waiting time unknown");
    tables.Text(561, "iOS servers").Text(562, "Android servers");
    tables.Text(700, "Not enough coins").Text(701, "The server has closed").Text(702, "Please update the app");
    tables.Text(225, "Charm").Text(226, "Operation").Text(227, "Affinity").Text(228, "Cooking").Text(229, "Eloquence");
    tables.Text(196, "Charm wins the guests' hearts.").Text(197, "Operation keeps the cafe running.");
    tables.Text(198, "Affinity brings the companions closer.").Text(199, "Cooking makes better dishes.");
    // The lobby's outing button by the outing's state: none under way, the dress-up, the opening
    // story, under way (the time left on a line of its own), and over.
    tables.Text(192, "Ready to go").Text(281, "Dressing up").Text(189, "Setting out");
    tables.Text(190, "Back in").Text(191, "Home again!");
    tables.Text(200, "Eloquence helps every conversation.");
    const char* attributeNames[] = {"Charm", "Operation", "Affinity", "Cooking", "Eloquence"};
    for (uint32_t t = 0; t < 5; ++t)
        for (uint32_t level = 1; level <= 5; ++level)
            tables.Text(3000 + 10 * t + level, std::string(attributeNames[t]) + " level " + std::to_string(level) + ": +" +
                                                   std::to_string(level * 2) + "%");
    // Visits, likes and the pray card.
    tables.Text(622, "You liked this cafe").Text(639, "Pray card").Text(640, "No pray card");
    tables.Text(641, "Visit bonus: {0}%").Text(642, "From the pray card: {0}%").Text(643, "From card events: {0}%");
    tables.Text(644, "A quality 4 card gives {0}%, a quality 5 card {1}%.").Text(646, "Your pray card is set");
    tables.Text(647, "Please wait a moment before refreshing").Text(649, "You prayed");
    // A visit: the visited cafe's bar among the root dialog's views (72), its loading view and the
    // prayer there; a paid prayer takes 5 of the first card's fragments (GLOBAL 171: item type, id,
    // count), a cafe takes 3 free prayers (205).
    tables.Table("uiconfig.bytes").AddRow({{2, 72u}, {3, "UICafe_Visit"}, {6, 2u}, {7, 3u}, {8, 12214u}, {9, 12214u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 2215u}, {3, "UICafe_Visit_Loading"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 12215u}, {9, 12215u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2216u}, {3, "UICafe_Prayer"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 12216u}, {9, 12216u}});
    tables.Table("global.bytes").AddRow({{2, 171u}, {5, UInt32s{71, 1001, 5}}});
    tables.Table("global.bytes").AddRow({{2, 205u}, {3, 3u}});
    tables.Text(627, "Turning to landscape").Text(628, "Turning to portrait").Text(652, "This cafe has no pray card");
    tables.Text(655, "Portrait").Text(656, "Landscape").Text(1128, "Pray with this card?");
    tables.Text(1129, "You have prayed here already").Text(1131, "This cafe takes no more free prayers today");
    // The familiar guest 3 (FVISITOR: 2 id, 3 people_id, 5 unlock_fam, 7 unlock_story, 11-13 story
    // names): Leo, whose stories open at familiarity 10, 30 and 60.
    tables.Table("fvisitor.bytes").AddRow({{2, 3u}, {3, 2u}, {5, UInt32s{10, 30, 60}}, {6, UInt32s{2, 3, 4}}, {7, Strings{"1a", "1b", "1"}},
                                           {8, 24104u}, {10, 24105u}, {11, 24101u}, {12, 24102u}, {13, 24103u}});
    tables.Text(24101, "A first coffee").Text(24102, "After closing").Text(24103, "The regular");
    // The management's cafe name when it has none, its attributes' bonuses and the locked guests.
    tables.Text(107, "My cafe").Text(108, "Dishes sell for {0}% more").Text(109, "Guests stay {0}% longer");
    tables.Text(110, "{0}% more guests come by").Text(593, "Serve more guests to meet your regulars");
    tables.Text(24104, "See you tomorrow, same table.").Text(24105, "A painter who sketches the guests.");
    // A second familiar guest, Tom (FVISITOR 4, PEOPLE 80), whose two levels open at 10 and 40.
    tables.Table("fvisitor.bytes").AddRow({{2, 4u}, {3, 80u}, {5, UInt32s{10, 40}}, {6, UInt32s{5, 6}}, {7, Strings{"1a", "1b"}},
                                           {8, 24106u}, {10, 24107u}, {11, 24108u}, {12, 24109u}});
    tables.Table("people.bytes").AddRow({{2, 80u}, {3, 24112u}, {7, 19960u}, {9, 19961u}});
    tables.Text(24112, "Tom").Text(24106, "Your cafe feels like home. Thank you.").Text(24107, "A student who studies by the window.");
    tables.Text(24108, "Exam week").Text(24109, "The window seat");
    // The guests' special orders (VORDER: id 2, line 3, dishes and counts 9 to 12): two coffee cakes
    // for Leo, a club sandwich and a coffee cake for Tom. Every special order shows the picture of
    // dish group 2 (FGROUP 2, of no course).
    tables.Table("vorder.bytes").AddRow({{2, 3u}, {3, 24113u}, {9, 1001u}, {10, 2u}});
    tables.Table("vorder.bytes").AddRow({{2, 6u}, {3, 24114u}, {9, 1004u}, {10, 1u}, {11, 1001u}, {12, 1u}});
    tables.Text(24113, "Two of your coffee cakes, for my sketching friends?").Text(24114, "Something to keep me going till midnight!");
    tables.Table("fgroup.bytes").AddRow({{2, 2u}, {3, testsupport::UInt32s{20}}, {14, 90u}});
    tables.Table("food.bytes").AddRow({{2, 20u}, {3, 623u}, {4, 19962u}, {5, 1u}, {7, 100u}});
    // Visit rewards: type 1, id 2, visits needed 3, item type 4, id 5 and count 6 (coins).
    tables.Table("social_prize.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 10u}, {4, 6u}, {5, 4u}, {6, 100u}});
    tables.Table("social_prize.bytes").AddRow({{1, 1u}, {2, 2u}, {3, 30u}, {4, 6u}, {5, 4u}, {6, 300u}});
    tables.Table("social_prize.bytes").AddRow({{1, 1u}, {2, 3u}, {3, 60u}, {4, 6u}, {5, 4u}, {6, 600u}});
    tables.Text(618, "{0} visits").Text(619, "Visited your cafe: +{0}").Text(620, "Visits: {0}").Text(621, "A guest dropped by");
    tables.Text(638, "Liked your cafe: +{0}").Text(1132, "Prayed at your cafe: +{0}");
    // Visit sources: type 1, id 2, name 3, source 4, cap 5; the visitor list's cells Item1 to Item3.
    tables.Table("social_upperband.bytes").AddRow({{1, 1u}, {2, 1u}, {3, "Visits"}, {4, 1u}, {5, 20u}});
    tables.Table("social_upperband.bytes").AddRow({{1, 1u}, {2, 2u}, {3, "Likes"}, {4, 2u}, {5, 20u}});
    tables.Table("social_upperband.bytes").AddRow({{1, 1u}, {2, 3u}, {3, "Prayers"}, {4, 3u}, {5, 20u}});
    tables.Text(624, "Rewards");
    // The kitchen: the sell menu (2301), its dish picker (66) and the dish tree (2302) among the
    // root dialog's menu views, and the dish unlock and upgrade pop-ups (2303, 2304).
    tables.Table("uiconfig.bytes").AddRow({{2, 2301u}, {3, "UICafe_Menu"}, {6, 2u}, {7, 3u}, {8, 12301u}, {9, 12301u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 66u}, {3, "UICafe_Inventory"}, {6, 2u}, {7, 3u}, {8, 10066u}, {9, 10066u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2302u}, {3, "UICafe_DishTree"}, {6, 2u}, {7, 3u}, {8, 12302u}, {9, 12302u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 2303u}, {3, "UICafe_DishUpgradePopup"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 12303u}, {9, 12303u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 2304u}, {3, "UICafe_DishAutoUpgradePopup"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 12304u}, {9, 12304u}});
    // The cafe's level-up and dish cards, the recycle panel, the management note and the recipe pop-up.
    for (const auto& [id, name] : std::vector<std::pair<uint32_t, const char*>>{
             {2731, "CafeUpgradeSuccessUI"}, {2732, "UICafe_UnlockSuccess"}, {2733, "FoodUpgradeSuccessUI"},
             {2734, "UICafe_Recycle"}, {2735, "UICafe_Management_Note"}, {2736, "uicafe_recipeInfo"}})
        tables.Table("uiconfig.bytes").AddRow({{2, id}, {3, name}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10000u + id}, {9, 10000u + id}});
    tables.Text(261, "Drink").Text(262, "Dessert").Text(263, "Main").Text(264, "Snack").Text(265, "Special");
    tables.Text(441, "Recycled: {0}");
    // The cafe's floor plan, management and arrangement views, one template each for both orientations.
    tables.Table("uiconfig.bytes").AddRow({{2, 62u}, {3, "UICafe_FloorPlan"}, {6, 2u}, {7, 3u}, {8, 10063u}, {9, 10063u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 65u}, {3, "UICafe_Management"}, {6, 2u}, {7, 3u}, {8, 10065u}, {9, 10065u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 68u}, {3, "UICafe_Arrange"}, {6, 2u}, {7, 3u}, {8, 10068u}, {9, 10068u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 67u}, {3, "UICafe_Recipe"}, {6, 2u}, {7, 3u}, {8, 10067u}, {9, 10067u}});
    // The food cabinet: its views (2505 to 2508), three cabinet levels (CABINET: id 2, lv 3,
    // place_amount 4, upgrade_cost 5, pic 6), the cabinet level each cafe level allows (CAFELV: cafe_level
    // 3, cafe_exp 4, coin_max 8, total_order_amount 11, orders to buy a day 12, cabinet_lv 15), the store's limit per dish
    // (global 188) and the speed-up price: 2 cash (179) per started minute (178).
    for (const auto& [id, name, sort, type] : std::vector<std::tuple<uint32_t, const char*, uint32_t, uint32_t>>{
             {2505, "UICafe_HangUp_Finish", 300, 4}, {2506, "UICafe_Status_New", 300, 4}, {2507, "UICafe_Status_Record", 300, 4},
             {2508, "uicafe_status", 300, 4}})
        tables.Table("uiconfig.bytes").AddRow({{2, id}, {3, name}, {5, sort}, {6, type}, {7, 3u}, {8, 10000u + id}, {9, 10000u + id}});
    // The cabinet view itself (2501), a full screen over the cafe's, and its dish choice, amount and
    // cooking pop-ups (2502 to 2504).
    tables.Table("uiconfig.bytes").AddRow({{2, 2501u}, {3, "UICafe_HangUp"}, {5, 200u}, {6, 2u}, {7, 3u}, {8, 12501u}, {9, 12501u}});
    for (const auto& [id, name] : std::vector<std::pair<uint32_t, const char*>>{
             {2502, "UICafe_HangUp_Choose"}, {2503, "UICafe_HangUp_Amount"}, {2504, "UICafe_HangUp_Make"}})
        tables.Table("uiconfig.bytes").AddRow({{2, id}, {3, name}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10000u + id}, {9, 10000u + id}});
    tables.Text(77, "Not enough coins").Text(194, "Not enough cash").Text(660, "Opens at cabinet level {0}");
    tables.Text(661, "Needs cafe level {0}").Text(662, "The cabinet was upgraded").Text(673, "The store has no room for so many");
    tables.Text(674, "Not enough ingredients").Text(675, "A batch is already cooking").Text(780, "Arrange");
    tables.Text(785, "Cooking").Text(787, "Cooked").Text(1085, "Finish the batch now for {0} cash?").Text(1086, "Done");
    tables.Text(1107, "No dish in the store to put in").Text(1108, "The cabinet was restocked").Text(1115, "Choose a dish");
    tables.Text(1123, "No more portions of this dish in the store").Text(1124, "No more room in the cabinet");
    for (uint32_t lv = 1; lv <= 3; ++lv)
        tables.Table("cabinet.bytes").AddRow({{2, lv}, {3, lv}, {4, 1u + lv}, {5, 500u * lv}, {6, 19965u}});
    for (uint32_t lv = 1; lv <= 3; ++lv)
        tables.Table("cafelv.bytes").AddRow({{2, lv}, {3, lv}, {4, 300u * lv}, {8, 2000u * lv}, {11, 5u * lv}, {12, 3u * lv}, {15, lv}});
    tables.Table("global.bytes").AddRow({{2, 178u}, {3, 60u}});
    tables.Table("global.bytes").AddRow({{2, 179u}, {3, 2u}});
    tables.Table("global.bytes").AddRow({{2, 188u}, {3, 999u}});
    tables.Text(1122, "The cabinet is sold out. Restock it?").Text(571, "None");
    // The order board's dish: to the cabinet for a dish the player has, to its recipe otherwise.
    tables.Text(1089, "Cook more of it in the cabinet?").Text(1117, "{0} is not on the menu yet. See its recipe?");
    // Two dish lines (FGROUP: id 2, food_id 3, food_type 4, food_cost 5, equipment_id 6, food_genre 9,
    // unlock_food 10, order 14, unlock_cash 17): the owned coffee cake of two levels (FOOD: id 2,
    // name 3, icon 4, level 5, cook_time 6, price 7, food_tag 8, cafe_exp 9, level_exp 12, level_up 13,
    // food_value 16, levelup_cash 20, show_next_unlock 21, tip 32) and the tart it reveals, a recipe
    // that asks for the cake at level 2; the tags (FOODTAG: type 1, id 2, name 3), the genre
    // (FOODGENRE: id 2, name 3, food_type 4) and the oven (EGROUP: id 2, levels 3, name 6; EQUIPMENT:
    // id 2, level 4).
    // The coffee cake cooks in the cabinet for 10 coins and 2 bags of coffee beans (ITEM 25) a
    // portion, 20 seconds a portion, a batch of 5.
    tables.Table("fgroup.bytes").AddRow({{2, 1001u}, {3, testsupport::UInt32s{10011, 10012}}, {4, 2u}, {5, 3u}, {9, 1u}, {14, 1u}, {20, 20.0f},
                                         {21, UInt32s{6, 74}}, {22, UInt32s{4, 25}}, {23, UInt32s{10, 2}}, {26, 5u}});
    tables.Table("item.bytes").AddRow({{1, 74u}, {2, 25u}, {3, 24117u}, {4, 19964u}, {5, 36011u}, {6, 24118u}, {8, 1u}});
    tables.Text(24117, "Coffee beans").Text(24118, "Roasted beans the cabinet's dishes are cooked with.");
    tables.Table("fgroup.bytes")
        .AddRow({{2, 1002u}, {3, testsupport::UInt32s{10021, 10022}}, {4, 4u}, {5, 3u}, {10, testsupport::UInt32s{10012}}, {14, 2u}, {17, 200u}});
    tables.Table("food.bytes").AddRow({{2, 10011u}, {3, 23001u}, {4, 19811u}, {5, 1u}, {6, 30.0f}, {7, 50u}, {8, testsupport::UInt32s{1, 3}},
                                       {9, 5u}, {12, 20u}, {13, 2u}, {16, 8u}, {20, 100u}, {21, testsupport::UInt32s{1002}}, {32, 3u}});
    tables.Table("food.bytes").AddRow({{2, 10012u}, {3, 23001u}, {4, 19811u}, {5, 2u}, {6, 25.0f}, {7, 70u}, {8, testsupport::UInt32s{1, 3, 3}},
                                       {9, 7u}, {16, 10u}, {32, 4u}});
    tables.Table("food.bytes").AddRow({{2, 10021u}, {3, 23002u}, {4, 19812u}, {5, 1u}, {6, 45.0f}, {7, 90u}, {8, testsupport::UInt32s{1}},
                                       {9, 9u}, {12, 30u}, {13, 2u}, {16, 12u}, {20, 150u}, {32, 5u}});
    tables.Table("food.bytes").AddRow({{2, 10022u}, {3, 23002u}, {4, 19812u}, {5, 2u}, {6, 40.0f}, {7, 110u}, {8, testsupport::UInt32s{1, 1}},
                                       {9, 11u}, {13, 3u}, {16, 15u}, {32, 6u}});
    tables.Table("foodtag.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 23010u}});
    tables.Table("foodtag.bytes").AddRow({{1, 1u}, {2, 3u}, {3, 23011u}});
    tables.Table("foodgenre.bytes").AddRow({{2, 1u}, {3, 23012u}, {4, 2u}, {6, 19811u}});
    tables.Table("foodgenre.bytes").AddRow({{2, 2u}, {3, 23014u}, {4, 2u}, {6, 19950u}});
    tables.Table("egroup.bytes").AddRow({{1, 35u}, {2, 1u}, {3, testsupport::UInt32s{11}}, {6, 23013u}, {7, 19955u}, {8, 19955u}, {10, 1u}});
    tables.Table("equipment.bytes").AddRow({{2, 11u}, {3, 23013u}, {4, 1u}, {5, 19955u}});
    // A second machine, the coffee machine, to unlock for 300 coins; it develops the espresso.
    tables.Table("egroup.bytes").AddRow({{1, 35u}, {2, 2u}, {3, testsupport::UInt32s{21}}, {4, 300u}, {5, 1u}, {6, 23015u}, {7, 19956u},
                                         {8, 19956u}, {10, 2u}});
    tables.Table("equipment.bytes").AddRow({{2, 21u}, {3, 23015u}, {4, 1u}, {5, 19956u}});
    tables.Table("fgroup.bytes").AddRow({{2, 1005u}, {3, testsupport::UInt32s{10051}}, {4, 5u}, {5, 2u}, {6, 2u}, {14, 5u}, {18, 1u}, {19, 30u}});
    tables.Table("food.bytes").AddRow({{2, 10051u}, {3, 23005u}, {4, 19957u}, {5, 1u}, {6, 15.0f}, {7, 45u}, {8, testsupport::UInt32s{3}},
                                       {9, 5u}, {13, 1u}, {16, 7u}, {32, 3u}});
    // The cappuccino asks for cafe level 2 before it can be developed.
    tables.Table("fgroup.bytes").AddRow({{2, 1006u}, {3, testsupport::UInt32s{10061}}, {4, 5u}, {5, 3u}, {6, 2u}, {14, 6u}, {18, 2u}, {19, 45u}});
    tables.Table("food.bytes").AddRow({{2, 10061u}, {3, 23006u}, {4, 19958u}, {5, 1u}, {6, 20.0f}, {7, 55u}, {8, testsupport::UInt32s{1, 3}},
                                       {9, 6u}, {13, 1u}, {16, 8u}, {32, 4u}});
    tables.Text(23015, "Coffee machine").Text(23005, "Espresso").Text(23006, "Cappuccino");
    // The scone, which the cafe's level 2 brings to the kitchen, as the cappuccino.
    tables.Table("fgroup.bytes").AddRow({{2, 1007u}, {3, testsupport::UInt32s{10071}}, {4, 4u}, {5, 2u}, {14, 7u}, {18, 2u}, {17, 120u}});
    tables.Table("food.bytes").AddRow({{2, 10071u}, {3, 23007u}, {4, 19963u}, {5, 1u}, {6, 25.0f}, {7, 50u}, {8, testsupport::UInt32s{1}},
                                       {9, 5u}, {13, 1u}, {16, 7u}, {32, 3u}});
    tables.Text(23007, "Scone");
    // The research dialog (69, opened by the main bar's equipment toggle) and the equipment list
    // among the menu views (2305); a recipe the oven develops in a minute (FGROUP: equipment_id 6,
    // unlock_cafelv 18, unlock_time 19).
    tables.Table("uiconfig.bytes").AddRow({{2, 69u}, {3, "UICafe_Unlock"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10069u}, {9, 10069u}});
    // A familiar guest's special order (opened by the guest model with the order record).
    tables.Table("uiconfig.bytes").AddRow({{2, 2411u}, {3, "UICafe_SpecialOrder"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 12411u}, {9, 12411u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2412u}, {3, "FGuestOrderList"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 12412u}, {9, 12412u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2413u}, {3, "FGuestStoryList"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 12413u}, {9, 12413u}});
    tables.Text(623, "Special order").Text(1087, "The cabinet lacks a dish of the order");
    tables.Table("uiconfig.bytes").AddRow({{2, 2305u}, {3, "UICafe_Equipment"}, {6, 2u}, {7, 3u}, {8, 12305u}, {9, 12305u}});
    tables.Table("fgroup.bytes").AddRow({{2, 1003u}, {3, testsupport::UInt32s{10031, 10032}}, {4, 5u}, {5, 2u}, {6, 1u}, {14, 3u}, {18, 1u}, {19, 60u}});
    tables.Table("food.bytes").AddRow({{2, 10031u}, {3, 23003u}, {4, 19813u}, {5, 1u}, {6, 20.0f}, {7, 40u}, {9, 4u}, {12, 20u}, {13, 1u}, {16, 6u},
                                       {20, 80u}, {32, 2u}});
    tables.Table("food.bytes").AddRow({{2, 10032u}, {3, 23003u}, {4, 19813u}, {5, 2u}, {6, 18.0f}, {7, 55u}, {9, 6u}, {13, 2u}, {16, 8u}, {32, 3u}});
    // A second main course, the club sandwich, owned at level 1 of two: the oven cooks it, and it
    // levels up by itself (FOOD is_auto 31); the cabinet cooks it for 12 coins and a bag of coffee
    // beans a portion, 30 seconds a portion.
    tables.Table("fgroup.bytes").AddRow({{2, 1004u}, {3, testsupport::UInt32s{10041, 10042}}, {4, 2u}, {5, 4u}, {6, 1u}, {9, 2u}, {14, 4u},
                                         {20, 30.0f}, {21, UInt32s{6, 74}}, {22, UInt32s{4, 25}}, {23, UInt32s{12, 1}}, {26, 5u}});
    tables.Table("food.bytes").AddRow({{2, 10041u}, {3, 23004u}, {4, 19950u}, {5, 1u}, {6, 40.0f}, {7, 60u}, {8, testsupport::UInt32s{3}},
                                       {9, 6u}, {12, 30u}, {13, 2u}, {16, 9u}, {31, 1u}, {32, 3u}});
    tables.Table("food.bytes").AddRow({{2, 10042u}, {3, 23004u}, {4, 19950u}, {5, 2u}, {6, 35.0f}, {7, 80u}, {8, testsupport::UInt32s{1, 3}},
                                       {9, 8u}, {13, 3u}, {16, 11u}, {31, 1u}, {32, 4u}});
    tables.Text(23004, "Club sandwich").Text(23014, "Sandwiches");
    tables.Text(23003, "Iced latte").Text(663, "Unlock the equipment first").Text(664, "Another recipe is in development");
    tables.Text(665, "Develop").Text(666, "Development finished").Text(667, "Finish now for {0} coins?");
    tables.Text(668, "Needs cafe level {0}").Text(669, "Unlocks at cafe level {0}").Text(670, "Recipe");
    tables.Text(672, "{0} recipes can be developed").Text(114, "Cafe level {0}");
    tables.Text(23001, "Coffee cake").Text(23002, "Berry tart").Text(23010, "Sweet").Text(23011, "Warm").Text(23012, "Cakes");
    tables.Text(23013, "Oven").Text(143, "Lv").Text(115, "Upgrade").Text(116, "Develop").Text(117, "On the menu");
    tables.Text(377, "The menu has changed").Text(378, "The first dish is on the menu").Text(379, "The menu is empty");
    tables.Text(376, "New!").Text(271, "Lv.");
    tables.Text(14, "All").Text(581, "Highest level").Text(511, "Missing: {0}").Text(512, "Not skilled enough yet");
    tables.Text(513, "Not enough coins").Text(157, "This dish is still locked").Text(625, "Not enough operate points");
    for (uint32_t type = 1; type <= 5; ++type) {
        const char* names[] = {"Starters", "Main courses", "Refreshments", "Desserts", "Drinks"};
        tables.Text(260 + type, names[type - 1]).Text(386 + type, std::string("Add: ") + names[type - 1]);
    }
    // One text thread (MESSAGE: id 2, title 3, first event 9, person 10) of two lines (TEXT: id 2,
    // event 3, place 4, speaker 5 (1 the character, 0 the player), text 7, typing time 15) with
    // one character (PEOPLE: id 2, name 3, icon 7, picture as a cafe guest 9).
    tables.Table("message.bytes").AddRow({{2, 1u}, {3, 28001u}, {9, 1u}, {10, 2u}});
    tables.Table("text.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 1u}, {5, 1u}, {7, 28002u}, {15, 1.0f}});
    tables.Table("text.bytes").AddRow({{2, 2u}, {3, 1u}, {4, 2u}, {6, 1u}, {7, 28003u}});
    tables.Table("people.bytes").AddRow({{2, 2u}, {3, 28000u}, {7, 19225u}, {9, 19864u}});
    // The player, the author of the blog's option comments.
    tables.Table("people.bytes").AddRow({{2, 1u}});
    tables.Text(28000, "Leo").Text(28001, "Coffee tonight?").Text(28002, "Are you free after the cafe closes?");
    tables.Text(28003, "Sure, see you there!");
    // The player's line offers answers 1 (event 11, 5 favour) and 3 (event 13, 2 favour) (SELECT:
    // id 2, text, event and favour of answer 1 at 3 to 5, of answer 3 at 9 to 11); each answer is
    // one line of the player's, and the thread ends with a voice message (voice 8: the sound asset).
    tables.Table("select.bytes").AddRow({{2, 1u}, {3, 28011u}, {4, 11u}, {5, 5u}, {9, 28013u}, {10, 13u}, {11, 2u}});
    tables.Table("text.bytes").AddRow({{2, 11u}, {3, 11u}, {4, 1u}, {7, 28011u}});
    tables.Table("text.bytes").AddRow({{2, 13u}, {3, 13u}, {4, 1u}, {7, 28013u}});
    tables.Table("text.bytes").AddRow({{2, 3u}, {3, 1u}, {4, 3u}, {5, 1u}, {7, 28004u}, {8, 20001u}, {15, 1.0f}});
    tables.Text(28011, "Eight o'clock, then.").Text(28013, "Maybe another night.").Text(28004, "A voice message from Leo");
    // Two more threads of Leo's, not started, which his finished one points to; a second
    // character, Ivy (PEOPLE 12), with a thread of two lines and a voice call of one (TELEPHONE 4,
    // CONTENT 2501): the phone's lists hold two people.
    tables.Table("message.bytes").AddRow({{2, 2u}, {3, 28041u}, {9, 2u}, {10, 2u}});
    tables.Table("text.bytes").AddRow({{2, 21u}, {3, 2u}, {4, 1u}, {5, 1u}, {7, 28042u}, {15, 1.0f}});
    tables.Table("message.bytes").AddRow({{2, 3u}, {3, 28043u}, {9, 3u}, {10, 2u}});
    tables.Table("text.bytes").AddRow({{2, 31u}, {3, 3u}, {4, 1u}, {5, 1u}, {7, 28044u}, {15, 1.0f}});
    tables.Table("people.bytes").AddRow({{2, 12u}, {3, 28040u}, {7, 19948u}});
    tables.Table("message.bytes").AddRow({{2, 4u}, {3, 28045u}, {9, 4u}, {10, 12u}});
    tables.Table("text.bytes").AddRow({{2, 41u}, {3, 4u}, {4, 1u}, {5, 1u}, {7, 28046u}, {15, 1.0f}});
    tables.Table("text.bytes").AddRow({{2, 42u}, {3, 4u}, {4, 2u}, {7, 28047u}});
    tables.Table("telephone.bytes").AddRow({{2, 4u}, {3, 28048u}, {10, 25u}, {11, 12u}});
    tables.Table("content.bytes").AddRow({{2, 2501u}, {3, 25u}, {4, 1u}, {5, 1u}, {7, 28049u}});
    tables.Text(28040, "Ivy").Text(28041, "Tomorrow's menu").Text(28042, "What should we put on tomorrow's menu?");
    tables.Text(28043, "The new grinder").Text(28044, "The new grinder has arrived!").Text(28045, "Beans delivery");
    tables.Text(28046, "Your beans arrive on Friday.").Text(28047, "Thank you, Ivy!").Text(28048, "The beans' delivery");
    tables.Text(28049, "Just checking the delivery time.");
    // The phone's thread, contact and record views, full-screen panels over the lobby, and their texts:
    // the full favor level 297, the withdrawn message 401, an answer chosen before 437.
    tables.Table("uiconfig.bytes").AddRow({{2, 2801u}, {3, "uiimessage_conversation"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 12801u}, {9, 12801u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2802u}, {3, "uicontacts_individualinfo"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 12802u}, {9, 12802u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2803u}, {3, "uicontacts_mainlist"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 12803u}, {9, 12803u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2804u}, {3, "uiimessage_recordlist"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 12804u}, {9, 12804u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2805u}, {3, "uifacetime_recordList"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 12805u}, {9, 12805u}});
    // The affection gain popup over the phone and the blog (texts: "Affection +" 282, GLOBAL 58 to 63
    // the bar's and the steps' seconds).
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 2806u}, {3, "uifacetime_optionloveadd"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 12806u}, {9, 12806u}});
    tables.Text(282, "Affection +");
    // The answers of a call, a popup over the call views.
    tables.Table("uiconfig.bytes").AddRow({{2, 2807u}, {3, "uifacetime_options"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 12807u}, {9, 12807u}});
    // The banner of a new text message (GLOBAL 83: the seconds it stays) and a character's list of
    // new threads.
    tables.Table("uiconfig.bytes").AddRow({{2, 2808u}, {3, "uiimessage_receive"}, {5, 400u}, {6, 4u}, {7, 3u}, {8, 12808u}, {9, 12808u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2809u}, {3, "uiimessage_new"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 12809u}, {9, 12809u}});
    tables.Table("global.bytes").AddRow({{2, 83u}, {3, 5u}});
    // The phone's home screen (GLOBAL 181: seconds from its closing animation to the close; 182:
    // from the lobby camera's zoom to the opening) and its wallpaper chooser with two wallpapers
    // (PHONE_BACKGROUND: type 1, id 2, picture 3) and their texts.
    tables.Table("uiconfig.bytes").AddRow({{2, 2814u}, {3, "uiphone"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 12814u}, {9, 12814u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2815u}, {3, "UIPhoneSetting"}, {5, 200u}, {6, 2u}, {7, 3u}, {8, 12815u}, {9, 12815u}});
    tables.Table("global.bytes").AddRow({{2, 181u}, {4, 0.5f}});
    tables.Table("global.bytes").AddRow({{2, 182u}, {4, 0.8f}});
    tables.Table("phone_background.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 12831u}});
    tables.Table("phone_background.bytes").AddRow({{1, 1u}, {2, 2u}, {3, 12832u}});
    // The ringing screens and the two kinds of call, full-screen over the lobby.
    // Leo's voice call 1 (TELEPHONE: id 2, title 3, event 10, person 11) of two lines (CONTENT: id 2,
    // event 3, place 4, speaker 5, text 7) and his video call 2 (kind 9: 1) of one line.
    tables.Table("telephone.bytes").AddRow({{2, 1u}, {3, 28020u}, {10, 20u}, {11, 2u}});
    tables.Table("content.bytes").AddRow({{2, 2001u}, {3, 20u}, {4, 1u}, {5, 1u}, {7, 28021u}});
    tables.Table("content.bytes").AddRow({{2, 2002u}, {3, 20u}, {4, 2u}, {7, 28022u}});
    tables.Table("telephone.bytes").AddRow({{2, 2u}, {3, 28024u}, {9, 1u}, {10, 21u}, {11, 2u}});
    // The video call's line shows what his camera sees (background 15).
    tables.Table("content.bytes").AddRow({{2, 2101u}, {3, 21u}, {4, 1u}, {5, 1u}, {7, 28023u}, {15, 19975u}});
    tables.Text(28020, "A minute of your time").Text(28024, "The view across the street").Text(28021, "Hey, do you have a minute?").Text(28022, "Always for you.");
    tables.Text(28023, "Look, the cafe from across the street!");
    tables.Table("uiconfig.bytes").AddRow({{2, 2810u}, {3, "uifacetime_commoncall"}, {5, 250u}, {6, 2u}, {7, 3u}, {8, 12810u}, {9, 12810u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2811u}, {3, "uifacetime_commoncallrecord"}, {5, 250u}, {6, 2u}, {7, 3u}, {8, 12811u}, {9, 12811u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2812u}, {3, "uifacetime_videocall"}, {5, 250u}, {6, 2u}, {7, 3u}, {8, 12812u}, {9, 12812u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2813u}, {3, "uifacetime_videocallrecord"}, {5, 250u}, {6, 2u}, {7, 3u}, {8, 12813u}, {9, 12813u}});
    tables.Text(1104, "The wallpaper has been changed").Text(1105, "Use this wallpaper?").Text(1133, "This wallpaper is already in use");
    tables.Table("global.bytes").AddRow({{2, 14u}, {5, UInt32s{100, 300, 600}}});
    for (const auto& [row, seconds] : {std::pair{58u, 1.0f}, {59u, 0.2f}, {60u, 2.0f}, {61u, 2.2f}, {62u, 4.0f}, {63u, 1.0f}})
        tables.Table("global.bytes").AddRow({{2, row}, {4, seconds}});
    // The card foster screens: star-up and upgrade over the card view, the result pop-ups over them.
    tables.Table("uiconfig.bytes").AddRow({{2, 3101u}, {3, "uicard_inventory"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 13101u}, {9, 13101u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 3102u}, {3, "uicard_info"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 13102u}, {9, 13102u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 3103u}, {3, "uicard_upgradesuccess"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 13103u}, {9, 13103u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 3104u}, {3, "uicard_promotion"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 13104u}, {9, 13104u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 3105u}, {3, "uicard_promotionsuccess"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 13105u}, {9, 13105u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 3106u}, {3, "uicard_rankup"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 13106u}, {9, 13106u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 3107u}, {3, "uicard_rankupsuccess"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 13107u}, {9, 13107u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 3108u}, {3, "uifilter_card"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 13108u}, {9, 13108u}});
    tables.Text(297, "Highest favor level").Text(401, "The message was withdrawn").Text(437, "You chose this answer before. Choose it again?");
    // Friends, chat and mail: the friend limit of the first levels (PLAYERLV id 2, friends_max 5),
    // the chat's error codes (banned 268, the other's list full 323), its new-message sound and the
    // views that keep it quiet (none), one mail (MAIL id 2, title 3, text 4) and their texts.
    // Their stamina cap is 100 at level 1 and 20 more a level after, their spirit cap (max_essence 8)
    // 100 and 10 more a level (what the level-up notice compares).
    // Each level needs a hundred experience more than the one before (exp 4) to the next.
    for (uint32_t level = 1; level <= 3; ++level)
        tables.Table("playerlv.bytes")
            .AddRow({{2, level}, {3, level}, {4, 100u * level}, {5, 15u + 5u * level}, {6, 80u + 20u * level}, {8, 90u + 10u * level},
                     {15, 3u}, {16, 2u}});
    tables.Table("error_code.bytes").AddRow({{2, 3u}, {3, 268u}, {4, 2u}, {5, 1203u}});
    tables.Table("error_code.bytes").AddRow({{2, 4u}, {3, 323u}, {5, 1204u}});
    tables.Table("sound.bytes").AddRow({{2, 22u}, {3, 20002u}});
    tables.Table("global.bytes").AddRow({{2, 103u}});
    tables.Table("mail.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 1201u}, {4, 1202u}});
    tables.Table("mail.bytes").AddRow({{1, 1u}, {2, 2u}, {3, 1207u}, {4, 1208u}});
    tables.Text(1207, "The spring fair is coming").Text(1208, "Stalls open on the square next week. Come and see!");
    tables.Text(608, "Online").Text(609, "{0} min ago").Text(610, "{0} h ago").Text(611, "{0} d ago");
    tables.Text(279, "yyyy-MM-dd HH:mm");
    tables.Text(1201, "Welcome to the cafe").Text(1202, "A little something to start with, {player}.");
    tables.Text(1203, "You cannot chat now ({0}), for {1} s").Text(1204, "Their friend list is full");
    // Cards. CHARACTER: type 1, id 2, people 3, name 4, pictures 5 and 6, quality 7, star 8, serves in
    // the contest 9, colour 16 and its growth per level at stars 1 and 2 (17, 18), taste 30, level
    // curve 51, the card's dish 59 (a dish line).
    tables.Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 1001).UInt32(3, 1).UInt32(4, 1101).UInt32(5, 5001)
        .UInt32(6, 5002).UInt32(7, 3).UInt32(8, 1).UInt32(9, 1).UInt32(16, 12).Float(17, 1.5f).Float(18, 2.0f).UInt32(30, 8).UInt32(51, 1)
        .UInt32(59, 1001);
    // A second card, Bea's (PEOPLE 71, whose album entry counts it): quality 4, smell 9 (+1 a level
    // at star 1), taste 6.
    tables.Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 1002).UInt32(3, 71).UInt32(4, 1103).UInt32(5, 5003)
        .UInt32(7, 4).UInt32(8, 1).UInt32(9, 1).UInt32(23, 9).Float(24, 1.0f).UInt32(30, 6).UInt32(51, 1)
        .UInt32(59, 1003);
    // PICTURE: id 2, icon 3, icon_bkg 4, cg 5, cg_bkg 6: the sprites 15001 to 15012, four a picture,
    // and its scale in the album's frames 9 at 1 (a picture at 0 has no size there).
    for (uint32_t picture = 0; picture < 3; ++picture) {
        const uint32_t sprite = 15001 + 4 * picture;
        tables.Table("picture.bytes").AddRow().UInt32(1, 1).UInt32(2, 5001 + picture).UInt32(3, sprite).UInt32(4, sprite + 1)
            .UInt32(5, sprite + 2).UInt32(6, sprite + 3).Float(9, 1.0f);
    }
    // Nora's card's pictures before and after evolution, 5004 and 5005: the sprites 20100 to 20107.
    for (uint32_t picture = 0; picture < 2; ++picture) {
        const uint32_t sprite = 20100 + 4 * picture;
        tables.Table("picture.bytes").AddRow().UInt32(1, 1).UInt32(2, 5004 + picture).UInt32(3, sprite).UInt32(4, sprite + 1)
            .UInt32(5, sprite + 2).UInt32(6, sprite + 3).Float(9, 1.0f);
    }
    // CHARALVCURVE: type 1, id 2, then the experience of level step n at field n + 2.
    auto& curve = tables.Table("charalvcurve.bytes").AddRow().UInt32(1, 1).UInt32(2, 1);
    for (uint32_t step = 1; step <= 29; ++step) curve.UInt32(step + 2, 100 * step);
    // CHARACTER_PIECE: id 2, name 3, the card 4, fragments per card 5.
    tables.Table("character_piece.bytes").AddRow().UInt32(1, 71).UInt32(2, 1001).UInt32(3, 1102).UInt32(4, 1001).UInt32(5, 50);
    // Bea's fragments, with the line the cafe's pray card tip shows under her name (txt_pray_desc 10).
    tables.Table("character_piece.bytes").AddRow().UInt32(1, 71).UInt32(2, 1002).UInt32(3, 24110).UInt32(4, 1002).UInt32(5, 50).UInt32(10, 24111);
    tables.Text(24110, "Bea fragment").Text(24111, "Bea smiles on every guest who prays at her card.");
    tables.Text(1101, "Aki").Text(1102, "Aki fragment").Text(1103, "Bea").Text(336, "Combine the fragments into {0}?");
    // The card foster screens' refusals and questions: at the level cap (55, 57), the star-up's and
    // upgrade's (58, 59, 61, 78), a common item card (80), the quick level-ups (427-432) and the
    // card's rewards (417-419).
    tables.Text(55, "Raise the stars to level this card further").Text(57, "This card is at its highest level and star");
    tables.Text(58, "Level the card to its cap first").Text(59, "This card is fully upgraded").Text(61, "No card can serve as material");
    tables.Text(78, "Choose enough material cards").Text(80, "This card cannot be raised");
    tables.Text(427, "Do not ask again").Text(428, "Use experience items to raise the card one level?");
    tables.Text(429, "Do not ask again").Text(430, "Use experience items to raise the card to its cap?");
    tables.Text(431, "You have no experience items").Text(432, "Not enough experience for the next level");
    tables.Text(417, "Comes with the card").Text(418, "At {0} stars").Text(419, "At upgrade +{0}");
    // The card screens: the highest star of each quality from 2 on (GLOBAL 111), the upgrade costs
    // by upgrade level (13) and the long press's step on an experience item (90).
    tables.Table("global.bytes").AddRow({{2, 111u}, {5, UInt32s{3, 4, 5, 6}}});
    tables.Table("global.bytes").AddRow({{2, 13u}, {5, UInt32s{100, 200, 300, 400, 500, 600}}});
    // The common upgrade material of each quality from 2 to 5 (GLOBAL 15 to 18): none in the sample,
    // so a card's upgrade takes a copy of the card itself.
    for (uint32_t id = 15; id <= 18; ++id) tables.Table("global.bytes").AddRow({{2, id}, {3, 0u}});
    tables.Table("global.bytes").AddRow({{2, 90u}, {4, 0.5f}});
    // The shop: one token goods (type 1, id 2, name 3, description 4, products 6 to 8, price type 9,
    // id 10 and count 11, tab 16 and its name 17): a stamina drink (item 74/12) for 30 coins.
    tables.Table("shop_token.bytes")
        .AddRow({{1, 67u}, {2, 1u}, {3, 9101u}, {4, 9102u}, {6, UInt32s{74}}, {7, UInt32s{12}}, {8, UInt32s{1}}, {9, 6u},
                 {10, 4u}, {11, 30u}, {16, 1u}, {17, 9103u}});
    tables.Text(9101, "Stamina drink").Text(9102, "Restores some stamina.").Text(9103, "Items");
    tables.Text(251, "Purchase complete").Text(260, "Not enough {0}").Text(607, "No purchases of this goods left");
    tables.Text(244, "{0} left").Text(246, "{0} left today").Text(247, "{0} left this week").Text(248, "{0} left this month");
    tables.Text(250, "On sale in {0} h").Text(253, "New").Text(254, "Hot").Text(314, "$");
    // Every tab of the shop with two goods or more, each kind of goods behind its own popup. Token
    // tab 1 (as above): barista notes (EXPERIENCEITEM 1) by the handful (bulk 19: the quantity
    // popup) for 20 coins; token tab 2, ornaments: a potted fern (ORNAMENT 301) for 200 coins and
    // a reading lamp (302) for 300. The yuanbao tab: a coin sack of 1000 coins for 50 yuanbao (type
    // 1, id 2, name 4, text 5, icon 7, products 8 to 10, price 11, tab 17 and its name 18). The cash
    // tab: two top-ups (CASH: type 1, id 2, name 3, text 4, icon 5, price 6, buy type 7 (1: yuanbao),
    // buy id 8, count 9, tab 10 and its name 11) and the market's exchanges of yuanbao for cash (its
    // tab 201). The ornament tab (SHOP_ORNAMENT as SHOP_TOKEN, second price 21 to 24): the fern for
    // coins, the lamp by the handful for coins or yuanbao. The item tab's bars: coins, and stamina and
    // spirit with their "+" (BAR 11 and 12).
    tables.Table("shop_token.bytes")
        .AddRow({{1, 67u}, {2, 2u}, {3, 71501u}, {4, 71502u}, {5, 19316u}, {6, UInt32s{2}}, {7, UInt32s{1}}, {8, UInt32s{1}},
                 {9, 6u}, {10, 4u}, {11, 20u}, {16, 1u}, {17, 9103u}, {19, 1u}});
    tables.Table("shop_token.bytes")
        .AddRow({{1, 67u}, {2, 3u}, {3, 28103u}, {4, 71503u}, {5, 19651u}, {6, UInt32s{9}}, {7, UInt32s{301}}, {8, UInt32s{1}},
                 {9, 6u}, {10, 4u}, {11, 200u}, {16, 2u}, {17, 71504u}});
    tables.Table("shop_token.bytes")
        .AddRow({{1, 67u}, {2, 4u}, {3, 71505u}, {4, 71506u}, {5, 19652u}, {6, UInt32s{9}}, {7, UInt32s{303}}, {8, UInt32s{1}},
                 {9, 6u}, {10, 4u}, {11, 300u}, {16, 2u}, {17, 71504u}});
    tables.Table("ornament.bytes").AddRow({{1, 9u}, {2, 303u}, {3, 71505u}, {6, 19652u}, {13, 1u}, {16, 10084u}, {17, 20u}, {19, 5u}});
    tables.Table("shop_yuanbao.bytes")
        .AddRow({{1, 66u}, {2, 5u}, {4, 71507u}, {5, 71508u}, {7, 19204u}, {8, UInt32s{6}}, {9, UInt32s{4}}, {10, UInt32s{1000}},
                 {11, 50u}, {17, 301u}, {18, 1982u}});
    for (const auto& [id, count, price] : {std::tuple{11u, 60u, 6u}, {12u, 300u, 30u}})
        tables.Table("cash.bytes").AddRow({{1, 65u}, {2, id}, {3, 71509u + id - 11}, {4, 71511u}, {5, 19205u}, {6, price}, {7, 1u},
                                           {8, 5u}, {9, count}, {10, 101u}, {11, 71512u}});
    tables.Table("market.bytes").AddRow({{1, 30u}, {2, 2u}, {3, 71513u}, {4, 71514u}, {5, 50u}, {6, 60u}, {9, 201u}, {10, 71515u}, {11, 19203u}});
    tables.Table("shop_ornament.bytes")
        .AddRow({{1, 142u}, {2, 2u}, {3, 28103u}, {4, 71503u}, {5, 19651u}, {6, UInt32s{9}}, {7, UInt32s{301}}, {8, UInt32s{1}},
                 {9, 6u}, {10, 4u}, {11, 200u}, {16, 1u}, {17, 71521u}});
    tables.Table("shop_ornament.bytes")
        .AddRow({{1, 142u}, {2, 3u}, {3, 71505u}, {4, 71506u}, {5, 19652u}, {6, UInt32s{9}}, {7, UInt32s{303}}, {8, UInt32s{1}},
                 {9, 6u}, {10, 4u}, {11, 300u}, {16, 1u}, {17, 71521u}, {19, 1u}, {21, 1u}, {22, 6u}, {23, 5u}, {24, 30u}});
    tables.Table("bar.bytes").AddRow({{2, 11u}, {3, 6u}, {4, 1u}, {6, 1u}});
    tables.Table("bar.bytes").AddRow({{2, 12u}, {3, 6u}, {4, 2u}, {6, 1u}});
    tables.Text(71501, "Barista notes").Text(71502, "Notes that give a card 100 experience.").Text(71503, "A fern for a bright corner.");
    tables.Text(71504, "Decor").Text(71505, "Reading lamp").Text(71506, "A warm light for the reading nook.");
    tables.Text(71507, "Coin sack").Text(71508, "1000 coins for the cafe's till.").Text(71509, "60 yuanbao").Text(71510, "300 yuanbao");
    tables.Text(71511, "Yuanbao for the shop's goods.").Text(71512, "Yuanbao").Text(71513, "Cash pouch");
    tables.Text(71514, "60 cash for 50 yuanbao.").Text(71515, "Cash").Text(71521, "Home");
    tables.Text(491, "Got {0} x{1}: luxury {2}").Text(1126, "Luxury +{0}");
    tables.Text(599, "The cafe holds no more of these: the extra ones will be recycled. Buy anyway?");
    // The friend screens: the friend list, a conversation, the request dialog and the player card;
    // the full-list and no-such-player codes (257, 264) and the screens' texts.
    tables.Table("uiconfig.bytes").AddRow({{2, 180u}, {3, "uimyfriends"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 10180u}, {9, 10180u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 181u}, {3, "uifriendchat"}, {5, 200u}, {6, 2u}, {7, 3u}, {8, 10181u}, {9, 10181u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 182u}, {3, "uifriendmsgbox"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10182u}, {9, 10182u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 183u}, {3, "UICommon_IndividualInfo"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10183u}, {9, 10183u}});
    tables.Table("error_code.bytes").AddRow({{2, 5u}, {3, 257u}, {4, 2u}, {5, 1205u}});
    tables.Table("error_code.bytes").AddRow({{2, 6u}, {3, 264u}, {5, 1206u}});
    tables.Text(1205, "Your friend list is full").Text(1206, "No player has this ID");
    tables.Text(353, "500 characters at most").Text(355, "The message could not be sent").Text(356, "Remove {0} from your friends?");
    tables.Text(357, "ID copied").Text(358, "Request sent").Text(360, "Send this player a friend request?");
    tables.Text(361, "That is your own ID").Text(362, "Already your friend").Text(363, "Your friend list is full");
    tables.Text(576, "Not your friend any more").Text(612, "Cafe Lv {0}").Text(613, "Deli Lv {0}").Text(614, "Lux Lv {0}");
    // The mail screens: the box, full screen, and one mail's page over it, with their notices.
    tables.Table("uiconfig.bytes").AddRow({{2, 184u}, {3, "uimailbox"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 10184u}, {9, 10184u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 185u}, {3, "uimailbox_content"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10185u}, {9, 10185u}});
    tables.Text(395, "Your mail box is full: collect or delete some mail").Text(396, "This mail has expired");
    tables.Text(397, "Expires {0}").Text(398, "Delete");
    // The ranking screens: the screen and the reward tiers over it; one tab with one general
    // ranking (GENERALRANK: id 2, name 3, extra column 4 and its header 6, group 5) of group 1
    // (RANKING_GROUP: id 2, type 3, top list 7, side reach 8, tiers 13) with three tiers (RANKING:
    // id 2, range 3, shown rewards 7 to 9).
    tables.Table("uiconfig.bytes").AddRow({{2, 186u}, {3, "UIRank_Main"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 10186u}, {9, 10186u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 187u}, {3, "UIRank_Reward"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10187u}, {9, 10187u}});
    tables.Table("rank_tab.bytes").AddRow({{2, 1u}, {3, 1210u}, {4, UInt32s{1, 2}}});
    tables.Table("generalrank.bytes").AddRow({{2, 1u}, {3, 1211u}, {4, 0u}, {5, 1u}, {6, 1212u}});
    tables.Table("ranking_group.bytes").AddRow({{2, 1u}, {3, 0u}, {7, 3u}, {8, 100u}, {13, UInt32s{1, 2, 3}}});
    // Each tier gives coins and yuanbao (resources 4 and 5).
    tables.Table("ranking.bytes").AddRow({{2, 1u}, {3, UInt32s{1}}, {7, UInt32s{6, 6}}, {8, UInt32s{4, 5}}, {9, UInt32s{500, 50}}});
    tables.Table("ranking.bytes").AddRow({{2, 2u}, {3, UInt32s{2, 5}}, {7, UInt32s{6, 6}}, {8, UInt32s{4, 5}}, {9, UInt32s{200, 20}}});
    tables.Table("ranking.bytes").AddRow({{2, 3u}, {3, UInt32s{6, 0}}, {7, UInt32s{6, 6}}, {8, UInt32s{4, 5}}, {9, UInt32s{50, 5}}});
    tables.Text(1210, "Cafe").Text(1211, "Cafe popularity").Text(1212, "Level");
    // A second ranking of the cafe's tab (its extra column the cafe's level) and the stages' tab
    // with one ranking whose extra column (assist 11) names each player's furthest stage; their
    // groups (2, 3) have no reward tiers.
    tables.Table("rank_tab.bytes").AddRow({{2, 2u}, {3, 1213u}, {4, UInt32s{3}}});
    tables.Table("generalrank.bytes").AddRow({{2, 2u}, {3, 1214u}, {4, 0u}, {5, 2u}, {6, 1215u}});
    tables.Table("generalrank.bytes").AddRow({{2, 3u}, {3, 1216u}, {4, 11u}, {5, 3u}, {6, 1217u}});
    tables.Table("ranking_group.bytes").AddRow({{2, 2u}, {3, 0u}, {7, 3u}, {8, 100u}});
    tables.Table("ranking_group.bytes").AddRow({{2, 3u}, {3, 0u}, {7, 3u}, {8, 100u}});
    // Where a ranking's reward comes from (the places' titles of the link list, by link type).
    tables.Text(206, "Token shop").Text(209, "Your cafe");
    // The album settings' saved note.
    tables.Text(446, "Your album pictures are saved");
    tables.Text(1213, "Stages").Text(1214, "Dishes served").Text(1215, "Cafe Lv").Text(1216, "Stars earned").Text(1217, "Furthest stage");
    // The activity views: the exchange dialog and the reward tiers over the leaderboard. Activity 1
    // (ACTIVITY: id 2, groups 15) has a points-only group 1 and a token group 2 (BONUS_MAIN: id 2,
    // name 3, flags 4 and 5, point item 6, token item 7, entries 8); BONUS: id 2, order 3, points
    // 4, tokens 5, reward 6 to 8, limit 9 and its cycle 10.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 3801u}, {3, "uievent_pointsexchange"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 13801u}, {9, 13801u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 3802u}, {3, "uievent_pointsleaderboard"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 13802u}, {9, 13802u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 3803u}, {3, "uievent_rewardslist"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 13803u}, {9, 13803u}});
    // On the activity screen it is the second tab's one banner (tab name 3, tab 4, order 5, title 6,
    // banner 7).
    tables.Table("activity.bytes")
        .AddRow({{2, 1u}, {3, 38003u}, {4, 2u}, {5, 1u}, {6, 38004u}, {7, 19869u}, {12, 1u}, {13, 1u}, {14, 1u}, {15, UInt32s{1, 2}}});
    tables.Text(38003, "Rewards").Text(38004, "Fair rewards");
    // The activity screen and an activity's own page: activity 2, the spring fair, on tab 1 (ACTIVITY:
    // id 2, tab name 3, tab 4, order 5, title 6, banner 7, page 8, description 9, links 20, their
    // captions 21), its points shop (the link of type 19 names the activity itself) and the screen.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 8171u}, {3, "activitysinglesystem_rootui"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 18171u}, {9, 18171u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8172u}, {3, "uievent_main"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 18172u}, {9, 18172u}});
    tables.Table("activity.bytes")
        .AddRow({{2, 2u}, {3, 8170u}, {4, 1u}, {5, 1u}, {6, 8171u}, {7, 19868u}, {8, 18173u}, {9, 8172u}, {12, 1u}, {13, 1u}, {14, 1u},
                 {15, UInt32s{1, 2}},
                 {20, std::string("19,0;20,2;1000,0")}, {21, 8173u}});
    tables.Text(8170, "Events").Text(8171, "Spring fair").Text(8172, "Cook, serve and collect fair points all week.");
    tables.Text(8173, "Points shop;Leaderboard;All events");
    // The fair's leaderboard (its link of type 20 asks for ranking group 2, an activity's: type 3
    // is 1) with three reward tiers (RANKING 4 to 6: range 3, shown rewards 7 to 9).
    tables.Table("ranking_group.bytes").AddRow({{2, 2u}, {3, 1u}, {7, 3u}, {8, 100u}, {13, UInt32s{4, 5, 6}}});
    tables.Table("ranking.bytes").AddRow({{2, 4u}, {3, UInt32s{1}}, {4, UInt32s{6, 205}}, {5, UInt32s{4, 5002}}, {6, UInt32s{500, 20}},
                                          {7, UInt32s{6, 205}}, {8, UInt32s{4, 5002}}, {9, UInt32s{500, 20}}});
    tables.Table("ranking.bytes").AddRow({{2, 5u}, {3, UInt32s{2, 5}}, {4, UInt32s{6, 205}}, {5, UInt32s{4, 5002}}, {6, UInt32s{300, 10}},
                                          {7, UInt32s{6, 205}}, {8, UInt32s{4, 5002}}, {9, UInt32s{300, 10}}});
    tables.Table("ranking.bytes").AddRow({{2, 6u}, {3, UInt32s{6, 0}}, {4, UInt32s{6}}, {5, UInt32s{4}}, {6, UInt32s{100}},
                                          {7, UInt32s{6}}, {8, UInt32s{4}}, {9, UInt32s{100}}});
    // A second event on the first tab, after the fair (order 0), the tea party, whose page a script
    // builds (ACTIVITY: id 2, tab name 3, tab 4, title 6, banner 7, timers 12 to 14, script page
    // 18 = 2, its script 22).
    tables.Table("activity.bytes")
        .AddRow({{2, 3u}, {3, 8170u}, {4, 1u}, {6, 38005u}, {7, 38051u}, {12, 1u}, {13, 1u}, {14, 1u}, {18, 2u},
                 {22, std::string("EventTeaParty")}});
    tables.Text(38005, "Tea party");
    // GLOBAL 95: the link types an activity page offers only in the activity's main period.
    tables.Table("global.bytes").AddRow({{2, 95u}, {5, UInt32s{1000}}});
    tables.Table("bonus_main.bytes").AddRow({{2, 1u}, {3, 1220u}, {4, 1u}, {6, 5001u}, {8, UInt32s{1, 4}}});
    tables.Table("bonus_main.bytes").AddRow({{2, 2u}, {3, 1221u}, {4, 1u}, {5, 1u}, {6, 5001u}, {7, 5002u}, {8, UInt32s{2, 3}}});
    tables.Table("bonus.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 10u}, {6, 6u}, {7, 1u}, {8, 100u}, {9, 1u}});
    tables.Table("bonus.bytes").AddRow({{2, 2u}, {3, 1u}, {4, 20u}, {5, 5u}, {6, 6u}, {7, 1u}, {8, 100u}, {9, 10u}, {10, 1u}});
    tables.Table("bonus.bytes").AddRow({{2, 3u}, {3, 2u}, {4, 50u}, {5, 10u}, {6, 6u}, {7, 1u}, {8, 100u}, {9, 3u}, {10, 2u}});
    // The points rewards' second entry, 200 coins at 40 points: locked for a player of 30.
    tables.Table("bonus.bytes").AddRow({{2, 4u}, {3, 2u}, {4, 40u}, {6, 6u}, {7, 4u}, {8, 200u}, {9, 1u}});
    // The shop's points and token bars (BAR: id 2, item type 3, item id 4).
    tables.Table("bar.bytes").AddRow({{2, 3811u}, {3, 205u}, {4, 5001u}});
    tables.Table("bar.bytes").AddRow({{2, 3812u}, {3, 205u}, {4, 5002u}});
    tables.Text(1220, "Points rewards").Text(1221, "Token exchange");
    // The points shop over the lobby, and its texts: the unlock condition, the countdown line and
    // its time strings.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 3805u}, {3, "uievent_pointsitemlist"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 13805u}, {9, 13805u}});
    tables.Text(326, "Unlocks at {0} points").Text(327, "Ends in {0}").Text(332, "{0} d {1} h").Text(333, "{0} h {1} min");
    tables.Text(334, "{0} min {1} s").Text(335, "{0} s");
    // The tales book, full screen, and book 1: four tale tasks in two groups (TALES: id 2, text 3,
    // required 6, path 7; TALESGROUP: id 2, tasks 3, stamps 4, favour 5) over a grid of three rows
    // of four stamps (TALESBOOK: id 2, tasks 3, stamp groups 7 and counts 8; TALESSTAMP: id 2,
    // icon 3, grey icon 4: a cup, a heart and a leaf), with a box reward for each row and each
    // column (TALESREWARDS: id 2, item 3 to 5): the first row's the tales book's keepsake (ITEM
    // 381).
    tables.Table("uiconfig.bytes").AddRow({{2, 3804u}, {3, "UITales"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 13804u}, {9, 13804u}});
    // The in-game web page, full screen, and its title.
    tables.Table("uiconfig.bytes").AddRow({{2, 3871u}, {3, "uiwebmain"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 13871u}, {9, 13871u}});
    tables.Text(385, "Notice");
    // A character's room, full screen in either orientation, over its 3D scene (asset 11277).
    tables.Table("uiconfig.bytes").AddRow({{2, 8170u}, {3, "UIRoleHome"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 18170u}, {9, 18170u}});
    tables.Table("talesbook.bytes").AddRow({{2, 1u}, {3, UInt32s{1, 2, 3, 4}}, {7, UInt32s{1, 2, 3}}, {8, UInt32s{4, 4, 4}}});
    tables.Table("tales.bytes").AddRow({{2, 1u}, {3, 1222u}, {6, 3u}, {7, "7"}});
    tables.Table("tales.bytes").AddRow({{2, 2u}, {3, 1223u}, {6, 3u}, {7, "17"}});
    tables.Table("tales.bytes").AddRow({{2, 3u}, {3, 1224u}, {6, 1u}, {7, "8"}});
    tables.Table("tales.bytes").AddRow({{2, 4u}, {3, 38107u}, {6, 2u}, {7, "16"}});
    tables.Table("talesgroup.bytes").AddRow({{2, 1u}, {3, UInt32s{1, 3}}, {4, UInt32s{1, 2, 3}}, {5, 10u}});
    tables.Table("talesgroup.bytes").AddRow({{2, 2u}, {3, UInt32s{2, 4}}, {4, UInt32s{2, 3}}, {5, 20u}});
    for (uint32_t id = 1; id <= 3; ++id)
        tables.Table("talesstamp.bytes").AddRow({{2, id}, {3, 19978u + 2 * id}, {4, 19979u + 2 * id}});
    struct TalesBox {
        uint32_t type, id, count;
    };
    uint32_t boxId = 0;
    for (const TalesBox& box : {TalesBox{74, 381, 1}, TalesBox{6, 4, 200}, TalesBox{74, 12, 2}, TalesBox{6, 4, 100}, TalesBox{6, 6, 5},
                                TalesBox{6, 1, 20}, TalesBox{6, 5, 20}})
        tables.Table("talesrewards.bytes").AddRow({{2, ++boxId}, {3, box.type}, {4, box.id}, {5, box.count}});
    tables.Table("item.bytes").AddRow({{1, 74u}, {2, 381u}, {3, 38100u}, {4, 19986u}, {5, 36011u}, {6, 38101u}, {8, 3u}});
    tables.Text(1222, "Serve three coffees").Text(1223, "Try three new looks").Text(1224, "Go on an outing");
    tables.Text(38107, "Read two of Bea's messages").Text(38100, "Tale keepsake").Text(38101, "A bookmark from the tales book.");
    tables.Text(653, "Finish every stamp of the row first").Text(654, "Finish every stamp of the column first");
    // The story player, full screen over the screens that start a story (a date's chapters among
    // them), and story "1": three STORY rows (id 2, story 3, place 4, box layout 5 (1 no name),
    // speaker 8, text 9), the second one with a speaker, and the skip question.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 166u}, {3, "ui_story"}, {5, 250u}, {6, 2u}, {7, 3u}, {8, 10166u}, {9, 10166u}});
    // Over the story: its choices and the review of its lines (popups).
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 167u}, {3, "ui_story_option"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10167u}, {9, 10167u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 168u}, {3, "ui_story_review"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10168u}, {9, 10168u}});
    tables.Table("story.bytes").AddRow({{2, 1u}, {3, "1"}, {4, 1u}, {5, 1u}, {9, 29001u}});
    tables.Table("story.bytes").AddRow({{2, 2u}, {3, "1"}, {4, 2u}, {8, 2u}, {9, 29002u}});
    tables.Table("story.bytes").AddRow({{2, 3u}, {3, "1"}, {4, 3u}, {5, 1u}, {9, 29003u}});
    tables.Text(29001, "The cafe is quiet before opening.").Text(29002, "Ready for another busy day?");
    tables.Text(29003, "The first guests are already at the door.").Text(76, "Skip the rest of this story?");
    // Story "1" goes on: a voiced line, the time of day passing, and a choice of two ways (OPTION
    // 2001: id 2, text 3/5, story 4/6) into the one-row stories "1a" and "1b" (voice 21, commands 67).
    tables.Table("story.bytes").AddRow({{2, 4u}, {3, "1"}, {4, 4u}, {5, 1u}, {9, 29004u}, {21, 20001u}});
    tables.Table("story.bytes").AddRow({{2, 5u}, {3, "1"}, {4, 5u}, {5, 1u}, {9, 29005u}, {67, "TimePass,1,3,1"}});
    tables.Table("story.bytes").AddRow({{2, 6u}, {3, "1"}, {4, 6u}, {5, 1u}, {6, 2001u}, {9, 29006u}});
    tables.Table("story.bytes").AddRow({{2, 7u}, {3, "1a"}, {4, 1u}, {5, 1u}, {9, 29007u}});
    tables.Table("story.bytes").AddRow({{2, 8u}, {3, "1b"}, {4, 1u}, {5, 1u}, {9, 29008u}});
    tables.Table("option.bytes").AddRow({{2, 2001u}, {3, 29010u}, {4, "1a"}, {5, 29011u}, {6, "1b"}});
    tables.Text(29004, "Listen: the bell over the door.").Text(29005, "The day goes by.").Text(29006, "Where to now?");
    tables.Text(29007, "Into the kitchen.").Text(29008, "Out to the terrace.").Text(29010, "Kitchen").Text(29011, "Terrace");
    // The blog: Leo's post 1 (WEIBO: id 2, person 9, text 11, options 14, comments 15, fans 16, likes
    // 17, like reply 19) with his comment 1 and three options (CHOOSE: id 2, then per option text,
    // title, reply COMMENT and affection), answered by comments 2 to 4 (COMMENT: id 2, text 3,
    // person 4); the comment choice popup over the blog.
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 297u}, {3, "uiweibo_commentnode"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 10297u}, {9, 10297u}});
    // The post composer and the follows list, full-screen panels over the blog (texts: popularity 392,
    // the name checks 322, 318 and 292, the OK button 49).
    // The blog's main view, full screen (filter captions 507, 508 and 294).
    tables.Table("uiconfig.bytes").AddRow({{2, 2901u}, {3, "uiweibo_mainpage"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 12901u}, {9, 12901u}});
    tables.Text(507, "Others").Text(508, "Everyone").Text(294, "All");
    tables.Table("uiconfig.bytes").AddRow({{2, 2902u}, {3, "uiblog_send"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 12902u}, {9, 12902u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 2903u}, {3, "uiweibo_concern"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 12903u}, {9, 12903u}});
    tables.Text(392, "Your post earned {0} popularity!").Text(322, "Only letters and digits, please");
    tables.Text(318, "That name cannot be used").Text(292, "At most {0} characters");
    // The rename's question after the new name, and what the name already held gives.
    tables.Text(298, "will be the heroine's new name.").Text(299, "Rename her for this price?");
    tables.Text(321, "That is her name already");
    tables.Table("global.bytes").AddRow({{2, 67u}, {3, 12u}});
    // Fans per card of quality 2 to 5, per post sent and per stage completed.
    const float blogFanWeights[] = {1.0f, 2.0f, 5.0f, 10.0f, 3.0f, 0.5f};
    for (uint32_t i = 0; i < 6; ++i) tables.Table("global.bytes").AddRow({{2, 74u + i}, {4, blogFanWeights[i]}});
    tables.Table("weibo.bytes").AddRow({{2, 1u}, {9, 2u}, {11, 29101u}, {14, 1u}, {15, UInt32s{1}}, {16, 0.5f}, {17, 12u},
                                        {19, 29102u}});
    tables.Table("choose.bytes").AddRow({{2, 1u}, {3, 29111u}, {4, 29121u}, {5, 2u}, {6, 2u}, {7, 29112u}, {8, 29122u},
                                         {9, 3u}, {10, 3u}, {11, 29113u}, {12, 29123u}, {13, 4u}, {14, 5u}});
    tables.Table("comment.bytes").AddRow({{2, 1u}, {3, 29131u}, {4, 2u}});
    tables.Table("comment.bytes").AddRow({{2, 2u}, {3, 29132u}, {4, 2u}});
    tables.Table("comment.bytes").AddRow({{2, 3u}, {3, 29133u}, {4, 2u}});
    tables.Table("comment.bytes").AddRow({{2, 4u}, {3, 29134u}, {4, 2u}});
    tables.Text(29101, "New latte art today, {BlogPlayerName}, come and try it!").Text(29102, "Thanks for the like!");
    // A post of Ivy's with a comment of hers, and the player's own post, ready to be sent.
    tables.Table("weibo.bytes").AddRow({{2, 2u}, {9, 12u}, {11, 29103u}, {15, UInt32s{2}}, {16, 0.5f}, {17, 8u}});
    tables.Table("weibo.bytes").AddRow({{2, 3u}, {3, 29105u}, {9, 1u}, {11, 29104u}, {16, 0.5f}});
    tables.Text(29103, "Fresh beans from the hills, roasted this morning.").Text(29104, "Our seasonal menu is out: come and taste it!");
    tables.Text(29105, "The seasonal menu");
    // Two more of the player's own, a text and a picture of the cake (picture 13).
    tables.Table("weibo.bytes").AddRow({{2, 4u}, {3, 29106u}, {9, 1u}, {11, 29107u}, {16, 0.5f}});
    tables.Table("weibo.bytes").AddRow({{2, 5u}, {3, 29108u}, {9, 1u}, {11, 29109u}, {13, UInt32s{19811}}, {16, 0.5f}});
    tables.Text(29106, "A rainy day").Text(29107, "Rain outside, cocoa inside. We're open!");
    tables.Text(29108, "Today's cake").Text(29109, "Fresh from the oven: coffee cake.");
    // A post of Bea's, whom the player follows (a loved character, PEOPLE 71).
    tables.Table("weibo.bytes").AddRow({{2, 6u}, {9, 71u}, {11, 29110u}, {16, 0.5f}, {17, 6u}});
    tables.Text(29110, "A new tea blend at the market today. Who wants a cup?");
    tables.Text(29111, "I'll be there first thing.").Text(29112, "Save me a cup!").Text(29113, "Is it a heart again?");
    tables.Text(29121, "On my way").Text(29122, "Save one").Text(29123, "A heart?");
    tables.Text(29131, "The milk foam was perfect.").Text(29132, "I'll hold the door for you.");
    tables.Text(29133, "One cup, reserved.").Text(29134, "A swan this time.").Text(437, "Post this answer again?");
    // The outings: the root, the in-progress view, the event board, the three event dialogs and
    // the date list (UICONFIG 8101 to 8107); four events (COMPANYEVENT: id 2, name 3, kind 4, people
    // 5, time 7, vigour 8, item cost 9 to 11, outing items 12, quality 13, pre-story 17, rewards 21
    // to 23, the heroine's attribute gains 24 and 25, labels 26), placed by GEVENT (id 2, site 4,
    // events 5); the refresh prices (GLOBAL 41 to 43: item type, id and amount per refresh), the
    // finish-at-once price (45 to 47) and texts.
    tables.Table("uiconfig.bytes").AddRow({{2, 8101u}, {3, "uiaccompany"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 18101u}, {9, 18101u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8102u}, {3, "uiaccompany_inprogress"}, {5, 200u}, {6, 4u}, {7, 3u}, {8, 18102u}, {9, 18102u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8103u}, {3, "UICompany_Main"}, {5, 150u}, {6, 4u}, {7, 3u}, {8, 18103u}, {9, 18103u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8104u}, {3, "UICompany_ChooseEvent"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 18104u}, {9, 18104u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8105u}, {3, "UICompany_ChooseSpecialEvent"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 18105u}, {9, 18105u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8106u}, {3, "UICompany_ChooseDateEvent"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 18106u}, {9, 18106u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8107u}, {3, "UICompany_DateList"}, {5, 200u}, {6, 4u}, {7, 3u}, {8, 18107u}, {9, 18107u}});
    // The dress-up: the ten categories (MAKEUPPART: 2 id, 3 txt_name, 4 IconAsset), their default
    // looks (MAKEUPDEFAULT: 2 id, 3 txt_name, 4 icon, 5 desc_type, 6 quality, 9 param, 10 label,
    // 11 label_value, 16 txt_spe_desc), two owned-able values (MAKEUP: 2 id, 3 txt_name, 4 icon, 5 desc_type,
    // 6 quality, 7 change, 9 param, 10 label, 11 label_value, 17 special description), three labels (LABEL: 2 id,
    // 3 txt_name, 4 color) and the hair, highlight and dye texture numbers of the heroine (GLOBAL 172).
    {
        const char* categories[] = {"Liner", "Lenses", "Shadow", "Brows", "Blusher",
                                    "Lips",  "Hair",   "Dye",    "Necklace", "Earrings"};
        // Each category's icon is its tool (the lipstick for the lips, the comb for the hair).
        const uint32_t icons[] = {20300u, 20301u, 20302u, 20303u, 20304u, 19990u, 20305u, 20307u, 20308u, 20309u};
        for (uint32_t c = 0; c < 10; ++c) {
            tables.Table("makeuppart.bytes").AddRow({{2, c + 1}, {3, 35001u + c}, {4, icons[c]}});
            // The lips' default puts back the lip texture a lip colour tints (its origin, below).
            tables.Table("makeupdefault.bytes")
                .AddRow({{2, c + 1}, {3, 35021u}, {4, 378u}, {5, c + 1}, {6, 1u}, {8, c == 5 ? 1u : 0u}, {9, "001"},
                         {10, UInt32s{1}}, {11, UInt32s{1}}, {16, 73200u}});
            tables.Text(35001u + c, categories[c]);
        }
        tables.Text(35021, "None").Text(73200, "Her own look");
        tables.Table("makeup.bytes").AddRow({{2, 5001u}, {3, 35031u}, {4, 19866u}, {5, 6u}, {6, 3u}, {7, 2u}, {8, 1u}, {9, "-6;50;-20"},
                                             {10, UInt32s{1, 2}}, {11, UInt32s{5, 3}}, {17, 35033u}});
        tables.Table("makeup.bytes").AddRow({{2, 5002u}, {3, 35032u}, {4, 19867u}, {5, 7u}, {6, 4u}, {7, 2u}, {9, "40;10;0;40;10;0"},
                                             {10, UInt32s{3}}, {11, UInt32s{4}}, {17, 35034u}});
        tables.Text(35031, "Cherry lips").Text(35032, "Auburn hair");
        tables.Text(35033, "A glossy red for a date").Text(35034, "Warm lights in the sun");
        // Label colours dark enough to read on a tag's light face.
        const char* colours[] = {"C2446EFF", "7A4FB0FF", "B05A16FF"};
        for (uint32_t label = 1; label <= 3; ++label)
            tables.Table("label.bytes").AddRow({{2, label}, {3, 35040u + label}, {4, colours[label - 1]}});
        tables.Text(35041, "Sweet").Text(35042, "Elegant").Text(35043, "Lively");
        tables.Table("global.bytes").AddRow({{2, 172u}, {5, UInt32s{0, 1, 2, 3, 4, 5}}});
    }
    // The dress-up view over the lobby; the model heights and camera sizes of its panel (GLOBAL 91
    // and 92: her face above the panel's lists, her model drawn over the whole screen, as its hit
    // areas are found) and of the necklace close-up (125 and 126: her neck); its steps' seconds (33
    // to 37).
    tables.Table("uiconfig.bytes").AddRow({{2, 3501u}, {3, "ui_exskin"}, {5, 200u}, {6, 2u}, {7, 1u}, {8, 13501u}, {9, 13501u}});
    for (const auto& [id, value] : std::vector<std::pair<uint32_t, float>>{
             {91, 1.6f}, {92, 5.5f}, {125, 1.3f}, {126, 2.5f}, {33, 1.5f}, {34, 1.5f}, {35, 1.5f}, {36, 1.5f}, {37, 2.0f}})
        tables.Table("global.bytes").AddRow({{2, id}, {4, value}});
    // The dress-up's label filter and recycle notice.
    tables.Table("uiconfig.bytes").AddRow({{2, 3502u}, {3, "ui_exskin_filter"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 13502u}, {9, 13502u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 3503u}, {3, "UIExSkin_Recycle"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 13503u}, {9, 13503u}});
    // The market's outing plays the heroine's walk (animation 18) over the market (its picture 19);
    // the tea has no animation.
    tables.Table("companyevent.bytes").AddRow({{2, 1u}, {3, 8111u}, {4, 0u}, {5, 60u}, {7, 600u}, {8, 10u}, {9, UInt32s{0}},
                                               {10, UInt32s{0}}, {11, UInt32s{0}}, {12, UInt32s{0}}, {13, 1u}, {17, "0"},
                                               {18, 10701u}, {19, 19613u},
                                               {21, UInt32s{6}}, {22, UInt32s{4}}, {23, UInt32s{100}}, {26, UInt32s{1, 2}},
                                               {27, 8113u}});
    tables.Table("companyevent.bytes").AddRow({{2, 2u}, {3, 8112u}, {4, 1u}, {5, 71u}, {7, 120u}, {8, 20u}, {9, UInt32s{0}},
                                               {10, UInt32s{0}}, {11, UInt32s{0}}, {12, UInt32s{0}}, {13, 3u}, {17, "0"},
                                               {21, UInt32s{6, 6}}, {22, UInt32s{4, 6}}, {23, UInt32s{200, 5}},
                                               {24, UInt32s{84, 86}}, {25, UInt32s{30, 20}}, {26, UInt32s{3}},
                                               {27, 8114u}});
    // Two dates (kind 2), offered together on a day of dates: Leo's picnic and Bea's museum.
    tables.Table("companyevent.bytes").AddRow({{2, 3u}, {3, 8115u}, {4, 2u}, {5, 2u}, {7, 300u}, {8, 15u}, {9, UInt32s{0}},
                                               {10, UInt32s{0}}, {11, UInt32s{0}}, {12, UInt32s{0}}, {13, 2u}, {17, "0"},
                                               {21, UInt32s{6}}, {22, UInt32s{4}}, {23, UInt32s{150}}, {26, UInt32s{1}},
                                               {27, 8117u}});
    tables.Table("companyevent.bytes").AddRow({{2, 4u}, {3, 8116u}, {4, 2u}, {5, 71u}, {7, 300u}, {8, 15u}, {9, UInt32s{0}},
                                               {10, UInt32s{0}}, {11, UInt32s{0}}, {12, UInt32s{0}}, {13, 3u}, {17, "0"},
                                               {21, UInt32s{6, 6}}, {22, UInt32s{4, 6}}, {23, UInt32s{150, 5}}, {26, UInt32s{2}},
                                               {27, 8118u}});
    tables.Table("gevent.bytes").AddRow({{2, 1u}, {4, 1u}, {5, UInt32s{1}}});
    tables.Table("gevent.bytes").AddRow({{2, 2u}, {4, 3u}, {5, UInt32s{2}}});
    tables.Table("global.bytes").AddRow({{2, 41u}, {5, UInt32s{0, 6, 6}}});
    tables.Table("global.bytes").AddRow({{2, 42u}, {5, UInt32s{0, 4, 4}}});
    tables.Table("global.bytes").AddRow({{2, 43u}, {5, UInt32s{0, 20, 50}}});
    tables.Table("global.bytes").AddRow({{2, 45u}, {3, 6u}});
    tables.Table("global.bytes").AddRow({{2, 46u}, {3, 3u}});
    tables.Table("global.bytes").AddRow({{2, 47u}, {3, 10u}});
    // What the album says of each outing (txt_date_desc, 27).
    tables.Text(8113, "A stroll through the early stalls.").Text(8114, "A quiet cup by the window.");
    tables.Text(8115, "Picnic with Leo").Text(8116, "Museum with Bea").Text(8117, "Sandwiches on the river bank.");
    tables.Text(8118, "Old paintings and quiet rooms.");
    tables.Text(8111, "Morning market").Text(8112, "Tea with Bea").Text(37, "Not enough {0}").Text(307, "Not enough coins to refresh");
    tables.Text(410, "An outing is under way").Text(1113, "No more outings to buy today");
    // The purchase of more outings a day: its box's title, line and bounds.
    tables.Text(1110, "More outings").Text(1106, "{0} cash for {1} more outing(s)");
    tables.Text(1111, "One outing at least").Text(1112, "No more outings can be bought today");
    // The outing's attribute rewards (8121) and the companion album (8122, 8123): companion 1 is
    // character 60 (CCPEOPLE: id 2, character 3, sort 4, places 5, tier thresholds 6 and gifts 7)
    // at the market (outing event 1) and the tea house (event 2); CCPLACE: id 2, place 3, name 4,
    // events 5, event-reward threshold 6 and gift 7, option-reward threshold 8 and gift 9, the
    // page's background 10;
    // CCGIFT: id 2, item types 3, ids 4, amounts 5. The bar's fill time is global value 124.
    tables.Table("uiconfig.bytes").AddRow({{2, 8121u}, {3, "UICompany_Rewards"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 18121u}, {9, 18121u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 8122u}, {3, "UICompany_Album_CharacterList"}, {5, 200u}, {6, 4u}, {7, 3u}, {8, 18122u}, {9, 18122u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 8123u}, {3, "UICompany_Album_EventList"}, {5, 250u}, {6, 4u}, {7, 3u}, {8, 18123u}, {9, 18123u}});
    tables.Table("global.bytes").AddRow({{2, 124u}, {4, 1.0f}});
    tables.Table("ccpeople.bytes").AddRow({{2, 1u}, {3, 60u}, {4, 1u}, {5, UInt32s{1, 2}}, {6, UInt32s{1, 2}}, {7, UInt32s{1, 2}}});
    tables.Table("ccplace.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 8131u}, {5, UInt32s{1}}, {6, 1u}, {7, 3u}, {8, 1u}, {9, 4u}, {10, 19804u}});
    tables.Table("ccplace.bytes").AddRow({{2, 2u}, {3, 2u}, {4, 8132u}, {5, UInt32s{2}}, {6, 1u}, {7, 3u}, {8, 1u}, {9, 4u}, {10, 19805u}});
    // Companion 2 is Bea (71), her museum date (event 4) at place 3.
    tables.Table("ccpeople.bytes").AddRow({{2, 2u}, {3, 71u}, {4, 2u}, {5, UInt32s{3}}, {6, UInt32s{1}}, {7, UInt32s{3}}});
    tables.Table("ccplace.bytes").AddRow({{2, 3u}, {3, 3u}, {4, 8133u}, {5, UInt32s{4}}, {6, 1u}, {7, 3u}, {8, 1u}, {9, 4u}, {10, 19805u}});
    tables.Table("ccgift.bytes").AddRow({{2, 1u}, {3, UInt32s{6}}, {4, UInt32s{4}}, {5, UInt32s{100}}});
    tables.Table("ccgift.bytes").AddRow({{2, 2u}, {3, UInt32s{6}}, {4, UInt32s{4}}, {5, UInt32s{200}}});
    tables.Table("ccgift.bytes").AddRow({{2, 3u}, {3, UInt32s{6}}, {4, UInt32s{3}}, {5, UInt32s{10}}});
    tables.Table("ccgift.bytes").AddRow({{2, 4u}, {3, UInt32s{6}}, {4, UInt32s{3}}, {5, UInt32s{20}}});
    tables.Text(567, "Lv.{0}").Text(569, "{0}").Text(570, " +{0}").Text(577, "Outings with {0}");
    tables.Text(578, "{0}: outing reward").Text(579, "{0}: choice reward").Text(1084, "Finish this outing first");
    tables.Text(8131, "Market").Text(8132, "Tea house").Text(8133, "Museum");
    // The card draw: the draw screen (3201) and the single and multiple results, the obtained-card
    // show (3202 to 3204) over it. SHOP pool 1 (type 1, id 2, currency 3 and 4 with the single and
    // multiple prices 5 and 7 and draws 6, free cool-down 15, name 16, listed 20, showcase cards 22
    // and text 25, chest cards 27, chest size 28 and text 30): cash, 100 a draw, 900 for ten, a
    // free draw every ten minutes and a chest of 10 with either sample card.
    tables.Table("uiconfig.bytes").AddRow({{2, 3201u}, {3, "uiluckydraw"}, {5, 100u}, {6, 2u}, {7, 1u}, {8, 13201u}});
    for (const auto& [id, name] : std::vector<std::pair<uint32_t, const char*>>{
             {3202, "uicommon_bigcard"}, {3203, "uiluckydraw_multicollection"}, {3204, "uiluckydraw_show2"}})
        tables.Table("uiconfig.bytes").AddRow({{2, id}, {3, name}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10000u + id}});
    tables.Table("shop.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 6u}, {4, 3u}, {5, 100u}, {6, 10u}, {7, 900u}, {15, 600u},
                                       {16, 3211u}, {20, 1u}, {22, UInt32s{1001, 1002}}, {25, 3212u},
                                       {27, UInt32s{1001, 1002}}, {28, 10u}, {30, 3213u}});
    tables.Text(3211, "Cafe Stars").Text(3212, "Two friends of the cafe join the pool").Text(3213, "Ten draws fill the chest: pick a card");
    // The card album (3205 on). PEOPLE 70 (is_lovelevel, field 4, 1) has an album entry with card
    // 1701 ("Nora", quality 4, pictures 5004 and 5005), Bea (71) one with her card 1002 and Mei (72)
    // one with no card yet; every other character's cards join the combined entry.
    for (const auto& [id, name] : std::vector<std::pair<uint32_t, const char*>>{
             {3205, "album_character"}, {3206, "album_photoset"}, {3207, "album_photo"}, {3208, "uiphotosetting"}})
        tables.Table("uiconfig.bytes").AddRow({{2, id}, {3, name}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 10002u + id}});
    tables.Table("people.bytes").AddRow({{2, 70u}, {3, 3221u}, {4, 1u}});
    tables.Table("people.bytes").AddRow({{2, 71u}, {3, 3222u}, {4, 1u}, {7, 19226u}});
    tables.Table("people.bytes").AddRow({{2, 72u}, {3, 3223u}, {4, 1u}});
    tables.Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 1701).UInt32(3, 70).UInt32(4, 3221).UInt32(5, 5004)
        .UInt32(6, 5005).UInt32(7, 4).UInt32(8, 1).UInt32(51, 1).UInt32(59, 1002);
    tables.Text(3221, "Nora").Text(3222, "Bea").Text(3223, "Mei");
    tables.Text(154, "x{0}").Text(155, "{0}").Text(371, "{0} draw(s)").Text(402, "Free").Text(405, "No card pool is open");
    tables.Text(464, "Claim the chest card before drawing again").Text(549, "Choose a card first");
    tables.Text(372, "Spend {2} {0} for {4} draw(s) and get {3} {1}?").Text(373, "Not enough {0}. Go to the shop?");
    // Dating (UICONFIG 8130 to 8132): character 1 (DATE: 2 id, 5 person, 6 order, 7 level, 9
    // favour level, 10 instances) dates person 2 from level 1; instance 1 (INSTANCE: 2 id, 3 name,
    // 4 background, 5 synopsis, 7 sections) has sections 11 (free, no card needed) and 12 (card
    // 1701, favour level 1 and stage 101, 5 coins), instance 2 section 21 (card 1701 awakened,
    // favour level 3, stage 103).
    // SECTION: 2 id, 3 name, 5 cards, 6 awakened, 7 favour level, 8 stage, 9 to 11 price, 12 and
    // 13 stories.
    tables.Table("uiconfig.bytes").AddRow({{2, 8130u}, {3, "uidate_selectcharacter"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 18130u}, {9, 18130u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8131u}, {3, "uidate_unlocksectionpopup"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 18131u}, {9, 18131u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8132u}, {3, "uidate_selectchapter"}, {5, 200u}, {6, 2u}, {7, 3u}, {8, 18132u}, {9, 18132u}});
    // Leo's dating slot, with his portrait (date_pic 3).
    tables.Table("date.bytes").AddRow({{2, 1u}, {3, 19815u}, {5, 2u}, {6, 1u}, {7, 1u}, {9, 0u}, {10, UInt32s{1, 2}}});
    tables.Table("instance.bytes").AddRow({{2, 1u}, {3, 8301u}, {4, 19241u}, {5, 8302u}, {7, UInt32s{11, 12}}});
    tables.Table("instance.bytes").AddRow({{2, 2u}, {3, 8303u}, {4, 19242u}, {5, 8304u}, {7, UInt32s{21}}});
    tables.Table("section.bytes").AddRow({{2, 11u}, {3, 8311u}, {5, UInt32s{0}}, {6, UInt32s{0}}, {12, "d11"}, {13, "1"}});
    tables.Table("section.bytes").AddRow({{2, 12u}, {3, 8312u}, {5, UInt32s{1701}}, {6, UInt32s{0}}, {7, 1u}, {8, 101u}, {9, 6u}, {10, 3u},
                                          {11, 5u}, {12, "1"}, {13, "0"}});
    tables.Table("section.bytes").AddRow({{2, 21u}, {3, 8321u}, {5, UInt32s{1701}}, {6, UInt32s{1}}, {7, 3u}, {8, 103u}, {12, "1"},
                                          {13, "0"}});
    tables.Text(8301, "A walk in the park").Text(8302, "Sunday, early, the park still empty.").Text(8303, "Rain");
    tables.Text(8304, "Caught in the rain together.").Text(8311, "The gate").Text(8312, "The pond").Text(8321, "The shelter");
    // The gate's story, a date story (STORYDATE as STORY; the dialogue window 17 shows the story's
    // auto-play and review buttons): Leo waits at the park gate; story "1" follows it.
    tables.Table("storydate.bytes").AddRow({{2, 11u}, {3, "d11"}, {4, 1u}, {5, 1u}, {9, 8341u}, {17, 1u}});
    tables.Table("storydate.bytes").AddRow({{2, 12u}, {3, "d11"}, {4, 2u}, {8, 2u}, {9, 8342u}, {17, 1u}});
    tables.Table("storydate.bytes").AddRow({{2, 13u}, {3, "d11"}, {4, 3u}, {5, 1u}, {9, 8343u}, {17, 1u}});
    tables.Text(8341, "The park gate creaks in the morning wind.").Text(8342, "You came! I brought two coffees.");
    tables.Text(8343, "We walk in under the old trees.");
    tables.Text(41, "Dating").Text(43, "Favour with {0}").Text(46, "Own one of these cards").Text(51, "Spend {0} to open it?");
    tables.Text(52, "Reach level {0} first").Text(53, "Clear {0} first").Text(63, "Raise the favour first");
    tables.Text(231, "Open the sections before it first").Text(413, "Level full").Text(590, "Clear {0}").Text(591, "No stage needed");
    // The force tutorial: trigger 1 plays order 1, which opens today's card pool (GLOBAL 160: pool
    // 1 every weekday) and waits for the draw's reply. Text 404 tells of a tutorial part skipped
    // after an error.
    tables.Table("global.bytes").AddRow({{2, 160u}, {5, UInt32s{1, 1, 1, 1, 1, 1, 1}}});
    tables.Table("trigger.bytes").AddRow({{1, 1u}, {2, 1u}, {3, "force"}, {9, 1u}, {10, 1u}, {11, 1u}});
    tables.Table("tutorial.bytes").AddRow({{1, 1u}, {2, 1u}, {3, "pool"}, {12, 1u}, {13, 1u}, {14, 43u}, {16, "160"}});
    tables.Table("tutorial.bytes").AddRow({{1, 1u}, {2, 2u}, {3, "draw"}, {4, 1u}, {12, 1u}, {13, 2u}, {14, 26u},
                                           {16, "3"}});
    tables.Text(404, "Something went wrong, so this part of the guide is skipped");
    // The lobby: dinner stamina windows 11-13 and 17-19 (GLOBAL 147), the background's drift
    // (3536 speed, 3537 time, 3538 adjust speed, 3539 time reverse), a message banner's wait (87);
    // every gated feature open from level 1 (FUNCTIONOPEN: 2 id, 3 function_id, 4 lv, 6 explain,
    // 7 txt_contents) and the unlock texts.
    tables.Table("global.bytes").AddRow({{2, 147u}, {5, UInt32s{11, 13, 17, 19}}});
    tables.Table("global.bytes").AddRow({{2, 3536u}, {4, 0.02f}});
    tables.Table("global.bytes").AddRow({{2, 3537u}, {4, 8.0f}});
    tables.Table("global.bytes").AddRow({{2, 3538u}, {4, 0.05f}});
    tables.Table("global.bytes").AddRow({{2, 3539u}, {4, 2.0f}});
    tables.Table("global.bytes").AddRow({{2, 87u}, {3, 1u}});
    for (uint32_t module : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 10u, 11u, 12u})
        tables.Table("functionopen.bytes").AddRow({{2, module}, {3, module}, {4, 1u}, {6, "module" + std::to_string(module)},
                                                  {7, 4400u + module}});
    tables.Text(440, "Opens at level {0}").Text(448, "Opens after {0}").Text(633, "{0} is now open");
    // The sample daily tasks (TASK: id 2, name 3, task_type 4, text 6, tips 13, required 16,
    // award 18 to 20, points 25), a banner when claimable, and the first score level of 30
    // points (DAILYREWARDS: id 2, req_score 3, rewards 4 to 6).
    tables.Table("task.bytes").AddRow({{2, 1u}, {3, 1225u}, {4, 1u}, {6, 1226u}, {13, 1u}, {16, 3u}, {18, 6u}, {19, 4u},
                                       {20, 100u}, {25, 10u}});
    tables.Table("task.bytes").AddRow({{2, 2u}, {3, 1227u}, {4, 1u}, {6, 1228u}, {13, 1u}, {16, 1u}, {18, 6u}, {19, 4u},
                                       {20, 100u}, {25, 20u}});
    tables.Table("dailyrewards.bytes").AddRow({{2, 1u}, {3, 30u}, {4, UInt32s{6}}, {5, UInt32s{4}}, {6, UInt32s{200}}});
    tables.Text(1225, "Serve coffee").Text(1226, "Serve three coffees today").Text(1227, "Log in").Text(1228, "Log in today");
    // The task screens: "uiachievement", "uitask_daily" and the score goal's preview (UICONFIG
    // 8150 to 8152); the go-to labels (180 others, 182 the pinned task) and the claimable count
    // (183). Daily task 3 is pinned at the top (GLOBAL 44), task 4 is claimed and stays listed;
    // score goals at 60 and 100. Two achievement categories (ACHIEVEMENT: id 2, name 3, colour 4,
    // order 5, icon 6) with four achievements (TASK type_id 5, path 21, hide 24).
    tables.Table("uiconfig.bytes").AddRow({{2, 8150u}, {3, "uiachievement"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 18150u}, {9, 18150u}});
    tables.Table("uiconfig.bytes").AddRow({{2, 8151u}, {3, "uitask_daily"}, {5, 100u}, {6, 2u}, {7, 3u}, {8, 18151u}, {9, 18151u}});
    tables.Table("uiconfig.bytes")
        .AddRow({{2, 8152u}, {3, "uicommon_awardpreview"}, {5, 300u}, {6, 4u}, {7, 3u}, {8, 18152u}, {9, 18152u}});
    tables.Text(180, "Go").Text(182, "Keep going").Text(183, "{0} to claim");
    tables.Table("global.bytes").AddRow({{2, 44u}, {3, 3u}});
    tables.Table("task.bytes").AddRow({{2, 3u}, {3, 8158u}, {4, 1u}, {6, 8159u}, {16, 3u}, {18, 6u}, {19, 4u}, {20, 300u}, {25, 10u}});
    tables.Table("task.bytes").AddRow({{2, 4u}, {3, 8174u}, {4, 1u}, {6, 8175u}, {16, 1u}, {18, 6u}, {19, 4u}, {20, 100u}, {21, "4"},
                                       {25, 40u}});
    // Daily task 5 leads to the tales book (path 23).
    tables.Table("task.bytes").AddRow({{2, 5u}, {3, 38105u}, {4, 1u}, {6, 38106u}, {16, 1u}, {18, 6u}, {19, 4u}, {20, 100u}, {21, "23"},
                                       {25, 10u}});
    tables.Text(38105, "Read a tale").Text(38106, "Finish a tale of the tales book");
    tables.Table("dailyrewards.bytes").AddRow({{2, 2u}, {3, 60u}, {4, UInt32s{6}}, {5, UInt32s{4}}, {6, UInt32s{400}}});
    tables.Table("dailyrewards.bytes").AddRow({{2, 3u}, {3, 100u}, {4, UInt32s{6, 6}}, {5, UInt32s{4, 5}}, {6, UInt32s{500, 20}}});
    tables.Table("achievement.bytes").AddRow({{2, 1u}, {3, 8150u}, {4, "FFFFFFFF"}, {5, 2u}, {6, 967u}});
    tables.Table("achievement.bytes").AddRow({{2, 2u}, {3, 8151u}, {4, "FFFFFFFF"}, {5, 1u}, {6, 968u}});
    tables.Table("task.bytes").AddRow({{2, 101u}, {3, 8152u}, {5, 1u}, {6, 8153u}, {16, 5u}, {18, 6u}, {19, 4u}, {20, 500u}, {21, "4"}});
    tables.Table("task.bytes").AddRow({{2, 102u}, {3, 8154u}, {5, 1u}, {6, 8155u}, {16, 20u}, {18, 6u}, {19, 4u}, {20, 800u}, {21, "4"}});
    tables.Table("task.bytes").AddRow({{2, 103u}, {3, 8156u}, {5, 2u}, {6, 8157u}, {16, 1u}, {18, 6u}, {19, 4u}, {20, 300u}});
    tables.Table("task.bytes").AddRow({{2, 104u}, {3, 8176u}, {5, 2u}, {6, 8177u}, {16, 3u}, {18, 6u}, {19, 4u}, {20, 300u}, {24, 1u}});
    tables.Text(8150, "Cafe").Text(8151, "Friends").Text(8152, "Regular").Text(8153, "Serve five coffees");
    tables.Text(8154, "Barista").Text(8155, "Serve twenty coffees").Text(8156, "Sociable").Text(8157, "Add a friend");
    tables.Text(8176, "Popular").Text(8177, "Have three friends").Text(8158, "Daily best").Text(8159, "Finish three daily tasks");
    tables.Text(8174, "Visit the cafe").Text(8175, "Open the cafe once today");
    // The home screen's experience line (403), the TV's remote (UICONFIG 8160) and two promotions on
    // the room's TV (PROMOTION: 1 type, 2 id, 4 pic_id, 5 req_level, 6 battle_id, 7 act_link), both
    // of the spring fair, linking to the activity screen (1000), with
    // the TV's refusals (509 level, 510 stage, 557 the main story).
    tables.Text(403, "{0}/{1}");
    tables.Table("uiconfig.bytes").AddRow({{2, 8160u}, {3, "UITvBanner"}, {5, 300u}, {6, 4u}, {7, 1u}, {8, 18160u}});
    tables.Table("promotion.bytes").AddRow({{1, 1u}, {2, 1u}, {4, 18161u}, {5, 1u}, {7, "1000"}});
    tables.Table("promotion.bytes").AddRow({{1, 1u}, {2, 2u}, {4, 18162u}, {5, 1u}, {7, "1000"}});
    tables.Text(509, "Reach level {0} first").Text(510, "Clear {0}: {1} first").Text(557, "Main story");
    // What the views read besides their own rows. The resources (RESOURCEITEM: id 2, name 3, icon
    // 4, type text 5, description 6, quality 8): stamina, spirit, cash, coins, yuanbao and bond,
    // each with its icon; the stamina drink (ITEM 12), the quick-finish ticket (EXPERIENCEITEM
    // 2001), the fair's points and tokens (ACTIVITYITEM 5001 and 5002: name 3, icon 4, quality 5),
    // three avatars (PROFILE 1 to 3) and a frame (FRAME 1).
    const char* resources[] = {"Stamina", "Spirit", "Cash", "Coins", "Yuanbao", "Bond"};
    for (uint32_t id = 1; id <= 6; ++id) {
        auto& row = tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, id}, {3, 36000u + id}, {4, 19200u + id}, {5, 36010u}, {6, 36020u + id}, {8, 1u}});
        // Where coins come from (link types 4 and 7): the token shop and the cafe.
        if (id == 4) row.String(7, "4,1;7,0");
        tables.Text(36000 + id, resources[id - 1]).Text(36020 + id, std::string(resources[id - 1]) + ", kept by the cafe.");
    }
    tables.Text(36010, "Resource");
    tables.Table("item.bytes").AddRow({{1, 74u}, {2, 12u}, {3, 9101u}, {4, 19211u}, {5, 36011u}, {6, 9102u}, {8, 2u}});
    tables.Table("experienceitem.bytes").AddRow({{1, 2u}, {2, 2001u}, {3, 36012u}, {4, 19212u}, {5, 36011u}, {6, 36013u}, {9, 2u}});
    tables.Table("activityitem.bytes").AddRow({{1, 205u}, {2, 5001u}, {3, 36014u}, {4, 19213u}, {5, 2u}, {6, 36011u}, {7, 8172u}});
    tables.Table("activityitem.bytes").AddRow({{1, 205u}, {2, 5002u}, {3, 36015u}, {4, 19214u}, {5, 3u}, {6, 36011u}, {7, 8172u}});
    tables.Text(36011, "Item").Text(36012, "Quick-finish ticket").Text(36013, "Finishes a cleared stage at once.");
    tables.Text(36014, "Fair points").Text(36015, "Fair tokens");
    const char* avatars[] = {"Manager", "Chef", "Barista"};
    for (uint32_t id = 1; id <= 3; ++id) {
        tables.Table("profile.bytes").AddRow({{1, 233u}, {2, id}, {3, 36030u + id}, {4, 19220u + id}, {5, 36034u}, {8, 1u}});
        tables.Text(36030 + id, avatars[id - 1]);
    }
    // The sample friends' own heads (PROFILE 4 to 6), each player a face of their own.
    const char* friendAvatars[] = {"Roaster", "Apprentice", "Keeper"};
    for (uint32_t id = 4; id <= 6; ++id) {
        tables.Table("profile.bytes").AddRow({{1, 233u}, {2, id}, {3, 36032u + id}, {4, 19941u + id}, {5, 36034u}, {8, 1u}});
        tables.Text(36032 + id, friendAvatars[id - 4]);
    }
    tables.Table("profile.bytes").AddRow({{1, 233u}, {2, 7u}, {3, 36039u}, {4, 19977u}, {5, 36034u}, {8, 1u}});
    tables.Text(36039, "Regular");
    tables.Table("frame.bytes").AddRow({{1, 234u}, {2, 1u}, {3, 36035u}, {4, 19224u}, {5, 36034u}, {9, 1u}});
    tables.Text(36034, "Avatar").Text(36035, "Golden frame");
    // The resource bars (BAR: id 2, item type 3, item id 4, plus 6): one per resource, the "+" on
    // stamina, spirit and cash.
    for (uint32_t id = 1; id <= 6; ++id)
        tables.Table("bar.bytes").AddRow({{2, id}, {3, 6u}, {4, id}, {6, id <= 3 ? 1u : 0u}});
    // Settings the views read: the stamina regain time (10), the survey's level (101), the
    // arrangement lenses (108, 163), the ornaments' shop tab (109), the highlights' end stage
    // (123), a research's price per started minute (177), an outing's extra prices (200), the
    // growth of a blog post's likes (80 to 82: its seconds, steps and fractions), the voice-over
    // marker (94, text 29020), the vibration time (105), the rename price (66), the second
    // camera's places (93), the drops a map keeps (110), a call
    // reset's price (119), the rebate's end (141), an order purchase's price (131 to 133), the copy
    // camera's depth (180), the order refreshes (184, 185) and the stage that opens the hall's
    // second seats (201).
    for (auto [id, value] : {std::pair{10u, 300u}, {101u, 1u}, {108u, 1u}, {109u, 3u}, {123u, 102u}, {163u, 18u}, {80u, 30u},
                             {81u, 3u}, {94u, 29020u}, {131u, 6u}, {132u, 5u}, {180u, 10u}, {184u, 1u}, {185u, 10u}, {201u, 101u}})
        tables.Table("global.bytes").AddRow({{2, id}, {3, value}});
    tables.Table("global.bytes").AddRow({{2, 177u}, {4, 2.0f}});
    tables.Table("global.bytes").AddRow({{2, 105u}, {4, 0.5f}});
    tables.Table("global.bytes").AddRow({{2, 82u}, {6, Floats{0.3f, 0.6f, 1.0f}}});
    for (auto [id, list] : std::vector<std::pair<uint32_t, UInt32s>>{{200, {20, 40, 60}}, {66, {6, 5, 100}}, {93, {1, 2}}, {110, {6}},
                                                                       {119, {6, 5, 20}}, {141, {2035, 12, 31, 23, 59, 59}}, {133, {10, 20, 30}}})
        tables.Table("global.bytes").AddRow({{2, id}, {5, list}});
    tables.Text(29020, "VO");
    // Texts of the item icons' level (106), the dish sorts (366 to 369), the VIP hint (469), the
    // card filter's star title (597), the order purchase's line (629) and its refusal (635).
    tables.Text(106, "Lv.").Text(366, "By quality").Text(367, "By price").Text(368, "By cooking time").Text(369, "By level");
    tables.Text(469, "Top up {0} more for the next level").Text(597, "Stars").Text(598, "Quality");
    tables.Text(629, "Cafe level {0}: {1} orders a day").Text(635, "No more orders to buy today");
    // One row or a few in each table the views read that has no other sample row, so that every
    // table of the package holds data. The serving battle's action of customer 60 (ACTION: id 2,
    // customer 3, dishes 5, least 6) and its customer's comments (CUSTOMER: id 2, name 3, star
    // comments 4 to 7, satisfaction comments 8 to 10).
    tables.Table("action.bytes").AddRow({{2, 1u}, {3, 60u}, {5, 1u}, {6, 1u}, {11, 60u}, {12, 90u}});
    tables.Table("customer.bytes").AddRow({{2, 60u}, {3, 6001u}, {4, 37001u}, {5, 37002u}, {6, 37003u}, {7, 37004u}, {8, 6002u},
                                          {9, 6003u}, {10, 6004u}});
    tables.Text(37001, "Hmm.").Text(37002, "Not bad.").Text(37003, "Good!").Text(37004, "Perfect!");
    // The cafe's guest 1 (CAFEGUEST: id 2, person 3, popularity 22 to 24, texts 25 to 28, familiarity
    // 30), its order at cafe level 1 (CAFEORDER: id 2, level 3, guests 4 and weights 5, rarity 36), the
    // customer group (CGROUP: id 2, refresh 3, customers 4, weights 5), a guest's order habits
    // (GUEST: id 2, name 3, comments 10 and 11, portrait 14) and a visitor's order (VORDER: id 2,
    // text 3, dish 9, count 10).
    tables.Table("cafeguest.bytes").AddRow({{2, 1u}, {3, 2u}, {22, 3u}, {23, 2u}, {24, 1u}, {25, 37011u}, {26, 37012u}, {27, 37013u},
                                           {28, 37014u}, {30, 1u}, {32, 37015u}});
    tables.Table("cafeorder.bytes").AddRow({{2, 1u}, {3, 1u}, {4, UInt32s{1}}, {5, UInt32s{100}}, {6, 60u}, {7, 120u}, {36, 2u}});
    tables.Table("cgroup.bytes").AddRow({{2, 1u}, {3, 30.0f}, {4, UInt32s{60}}, {5, UInt32s{100}}});
    tables.Table("guest.bytes").AddRow({{2, 1u}, {3, 6001u}, {10, 37016u}, {11, 37017u}, {14, 1u}, {17, 2u}, {22, 19802u}});
    // A second kind of customer, the student (GUEST 2: its picture 22).
    tables.Table("guest.bytes").AddRow({{2, 2u}, {3, 24115u}, {10, 37016u}, {11, 37017u}, {14, 1u}, {17, 2u}, {22, 19803u}});
    tables.Text(24115, "Student");
    tables.Table("vorder.bytes").AddRow({{2, 1u}, {3, 37018u}, {9, 1001u}, {10, 1u}});
    tables.Text(37011, "A coffee, please.").Text(37012, "What do you recommend?").Text(37013, "The usual, but bigger.");
    tables.Text(37014, "Tell your friends about us!").Text(37015, "Thank you, come again!").Text(37016, "Lovely.");
    tables.Text(37017, "Could be warmer.").Text(37018, "A friend's order");
    // The cafe's levels of taste, luxury and popularity (DELICIOUS, DELUXE, POPULARITY: id 2,
    // level 3, experience 4, value 5).
    for (uint32_t level = 1; level <= 3; ++level) {
        tables.Table("delicious.bytes").AddRow({{2, level}, {3, level}, {4, 100u * level}, {5, 10u * level}});
        tables.Table("deluxe.bytes").AddRow({{2, level}, {3, level}, {4, 100u * level}, {5, 0.1f * static_cast<float>(level)}});
        tables.Table("popularity.bytes").AddRow({{2, level}, {3, level}, {4, 100u * level}, {5, 0.1f * static_cast<float>(level)}});
    }
    // The sample cards' recycling by star (DESTROY: id 2, star 3, gains 4 to 6): coins.
    for (uint32_t star = 1; star <= 3; ++star)
        tables.Table("destroy.bytes").AddRow({{2, star}, {3, star}, {4, UInt32s{6}}, {5, UInt32s{4}}, {6, UInt32s{50u * star}}});
    // The colours of the food tags and the serving labels (COLOR: id 2, name 3, background 4,
    // value 5; TAG: id 2, colour name 3, pictures 4 to 7).
    tables.Table("color.bytes").AddRow({{2, 1u}, {3, 23010u}, {5, "F2A65AFF"}});
    tables.Table("color.bytes").AddRow({{2, 3u}, {3, 23011u}, {5, "E85A5AFF"}});
    tables.Table("tag.bytes").AddRow({{2, 1u}, {3, 23010u}, {4, 19951u}, {5, 19951u}, {6, 19952u}, {7, 19951u}});
    tables.Table("tag.bytes").AddRow({{2, 3u}, {3, 23011u}, {4, 19953u}, {5, 19953u}, {6, 19954u}, {7, 19953u}});
    // The card attributes a stage asks for, each a colour and a tag of its name (the attribute names
    // 15 to 19) with the attribute's picture, as the stage entry shows them; the serving screen's
    // toggle of an attribute keeps its plain face, framed when chosen.
    const std::pair<uint32_t, uint32_t> attributeIcons[] = {{181u, 3559u}, {183u, 3560u}, {200u, 3558u}, {185u, 3562u}, {203u, 3561u}};
    const char* const attributeHues[] = {"840044FF", "440084FF", "10336EFF", "075A25FF", "674207FF"};
    for (uint32_t a = 0; a < 5; ++a) {
        tables.Table("color.bytes").AddRow({{2, 21u + a}, {3, 15u + a}, {4, 19418u}, {5, attributeHues[a]}});
        tables.Table("tag.bytes").AddRow({{2, 21u + a}, {3, 15u + a}, {4, 19410u}, {5, 19414u}, {6, attributeIcons[a].second},
                                          {7, attributeIcons[a].first}});
    }
    // An outing item (COMPANYITEM: id 2, name 3, icon 4, quality 8) and a blog post's choice of
    // answers (CHOICE: id 2, answers 3 to 8).
    tables.Table("companyitem.bytes").AddRow({{1, 118u}, {2, 1u}, {3, 37021u}, {4, 19213u}, {5, 36011u}, {6, 37022u}, {8, 2u}});
    tables.Text(37021, "Picnic basket").Text(37022, "Makes an outing a little longer.");
    tables.Table("choice.bytes").AddRow({{2, 1u}, {3, 29121u}, {4, 11u}, {5, 1u}, {6, 29122u}, {7, 13u}, {8, 2u}});
    // The store channels' gifts and goods (CHANNEL_GIFT: id 2, name 3, code type 4, channel 6,
    // gifts 7 to 9; CHANNEL_DATA: id 2, kind 3, price 4, text 5) of the store the sample is not.
    tables.Table("channel_gift.bytes").AddRow({{2, 1u}, {3, 37031u}, {4, 1u}, {6, 1u}, {7, UInt32s{6}}, {8, UInt32s{4}}, {9, UInt32s{100}}});
    tables.Table("channel_data.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 6u}, {5, 37032u}});
    tables.Text(37031, "Store gift").Text(37032, "A pack of the store's");
    // A condition of the weak tutorials (CONDITIONS: id 2, name 3, trigger 4, parameters 5):
    // role level 1 reached; no trigger asks for it.
    tables.Table("conditions.bytes").AddRow({{1, 1u}, {2, 1u}, {3, "level"}, {4, 1u}, {5, Strings{"1"}}});
    // The tales book's keepsake (ITEM 381) and Nora's first card, held (CONDITIONS 2, HaveGoods:
    // categories 5, ids 6, counts 7): trigger 2 (TRIGGER: conditions 4 to 8, orders 9 and 10) fires
    // when the keepsake arrives, since the card is held from the start (a new item of another kind
    // alone does not fire it). Its order 2 (TUTORIAL: next and skip checks 7 to 10, order 12, step
    // 13, operation 14, view 15, node 16, second node 19, text node 22, text 23) waits for the
    // reward box, dims the screen, says what the keepsake is, points at a copy of the box's
    // button and, pressed, takes the keepsake; then the overlay goes.
    tables.Table("conditions.bytes")
        .AddRow({{1, 1u}, {2, 2u}, {3, "keepsake"}, {4, 2u}, {5, Strings{"74", "1"}}, {6, Strings{"381", "1001"}}, {7, Strings{"1", "1"}}});
    tables.Table("trigger.bytes").AddRow({{1, 1u}, {2, 2u}, {3, "keepsake"}, {4, 2u}, {9, 2u}, {10, 2u}});
    struct KeepsakeStep {
        uint32_t operation;
        const char* view;
        const char* node;
        const char* second;
    };
    const char* collect = "uicommon_collectionconfirm/IndividualNode/Button_Collect";
    const char* copy = "uitutorial/node_gameobject/Button_Collect";
    uint32_t step = 0;
    for (const KeepsakeStep& s : {KeepsakeStep{29, "UI/uicommon_collectionconfirm", "uicommon_collectionconfirm", ""},
                                  KeepsakeStep{5, "", "uitutorial/node_background/Mask_Full", ""},
                                  KeepsakeStep{6, "", "uitutorial/node_dialogue/Dialog_Box", ""},
                                  KeepsakeStep{9, "", collect, ""},
                                  KeepsakeStep{8, "", "uitutorial/node_effect/Effect_Finger", copy},
                                  KeepsakeStep{14, "", copy, collect},
                                  KeepsakeStep{12, "", "", ""}}) {
        ++step;
        TableRowBytes& row = tables.Table("tutorial.bytes").AddRow({{1, 1u}, {2, 200u + step}, {3, "keepsake"}, {7, 0u}, {8, Strings{"0"}},
                                                                     {9, 0u}, {10, Strings{"0"}}, {12, 2u}, {13, step}, {14, s.operation}});
        if (*s.view) row.String(15, s.view);
        if (*s.node) row.String(16, s.node);
        if (*s.second) row.String(19, s.second);
        if (s.operation == 6) row.String(22, "uitutorial/node_dialogue/Dialog_Box/Text_Dialog").UInt32(23, 34100);
    }
    tables.Text(34100, "A keepsake from the tales book! Press OK to put it in your bag.");
    // A cafe interaction (INTERACTION: id 2, kind 3), the jukebox's tune (JUKEBOS: id 2, tune 3,
    // name 4, icon 6, audio 7), the ornament paths and kinds (ORNAMENTPATH: id 2, path 3;
    // ORNAMENTTYPE: id 2, name 3, icons 4 and 5) and the market's goods (MARKET: id 2, name 3,
    // text 4, price 5, earn 6, icon 11).
    tables.Table("interaction.bytes").AddRow({{2, 1u}, {3, 1u}});
    tables.Table("jukebos.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 37041u}, {6, 19201u}, {7, 20002u}, {10, "bgm_login"}, {11, 1u}});
    tables.Table("ornamentpath.bytes").AddRow({{2, 1u}, {3, "ornament/default"}});
    tables.Table("ornamenttype.bytes").AddRow({{2, 1u}, {3, 37042u}, {4, 19060u}, {5, 19060u}});
    tables.Table("market.bytes").AddRow({{1, 30u}, {2, 1u}, {3, 37043u}, {4, 37044u}, {5, 10u}, {6, 12u}, {9, 201u}, {10, 71515u}, {11, 19204u}});
    tables.Text(37041, "Morning tune").Text(37042, "Furniture").Text(37043, "Coffee beans").Text(37044, "A sack of the house blend.");
    // The dress-up's make-up looks: the origin of a lip look (MAKEUPORIGIN: id 2, kind 3, param
    // 4, the heroine's lip texture 5 from corner 6 to corner 7, no right-hand area 9), a style
    // picture (MAKEUPSTYLE: id 2, icon 3) and the talking heroine's textures (MAKEUPTALK: id 2,
    // textures 3; her lips for the lip colour, 6).
    tables.Table("makeuporigin.bytes").AddRow({{2, 1u}, {3, 6u}, {4, "001"}, {5, 11u}, {6, "0;0"}, {7, "127;127"}, {9, "0"}});
    tables.Table("makeupstyle.bytes").AddRow({{2, 1u}, {3, 378u}});
    tables.Table("makeuptalk.bytes").AddRow({{2, 1u}, {3, UInt32s{0}}});
    tables.Table("makeuptalk.bytes").AddRow({{2, 6u}, {3, UInt32s{11}}});
    // A local notice at lunch time (PUSHMESSAGE: id 2, title 3, text 4, time 5, limits 7 and 8).
    tables.Table("pushmessage.bytes").AddRow({{2, 1u}, {3, 37051u}, {4, 37052u}, {5, "12:00:00"}, {7, 0u}});
    tables.Text(37051, "Lunch rush").Text(37052, "The guests are waiting at the cafe!");
    // A recipe (RECIPE: id 2, name 3, dish 4, equipment 5), an ornament of the shop (SHOP_ORNAMENT:
    // id 2, name 3, text 4, icon 5, product 6 to 8, price 9 to 11), a subscription (SHOPSUBSCRIPTION:
    // id 2, kind 3, name 4, text 5, icon 6, price 10, days 11) and a pray card's limit
    // (SOCIAL_LIMITCARD: id 2, timer 3, cards 4, value 5, text 6).
    tables.Table("recipe.bytes").AddRow({{2, 1u}, {3, 23003u}, {4, 10031.0f}, {5, 11.0f}});
    tables.Table("shop_ornament.bytes").AddRow({{1, 142u}, {2, 1u}, {3, 18186u}, {4, 37053u}, {5, 19060u}, {6, UInt32s{9}},
                                               {7, UInt32s{8186}}, {8, UInt32s{1}}, {9, 6u}, {10, 4u}, {11, 100u}, {16, 1u}, {17, 71521u}});
    tables.Table("shopsubscription.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 37054u}, {5, 37055u}, {6, 19205u}, {10, 12u}, {11, 7u}});
    tables.Table("social_limitcard.bytes").AddRow({{2, 1u}, {3, 1u}, {4, UInt32s{1001}}, {5, 10u}, {6, 37056u}});
    tables.Text(37053, "A lock for a closed place").Text(37054, "Weekly pass").Text(37055, "Seven days of extras");
    tables.Text(37056, "Aki brings 10% more visitors");
    // One line of each of the other story tables (STORYDATE, STORYCOMPANY, STORYNPC: as STORY).
    for (const char* table : {"storydate.bytes", "storycompany.bytes", "storynpc.bytes"})
        tables.Table(table).AddRow({{2, 1u}, {3, "1"}, {4, 1u}, {5, 1u}, {9, 29001u}});
    // A tales book's random rewards (TALESREWARDSRANDOM: id 2, reward ids 3), a ticket (TICKET:
    // id 2, name 3, icon 4), the name parts of a random name (USERNAME: id 2, part 3, text 4) and
    // three VIP levels (VIP: id 2, name 3, level 4, money 5, text 6, the levels shown 7, privileges 8,
    // rewards 9 to 11 and their caption 12).
    tables.Table("talesrewardsrandom.bytes").AddRow({{2, 1u}, {3, UInt32s{1}}});
    tables.Table("ticket.bytes").AddRow({{1, 78u}, {2, 1u}, {3, 36012u}, {4, 19212u}, {5, 36011u}, {6, 36013u}, {8, 2u}});
    tables.Table("username.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 37061u}});
    tables.Table("username.bytes").AddRow({{2, 2u}, {3, 2u}, {4, 37062u}});
    tables.Text(37061, "Sunny").Text(37062, "Bean");
    // A row's id is its level (the views look a level's row up by it); level 0 has no row and needs
    // nothing.
    for (uint32_t level = 1; level <= 3; ++level)
        tables.Table("vip.bytes").AddRow({{1, 1u}, {2, level}, {3, "VIP" + std::to_string(level)}, {4, level}, {5, 100u * level},
                                         {6, 37069u + level}, {7, 3u}, {8, UInt32s{1966, 1967}}, {9, UInt32s{6, 6}}, {10, UInt32s{5, 4}},
                                         {11, UInt32s{50u * level, 500u * level}}, {12, 71516u}});
    tables.Text(37070, "The start").Text(37071, "A regular").Text(37072, "A friend of the house");
    tables.Text(71516, "A gift, once, at this level");
    // The talking heroine (asset 2844) and the full one (118), framed for the views (LIVE2D: id 2,
    // asset 3, mouth 4, then x, y and scale of the whole figure 5 to 7, of her half 8 to 10, of her
    // head 11 to 13 and of the date's choice 14 to 16), with the two arms that take turns (17). Her
    // canvas is 800 x 1000 with her face's middle at 300 down: at scale 4.5 her head and shoulders
    // fill the 10 units a holder's camera sees, at 6 her head.
    for (uint32_t asset : {118u, 2844u})
        tables.Table("live2d.bytes").AddRow({{2, asset}, {3, asset}, {4, 1.0f}, {5, 0.0f}, {6, 0.9f}, {7, 3.6f}, {8, 0.0f}, {9, -1.2f},
                                             {10, 4.5f}, {11, 0.0f}, {12, -1.5f}, {13, 6.0f}, {14, 0.0f}, {15, -1.2f}, {16, 5.0f},
                                             {17, Strings{"PARTS_01_ARM_001", "PARTS_01_ARM_002"}}});
    // One localize file: id 1, text 2.
    tables.Table("ui_localize.bytes").AddRow({{1, 1000u}, {2, "Welcome to the cafe, {player}!"}});
    AddSampleServerRows(tables);
    AddOrderDressUpAndHeroineRows(tables);
    tables.Write();
}

}  // namespace testsupport
