#include "features/DrawCheckDeclarations.h"

#include "engine/ui/DrawAudit.h"

namespace client {

namespace {

using Declared = engine::DrawAudit::Declared;
using Kind = Declared::Kind;
using Rule = engine::DrawAudit::Rule;

struct Row {
    Kind kind;
    Rule rule;
    const char* view;     // "" any view
    const char* pathEnd;  // or, for an icon's slot, a fragment of its name
    uint32_t rgb;
    const char* why;
    bool withData = false;  // a way back made from the view's data
};

constexpr Rule kNone = Rule::NotDrawn;

constexpr Row kRows[] = {
    // ---- texts a view's code writes blank where the check looks
    // The shop writes an item's purchase limit ("3 a day") and writes it blank for an item sold
    // without one: the cell's and the item page's limit line.
    {Kind::Exempt, Rule::Blank, "", "/LimitedTimesText", 0, "a shop item sold without a purchase limit has no limit line"},
    {Kind::Exempt, Rule::Blank, "", "uimall_iteminfo/Content/LimitedText", 0, "a shop item sold without a purchase limit has no limit line"},
    {Kind::Exempt, Rule::Blank, "", "uimall_multipleitem/Content/LimitedText", 0, "a shop item sold without a purchase limit has no limit line"},
    {Kind::Exempt, Rule::Blank, "", "uimall_multipleitem2/Content/LimitedText", 0, "a shop item sold without a purchase limit has no limit line"},
    // An achievement category's badge counts the rewards waiting in it; with none waiting the
    // count is written blank and its badge hidden.
    {Kind::Exempt, Rule::Blank, "", "AchievementTypeNode/TypeItem/ProgressText", 0, "an achievement category with no reward waiting has no count"},
    // A card's page names the dish the card cooks; a card without one has none to name.
    {Kind::Exempt, Rule::Blank, "", "uicard_info/OperationNode/TextDishName", 0, "a card that cooks no dish has no dish name"},
    // The serving screen's score counters write the player's bonus under the score, and write it
    // blank when there is none.
    {Kind::Exempt, Rule::Blank, "", "uistage_serving/ScoreCardNode/ScoreCardAdd", 0, "a card served without the player's bonus has no bonus line"},
    {Kind::Exempt, Rule::Blank, "", "uistage_serving/ScoreFoodNode/ScoreFoodAdd", 0, "a dish served without the player's bonus has no bonus line"},
    // A text thread's input field holds the player's next line only while it waits to be sent,
    // and is written blank between the lines.
    {Kind::Exempt, Rule::Blank, "", "uiimessage_conversation/InputBar/Input/InputField/InputFieldText", 0,
     "a thread's input field between the player's lines"},
    // A month card's days left, written blank while the card is not running.
    {Kind::Exempt, Rule::Blank, "", "UICharge_Monthly/MonthlyCard_1/RemainDaysText", 0, "a month card not running has no days left"},
    {Kind::Exempt, Rule::Blank, "", "UICharge_Monthly/MonthlyCard_2/RemainDaysText", 0, "a month card not running has no days left"},

    // ---- a colour a view is given that cannot meet the text ratio
    // The blog writes a player's name (and the tag "@name:" before a post or a reply) in its light
    // blue inside a body in dark grey, on the white of its cells: the blue stands 2.6:1 on white,
    // and no face sets off both the blue and the grey at 3:1.
    {Kind::HeldColour, kNone, "uiweibo_mainpage", "/ContentText", 0x59A7E4, "the blog's names are its light blue inside a dark grey body, on white"},
    {Kind::HeldColour, kNone, "uiweibo_mainpage", "/ReplyContent", 0x59A7E4, "the blog's names are its light blue inside a dark grey body, on white"},

    // ---- a picture a view mirrors
    // The dress-up's tag bubble on the far side of a row's first value is the near side's bubble
    // mirrored to point the other way, with its pattern and its tags' faces (its texts the same
    // code mirrors back, and they are held to the rule).
    {Kind::Mirrored, kNone, "ui_exskin", "tagposition_opposite/TipsBg", 0, "the far side's tag bubble, mirrored to point the other way"},

    // ---- an icon's slot: the templates name it for an icon ("Icon", "ItemIcon", "HeadIcon"...)
    {Kind::IconSlot, kNone, "", "icon", 0, "the templates name an icon's slot for its icon"},

    // ---- the ways back from a pop-up (its backdrop taps its view's code binds the check finds)
    // The templates' names of a close, back or cancel control.
    {Kind::WayBack, kNone, "", "ButtonBack", 0, "a back control"},
    {Kind::WayBack, kNone, "", "BtnBack", 0, "a back control"},
    {Kind::WayBack, kNone, "", "btnback", 0, "a back control"},
    {Kind::WayBack, kNone, "", "btn_back", 0, "a back control"},
    {Kind::WayBack, kNone, "", "Button_back", 0, "a back control"},
    {Kind::WayBack, kNone, "", "BackButton", 0, "a back control"},
    {Kind::WayBack, kNone, "", "Back", 0, "a back control"},
    {Kind::WayBack, kNone, "", "CloseButton", 0, "a close control"},
    {Kind::WayBack, kNone, "", "ButtonClose", 0, "a close control"},
    {Kind::WayBack, kNone, "", "button_close", 0, "a close control"},
    {Kind::WayBack, kNone, "", "button_close_board", 0, "a close control"},
    {Kind::WayBack, kNone, "", "button_close_serverlist", 0, "a close control"},
    {Kind::WayBack, kNone, "", "ButtonCancel", 0, "a cancel control"},
    {Kind::WayBack, kNone, "", "Button_Cancel", 0, "a cancel control"},
    {Kind::WayBack, kNone, "", "btn_cancel", 0, "a cancel control"},
    // The message boxes: "Every button first closes the box and then calls back".
    {Kind::WayBack, kNone, "ui_msgbox", "ButtonYes", 0, "a message box's button closes it"},
    {Kind::WayBack, kNone, "ui_msgbox", "ButtonNo", 0, "a message box's button closes it"},
    {Kind::WayBack, kNone, "uimsgbox_ok", "ButtonOK", 0, "a message box's button closes it"},
    {Kind::WayBack, kNone, "UIMsgBoxBuy", "ButtonRight", 0, "a message box's button closes it"},
    {Kind::WayBack, kNone, "UIMsgBoxBuy", "ButtonLeft", 0, "a message box's button closes it"},
    {Kind::WayBack, kNone, "UIMsgBoxCost", "ButtonYes", 0, "a message box's button closes it"},
    {Kind::WayBack, kNone, "UIMsgBoxCost", "ButtonNo", 0, "a message box's button closes it"},
    {Kind::WayBack, kNone, "UIMsgBox_ItemImage", "ButtonYes", 0, "a message box's button closes it"},
    {Kind::WayBack, kNone, "UIMsgBox_ItemImage", "ButtonNo", 0, "a message box's button closes it"},
    {Kind::WayBack, kNone, "uiquickbattleuseitemmsgbox", "ButtonYes", 0, "the box's answer closes it"},
    {Kind::WayBack, kNone, "uiquickbattleuseitemmsgbox", "ButtonNo", 0, "the box's answer closes it"},
    // What closes a view that has no close control: its one action, or a tap on what it shows.
    {Kind::WayBack, kNone, "uicheckin_main", "Panel/ButtonCollect", 0, "collecting the day's reward closes the sign-in"},
    {Kind::WayBack, kNone, "UICafe_Status_New", "ButtonCollect", 0, "collecting what the cafe made closes the report"},
    {Kind::WayBack, kNone, "uicafe_status", "ButtonCollect", 0, "collecting closes it"},
    {Kind::WayBack, kNone, "UIExSkin_Recycle", "Button_Collect", 0, "collecting closes it"},
    {Kind::WayBack, kNone, "uicafe_recipeInfo", "Button", 0, "its OK closes it"},
    {Kind::WayBack, kNone, "CafeUpgradeSuccessUI", "Card_Image_BG", 0, "a tap on its card closes it"},
    {Kind::WayBack, kNone, "FoodUpgradeSuccessUI", "Card_Image_BG", 0, "a tap on its card closes it"},
    {Kind::WayBack, kNone, "UICafe_UnlockSuccess", "Card_Image_BG", 0, "a tap on its card closes it"},
    {Kind::WayBack, kNone, "album_photo", "Image", 0, "a tap on the picture closes it; its pictures come with its data", true},
    {Kind::WayBack, kNone, "uiimessage_receive", "Top/Parent/Bg", 0, "a tap on the message's banner takes it away (it also goes by itself)"},
    {Kind::WayBack, kNone, "uistage_entry", "fullScreenBg", 0, "a tap beside its panel closes it"},
    {Kind::WayBack, kNone, "uifacetime_optionloveadd", "uifacetime_optionloveadd", 0, "a tap anywhere on it closes it once its favour has played"},
    // The TV remote: "The four arrow backgrounds ("BG_Up", "BG_Right", "BG_Down", "BG_Lift") all exit."
    {Kind::WayBack, kNone, "UITvBanner", "BG_Up", 0, "the remote's arrow backgrounds all exit"},
    {Kind::WayBack, kNone, "UITvBanner", "BG_Right", 0, "the remote's arrow backgrounds all exit"},
    {Kind::WayBack, kNone, "UITvBanner", "BG_Down", 0, "the remote's arrow backgrounds all exit"},
    {Kind::WayBack, kNone, "UITvBanner", "BG_Lift", 0, "the remote's arrow backgrounds all exit"},
    // The pop-ups that go by themselves, or by the choice they wait for.
    {Kind::Exempt, Rule::WayBack, "", "UILevel_StoryName", 0, "it starts its story by itself after its wait, or the one the player picks"},
    {Kind::Exempt, Rule::WayBack, "", "UIStage_Auncel", 0, "it closes by itself once its stars are shown"},
    {Kind::Exempt, Rule::WayBack, "", "UICafe_Visit_Loading", 0, "a visit's loading screen goes by itself once the visit has loaded"},
    {Kind::Exempt, Rule::WayBack, "", "ui_story_option", 0, "the story waits for the player's choice"},
    {Kind::Exempt, Rule::WayBack, "", "uifacetime_options", 0, "the call waits for the player's choice"},
    {Kind::Exempt, Rule::WayBack, "", "uitutorial", 0, "the tutorial goes on by the control it points at, through the hole in its dim"},

    // ---- what a rule does not hold
    // The TV remote's arrow backgrounds are its dim, laid round the banner in four pieces: a tap
    // on any exits, and none has words.
    {Kind::Exempt, Rule::Unlabelled, "UITvBanner", "BG_Up", 0, "a piece of the remote's dim round its banner: a tap on it exits"},
    {Kind::Exempt, Rule::Unlabelled, "UITvBanner", "BG_Right", 0, "a piece of the remote's dim round its banner: a tap on it exits"},
    {Kind::Exempt, Rule::Unlabelled, "UITvBanner", "BG_Down", 0, "a piece of the remote's dim round its banner: a tap on it exits"},
    {Kind::Exempt, Rule::Unlabelled, "UITvBanner", "BG_Lift", 0, "a piece of the remote's dim round its banner: a tap on it exits"},
    // The date's character choice blocks input for its opening delay: "a full-screen blocker of
    // input, shown while the opening delay runs".
    {Kind::Blocker, kNone, "uidate_selectcharacter", "ClickMask", 0, "the character choice's blocker of input during its opening delay"},
    // The view framework's tap-to-close areas: the release of a press begun on one closes its view.
    {Kind::WayBack, kNone, "", "tap_to_close_0", 0, "a tap-to-close area closes its view"},
    {Kind::WayBack, kNone, "", "tap_to_close_1", 0, "a tap-to-close area closes its view"},
    {Kind::WayBack, kNone, "", "tap_to_close_2", 0, "a tap-to-close area closes its view"},
    {Kind::WayBack, kNone, "", "tap_to_close_3", 0, "a tap-to-close area closes its view"},
    {Kind::WayBack, kNone, "", "tap_to_close_4", 0, "a tap-to-close area closes its view"},
};

}  // namespace

void InstallDrawCheckDeclarations() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (const Row& row : kRows) {
        Declared d;
        d.kind = row.kind;
        d.rule = row.rule;
        d.view = row.view;
        (row.kind == Kind::IconSlot ? d.nameHas : d.pathEnd) = row.pathEnd;
        d.rgb = row.rgb;
        d.withData = row.withData;
        d.why = row.why;
        engine::DrawAudit::Declare(std::move(d));
    }
}

}  // namespace client
