/*
 * Ties the text of a view name to the code that makes its dialog. Callers open and close views
 * with the constants; the scene object given to RegisterDialog must bear the same text as its
 * name, since that is how its factory is found. SetDialogFactory, and SetEnterMapPathHook where
 * the map names are wanted, have to be called before the views concerned are registered. The calls
 * are static and share one table kept in UIPaths.cpp, so what one caller sets holds for the whole
 * program.
 */
#pragma once
// The vocabulary of the UI: every view name as a constant, and RegisterDialog, the one place
// that knows which dialog class belongs to a view name. The name table (169 names, matched
// exactly) is fixed; each name is filled with a factory of its dialog class (SetDialogFactory) as
// the class lands: the dialogs of the UI layer by UIHooks::Install, those of the layers above by
// the game at start-up. A name whose class has not landed yet is refused like an unknown one.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace client {

// Declared only, as pointers are all this header needs; a file that wants just a view name is
// spared the dialog header. Code that uses a dialog's members has to include
// ui/framework/UIDialog.h itself.
class UIDialog;

// The constants are plain character pointers, so == between two of them compares addresses and not
// text; one side has to be a std::string, as in RegisterDialog. Their text lasts for the whole
// run, so the pointer may be stored, as kRows does. A constant alone brings no dialog: the name
// also needs a row in kRows and a factory.
class UIPaths {
public:
    // Adds a new component of a dialog class to the object and gives it.
    using DialogFactory = std::function<UIDialog*(engine::GameObject*)>;
    // Takes the view name of a stage map view before its class is added.
    using MapPathHook = std::function<void(const std::string&)>;

