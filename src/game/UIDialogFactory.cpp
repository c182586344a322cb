/*
 * Builds the table that lets a dialog be created from its view name alone: each entry pairs a name
 * with a small function that adds the matching component to a game object and returns it as a
 * UIDialog. Install is the single entry point and runs through all the entries, then sets the hook
 * for the map path, then hands two sets of callbacks to UIDialog and MainUI. Those callbacks look
 * up the audio manager, tutorial model and SDK agent at the moment they are called, so these need
 * not exist while Install runs. Nothing set here is in place before Install has run, so it must
 * come ahead of the first dialog opened by name.
 */
#include "game/UIDialogFactory.h"

#include <any>
#include <string>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/activity/AchievementDailyTaskView.h"
#include "features/activity/AchievementView.h"
#include "features/activity/BonusExchangeView.h"
#include "features/activity/BonusRankRewardView.h"
#include "features/activity/BonusRankView.h"
#include "features/activity/TVControllerView.h"
#include "features/activity/BonusShopView.h"
#include "features/activity/ActivitySingleSystem_RootUIView.h"
#include "features/activity/ActivitySystemView.h"
#include "features/activity/TalesSystemView.h"
#include "features/activity/WebMainView.h"
#include "features/audio/AudioManager.h"
#include "features/audio/MusicView.h"
#include "features/blog/BlogCommentView.h"
#include "features/blog/BlogConcernView.h"
#include "features/blog/BlogSendView.h"
#include "features/blog/BlogView.h"
#include "features/card/CardBagFilterView.h"
#include "features/dating/DateSelectChapterView.h"
#include "features/dating/DateSelectCharacterView.h"
#include "features/dating/DateUnlockSectionView.h"
#include "features/dating/UIAccompany.h"
#include "features/dating/UIAccompanyChooseDataEventMain.h"
#include "features/dating/UIAccompanyChooseDataList.h"
#include "features/dating/UIAccompanyChooseEvents.h"
#include "features/dating/UIAccompanyInProgress.h"
#include "features/dating/UIAccompanyReward.h"
#include "features/dating/Company_Album_CharactorListView.h"
#include "features/dating/Company_Album_EventListView.h"
#include "features/card/CardBagView.h"
#include "features/card/CardFosterUpLevelSuccessView.h"
#include "features/card/CardFosterUpLevelView.h"
#include "features/card/CardFosterUpStarView.h"
#include "features/card/CardFosterUpgradeView.h"
#include "features/cafe/views/CaffeeBuildFoodFilterUI.h"
#include "features/cafe/views/CoffeeBuildOrderRewardUI.h"
#include "features/cafe/views/CoffeeBuildDishAutoUpgradeView.h"
#include "features/cafe/views/CoffeeBuildDishUpgradePopupView.h"
#include "features/cafe/views/CoffeeBuildEquipRecipeView.h"
#include "features/cafe/views/FGuestOrderListView.h"
#include "features/cafe/views/FGuestOrderView.h"
#include "features/cafe/views/FGuestStoryListView.h"
#include "features/cafe/views/CoffeeBuildPlayerCardTips.h"
#include "features/cafe/views/CoffeeBuildPlayerListUI.h"
#include "features/cafe/views/CoffeeBuildPlayerRewardDes.h"
#include "features/cafe/views/CoffeeBuildPlayerSetUI.h"
#include "features/cafe/views/CoffeeBuildPlayerUI.h"
#include "features/cafe/views/CoffeeBuildVisitLoading.h"
#include "features/cafe/views/UICafeOrderPurchase.h"
#include "features/cafe/views/CafeManagementNoteView.h"
#include "features/cafe/views/CafeUpgradeSuccessUI.h"
#include "features/cafe/views/FoodUnlockUI.h"
#include "features/cafe/views/FoodUpgradeSuccessUI.h"
#include "features/cafe/views/RecipeInfoPopView.h"
#include "features/cafe/views/UICoffeeBuildRecycle.h"
#include "features/cafe/views/PopularDetailTips.h"
#include "features/cafe/views/UICafeVisitRewardUI.h"
#include "features/cafe/views/UICafeVistorUI.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/drawcard/AlbumBigPhotoView.h"
#include "features/drawcard/AlbumCharacterView.h"
#include "features/drawcard/AlbumPhotoSetView.h"
#include "features/drawcard/DrawCardSingleCardView.h"
#include "features/drawcard/DrawCardView.h"
#include "features/drawcard/UILuckydraw_MultiCollectionView.h"
#include "features/drawcard/ObtainCardShowView.h"
#include "features/drawcard/UILuckydraw_ShowView.h"
#include "features/help/UIHelp.h"
#include "features/lobby/DockView.h"
#include "features/lobby/LobbyView.h"
#include "features/lobby/UIRoleHome.h"
#include "features/makeup/MakeUpFilterView.h"
#include "features/makeup/MakeUpView.h"
#include "features/makeup/UIExSkinRecycle.h"
#include "features/player/InnerLinkUIView.h"
#include "features/player/ItemTipView.h"
#include "features/player/ProtagonistView.h"
#include "features/player/RoleNameView.h"
#include "features/player/UserLevelUpNotifyView.h"
#include "features/player/VIPPriorityView.h"
#include "features/settings/AlbumSettingView.h"
#include "features/settings/GameSettingView.h"
#include "features/shop/ShopItemInfoPopup.h"
#include "features/shop/GiftCodeExchangeView.h"
#include "features/shop/SignInView.h"
#include "features/shop/TriggerGiftsView.h"
#include "features/shop/GiftBagView.h"
#include "features/shop/BuyStaminaView.h"
#include "features/shop/BuySpiritView.h"
#include "features/shop/MonthCardView.h"
#include "features/shop/ChargeSpecialListView.h"
#include "features/shop/FundView.h"
#include "features/cafe/views/CommentBoxTipsView.h"
#include "features/cafe/views/Cafe_HangUpView.h"
#include "features/cafe/views/Cafe_HangUp_AmountView.h"
#include "features/cafe/views/Cafe_HangUp_ChooseView.h"
#include "features/cafe/views/Cafe_HangUp_FinishView.h"
#include "features/cafe/views/Cafe_HangUp_MakeView.h"
#include "features/cafe/views/Cafe_Hangup_NotesView.h"
#include "features/cafe/views/Cafe_Hangup_OpenDataView.h"
#include "features/cafe/views/UICoffeeBuildStatus.h"
#include "features/shop/ShopItemSimpleInfoPopup.h"
#include "features/shop/ShopMonthCardInfoPopup.h"
#include "features/shop/ShopMultipleItemInfoPopup.h"
#include "features/shop/ShopMultipleItemInfoPopup2.h"
#include "features/shop/ShopView.h"
#include "features/shop/UICommonReward.h"
#include "features/social/FriendChatView.h"
#include "features/social/FriendListView.h"
#include "features/social/FriendRequestMsgBoxView.h"
#include "features/social/GeneralRankRewardView.h"
#include "features/social/GeneralRankView.h"
#include "features/social/MailContentView.h"
#include "features/social/MailView.h"
#include "features/social/UICommon_IndividualInfoView.h"
#include "features/battle/BattleServingAuncelStar.h"
#include "features/battle/UIBattleEvaluation.h"
#include "features/battle/UIBattleServing.h"
#include "features/battle/CoffeeShopCGView.h"
#include "features/battle/UICoffeeShopBattle.h"
#include "features/stage/StageEntryView.h"
#include "features/stage/Stage3DMapView.h"
#include "features/stage/StageMapView.h"
#include "features/stage/StageQuickFinshView.h"
#include "features/stage/StageResultViewRoot.h"
#include "features/stage/StageResult_FailView.h"
#include "features/stage/StageResult_SuccessView.h"
#include "features/stage/UILevel_StoryNameView.h"
#include "features/stage/UIQuickBattleUseItemMsgBox.h"
#include "features/story/StoryOptionView.h"
#include "features/story/StoryReviewView.h"
#include "features/story/StoryView.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialView.h"
#include "features/phone/Contacts_IndividualInfoView.h"
#include "features/phone/Contacts_MainListView.h"
#include "features/phone/FaceTime_OptionsView.h"
#include "features/phone/FaceTime_RecordListView.h"
#include "features/phone/Facetime_OptionLoveAddView.h"
#include "features/phone/IMessage_RecordListView.h"
#include "features/phone/Message_ConversationView.h"
#include "features/phone/MessageReceiveView.h"
#include "features/phone/FaceTime_CommonCallRecordView.h"
#include "features/phone/FaceTime_CommonCallView.h"
#include "features/phone/FaceTime_VideoCallRecordView.h"
#include "features/phone/FaceTime_VideoCallView.h"
#include "features/phone/PhoneSystemView.h"
#include "features/phone/UIIMessage_NewListView.h"
#include "features/phone/UIPhoneWallpaper.h"
#include "net/login/LoginBoardView.h"
#include "net/login/LoginQueueView.h"
#include "net/login/LoginServerListView.h"
#include "net/login/LoginView.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/ShareView.h"
#include "script/LuaBehaviour.h"
#include "script/LuaView.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/MainUI.h"

