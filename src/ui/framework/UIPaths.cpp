/*
 * Keeps a factory for each known view name and picks the one to run by the name of a scene object.
 * The fixed rows give the names; the first call that needs the table turns them into an index from
 * name to position and a list of factories, all empty at first. SetDialogFactory fills a position
 * and RegisterDialog runs what it finds there, so a name has to be filled before an object of that
 * name is registered. The table is shared by the static calls and lasts for the whole run.
 */
#include "ui/framework/UIPaths.h"

#include <map>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "ui/framework/UIDialog.h"

namespace client {

namespace {

// One entry of the fixed name list. Lookup works from the name alone: the class text is not turned
// into a class, so changing it does not change which component is added. The factory set for the
// name decides that.
struct Row {
    const char* name;
    const char* dialogClass;  // the class that fills the name; "" for none
};

// A row's position is the number its name gets in the index, and GetViewNames gives the names in
// this order. A new view needs a row here before SetDialogFactory accepts its name. Keep each text
// to one row: the index keeps the first of two equal names, and the second row's slot could not be
// reached.
const Row kRows[] = {
    {UIPaths::UICafe_HangUp, "Cafe_HangUpView"},
    {UIPaths::UIStage_Auncel, "BattleServingAuncelStar"},
    {UIPaths::UICafe_HangUp_Choose, "Cafe_HangUp_ChooseView"},
    {UIPaths::UICafe_HangUp_Amount, "Cafe_HangUp_AmountView"},
    {UIPaths::UICafe_HangUp_Finish, "Cafe_HangUp_FinishView"},
    {UIPaths::UICafe_HangUp_Make, "Cafe_HangUp_MakeView"},
    {UIPaths::UI_LOGIN, "LoginView"},
    {UIPaths::UITales, "TalesSystemView"},
    {UIPaths::UI_LOGIN_SERVERLIST, "LoginServerListView"},
    {UIPaths::UICompany_Album_EventList, "Company_Album_EventListView"},
    {UIPaths::UICompany_Album_CharacterList, "Company_Album_CharactorListView"},
    {UIPaths::UI_LOGIN_BOAED, "LoginBoardView"},
    {UIPaths::UI_LOGIN_QUEUE, "LoginQueueView"},
    {UIPaths::UI_DOCK, "DockView"},
    {UIPaths::UI_BATTLE, "UICoffeeShopBattle"},
    {UIPaths::UI_BATTLE_SERVING, "UIBattleServing"},
    {UIPaths::UI_BATTLE_EVALUATION, "UIBattleEvaluation"},
    {UIPaths::UICommon_BigCard, "DrawCardSingleCardView"},
    {UIPaths::UI_LOBBY, "LobbyView"},
    {UIPaths::UILOADING_MAIN, "LoadingMainViewV2"},
    {UIPaths::UIBuyItemConfirm, "UIBuyItemConfirm"},
    {UIPaths::UIWebMain, "WebMainView"},
    {UIPaths::UI_AUTH_KEY, "UICommonReward"},
    {UIPaths::UIHelp, "UIHelp"},
    {UIPaths::UI_BUBBLE_TIPS, "BubbleTipsView"},
    {UIPaths::UI_MSG_BOX, "MsgBoxView"},
    {UIPaths::UI_MSG_BOX_OK, "MsgBoxOkView"},
    {UIPaths::UI_MSG_BOX_COST, "MsgBoxCostView"},
    {UIPaths::UIiMessage_New, "UIIMessage_NewListView"},
    {UIPaths::UICommon_IndividualInfo, "UICommon_IndividualInfoView"},
    {UIPaths::UIQuickBattleUseItemMsgBox, "UIQuickBattleUseItemMsgBox"},
    {UIPaths::UI_WAITING, "WaitingView"},
    {UIPaths::UI_EXSKIN, "MakeUpView"},
    {UIPaths::UI_STORY, "StoryView"},
    {UIPaths::UI_STORY_OPTION, "StoryOptionView"},
    {UIPaths::UI_STORY_REVIEW, "StoryReviewView"},
    {UIPaths::UI_DATE_SELECT_CHARACTER, "DateSelectCharacterView"},
    {UIPaths::UI_DATE_SELECT_CHAPTER, "DateSelectChapterView"},
    {UIPaths::UI_DATE_UNLOCK_SECTION, "DateUnlockSectionView"},
    {UIPaths::UIStage_Entry, "StageEntryView"},
    {UIPaths::UILevel_StoryName, "UILevel_StoryNameView"},
    {UIPaths::UIStage_Sweep, "StageQuickFinshView"},
    {UIPaths::UIStage_LoseResult, "StageResult_FailView"},
    {UIPaths::UIStage_VictoryResult, "StageResult_SuccessView"},
    {UIPaths::UILevel_Map, "StageMapView"},
    {UIPaths::UILevel_3DMap, "Stage3DMapView"},
    {UIPaths::UICard_Inventory, "CardBagView"},
    {UIPaths::UICard_Info, "CardFosterUpLevelView"},
    {UIPaths::UICard_UpgradeSuccess, "CardFosterUpLevelSuccessView"},
    {UIPaths::UICard_Promotion, "CardFosterUpStarView"},
    {UIPaths::UICard_PromotionSuccess, "CardFosterUpStarSuccessView"},
    {UIPaths::UICard_RankUp, "CardFosterUpgradeView"},
    {UIPaths::UICard_RankUpSuccess, "CardFosterUpgradeSuccessView"},
    {UIPaths::UICard_Filter, "CardBagFilterView"},
    {UIPaths::UIAchievement_DailyTask, "AchievementDailyTaskView"},
    {UIPaths::UIAchievement, "AchievementView"},
    {UIPaths::UICommon_AwardPreview, "AchievementAwardView"},
    {UIPaths::UILuckydraw_MultiCollection, "UILuckydraw_MultiCollectionView"},
    {UIPaths::UILuckydraw_Show, "UILuckydraw_ShowView"},
    {UIPaths::UI_INNERLINK, "InnerLinkUIView"},
    {UIPaths::UIBlog, "BlogView"},
    {UIPaths::UIBlog_Comment, "BlogCommentView"},
    {UIPaths::UIBlog_Send, "BlogSendView"},
    {UIPaths::UIBlog_Concern, "BlogConcernView"},
    {UIPaths::UIProtagonist, "ProtagonistView"},
    {UIPaths::UI_TUTORIAL, "TutorialView"},
    {UIPaths::UIPhotoSetting, "AlbumSettingView"},
    {UIPaths::UICafe_MainBar, "UICoffeeBuild"},
    {UIPaths::UICafe_Status, "UICoffeeBuildStatus"},
    {UIPaths::UICafe_StatusNew, "Cafe_Hangup_OpenDataView"},
    {UIPaths::UICafe_Status_Record, "Cafe_Hangup_NotesView"},
    {UIPaths::UIFaceTime_CommonCall, "FaceTime_CommonCallView"},
    {UIPaths::UIFaceTime_CommonCallRecord, "FaceTime_CommonCallRecordView"},
    {UIPaths::UIFaceTime_VideoCall, "FaceTime_VideoCallView"},
    {UIPaths::UIFaceTime_VideoCallRecord, "FaceTime_VideoCallRecordView"},
    {UIPaths::UIFaceTime_Options, "FaceTime_OptionsView"},
    {UIPaths::UIFaceTime_RecordList, "FaceTime_RecordListView"},
    {UIPaths::UIContacts_IndividualInfo, "Contacts_IndividualInfoView"},
    {UIPaths::UIRole_Home, "UIRoleHome"},
    {UIPaths::UIContacts_MainList, "Contacts_MainListView"},
    {UIPaths::UIPhone, "PhoneSystemView"},
    {UIPaths::UIiMessage_RecordList, "IMessage_RecordListView"},
    {UIPaths::UIiMessage_Conversation, "Message_ConversationView"},
    {UIPaths::UI_EXSKIN_FILTER, "MakeUpFilterView"},
    {UIPaths::UIExSkin_Recycle, "UIExSkinRecycle"},
    {UIPaths::UIPhoneSetting, "UIPhoneWallpaper"},
    {UIPaths::UIFaceTime_OptionLoveAdd, "Facetime_OptionLoveAddView"},
    {UIPaths::UICafe_RecipeInfo, "RecipeInfoPopView"},
    {UIPaths::CommentBox, "CommentBoxTipsView"},
    {UIPaths::UIiMessage_Receive, "MessageReceiveView"},
    {UIPaths::UILuckyDraw, "DrawCardView"},
    {UIPaths::UIAlbumCharacter, "AlbumCharacterView"},
    {UIPaths::UIAlbumPhotoSet, "AlbumPhotoSetView"},
    {UIPaths::UIAlbumPhoto, "AlbumBigPhotoView"},
    {UIPaths::UiAccompany, "UIAccompany"},
    {UIPaths::UIAccompany_InProgress, "UIAccompanyInProgress"},
    {UIPaths::UICompany_Main, "UIAccompanyChooseDataEventMain"},
    {UIPaths::UICompany_ChooseEvent, "UIAccompanyChooseNormalEvent"},
    {UIPaths::UICompany_ChooseSpecialEvent, "UIAccompanyChooseSpecialEvent"},
    {UIPaths::UICompany_ChooseDateEvent, "UIAccompanyChooseDataEvent"},
    {UIPaths::UICompany_DateList, "UIAccompanyChooseDataList"},
    {UIPaths::UICompany_Rewards, "UIAccompanyReward"},
    {UIPaths::UIMailBox, "MailView"},
    {UIPaths::UIMailBoxContent, "MailContentView"},
    {UIPaths::UICommon_CollectionConfirm, "UICommonCollectionConfirm"},
    {UIPaths::UIItemPreview, "UIItemPreview"},
    {UIPaths::UIGiftCode, "GiftCodeExchangeView"},
    {UIPaths::UIShop, "ShopView"},
    {UIPaths::UIShopSimpleItemInfo, "ShopItemSimpleInfoPopup"},
    {UIPaths::UIShopDetailedItemInfo, "ShopItemInfoPopup"},
    {UIPaths::UIShopMultipleItemInfo, "ShopMultipleItemInfoPopup"},
    {UIPaths::UIShopMultipleItemInfo2, "ShopMultipleItemInfoPopup2"},
    {UIPaths::UIShopMonthCardInfo, "ShopMonthCardInfoPopup"},
    {UIPaths::UIBuyStamina, "BuyStaminaView"},
    {UIPaths::UIBuySpirit, "BuySpiritView"},
    {UIPaths::UISetting, "GameSettingView"},
    {UIPaths::UIMusic, "MusicView"},
    {UIPaths::UIRoleName, "RoleNameView"},
    {UIPaths::UIEvent_Main, "ActivitySystemView"},
    {UIPaths::UIActivitySingleSystem_RootUI, "ActivitySingleSystem_RootUIView"},
    {UIPaths::UIMyFriend, "FriendListView"},
    {UIPaths::UIFriendRequestMsgBox, "FriendRequestMsgBoxView"},
    {UIPaths::UIFriendChat, "FriendChatView"},
    {UIPaths::UIItemTip, "ItemTipView"},
    {UIPaths::UIEvent_pointsitemlist, "BonusShopView"},
    {UIPaths::UIEvent_pointsexchange, "BonusExchangeView"},
    {UIPaths::UIEvent_pointsleaderboard, "BonusRankView"},
    {UIPaths::UIEvent_rewardslist, "BonusRankRewardView"},
    {UIPaths::ObtainCardShowView, "ObtainCardShowView"},
    {UIPaths::UICheckIn, "SignInView"},
    {UIPaths::UIStage_CG, "CoffeeShopCGView"},
    {UIPaths::UIFilter_Cafe, "CaffeeBuildFoodFilterUI"},
    {UIPaths::UIGift_A, "GiftBagView"},
    {UIPaths::PopTendencyNode, "PopularDetailTips"},
    {UIPaths::UserLvUp, "UserLevelUpNotifyView"},
    {UIPaths::CafeUpgradeSuccessUIStr, "CafeUpgradeSuccessUI"},
    {UIPaths::FoodUpgradeSuccessUIStr, "FoodUpgradeSuccessUI"},
    {UIPaths::UICafe_Recycle, "UICoffeeBuildRecycle"},
    {UIPaths::UIFund_Level, "FundLevelView"},
    {UIPaths::UIFund_Login, "FundLoginView"},
    {UIPaths::UICharge_SpecialList, "ChargeSpecialListView"},
    {UIPaths::UICharge_TrigerGifts, "TriggerGiftsView"},
    {UIPaths::UICharge_MonthCard, "MonthCardView"},
    {UIPaths::UICafe_DishUpgradePopup, "CoffeeBuildDishUpgradePopupView"},
    {UIPaths::UI_VIP, "VIPPriorityView"},
    {UIPaths::UI_Share, "ShareView"},
    {UIPaths::UI_ShareCaptureScreen, ""},
    {UIPaths::UIMsgBoxBuy, "MsgBoxBuyView"},
    {UIPaths::UICafe_UnlockSuccess, "FoodUnlockUI"},
    {UIPaths::UI_GeneralRank, "GeneralRankView"},
    {UIPaths::UI_GeneralRankReward, "GeneralRankRewardView"},
    {UIPaths::UI_LuaDialog, "LuaView"},
    {UIPaths::FGuestOrderList, "FGuestOrderListView"},
    {UIPaths::FGuestStoryList, "FGuestStoryListView"},
    {UIPaths::FGuestOrder, "FGuestOrderView"},
    {UIPaths::UICafe_VisitorList, "UICafeVistorUI"},
    {UIPaths::UICafe_VisitRewardsList, "UICafeVisitRewardUI"},
    {UIPaths::UICafe_DishAutoUpgradePopup, "CoffeeBuildDishAutoUpgradeView"},
    {UIPaths::UIOrder_Purchase, "UICafeOrderPurchase"},
    {UIPaths::UICafe_Prayer, "CoffeeBuildPlayerUI"},
    {UIPaths::UICafe_PrayerList, "CoffeeBuildPlayerListUI"},
    {UIPaths::UICafe_PrayerSet, "CoffeeBuildPlayerSetUI"},
    {UIPaths::UICard_Tips, "CoffeeBuildPlayerCardTips"},
    {UIPaths::UIMsgBox_ItemImage, "MsgBoxItemImage"},
    {UIPaths::UICafe_PrayerRewardDes, "CoffeeBuildPlayerRewardDes"},
    {UIPaths::UITVController, "TVControllerView"},
    {UIPaths::UICafe_Visit_Loading, "CoffeeBuildVisitLoading"},
    {UIPaths::UICafeManagementNote, "CafeManagementNoteView"},
    {UIPaths::UICafe_Unlock, "CoffeeBuildEquipRecipeView"},
    {UIPaths::UICafe_OrderReward, "CoffeeBuildOrderRewardUI"},
};

// What the rows become at run time, with the parts that can be set later. A number in index is a
// position in factories, so neither may be reordered or shortened without the other.
struct Table {
    std::map<std::string, size_t> index;  // the "small case number" of each name
    // One slot for each row, empty until SetDialogFactory fills it. The list does not grow once
    // GetTable has built it.
    std::vector<UIPaths::DialogFactory> factories;
    // A single hook, empty until one is set; RegisterDialog tests it before calling.
    UIPaths::MapPathHook mapPathHook;
};

// Gives the one table, built on the first call. As a local static it is ready even for a caller
// that runs while other globals are still being set up, and two threads arriving together build it
// once. That covers the building only: setting a factory or the hook must not overlap with other
// use of the table.
Table& GetTable() {
    static Table table = [] {
        Table t;
        for (const Row& row : kRows) {
            // The size is read before the slot is added, so it is the number of the coming slot:
            // UICafe_HangUp gets 0 while the list is empty, then UIStage_Auncel gets 1.
            t.index.emplace(row.name, t.factories.size());
            // Added whether or not the name was new to the index, which keeps slot numbers equal
            // to row numbers.
            t.factories.emplace_back();
        }
        return t;
    }();
    return table;
}

}  // namespace

// Finds the slot through the object's name and returns what the factory there returns, null
// included. An object named "ui_lobby" reaches the slot of the LobbyView row; one named "UI_Lobby"
// is not found, because case counts.
UIDialog* UIPaths::RegisterDialog(engine::GameObject* go) {
    HOTFIX_STATIC_FN(UIPaths, RegisterDialog, 0, go);
    // Has to come first, since the next step reads the name from the object.
    if (!engine::IsAlive(go)) {
        Log::LogError("RegisterDialog the param \"go\" is null");
        return nullptr;
    }
    const std::string name = go->name();
    Table& table = GetTable();
    auto it = table.index.find(name);
    if (it != table.index.end()) {
        // The hook hears of a map view even when its slot is empty and the call then ends in the
        // error below. Both tests compare text, as name is a std::string.
        if (name == UILevel_Map || name == UILevel_3DMap) {
            if (table.mapPathHook) table.mapPathHook(name);
        }
        // Leaves before the slot is looked at, so a factory set for this name is not run and no
        // error is logged.
        if (name == UI_ShareCaptureScreen) return nullptr;
        // An empty std::function counts as false, so an unfilled slot falls through to the same
        // error as an unknown name. The factory runs by reference from the table, so it must not
        // replace its own slot while it runs.
        if (const DialogFactory& factory = table.factories[it->second]) return factory(go);
    }
    Log::LogError("Can not register the UIDialog Script by name : " + name);
    return nullptr;
}

// The last call for a name wins. An empty factory also gives true, and RegisterDialog then refuses
// the name until it is filled again. True says only that the name has a slot, not that a dialog
// will come of it: "uimsgbox_share" is accepted too, though RegisterDialog returns before reaching
// its slot.
bool UIPaths::SetDialogFactory(const std::string& name, DialogFactory factory) {
    HOTFIX_STATIC_FN(UIPaths, SetDialogFactory, 0, name, factory);
    Table& table = GetTable();
    auto it = table.index.find(name);
    // A misspelt name stops here with the table unchanged, so the mistake shows when the factory
    // is set and not only when the view is opened.
    if (it == table.index.end()) {
        Log::LogError("UIPaths.SetDialogFactory: no view is named " + name);
        return false;
    }
    table.factories[it->second] = std::move(factory);
    return true;
}

// Holds one hook: a later call replaces the earlier one, and an empty hook turns the reports off.
// Set it before the first map view is registered, since names that went by earlier are not
// replayed.
void UIPaths::SetEnterMapPathHook(MapPathHook hook) {
    HOTFIX_STATIC_VOID(UIPaths, SetEnterMapPathHook, 0, hook);
    GetTable().mapPathHook = std::move(hook);
}

// Reads the rows and not the index, because a std::map runs in the order of its keys and would
// give the names sorted. Names whose slot is still empty are included, so a name in the list may
// yet be refused by RegisterDialog. The caller gets a new list of its own.
std::vector<std::string> UIPaths::GetViewNames() {
    HOTFIX_STATIC_FN(UIPaths, GetViewNames, 0);
    std::vector<std::string> names;
    for (const Row& row : kRows) names.emplace_back(row.name);
    return names;
}

}  // namespace client