    // The value is what the table is searched for, not the constant's name. Here the two agree,
    // but for many others they differ, so use the constant and do not type the text. This value is
    // also the beginning of UICafe_HangUp_Choose and its siblings, which stay apart because the
    // whole text is compared.
    static constexpr const char* UICafe_HangUp = "UICafe_HangUp";
    static constexpr const char* UIStage_Auncel = "UIStage_Auncel";
    static constexpr const char* UICafe_HangUp_Choose = "UICafe_HangUp_Choose";
    static constexpr const char* UICafe_HangUp_Amount = "UICafe_HangUp_Amount";
    static constexpr const char* UICafe_HangUp_Finish = "UICafe_HangUp_Finish";
    static constexpr const char* UICafe_HangUp_Make = "UICafe_HangUp_Make";
    // Case and underscores follow no common pattern: this is "ui_login", the server list is
    // "uilogin_serverlist" and the queue is "UIQueue_popup". One name cannot be worked out from
    // another.
    static constexpr const char* UI_LOGIN = "ui_login";
    static constexpr const char* UITales = "UITales";
    static constexpr const char* UI_LOGIN_SERVERLIST = "uilogin_serverlist";
    static constexpr const char* UICompany_Album_EventList = "UICompany_Album_EventList";
    static constexpr const char* UICompany_Album_CharacterList = "UICompany_Album_CharacterList";
    static constexpr const char* UI_LOGIN_BOAED = "uilogin_board";
    static constexpr const char* UI_LOGIN_QUEUE = "UIQueue_popup";
    static constexpr const char* UI_DOCK = "uidock";
    static constexpr const char* UI_BATTLE = "ui_battle";
    static constexpr const char* UI_BATTLE_SERVING = "uistage_serving";
    static constexpr const char* UI_BATTLE_EVALUATION = "uistage_evaluation";
    static constexpr const char* UICommon_BigCard = "uicommon_bigcard";
    // UIManager::LOBBY_VIEW spells out the same text separately, and showing that name makes the
    // manager close other views. Change both together, or a lobby opened through this constant
    // would no longer match the manager's name for it.
    static constexpr const char* UI_LOBBY = "ui_lobby";
    static constexpr const char* UILOADING_MAIN = "ui_loading";
    static constexpr const char* UIBuyItemConfirm = "UIBuyItemConfirm";
    static constexpr const char* UIWebMain = "uiwebmain";
    // Neither the constant nor the class tells the name here: the object has to be called
    // "UIAuthentication_Reward", and the class text in its row is UICommonReward.
    static constexpr const char* UI_AUTH_KEY = "UIAuthentication_Reward";
    static constexpr const char* UIHelp = "uihelp";
    static constexpr const char* UI_BUBBLE_TIPS = "uibubbletips";
    // The message boxes share no prefix: "ui_msgbox", "uimsgbox_ok" and "UIMsgBoxCost" are three
    // separate entries, so code that wants to treat them alike has to list them.
    static constexpr const char* UI_MSG_BOX = "ui_msgbox";
    static constexpr const char* UI_MSG_BOX_OK = "uimsgbox_ok";
    static constexpr const char* UI_MSG_BOX_COST = "UIMsgBoxCost";
    static constexpr const char* UIiMessage_New = "uiimessage_new";
    static constexpr const char* UICommon_IndividualInfo = "UICommon_IndividualInfo";
    static constexpr const char* UIQuickBattleUseItemMsgBox = "uiquickbattleuseitemmsgbox";
    // The same text as UIManager::WAITING_VIEW, by which the manager knows the waiting overlay;
    // the two must stay equal.
    static constexpr const char* UI_WAITING = "ui_waiting";
    static constexpr const char* UI_EXSKIN = "ui_exskin";
    static constexpr const char* UI_STORY = "ui_story";
    static constexpr const char* UI_STORY_OPTION = "ui_story_option";
    static constexpr const char* UI_STORY_REVIEW = "ui_story_review";
    static constexpr const char* UI_DATE_SELECT_CHARACTER = "uidate_selectcharacter";
    static constexpr const char* UI_DATE_SELECT_CHAPTER = "uidate_selectchapter";
    static constexpr const char* UI_DATE_UNLOCK_SECTION = "uidate_unlocksectionpopup";
    static constexpr const char* UIStage_Entry = "uistage_entry";
    static constexpr const char* UILevel_StoryName = "UILevel_StoryName";
    static constexpr const char* UIStage_Sweep = "uistage_sweep";
    static constexpr const char* UIStage_LoseResult = "uistage_loseresult";
    static constexpr const char* UIStage_VictoryResult = "uistage_victoryresult";
    // This name and UILevel_3DMap are the two that RegisterDialog reports to the map path hook. It
    // compares with the constants, so a changed value is followed there, but the scene object's
    // name has to change with it.
    static constexpr const char* UILevel_Map = "uilevel_map";
    static constexpr const char* UILevel_3DMap = "UILevel_3DMap";
    static constexpr const char* UICard_Inventory = "uicard_inventory";
    static constexpr const char* UICard_Info = "uicard_info";
    static constexpr const char* UICard_UpgradeSuccess = "uicard_upgradesuccess";
    static constexpr const char* UICard_Promotion = "uicard_promotion";
    static constexpr const char* UICard_PromotionSuccess = "uicard_promotionsuccess";
    static constexpr const char* UICard_RankUp = "uicard_rankup";
    static constexpr const char* UICard_RankUpSuccess = "uicard_rankupsuccess";
    // The word order is turned round in the value, "uifilter_card". The cafe's filter follows the
    // same order but with capitals, "UIFilter_Cafe".
    static constexpr const char* UICard_Filter = "uifilter_card";
    static constexpr const char* UIAchievement_DailyTask = "uitask_daily";
    static constexpr const char* UIAchievement = "uiachievement";
    static constexpr const char* UICommon_AwardPreview = "uicommon_awardpreview";
    static constexpr const char* UILuckydraw_MultiCollection = "uiluckydraw_multicollection";
    static constexpr const char* UILuckydraw_Show = "uiluckydraw_show";
    static constexpr const char* UI_INNERLINK = "uimsgbox_link";
    static constexpr const char* UIBlog = "uiweibo_mainpage";
    static constexpr const char* UIBlog_Comment = "uiweibo_commentnode";
    static constexpr const char* UIBlog_Send = "uiblog_send";
    static constexpr const char* UIBlog_Concern = "uiweibo_concern";
    static constexpr const char* UIProtagonist = "uiproperty_main";
    // Must equal UIManager::TUTORIAL_VIEW. The manager treats this view apart: it has a parent of
    // its own and stays open when the lobby is shown.
    static constexpr const char* UI_TUTORIAL = "uitutorial";
    static constexpr const char* UIPhotoSetting = "uiphotosetting";
    static constexpr const char* UICafe_MainBar = "uicafe_mainbar";
    static constexpr const char* UICafe_Status = "uicafe_status";
    // Differs from UICafe_Status in case as well as in its ending: "UICafe_Status_New" against
    // "uicafe_status". Turning names to lower case before a lookup would lose this one, as the
    // table holds the capitals.
    static constexpr const char* UICafe_StatusNew = "UICafe_Status_New";
    static constexpr const char* UICafe_Status_Record = "UICafe_Status_Record";
    static constexpr const char* UIFaceTime_CommonCall = "uifacetime_commoncall";
    static constexpr const char* UIFaceTime_CommonCallRecord = "uifacetime_commoncallrecord";
    static constexpr const char* UIFaceTime_VideoCall = "uifacetime_videocall";
    static constexpr const char* UIFaceTime_VideoCallRecord = "uifacetime_videocallrecord";
    static constexpr const char* UIFaceTime_Options = "uifacetime_options";
    // The capital L counts: "uifacetime_recordlist" would be refused, although the message list is
    // written "uiimessage_recordlist".
    static constexpr const char* UIFaceTime_RecordList = "uifacetime_recordList";
    static constexpr const char* UIContacts_IndividualInfo = "uicontacts_individualinfo";
    static constexpr const char* UIRole_Home = "UIRoleHome";
    static constexpr const char* UIContacts_MainList = "uicontacts_mainlist";
    static constexpr const char* UIPhone = "uiphone";
    static constexpr const char* UIiMessage_RecordList = "uiimessage_recordlist";
    static constexpr const char* UIiMessage_Conversation = "uiimessage_conversation";
    static constexpr const char* UI_EXSKIN_FILTER = "ui_exskin_filter";
    static constexpr const char* UIExSkin_Recycle = "UIExSkin_Recycle";
    // Easily taken for UIPhotoSetting, whose value is the lower-case "uiphotosetting". They are
    // separate rows, with the class texts UIPhoneWallpaper and AlbumSettingView.
    static constexpr const char* UIPhoneSetting = "UIPhoneSetting";
    static constexpr const char* UIFaceTime_OptionLoveAdd = "uifacetime_optionloveadd";
    static constexpr const char* UICafe_RecipeInfo = "uicafe_recipeInfo";
    static constexpr const char* CommentBox = "commentbox";
    static constexpr const char* UIiMessage_Receive = "uiimessage_receive";
    static constexpr const char* UILuckyDraw = "uiluckydraw";
    // The values of this and the next two start without "ui", so a test on that prefix does not
    // tell a view name from other text.
    static constexpr const char* UIAlbumCharacter = "album_character";
    static constexpr const char* UIAlbumPhotoSet = "album_photoset";
    static constexpr const char* UIAlbumPhoto = "album_photo";
    static constexpr const char* UiAccompany = "uiaccompany";
    static constexpr const char* UIAccompany_InProgress = "uiaccompany_inprogress";
    static constexpr const char* UICompany_Main = "UICompany_Main";
    static constexpr const char* UICompany_ChooseEvent = "UICompany_ChooseEvent";
    static constexpr const char* UICompany_ChooseSpecialEvent = "UICompany_ChooseSpecialEvent";
    static constexpr const char* UICompany_ChooseDateEvent = "UICompany_ChooseDateEvent";
    static constexpr const char* UICompany_DateList = "UICompany_DateList";
    static constexpr const char* UICompany_Rewards = "UICompany_Rewards";
    static constexpr const char* UIMailBox = "uimailbox";
    static constexpr const char* UIMailBoxContent = "uimailbox_content";
    static constexpr const char* UICommon_CollectionConfirm = "uicommon_collectionconfirm";
    static constexpr const char* UIItemPreview = "UIItemPreview";
    static constexpr const char* UIGiftCode = "uigiftcode";
    // An object named "uimall_main" finds this view's row, whose class text is ShopView. One named
    // "UIShop", after the constant, finds no row and gets an error and no dialog.
    static constexpr const char* UIShop = "uimall_main";
    static constexpr const char* UIShopSimpleItemInfo = "uimall_simpleiteminfo";
    static constexpr const char* UIShopDetailedItemInfo = "uimall_iteminfo";
    static constexpr const char* UIShopMultipleItemInfo = "uimall_multipleitem";
    // One character apart from UIShopMultipleItemInfo, yet with a slot of its own: filling one of
    // the two leaves the other as it was.
    static constexpr const char* UIShopMultipleItemInfo2 = "uimall_multipleitem2";
    static constexpr const char* UIShopMonthCardInfo = "UICharge_Monthly_Purchase";
    static constexpr const char* UIBuyStamina = "uistamina_purchase";
    static constexpr const char* UIBuySpirit = "uispirit_purchase";
    static constexpr const char* UISetting = "uisetting";
    // The music screen; no other screen opens it yet.
    static constexpr const char* UIMusic = "uimusic";
    static constexpr const char* UIRoleName = "uirolename";
    static constexpr const char* UIEvent_Main = "uievent_main";
    static constexpr const char* UIActivitySingleSystem_RootUI = "activitysinglesystem_rootui";
    static constexpr const char* UIMyFriend = "uimyfriends";
    static constexpr const char* UIFriendRequestMsgBox = "uifriendmsgbox";
    static constexpr const char* UIFriendChat = "uifriendchat";
    static constexpr const char* UIItemTip = "uiitemtip";
    static constexpr const char* UIEvent_pointsitemlist = "uievent_pointsitemlist";
    static constexpr const char* UIEvent_pointsexchange = "uievent_pointsexchange";
    static constexpr const char* UIEvent_pointsleaderboard = "uievent_pointsleaderboard";
    static constexpr const char* UIEvent_rewardslist = "uievent_rewardslist";
    // The value is "uiluckydraw_show2", one character longer than that of UILuckydraw_Show. The
    // constant's name matches the class text in the row, not the view name.
    static constexpr const char* ObtainCardShowView = "uiluckydraw_show2";
    static constexpr const char* UICheckIn = "uicheckin_main";
    static constexpr const char* UIStage_CG = "uistage_cg";
    static constexpr const char* UIFilter_Cafe = "UIFilter_Cafe";
    static constexpr const char* UIGift_A = "uigiftbag_a";
    static constexpr const char* PopTendencyNode = "PopTendencyNode";
    static constexpr const char* UserLvUp = "uiuserlevelup";
    static constexpr const char* CafeUpgradeSuccessUIStr = "CafeUpgradeSuccessUI";
    static constexpr const char* FoodUpgradeSuccessUIStr = "FoodUpgradeSuccessUI";
    static constexpr const char* UICafe_Recycle = "UICafe_Recycle";
    static constexpr const char* UIFund_Level = "UICharge_Fund_Level";
    static constexpr const char* UIFund_Login = "UICharge_Fund_Login";
    static constexpr const char* UICharge_SpecialList = "UICharge_SpecialList";
    static constexpr const char* UICharge_TrigerGifts = "UICharge_PromptGiftBag";
    // Its text is also the beginning of "UICharge_Monthly_Purchase", the value of
    // UIShopMonthCardInfo. They are two views, each needing its own factory.
    static constexpr const char* UICharge_MonthCard = "UICharge_Monthly";
    static constexpr const char* UICafe_DishUpgradePopup = "UICafe_DishUpgradePopup";
    static constexpr const char* UI_VIP = "uiVIP";
    static constexpr const char* UI_Share = "UIShare";
    // In the table, so SetDialogFactory accepts it, but RegisterDialog gives null for it whatever
    // was set. A caller must not take that null for a failure.
    static constexpr const char* UI_ShareCaptureScreen = "uimsgbox_share";
    static constexpr const char* UIMsgBoxBuy = "UIMsgBoxBuy";
    static constexpr const char* UICafe_UnlockSuccess = "UICafe_UnlockSuccess";
    static constexpr const char* UI_GeneralRank = "UIRank_Main";
    static constexpr const char* UI_GeneralRankReward = "UIRank_Reward";
    static constexpr const char* UI_LuaDialog = "UILuaDialog";
    static constexpr const char* FGuestOrderList = "FGuestOrderList";
    static constexpr const char* FGuestStoryList = "FGuestStoryList";
    // The value belongs to the "UICafe_" names, unlike those of FGuestOrderList and
    // FGuestStoryList, which repeat their constants.
    static constexpr const char* FGuestOrder = "UICafe_SpecialOrder";
    static constexpr const char* UICafe_VisitorList = "UICafe_VisitorList";
    static constexpr const char* UICafe_VisitRewardsList = "UICafe_VisitRewardsList";
    static constexpr const char* UICafe_DishAutoUpgradePopup = "UICafe_DishAutoUpgradePopup";
    static constexpr const char* UIOrder_Purchase = "UIOrder_Purchase";
    static constexpr const char* UICafe_Prayer = "UICafe_Prayer";
    static constexpr const char* UICafe_PrayerList = "UICafe_PrayerList";
    static constexpr const char* UICafe_PrayerSet = "UICafe_PrayerSet";
    static constexpr const char* UICard_Tips = "UICard_Tips";
    static constexpr const char* UIMsgBox_ItemImage = "UIMsgBox_ItemImage";
    static constexpr const char* UICafe_PrayerRewardDes = "UICafe_PrayerRewardDes";
    // The object's name must be "UITvBanner"; the constant resembles the class text,
    // TVControllerView, and not the value.
    static constexpr const char* UITVController = "UITvBanner";
    static constexpr const char* UICafe_Visit_Loading = "UICafe_Visit_Loading";
    static constexpr const char* UICafeManagementNote = "UICafe_Management_Note";
    static constexpr const char* UICafe_Unlock = "UICafe_Unlock";
    static constexpr const char* UICafe_OrderReward = "UICafe_OrderReward";
    // Views without a dialog class of their own in the table.
    static constexpr const char* UICard_Disintegrate = "uicard_disintegrate";
    // Like its neighbours down to UIChannel_Meizu, this name has no row in kRows: SetDialogFactory
    // answers false for it, and RegisterDialog logs an error and gives null. To give such a view a
    // dialog, add the row first and then set the factory.
    static constexpr const char* UICafe_Main = "UICafe_Main";
    static constexpr const char* UICafe_FloorPlan = "UICafe_FloorPlan";
    static constexpr const char* UICafe_Replacement = "UICafe_Replacement";
    static constexpr const char* UICafe_Ornament = "UICafe_Ornament";
    static constexpr const char* UICafe_Management = "UICafe_Management";
    static constexpr const char* UICafe_Inventory = "UICafe_Inventory";
    // Not to be confused with UICafe_RecipeInfo, whose value is "uicafe_recipeInfo" and which does
    // have a row.
    static constexpr const char* UICafe_Recipe = "UICafe_Recipe";
    static constexpr const char* UICafe_Arrange = "UICafe_Arrange";
    static constexpr const char* UICafe_Equipment = "UICafe_Equipment";
    static constexpr const char* UICafe_OrnamentInfo = "UICafe_OrnamentInfo";
    static constexpr const char* UICafe_OrderStats_New = "UICafe_OrderStats_New";
    // "UICafe_Visit_Loading" begins with this text and is in the table, but that does not help
    // this name, as no partial match is made.
    static constexpr const char* UICafe_Visit = "UICafe_Visit";
    static constexpr const char* UIChannel_OPPO = "uichannel_oppo";
    static constexpr const char* UIChannel_Meizu = "uichannel_meizu";

    // Adds the dialog class of the object's name to it: a new component at every call, none for
    // an object whose name has no class (with an error) or for "uimsgbox_share" (without one).
    static UIDialog* RegisterDialog(engine::GameObject* go);
    // Fills (or, with an empty factory, empties) a name of the table; false, with an error, for a
    // name outside it.
    static bool SetDialogFactory(const std::string& name, DialogFactory factory);
    // Where the names of the stage map views go (the stage screens read them).
    static void SetEnterMapPathHook(MapPathHook hook);
    // The table's names, in order.
    static std::vector<std::string> GetViewNames();
};

}  // namespace client