namespace client {

namespace {

// Ties one view name to one dialog class. The lambda captures nothing; the class is fixed by the
// template argument, so each T gets a function of its own. AddComponent<T>() must give something
// that converts to UIDialog*, so a class that does not derive from UIDialog is refused when this
// is compiled. The name is not checked at all: a wrong constant compiles and shows up only when
// the view is opened.
template <class T>
void Fill(const char* name) {
    // The component is created when the framework calls the function with a game object, not while
    // the table is being filled.
    UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<T>(); });
}

}  // namespace

// Adding a dialog takes two steps: include its header above and add one Fill line here. Without
// the line, the class compiles but this table has no way to create it from its name. The entries
// do not depend on one another, so their order carries no meaning; the grouping only helps the
// reader.
void UIDialogFactory::Install() {
    HOTFIX_STATIC_VOID(UIDialogFactory, Install, 0);
    // Two sources of names are used below. Some views are keyed by a constant in UIPaths, others
    // by the VIEW_NAME of the class itself. Code that opens a view has to use the same constant as
    // its line here, so check the line before assuming that a class has a VIEW_NAME in use.
    Fill<LoginView>(UIPaths::UI_LOGIN);
    Fill<LoginBoardView>(UIPaths::UI_LOGIN_BOAED);
    Fill<LoginQueueView>(UIPaths::UI_LOGIN_QUEUE);
    Fill<LoginServerListView>(UIPaths::UI_LOGIN_SERVERLIST);
    Fill<LobbyView>(UIPaths::UI_LOBBY);
    Fill<TVControllerView>(UIPaths::UITVController);
    Fill<DockView>(UIPaths::UI_DOCK);
    // Unlike its neighbours, this lobby view is keyed by its own VIEW_NAME rather than by a
    // UIPaths constant.
    Fill<UIRoleHome>(UIRoleHome::VIEW_NAME);
    Fill<TutorialView>(UIPaths::UI_TUTORIAL);
    // A single C++ class stands behind this name, so every dialog created under UI_LuaDialog gets
    // a LuaView component.
    Fill<LuaView>(UIPaths::UI_LuaDialog);
    // The constant's name does not resemble the class. A search in UIPaths for the reward view
    // will not find it; this line is the link between the two.
    Fill<UICommonReward>(UIPaths::UI_AUTH_KEY);
    Fill<InnerLinkUIView>(UIPaths::UI_INNERLINK);
    Fill<ItemTipView>(ItemTipView::VIEW_NAME);
    // The constant and the class share one name. The UIPaths qualifier is what makes the argument
    // the string and the template argument the type.
    Fill<UIQuickBattleUseItemMsgBox>(UIPaths::UIQuickBattleUseItemMsgBox);
    Fill<StageEntryView>(UIPaths::UIStage_Entry);
    // The class speaks of a quick finish and the constant of a sweep; both mean this one view.
    Fill<StageQuickFinshView>(UIPaths::UIStage_Sweep);
    Fill<UILevel_StoryNameView>(UIPaths::UILevel_StoryName);
    // Winning and losing have separate dialogs with separate names, so whoever opens the result
    // picks the outcome through the name. StageResultViewRoot, whose static path is set further
    // down, has no entry of its own here.
    Fill<StageResult_SuccessView>(UIPaths::UIStage_VictoryResult);
    Fill<StageResult_FailView>(UIPaths::UIStage_LoseResult);
    // The flat map and the 3D map are two classes under two names. Code that opens a map must
    // choose between them, since nothing here falls back from one to the other.
    Fill<StageMapView>(UIPaths::UILevel_Map);
    Fill<Stage3DMapView>(UIPaths::UILevel_3DMap);
    // The battle view sits under the general name UI_BATTLE, while the serving and evaluation
    // views have names of their own and are created separately.
    Fill<UICoffeeShopBattle>(UIPaths::UI_BATTLE);
    Fill<UIBattleServing>(UIPaths::UI_BATTLE_SERVING);
    Fill<CoffeeShopCGView>(UIPaths::UIStage_CG);
    Fill<BattleServingAuncelStar>(UIPaths::UIStage_Auncel);
    Fill<UIBattleEvaluation>(UIPaths::UI_BATTLE_EVALUATION);
    // This view takes its name from UIPaths, while UILuckydraw_MultiCollectionView, a few lines
    // below, takes it from its own class, although the two class names look alike.
    Fill<UILuckydraw_ShowView>(UIPaths::UILuckydraw_Show);
    Fill<ObtainCardShowView>(ObtainCardShowView::VIEW_NAME);
    Fill<DrawCardView>(DrawCardView::VIEW_NAME);
    Fill<DrawCardSingleCardView>(DrawCardSingleCardView::VIEW_NAME);
    Fill<UILuckydraw_MultiCollectionView>(UILuckydraw_MultiCollectionView::VIEW_NAME);
    Fill<AlbumCharacterView>(AlbumCharacterView::VIEW_NAME);
    Fill<AlbumPhotoSetView>(AlbumPhotoSetView::VIEW_NAME);
    Fill<AlbumBigPhotoView>(AlbumBigPhotoView::VIEW_NAME);
    Fill<AlbumSettingView>(AlbumSettingView::VIEW_NAME);
    // The share dialog comes from the SDK folder under net, not from features, but it is created
    // like any other view.
    Fill<ShareView>(UIPaths::UI_Share);
    // Mind the spelling: this class begins with Caffee, the ones after it with Coffee or Cafe. A
    // search for one spelling misses the others.
    Fill<CaffeeBuildFoodFilterUI>(CaffeeBuildFoodFilterUI::VIEW_NAME);
    Fill<UICoffeeBuild>(UICoffeeBuild::VIEW_NAME);
    Fill<CoffeeBuildOrderRewardUI>(CoffeeBuildOrderRewardUI::VIEW_NAME);
    Fill<CoffeeBuildDishUpgradePopupView>(CoffeeBuildDishUpgradePopupView::VIEW_NAME);
    Fill<CoffeeBuildDishAutoUpgradeView>(CoffeeBuildDishAutoUpgradeView::VIEW_NAME);
    Fill<CoffeeBuildEquipRecipeView>(CoffeeBuildEquipRecipeView::VIEW_NAME);
    Fill<FGuestOrderView>(FGuestOrderView::VIEW_NAME);
    Fill<FGuestOrderListView>(FGuestOrderListView::VIEW_NAME);
    Fill<FGuestStoryListView>(FGuestStoryListView::VIEW_NAME);
    Fill<UICafeOrderPurchase>(UICafeOrderPurchase::VIEW_NAME);
    Fill<CoffeeBuildPlayerRewardDes>(CoffeeBuildPlayerRewardDes::VIEW_NAME);
    Fill<CoffeeBuildPlayerListUI>(CoffeeBuildPlayerListUI::VIEW_NAME);
    Fill<CoffeeBuildPlayerCardTips>(CoffeeBuildPlayerCardTips::VIEW_NAME);
    Fill<CoffeeBuildPlayerSetUI>(CoffeeBuildPlayerSetUI::VIEW_NAME);
    // A visit: its loading view and the prayer at the visited cafe.
    Fill<CoffeeBuildVisitLoading>(CoffeeBuildVisitLoading::VIEW_NAME);
    Fill<CoffeeBuildPlayerUI>(CoffeeBuildPlayerUI::VIEW_NAME);
    // Vistor here and Visit on the next line are two different classes, each with its own name; a
    // single letter pattern will not match both.
    Fill<UICafeVistorUI>(UICafeVistorUI::VIEW_NAME);
    Fill<UICafeVisitRewardUI>(UICafeVisitRewardUI::VIEW_NAME);
    Fill<PopularDetailTips>(PopularDetailTips::VIEW_NAME);
    Fill<RoleNameView>(RoleNameView::VIEW_NAME);
    Fill<GameSettingView>(GameSettingView::VIEW_NAME);
    Fill<MusicView>(MusicView::VIEW_NAME);
    // The class and the constant have the same name here too, so the qualifier must stay.
    Fill<UIHelp>(UIPaths::UIHelp);
    Fill<ProtagonistView>(ProtagonistView::VIEW_NAME);
    Fill<UserLevelUpNotifyView>(UserLevelUpNotifyView::VIEW_NAME);
    Fill<VIPPriorityView>(VIPPriorityView::VIEW_NAME);
    Fill<ShopView>(ShopView::VIEW_NAME);
    // The shop's pop-ups are separate classes for the kinds of goods shown, not one class with
    // modes. ShopMultipleItemInfoPopup and ShopMultipleItemInfoPopup2 are also distinct, each
    // opened by its own VIEW_NAME, so a change to one does not reach the other.
    Fill<ShopItemSimpleInfoPopup>(ShopItemSimpleInfoPopup::VIEW_NAME);
    Fill<ShopItemInfoPopup>(ShopItemInfoPopup::VIEW_NAME);
    Fill<ShopMultipleItemInfoPopup>(ShopMultipleItemInfoPopup::VIEW_NAME);
    Fill<ShopMultipleItemInfoPopup2>(ShopMultipleItemInfoPopup2::VIEW_NAME);
    Fill<ShopMonthCardInfoPopup>(ShopMonthCardInfoPopup::VIEW_NAME);
    Fill<FriendListView>(FriendListView::VIEW_NAME);
    Fill<FriendChatView>(FriendChatView::VIEW_NAME);
    Fill<FriendRequestMsgBoxView>(FriendRequestMsgBoxView::VIEW_NAME);
    Fill<UICommon_IndividualInfoView>(UICommon_IndividualInfoView::VIEW_NAME);
    Fill<BlogCommentView>(BlogCommentView::VIEW_NAME);
    Fill<BlogSendView>(BlogSendView::VIEW_NAME);
    Fill<BlogConcernView>(BlogConcernView::VIEW_NAME);
    Fill<BlogView>(BlogView::VIEW_NAME);
    // This class is spelled Facetime and the next one FaceTime. C++ tells them apart by case, so
    // copying a line between them needs care.
    Fill<Facetime_OptionLoveAddView>(Facetime_OptionLoveAddView::VIEW_NAME);
    Fill<FaceTime_OptionsView>(FaceTime_OptionsView::VIEW_NAME);
    Fill<CardBagFilterView>(CardBagFilterView::VIEW_NAME);
    Fill<CardBagView>(CardBagView::VIEW_NAME);
    Fill<CardFosterUpLevelView>(CardFosterUpLevelView::VIEW_NAME);
    Fill<CardFosterUpLevelSuccessView>(CardFosterUpLevelSuccessView::VIEW_NAME);
    Fill<CardFosterUpStarView>(CardFosterUpStarView::VIEW_NAME);
    // No include above bears this class's name; its declaration comes in through another of the
    // headers. Removing an include that seems unused can therefore break this line.
    Fill<CardFosterUpStarSuccessView>(CardFosterUpStarSuccessView::VIEW_NAME);
    Fill<CardFosterUpgradeView>(CardFosterUpgradeView::VIEW_NAME);
    // Like the star-up success view, this class has no include under its own name.
    Fill<CardFosterUpgradeSuccessView>(CardFosterUpgradeSuccessView::VIEW_NAME);
    Fill<UIAccompany>(UIAccompany::VIEW_NAME);
    Fill<UIAccompanyInProgress>(UIAccompanyInProgress::VIEW_NAME);
    Fill<UIAccompanyChooseDataEventMain>(UIAccompanyChooseDataEventMain::VIEW_NAME);
    // This entry and the next two name classes that have no header of their own among the
    // includes, although each is a full dialog with its own VIEW_NAME.
    Fill<UIAccompanyChooseNormalEvent>(UIAccompanyChooseNormalEvent::VIEW_NAME);
    Fill<UIAccompanyChooseSpecialEvent>(UIAccompanyChooseSpecialEvent::VIEW_NAME);
    Fill<UIAccompanyChooseDataEvent>(UIAccompanyChooseDataEvent::VIEW_NAME);
    Fill<UIAccompanyChooseDataList>(UIAccompanyChooseDataList::VIEW_NAME);
    Fill<UIAccompanyReward>(UIAccompanyReward::VIEW_NAME);
    Fill<Company_Album_CharactorListView>(Company_Album_CharactorListView::VIEW_NAME);
    Fill<Company_Album_EventListView>(Company_Album_EventListView::VIEW_NAME);
    // Dating.
    Fill<DateSelectCharacterView>(DateSelectCharacterView::VIEW_NAME);
    Fill<DateUnlockSectionView>(DateUnlockSectionView::VIEW_NAME);
    Fill<DateSelectChapterView>(DateSelectChapterView::VIEW_NAME);
    Fill<MailView>(MailView::VIEW_NAME);
    Fill<MailContentView>(MailContentView::VIEW_NAME);
    Fill<GeneralRankView>(GeneralRankView::VIEW_NAME);
    Fill<GeneralRankRewardView>(GeneralRankRewardView::VIEW_NAME);
    Fill<BonusExchangeView>(BonusExchangeView::VIEW_NAME);
    Fill<BonusRankView>(BonusRankView::VIEW_NAME);
    Fill<BonusRankRewardView>(BonusRankRewardView::VIEW_NAME);
    Fill<TalesSystemView>(TalesSystemView::VIEW_NAME);
    Fill<AchievementView>(AchievementView::VIEW_NAME);
    Fill<AchievementDailyTaskView>(AchievementDailyTaskView::VIEW_NAME);
    // Another class without an include under its own name; it reaches this code through one of the
    // other headers.
    Fill<AchievementAwardView>(AchievementAwardView::VIEW_NAME);
    Fill<BonusShopView>(BonusShopView::VIEW_NAME);
    Fill<WebMainView>(WebMainView::VIEW_NAME);
    // The single-activity root and the activity system view on the next line are registered as two
    // independent dialogs.
    Fill<ActivitySingleSystem_RootUIView>(ActivitySingleSystem_RootUIView::VIEW_NAME);
    Fill<ActivitySystemView>(ActivitySystemView::VIEW_NAME);
    // The three story views live in the nested namespace Story, hence the qualifier, and take
    // their names from UIPaths instead of a VIEW_NAME.
    Fill<Story::StoryView>(UIPaths::UI_STORY);
    Fill<Story::StoryOptionView>(UIPaths::UI_STORY_OPTION);
    Fill<Story::StoryReviewView>(UIPaths::UI_STORY_REVIEW);
    Fill<GiftCodeExchangeView>(GiftCodeExchangeView::VIEW_NAME);
    Fill<TriggerGiftsView>(TriggerGiftsView::VIEW_NAME);
    Fill<SignInView>(SignInView::VIEW_NAME);
    Fill<GiftBagView>(GiftBagView::VIEW_NAME);
    Fill<BuyStaminaView>(BuyStaminaView::VIEW_NAME);
    Fill<BuySpiritView>(BuySpiritView::VIEW_NAME);
    Fill<MonthCardView>(MonthCardView::VIEW_NAME);
    Fill<ChargeSpecialListView>(ChargeSpecialListView::VIEW_NAME);
    // The two fund dialogs have no headers named after them; the include list has only FundView.h
    // for funds. Each is created under its own name.
    Fill<FundLevelView>(FundLevelView::VIEW_NAME);
    Fill<FundLoginView>(FundLoginView::VIEW_NAME);
    Fill<CommentBoxTipsView>(CommentBoxTipsView::VIEW_NAME);
    // The food cabinet's views.
    Fill<Cafe_HangUpView>(Cafe_HangUpView::VIEW_NAME);
    Fill<Cafe_HangUp_ChooseView>(Cafe_HangUp_ChooseView::VIEW_NAME);
    Fill<Cafe_HangUp_AmountView>(Cafe_HangUp_AmountView::VIEW_NAME);
    Fill<Cafe_HangUp_MakeView>(Cafe_HangUp_MakeView::VIEW_NAME);
    Fill<Cafe_HangUp_FinishView>(Cafe_HangUp_FinishView::VIEW_NAME);
    // The last two cabinet views are spelled Hangup, the ones before them HangUp. The difference
    // is part of the class names and must be kept.
    Fill<Cafe_Hangup_OpenDataView>(Cafe_Hangup_OpenDataView::VIEW_NAME);
    Fill<Cafe_Hangup_NotesView>(Cafe_Hangup_NotesView::VIEW_NAME);
    Fill<UICoffeeBuildStatus>(UICoffeeBuildStatus::VIEW_NAME);
    // The cafe's level-up and dish cards, the recycle panel, the note and the recipe pop-up.
    Fill<CafeManagementNoteView>(CafeManagementNoteView::VIEW_NAME);
    Fill<CafeUpgradeSuccessUI>(CafeUpgradeSuccessUI::VIEW_NAME);
    Fill<FoodUnlockUI>(FoodUnlockUI::VIEW_NAME);
    Fill<FoodUpgradeSuccessUI>(FoodUpgradeSuccessUI::VIEW_NAME);
    Fill<RecipeInfoPopView>(RecipeInfoPopView::VIEW_NAME);
    Fill<UICoffeeBuildRecycle>(UICoffeeBuildRecycle::VIEW_NAME);
    // The dress-up view, its label filter and the recycle notice.
    Fill<MakeUpView>(MakeUpView::VIEW_NAME);
    Fill<MakeUpFilterView>(MakeUpFilterView::VIEW_NAME);
    Fill<UIExSkinRecycle>(UIExSkinRecycle::VIEW_NAME);
    // The phone's text threads, contacts and record lists.
    Fill<Message_ConversationView>(Message_ConversationView::VIEW_NAME);
    Fill<Contacts_IndividualInfoView>(Contacts_IndividualInfoView::VIEW_NAME);
    Fill<Contacts_MainListView>(Contacts_MainListView::VIEW_NAME);
    Fill<IMessage_RecordListView>(IMessage_RecordListView::VIEW_NAME);
    Fill<FaceTime_RecordListView>(FaceTime_RecordListView::VIEW_NAME);
    Fill<MessageReceiveView>(MessageReceiveView::VIEW_NAME);
    Fill<UIIMessage_NewListView>(UIIMessage_NewListView::VIEW_NAME);
    Fill<PhoneSystemView>(PhoneSystemView::VIEW_NAME);
    Fill<UIPhoneWallpaper>(UIPhoneWallpaper::VIEW_NAME);
    // A running call and the record of a past one are separate dialogs, and so are common and
    // video calls, which makes four entries. A change meant for calls as a whole has to be made in
    // each class that needs it.
    Fill<FaceTime_CommonCallView>(FaceTime_CommonCallView::VIEW_NAME);
    Fill<FaceTime_CommonCallRecordView>(FaceTime_CommonCallRecordView::VIEW_NAME);
    Fill<FaceTime_VideoCallView>(FaceTime_VideoCallView::VIEW_NAME);
    Fill<FaceTime_VideoCallRecordView>(FaceTime_VideoCallRecordView::VIEW_NAME);
    // The Lua-driven components that view templates may carry.
    LuaBehaviour::RegisterComponentType();
    // Passes the map path up from the view framework: the framework calls the hook with a string,
    // and the hook stores it in a static member of StageResultViewRoot. There is one value for the
    // whole program, so a later call overwrites the earlier path.
    UIPaths::SetEnterMapPathHook([](const std::string& name) { StageResultViewRoot::enterMapPath = name; });

    // UIDialog reaches sound and tutorials through this set of callbacks. None of the lambdas
    // captures anything, so they hold no pointer that could outlive its target.
    UIDialog::Services services;
    // The manager is looked up at each call. With no AudioManager instance the request is dropped
    // silently, so a dialog can ask for a sound before audio is up.
    services.playSound = [](SoundGroupType group, int32_t assetId, float fadeIn, float fadeOut) {
        if (AudioManager* audio = AudioManager::GetInstance()) audio->Play(group, assetId, fadeIn, fadeOut);
    };
    // With no audio manager the answer is 0.0f, the same as a muted group, so a caller cannot tell
    // the two cases apart.
    services.getVolume = [](SoundGroupType group) {
        AudioManager* audio = AudioManager::GetInstance();
        return audio ? audio->GetVolume(group) : 0.0f;
    };
    // The message type travels as a plain int32_t, which spares the dialog base the tutorial's
    // enum, and is cast back here without a range check. The caller must pass a number that
    // TutorialMessageType defines. Both parameters are moved on, since the lambda owns its copies.
    services.sendMsgToTutorial = [](int32_t type, std::any param, std::any param2) {
        return ModelManager::GetRequired<TutorialModel>()->SendMsgToTutorial(static_cast<TutorialMessageType>(type),
                                                                             std::move(param), std::move(param2));
    };
    // Type and parameter are joined into one TutorialTriggerCondition here, because the model
    // takes the condition as a single object while the dialog base knows only the two loose
    // values.
    services.triggerTutorial = [](int32_t type, std::any param) {
        return ModelManager::GetRequired<TutorialModel>()->TriggerTutorial(
            TutorialTriggerCondition(static_cast<TutorialTriggerType>(type), std::move(param)));
    };
    // The whole set is handed over in one move, so each callback must be assigned before this
    // line; services must not be used after it.
    UIDialog::SetServices(std::move(services));

    // The same arrangement for the main UI: two calls that need classes from higher layers, kept
    // behind callbacks.
    MainUI::Services layers;
    layers.setFloatIconVisiable = [](bool visible) {
        // Without an SDK agent there is no icon to show or hide, and the call does nothing.
        if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->SetFloatIconVisiable(visible);
    };
    // The main UI knows the dock only as a UIDialog. The cast picks out a real DockView; a null
    // pointer or any other dialog gives null, and nothing is attached.
    layers.dockAddDelegateToModel = [](UIDialog* dock) {
        if (auto* view = dynamic_cast<DockView*>(dock)) view->AddDelegateToModel();
    };
    // As above, both callbacks must be assigned before this move.
    MainUI::SetServices(std::move(layers));
}

}  // namespace client
