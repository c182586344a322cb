/*
 * Connects the game's features at start-up by giving static hooks, declared on one class, a lambda
 * or function that reaches another class's model, message proxy, view or audio call. Install runs
 * the net hooks, then the hooks between features, then its own hooks for launch, login, SDK and
 * audio, registering component types along the way; the message proxies are registered later, when
 * MsgProxyManager runs the hook it is given. The installed lambdas capture nothing and look up
 * what they need when called, so installing them touches no model.
 */
#include "features/FeatureHooks.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "config/launch/LaunchMainView.h"
#include "config/launch/LaunchStateManager.h"
#include "config/launch/UIServerItem.h"
#include "core/global/TemplateConst.h"
#include "core/Hotfix.h"
#include "core/MakeupUtil.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/activity/AchievementMsgProxy.h"
#include "features/activity/ActivityTV3D.h"
#include "features/activity/TVComp.h"
#include "features/activity/TVControllerView.h"
#include "features/activity/BonusResourceChange.h"
#include "features/activity/BonusRankRewardView.h"
#include "features/activity/BonusSystemModel.h"
#include "features/activity/BonusSystemMsgProxy.h"
#include "features/activity/TalesSystemMsgProxy.h"
#include "features/activity/ThreeStatusButton.h"
#include "features/activity/UniWebManager.h"
#include "features/activity/WebURLModel.h"
#include "features/audio/AudioManager.h"
#include "features/audio/MusicMsgProxy.h"
#include "features/battle/BattleCardData.h"
#include "features/battle/BattleServingModule.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "features/battle/CoffeeShopBattleNetMessageProxy.h"
#include "features/battle/UpLevelTween.h"
#include "features/blog/BlogCycleList.h"
#include "features/blog/BlogItemGO.h"
#include "features/activity/AchievementDockItemGO.h"
#include "features/activity/AchievementItemGO.h"
#include "features/activity/AchievementModel.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogModel.h"
#include "features/blog/BlogMsgProxy.h"
#include "features/blog/BlogSendMsgProxy.h"
#include "features/blog/BlogView.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/CoffeeBuildOrnamentData.h"
#include "features/cafe/model/FoodUpgradeSuccessUIParamData.h"
#include "features/cafe/proxy/Cafe_HangUpMsgProxy.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/model/FGuestModel.h"
#include "features/cafe/proxy/FGuestMsgProxy.h"
#include "features/cafe/views/CafeBuild_HangUpPop.h"
#include "features/cafe/views/CoffeeBuildFoodTagItem.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/cafe/views/CoffeeBuildNPCAttachment.h"
#include "features/cafe/views/CoffeeBuildNPCItem.h"
#include "features/cafe/views/CoffeeBuildNPCVisibleListener.h"
#include "features/cafe/views/CoffeeTopBar.h"
#include "features/cafe/views/CommentBoxTips.h"
#include "features/card/CardBagBigItemGO.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardBagMsgProxy.h"
#include "features/card/CardCG.h"
#include "features/card/CardFosterMsgProxy.h"
#include "features/card/CardCycleList.h"
#include "features/card/CardFosterBagItemGO.h"
#include "features/card/CardFosterUpLevelView.h"
#include "features/card/CardFragmentCell.h"
#include "features/card/CardFragmentMsgProxy.h"
#include "features/card/CardInfoShow.h"
#include "features/card/CardSortComp.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/common/CommonModel.h"
#include "features/common/CommonMsgProxy.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/AccompanyMsgProxy.h"
#include "features/dating/AccompanyStates.h"
#include "features/dating/UIAccompanyPrepare.h"
#include "features/makeup/MakeUpInitParam.h"
#include "features/dating/Company_Album_CharactorListMsgProxy.h"
#include "features/dating/DateModel.h"
#include "features/dating/DateMsgProxy.h"
#include "features/dating/DateSelectChapterView.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/drawcard/DrawCardResourceShow.h"
#include "features/drawcard/RoundMoveIcon.h"
#include "features/drawcard/DrawCardMsgProxy.h"
#include "features/drawcard/AlbumModel.h"
#include "features/drawcard/UILuckydraw_ShowView.h"
#include "features/globalpush/GlobalMsgProxy.h"
#include "features/help/HelpComponent.h"
#include "features/innerlink/InnerLinkTargets.h"
#include "features/lobby/LobbyAlbumButtonShow.h"
#include "features/lobby/AddHudNode.h"
#include "features/lobby/ItemTrace2DWith3D.h"
#include "features/lobby/LobbyFlyText.h"
#include "features/lobby/DockModel.h"
#include "features/lobby/ModuleOpenDisplay.h"
#include "features/lobby/DockTipData.h"
#include "features/lobbystate/LobbyModel.h"
#include "features/lobbystate/LobbyMsgProxy.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/RedDotHooks.h"
#include "features/CarouselPages.h"
#include "features/DrawCheckDeclarations.h"
#include "features/lobbystate/RedDotModel.h"
#include "features/lobbystate/RedDotProxy.h"
#include "features/makeup/MakeUpModel.h"
#include "features/makeup/MakeUpView.h"
#include "features/makeup/MakeUpMsgProxy.h"
#include "features/notification/GameNotificationCenter.h"
#include "features/phone/Contacts_IndividualInfoModel.h"
#include "features/phone/Contacts_IndividualInfoMsgProxy.h"
#include "features/phone/FaceTimeMsgProxy.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/Facetime_OptionLoveAddView.h"
#include "features/phone/MessageListClass.h"
#include "features/phone/FaceTime_CommonCallRecordView.h"
#include "features/phone/Phone3D.h"
#include "features/phone/PhoneSystemView.h"
#include "features/phone/UIPhoneWallpaper.h"
#include "features/player/CCardData.h"
#include "features/player/CardUtility.h"
#include "features/player/GlobalPrefsModel.h"
#include "features/player/HeadNode.h"
#include "features/player/IconFactory.h"
#include "features/player/InnerLinkJumpTo.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/ItemTipView.h"
#include "features/player/PlayerAvatar.h"
#include "features/player/PrivilegeLabel.h"
#include "features/player/PrivilegeModel.h"
#include "features/player/QuickBuyMsgProxy.h"
#include "features/player/RebateMsgProxy.h"
#include "features/player/ResourceItem.h"
#include "features/player/RoleNameView.h"
#include "features/player/UserDataModel.h"
#include "features/player/VIPModel.h"
#include "features/player/VIPMsgProxy.h"
#include "features/player/VIPPriorityView.h"
#include "features/reddot/RedDotComp.h"
#include "features/settings/GameSettingModel.h"
#include "features/story/TextTyperEffect.h"
#include "features/settings/GameSettingMsgProxy.h"
#include "features/share/ShareMsgProxy.h"
#include "features/shop/CertRewardModel.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/ChannelGiftMsgProxy.h"
#include "features/shop/FirstPurchaseMsgProxy.h"
#include "features/shop/FundModel.h"
#include "features/shop/KeepChargeSpecialListViewDrag.h"
#include "features/shop/FundMsgProxy.h"
#include "features/shop/GiftBagMsgProxy.h"
#include "features/shop/GiftCodeMsgProxy.h"
#include "features/shop/MonthCardModel.h"
#include "features/shop/MonthCardMsgProxy.h"
#include "features/shop/OneYuanGiftMsgProxy.h"
#include "features/shop/ShopCategory.h"
#include "features/shop/ShopChargeModel.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopMsgProxy.h"
#include "features/shop/ShopSubCategoryAutoFit.h"
#include "features/shop/ShopViewTopBar.h"
#include "features/shop/SignInMsgProxy.h"
#include "features/shop/TriggerGiftsMsgProxy.h"
#include "features/shop/TriggerGiftsEntry.h"
#include "features/shop/TriggerGiftsModel.h"
#include "features/social/ChatCircleList.h"
#include "features/social/FriendChatMsgProxy.h"
#include "features/social/FriendListView.h"
#include "features/social/FriendMsgProxy.h"
#include "features/social/MailMsgProxy.h"
#include "features/social/RankMsgProxy.h"
#include "features/stage/StageEntryView.h"
#include "features/stage/StageResultUI_CharacterNode.h"
#include "features/stage/StageResult_SuccessView.h"
#include "features/phone/FaceTimeModel.h"
#include "features/stage/ScrollRectMove.h"
#include "features/stage/Stage3DMapView.h"
#include "features/stage/Stage3DMap_UIRoot.h"
#include "features/stage/StageMapBgMove.h"
#include "features/stage/StageMapView.h"
#include "features/activity/ActivityInnerLink.h"
#include "features/activity/ActivityInnerLinkButtonStatus.h"
#include "features/stage/StageMapMove.h"
#include "features/stage/SingleTollgateData.h"
#include "features/stage/StageResultViewRoot.h"
#include "features/stage/TollgateDataRoot.h"
#include "features/stage/TollgateModel.h"
#include "features/stage/TollgateMsgProxy.h"
#include "features/stage/UILevel_StoryNameView.h"
#include "features/stage/UIQuickBattleUseItemMsgBox.h"
#include "features/story/DialogBoxBg.h"
#include "features/story/DialogBoxItem.h"
#include "features/story/EnterStoryWaitTime.h"
#include "features/story/StoryView.h"
#include "features/story/StoryActions.h"
#include "features/story/StoryImageEffects.h"
#include "features/story/StoryInputBlink.h"
#include "features/story/StoryMsgProxy.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialMsgProxy.h"
#include "features/tutorial/TutorialTriggerCondition.h"
#include "features/tutorial/TutorialView.h"
#include "net/MsgProxyManager.h"
#include "net/NetHooks.h"
#include "net/login/LoginBoardView.h"
#include "net/login/LoginModel.h"
#include "net/sdk/AnalysisUtility.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/KestrelSDKCallback.h"
#include "net/sdk/ShareModel.h"
#include "platform/model2d/Model2D.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "script/LuaBehaviour.h"
#include "ui/effects/AudioClipDelay.h"
#include "ui/effects/SpineMaterialControl.h"
#include "ui/effects/SpineMgr.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAudio.h"
#include "ui/tween/BackgroundMove.h"
#include "ui/tween/DoTweenClass.h"
#include "ui/widgets/ItemTipManager.h"

namespace client {

namespace {

// Looks the cafe's food component up afresh on each call, so the food notice hooks below hold no
// pointer between messages. Those hooks use the result directly, so CoffeeBuildModule must already
// have the component when a food or recipe notice arrives.
std::shared_ptr<CoffeeBuildModuleFood> CafeFood() {
    return ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleFood>();
}

}  // namespace

// Fills the hooks through which one feature asks or tells another something. Nothing in a lambda
// body runs here, so the order of the Install calls does not decide when a model is first looked
// up; what matters is that this has run before a feature fires its hook. Hooks that return a value
// answer at once from the model; those that send through a proxy return nothing, so the caller
// learns no outcome from the call itself.
void FeatureHooks::InstallFloorHooks() {
    HOTFIX_STATIC_VOID(FeatureHooks, InstallFloorHooks, 0);
    StageMapView::sShowFaceTimeStoryHook.Install([] { ModelManager::GetRequired<FaceTimeModel>()->ShowFaceTimeStory(); });
    Stage3DMapView::sShowFaceTimeStoryHook.Install([] { ModelManager::GetRequired<FaceTimeModel>()->ShowFaceTimeStory(); });
    StageMapView::sPageStatusHook.Install([](engine::GameObject* node, bool open) {
        if (auto* status = node ? node->GetComponent<ActivityInnerLinkButtonStatus>() : nullptr) status->SetStatus(open);
    });
    // Searches the node's children for the flying text, while the hook of the same name on
    // ActivityTV3D below looks on the entry node only. If no LobbyFlyText is found the texts are
    // dropped and nothing is reported back.
    Story::StoryAction_ChangeCafeTVText::sPlayTextFlyHook.Install([](engine::GameObject* go, std::vector<std::string> texts) {
        if (auto* fly = go ? go->GetComponentInChildren<LobbyFlyText>(true) : nullptr) fly->PlayTextFly(texts);
    });
    InnerLinkModel::sCheckParamHook.Install(&InnerLinkTargets::CheckParam);
    InnerLinkModel::sJumpToHook.Install(&InnerLinkTargets::JumpTo);
    FaceTime_UI_Root::sPushTipHook.Install(
        [](uint32_t messageId) { ModelManager::GetRequired<DockModel>()->PushTip(std::make_shared<IMessageDockTipData>(messageId)); });
    // Tasks: the achievements' feature check and the banner tips of changed tasks.
    AchievementModel::sIsModuleOpenWithTipsHook.Install(
        [](uint32_t moduleId) { return ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(moduleId); });
    // The answer hook above and this notifying hook form a pair: one returns whether the module is
    // open, the other only passes the click on. The same pair is installed for AccompanyModule,
    // DateModel, MakeUpModel and BlogModel further down, while DrawCardModel gets only the answer,
    // so a changed signature in ModuleOpenModel touches all of these places.
    AchievementModel::sClickUIOnModuleOpenHook.Install([](bool isClickUI, uint32_t moduleId) {
        ModelManager::GetRequired<ModuleOpenModel>()->ClickUIOnModuleOpen(isClickUI, moduleId);
    });
    // Picks the tip class by the task's type and fills in its item through the concrete pointer
    // before keeping it as the common base. Both kinds then share the last steps, so a new kind of
    // task needs only its own branch here.
    AchievementModel::sPushTaskTipHook.Install([](AchievementType type, std::shared_ptr<AchievementItem> item) {
        std::shared_ptr<DockTipData> tip;
        if (type == AchievementType::DailyTask) {
            auto daily = std::make_shared<TaskDockTipData>();
            daily->mItem = item;
            tip = daily;
        } else if (type == AchievementType::Achievement) {
            auto achievement = std::make_shared<AchievementDockTipData>();
            achievement->mItem = item;
            tip = achievement;
        }
        // A type other than these two leaves the tip null, and it must stop here, as the next line
        // writes through the pointer. Such a task gets no banner from this hook.
        if (!tip) return;
        tip->showType = 1;
        ModelManager::GetRequired<DockModel>()->PushTip(tip);
    });
    // The phone's wallpaper and home screen read and change the wallpaper through the settings.
    UIPhoneWallpaper::sWallpaperIdHook.Install([] { return ModelManager::GetRequired<GameSettingModel>()->GetPhoneWallpaperId(); });
    UIPhoneWallpaper::sWallpaperAssetIdHook.Install([] { return ModelManager::GetRequired<GameSettingModel>()->GetPhoneWallpaperAssetId(); });
    UIPhoneWallpaper::sSetWallpaperIdHook.Install([](uint32_t id) { ModelManager::GetRequired<GameSettingModel>()->SetPhoneWallpaperId(id); });
    // Returned as a shared_ptr to the IModel base, so the wallpaper code shares ownership while it
    // holds the result. The hooks further down that return a bare IModel pointer give no such
    // hold.
    UIPhoneWallpaper::sSettingModelHook.Install([]() -> std::shared_ptr<IModel> { return ModelManager::GetRequired<GameSettingModel>(); });
    PhoneSystemView::sBlogEnterHook.Install([](bool isClickUI) { ModelManager::GetRequired<BlogModel>()->Enter(isClickUI); });
    PhoneSystemView::sMakeUpEnterHook.Install([](bool isClickUI) { ModelManager::GetRequired<MakeUpModel>()->Enter(std::any(), isClickUI); });
    PhoneSystemView::sAchievementViewKeyHook.Install(
        [](const std::string& key, bool isClickUI) { ModelManager::GetRequired<AchievementModel>()->SetViewKey(key, isClickUI); });
    // Both the phone and TVControllerView go to the one LobbyModel for this, so whatever state the
    // gyro has is shared between them, and each screen needs its stop matched by a start.
    Phone3D::sStopGyroHook.Install([] { ModelManager::GetRequired<LobbyModel>()->StopGyro(); });
    Phone3D::sStartGyroHook.Install([] { ModelManager::GetRequired<LobbyModel>()->StartGyro(); });
    TVControllerView::sStopGyroHook.Install([] { ModelManager::GetRequired<LobbyModel>()->StopGyro(); });
    TVControllerView::sStartGyroHook.Install([] { ModelManager::GetRequired<LobbyModel>()->StartGyro(); });
    ActivityTV3D::sStageCompleteHook.Install(
        [](uint32_t stageId) { return ModelManager::GetRequired<TollgateModel>()->IsCompleteByStageId(stageId); });
    ActivityTV3D::sPlayTextFlyHook.Install([](engine::GameObject* entry, std::vector<std::string> texts) {
        if (auto* fly = entry ? entry->GetComponent<LobbyFlyText>() : nullptr) fly->PlayTextFly(texts);
    });
    // The result tells the caller whether the scroll has been taken on. On false the owner was
    // null or has no UIImageScrollSwitch; onCompleted is then never called, so the caller has to
    // finish the change of picture by itself. On true the callback has been moved into the effect.
    ActivityTV3D::sScrollEffectHook.Install([](engine::GameObject* owner, std::shared_ptr<engine::Texture> before,
                                               std::shared_ptr<engine::Texture> after, float duration, bool reverse,
                                               std::function<void()> onCompleted) {
        auto* effect = owner ? owner->GetComponent<Story::UIImageScrollSwitch>() : nullptr;
        if (!effect) return false;
        effect->StartEffect(before, after, duration, reverse, std::move(onCompleted));
        return true;
    });
    ActivityTV3D::sScrollProgressHook.Install([](engine::GameObject* owner, std::shared_ptr<engine::Texture> before,
                                                 std::shared_ptr<engine::Texture> after, float progress) {
        if (auto* effect = owner ? owner->GetComponent<Story::UIImageScrollSwitch>() : nullptr)
            effect->ShowEffectWithProgress(before, after, progress);
    });
    // The typing effect is returned as its Behaviour base, so the call record view can hold on to
    // it without knowing TextTyperEffect; the next hook takes that pointer back to finish the line
    // early. A null label is passed on as a null Text rather than stopped here.
    FaceTime_CommonCallRecordView::sTypeTextHook.Install([](engine::GameObject* label, const std::string& text, DelegateUtils::VoidDelegate done) {
        return static_cast<engine::Behaviour*>(TextTyperEffect::Do(label ? label->GetComponent<engine::Text>() : nullptr, text, std::move(done),
                                                                   true, {}, true));
    });
    // Turns the Behaviour from the hook above back into its real type. The dynamic_cast gives null
    // for a null pointer or another kind of behaviour, and then nothing happens, but the pointer
    // must still belong to a living object, since the cast reads the object to learn its type.
    FaceTime_CommonCallRecordView::sCompleteTypingHook.Install([](engine::Behaviour* typer) {
        if (auto* effect = dynamic_cast<TextTyperEffect*>(typer)) effect->ForceComplete();
    });
    Phone3D::sSetLobbyEnterStateHook.Install([](const std::string& state) { ModelManager::GetRequired<LobbyModel>()->SetEnterState(state); });

    AccompanyModule::sIsModuleOpenWithTipsHook.Install(
        [](uint32_t moduleId) { return ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(moduleId); });
    AccompanyModule::sClickUIOnModuleOpenHook.Install([](bool isClickUI, uint32_t moduleId) {
        ModelManager::GetRequired<ModuleOpenModel>()->ClickUIOnModuleOpen(isClickUI, moduleId);
    });
    // The story source arrives in the bundle as a plain int32_t, which keeps the story's enum out
    // of the accompany code. It is replaced under the same key by a Story::StorySourceType before
    // Show receives the bundle. The bundle is shared, so the caller sees the changed entry too.
    // The date's chapter view gets the same conversion below.
    AccompanyModule::sShowStoryHook.Install([](std::shared_ptr<Bundle> bundle) {
        if (!bundle) return;
        bundle->SetValue("storySource", static_cast<Story::StorySourceType>(bundle->GetValue<int32_t>("storySource")));
        Story::StoryView::Show(bundle);
    });
    AccompanyStateSelectEvent::sShortOfSpiritHook.Install(
        [] { ModelManager::GetRequired<TriggerGiftsModel>()->CheckTrigger(GiftTrigger2::FirstShortOf_Spirit); });
    // The parameter travels as a shared_ptr inside std::any, and std::any gives a value back only
    // for its exact type, so the receiver has to ask for a shared_ptr to MakeUpInitParam. The
    // labels and the callback are moved in before Enter is called, since Enter receives the
    // finished parameter.
    AccompanyStateMakeUp::sMakeUpEnterHook.Install([](std::vector<uint32_t> labels, DelegateUtils::ObjectDelegate callBack) {
        auto param = std::make_shared<MakeUpInitParam>();
        param->initType = MakeUpInitType::Company;
        param->param = std::move(labels);
        param->CallBack = std::move(callBack);
        ModelManager::GetRequired<MakeUpModel>()->Enter(std::any(param), false);
    });
    // A bare pointer taken from a temporary shared_ptr: it gives the caller no share in the model,
    // so it is valid only as long as something else keeps MakeUpModel alive. Callers should use it
    // at once or be sure that the model outlasts them.
    UIAccompanyPrepare::sMakeUpModelHook.Install([]() -> IModel* { return ModelManager::GetRequired<MakeUpModel>().get(); });
    UIAccompanyPrepare::sMakeUpLabelHook.Install([] { return ModelManager::GetRequired<MakeUpModel>()->GetMakeUpLabel(); });
    // Dating.
    DateModel::sFavorHook.Install(
        [](uint32_t peopleId) { return ModelManager::GetRequired<Contacts_IndividualInfoModel>()->GetFavorByPeopleId(peopleId); });
    DateModel::sStageCompleteHook.Install(
        [](uint32_t stageId) { return ModelManager::GetRequired<TollgateModel>()->IsCompleteByStageId(stageId); });
    DateModel::sIsModuleOpenWithTipsHook.Install(
        [](uint32_t moduleId) { return ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(moduleId); });
    DateModel::sClickUIOnModuleOpenHook.Install([](bool isClickUI, uint32_t moduleId) {
        ModelManager::GetRequired<ModuleOpenModel>()->ClickUIOnModuleOpen(isClickUI, moduleId);
    });
    DateSelectChapterView::sShowStoryHook.Install([](std::shared_ptr<Bundle> bundle) {
        if (!bundle) return;
        bundle->SetValue("storySource", static_cast<Story::StorySourceType>(bundle->GetValue<int32_t>("storySource")));
        Story::StoryView::Show(bundle);
    });

    MakeUpView::sShopEnterHook.Install([] { ShopModel::Enter(ShopCategory::Token, 0, {}); });
    // Fits the message box's single result object to the two flags the make-up view expects. The
    // delegate is copied into the box's callback, so it stays available after this lambda has
    // returned. A null result is taken as no answer, and the delegate is then not called. A result
    // with Operation true and ToggleState false reaches the view as true, false, in that order.
    MakeUpView::sRecordConfirmHook.Install([](const std::string& msg, const std::string& yes, const std::string& no,
                                              const std::string& toggle, Delegate<void(bool, bool)> answer) {
        UIQuickBattleUseItemMsgBox::Show(
            msg,
            UIQuickBattleUseItemMsgBox::ResultDelegate([answer](std::shared_ptr<QuickBattleUseItemMsgBoxReturn> r) {
                if (r) Global::SafelyInvoke(answer, r->Operation, r->ToggleState);
            }),
            true, yes, no, toggle);
    });
    MakeUpModel::sIsModuleOpenWithTipsHook.Install(
        [](uint32_t moduleId) { return ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(moduleId); });
    MakeUpModel::sClickUIOnModuleOpenHook.Install([](bool isClickUI, uint32_t moduleId) {
        ModelManager::GetRequired<ModuleOpenModel>()->ClickUIOnModuleOpen(isClickUI, moduleId);
    });
    BlogModel::sIsModuleOpenWithTipsHook.Install(
        [](uint32_t moduleId) { return ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(moduleId); });
    BlogModel::sClickUIOnModuleOpenHook.Install([](bool isClickUI, uint32_t moduleId) {
        ModelManager::GetRequired<ModuleOpenModel>()->ClickUIOnModuleOpen(isClickUI, moduleId);
    });
    BlogModel::sCompleteStageCountHook.Install(
        [] { return ModelManager::GetRequired<TollgateModel>()->GetAllCompleteStageCount(TollgateType::Normal); });
    // Uses the stage result's panel class as a finder: it is built on the node, three of its
    // widgets are read out, and it is gone when the lambda returns. The view receives only bare
    // pointers, so the widgets have to be kept alive by the scene rather than by the panel.
    Facetime_OptionLoveAddView::sCharacterNodeHook.Install([](engine::GameObject* node) {
        StageResultUI_CharacterNode panel(node);
        return Facetime_OptionLoveAddView::CharacterPanelNodes{panel.LevelText.get(), panel.GrowthValue.get(), panel.Slider.get()};
    });
    DrawCardModel::sIsModuleOpenWithTipsHook.Install(
        [](uint32_t moduleId) { return ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(moduleId); });
    // Returns whether the node had a CardInfoShow, so on false the caller knows that no card was
    // set. A null node counts as not found.
    UILuckydraw_ShowView::sCardInfoShowHook.Install([](engine::GameObject* node, uint32_t characterId, bool isBig, bool isNew) {
        auto* face = node ? node->GetComponent<CardInfoShow>() : nullptr;
        if (face) face->Set(characterId, isBig, isNew);
        return face != nullptr;
    });
    // The CardCG is added when the node has none, so the album's template need not carry one, and
    // a second picture on the same node reuses it. With a null node the callback is dropped
    // uncalled.
    AlbumModel::sSetCardPictureHook.Install([](engine::GameObject* node, uint32_t pictureId, LoadAssetByIDCallBack callback) {
        if (node) Global::AddComponentIfNotExist<CardCG>(node)->SetAssetID(pictureId, std::move(callback), false);
    });
    BlogItemGO::sEnoughResetItemHook.Install([] { return ModelManager::GetRequired<FaceTimeModel>()->IsEnough_ResetItem(); });
    BlogView::sContactsModelHook.Install([]() -> IModel* { return ModelManager::GetRequired<Contacts_IndividualInfoModel>().get(); });

    // The id is stored in the std::any as uint32_t, and the battle's Enter has to ask for exactly
    // that type; an int would not match.
    TollgateModel::sEnterBattleHook.Install(
        [](uint32_t tollgateId) { ModelManager::GetRequired<CoffeeShopBattleModule>()->Enter(std::any(tollgateId)); });
    SingleTollgateData::sShortOfStaminaHook.Install(
        [] { ModelManager::GetRequired<TriggerGiftsModel>()->CheckTrigger(GiftTrigger2::FirstShortOf_Stamina); });
    // Only the number of star-up materials is wanted, so the unsorted list is asked for and its
    // size taken; CCardData then needs no knowledge of the bag.
    CCardData::sUpStarMaterialCountHook.Install(
        [](CCardData* card) { return ModelManager::GetRequired<CardBagModel>()->GetUpStarNotSortList(card).size(); });
    CardUtility::sBattleEntryCardHook.Install([](const BattleCardData& entry) { return entry.cardData; });
    CardUtility::sBattleCardScoreHook.Install([](const BattleCardData& entry, const std::vector<uint32_t>& reqAttributes) {
        return ModelManager::GetRequired<BattleServingModule>()->CalculateBattleCardScore(entry, reqAttributes);
    });
    ShopChargeModel::sAllowBuyHook.Install([](uint32_t templateType, uint32_t templateId) {
        MsgProxyManager::GetRequired<CommonMsgProxy>()->SendAllowBuyItem(templateType, templateId);
    });
    ShopModel::sOrnamentWillRecycleHook.Install(&CoffeeBuildOrnamentData::WillRecycle);
    CertRewardModel::sSendSettingHook.Install([](bool nameIdentification, bool phoneIdentification) {
        MsgProxyManager::GetRequired<GameSettingMsgProxy>()->SendSettingREQ(nameIdentification, phoneIdentification);
    });
    FriendListView::sVisitCafeHook.Install([](const std::string& uid) {
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeVisitGetREQ(uid, CoffeeBuildConfig::VisitFromFriend);
    });
    FriendListView::sShowNpcPageHook.Install([] { ModelManager::GetRequired<WebURLModel>()->ShowSpritePage(); });
    // RankMsgProxy receives the rank replies, but the activity's ranking is worked on in
    // BonusSystemModel, so this hook and the next hand both kinds of reply on.
    RankMsgProxy::sActivityRankInfoHook.Install([](std::shared_ptr<tvrprotocol::PBRankInfoACK> ack) {
        ModelManager::GetRequired<BonusSystemModel>()->PBRankInfoACKFunc(std::move(ack));
    });
    RankMsgProxy::sActivityRankRewardHook.Install([](std::shared_ptr<tvrprotocol::PBRankRewardACK> ack) {
        ModelManager::GetRequired<BonusSystemModel>()->PBRankRewardACKFunc(std::move(ack));
    });
    // The asking side of a round trip: the view's claim goes out through RankMsgProxy, and a
    // PBRankRewardACK is handed to BonusSystemModel by the hook above, not to the view directly.
    BonusRankRewardView::sSendRankRewardHook.Install(
        [](uint32_t rankId) { MsgProxyManager::GetRequired<RankMsgProxy>()->SendPBRankRewardREQ(rankId); });
    UserDataModel::sSettingInfoHook.Install([](std::shared_ptr<tvrprotocol::PBSettingInfo> info) {
        ModelManager::GetRequired<CertRewardModel>()->ONPBSetttinInfo(std::move(info));
    });
    // The notification centre may not exist, so its instance is tested, and without one the
    // reminder is simply not refreshed. Stamina, cafe money and the hang-up reminder each have
    // such a hook, with a refresh method of their own.
    UserDataModel::sStaminaChangedHook.Install([] {
        if (GameNotificationCenter* center = GameNotificationCenter::Instance()) center->RefreshStaminaFullNotificationData();
    });
    UserDataModel::sLevelUpHook.Install([](uint32_t oldLevel, uint32_t newLevel) {
        ModelManager::GetRequired<FundModel>()->OnRoleLevelChanged(oldLevel, newLevel);
    });
    UserDataModel::sHaveGoodsHook.Install([](std::shared_ptr<Bundle> goods) {
        ModelManager::GetRequired<TutorialModel>()->TriggerTutorial(
            TutorialTriggerCondition(TutorialTriggerType::HaveGoods, std::any(std::move(goods))));
    });
    // Blog posts are kept in BlogModel and the other categories are looked for in the FaceTime
    // records, so the category decides where the id is looked up. The record list is searched one
    // by one with null entries skipped; an empty list gives false.
    TutorialModel::sGoodsHeldHook.Install([](uint32_t category, uint32_t id) {
        if (category == TemplateConst::WEIBO) return ModelManager::GetRequired<BlogModel>()->GetBlogByID(static_cast<int32_t>(id)) != nullptr;
        for (const auto& record : ModelManager::GetRequired<FaceTimeModel>()->GetPBFMRecordDataListByType(category))
            if (record && record->id == id) return true;
        return false;
    });
    // Three answers are possible: no value when the achievement is unknown, otherwise whether it
    // is finished. The caller can so tell a task that AchievementModel does not have from one
    // still open.
    TutorialModel::sTaskFinishedHook.Install([](uint32_t id) -> std::optional<bool> {
        auto item = ModelManager::GetRequired<AchievementModel>()->GetAchievementItemByID(id);
        if (!item) return std::nullopt;
        return item->IsAchievementFinish();
    });
    TutorialView::sShowStoryHook.Install([](uint32_t storyId) {
        Story::StoryView::Show(Story::StorySourceType::Tutorial, 0, std::to_string(storyId), {}, false, {});
    });
    TutorialView::sEnterTollgateHook.Install([](uint32_t stageId) { StageResultViewRoot::EntryStory(stageId); });
    TutorialView::sShowPhoneHook.Install([](uint32_t type, uint32_t storyId) { FaceTime_UI_Root::Show(type, storyId, true); });
    TutorialView::sLobbyEnterStateHook.Install(
        [](const std::string& state) { ModelManager::GetRequired<LobbyModel>()->SetEnterState(state); });
    TutorialView::sStageModelHook.Install([]() -> std::shared_ptr<IModel> { return ModelManager::GetRequired<TollgateModel>(); });
    // The audio manager may be absent, and the tutorial's sounds are then skipped. Effects and
    // voices go into separate groups, Effect and Dialog, which lets the stop hook below address
    // the voices alone.
    TutorialView::sEffectSoundHook.Install([](int32_t assetId) {
        if (AudioManager* audio = AudioManager::GetInstance()) audio->Play(SoundGroupType::Effect, assetId, 0, 0, nullptr, {}, {});
    });
    // Without an audio manager neither onStart nor userData reaches anyone, so the tutorial must
    // not wait for the start of a voice as its only way forward.
    TutorialView::sVoiceHook.Install([](int32_t assetId, OnSoundStartCallback onStart, std::any userData) {
        if (AudioManager* audio = AudioManager::GetInstance())
            audio->Play(SoundGroupType::Dialog, assetId, 0, 0, nullptr, std::move(onStart), {}, std::move(userData));
    });
    // Stops by group instead of by handle, so the tutorial need not remember which voice it began;
    // other sounds in the Dialog group are stopped with it.
    TutorialView::sStopVoicesHook.Install([] {
        if (AudioManager* audio = AudioManager::GetInstance()) audio->StopGroup(SoundGroupType::Dialog, 0);
    });
    TutorialView::sMakeUpTypesScrollHook.Install(
        [](float normalizedPosX) { ModelManager::GetRequired<MakeUpModel>()->TutorialTypesScroll(normalizedPosX); });
    // Answers the bare fact behind a tutorial check and leaves the wanted sense to the caller. A
    // type and its Not counterpart share one case: with card 5 in the bag both BagContainsCardID
    // and BagNotContainsCardID give true, and the caller has to turn the second round. No value
    // means that the fact could not be found out, which is different from false.
    TutorialModel::sStepFactHook.Install([](TutorialCheckType type, uint32_t id) -> std::optional<bool> {
        using C = TutorialCheckType;
        switch (type) {
        case C::BagContainsCardID:
        case C::BagNotContainsCardID: return ModelManager::GetRequired<CardBagModel>()->IsCardInBag(id);
        // Level 1 gives false and level 2 or above true. A card missing from the bag gives no
        // value instead of false, so it is not mistaken for a card still at level 1.
        case C::BagCardLevelLargerThanOne: {
            auto card = ModelManager::GetRequired<CardBagModel>()->GetCardDataByID(id);
            if (!card) return std::nullopt;
            return card->GetCardLevel() >= 2;
        }
        case C::TollgateAlreadyDone: return ModelManager::GetRequired<TollgateModel>()->IsCompleteByStageId(id);
        // Contains here means that the stage's open condition holds, not that the stage has been
        // played; the case above asks for completion. Without the stage data root nothing can be
        // said, so there is no value.
        case C::TollgateContainsID:
        case C::TollgateNotContainsID: {
            TollgateDataRoot* root = ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot();
            if (!root) return std::nullopt;
            return root->CheckTollgateOpenCondition(id);
        }
        case C::PhoneContainsID:
        case C::PhoneNotContainsID:
            for (const auto& record : ModelManager::GetRequired<FaceTimeModel>()->GetPBFMRecordDataListByType(TemplateConst::TELEPHONE))
                if (record && record->id == id) return true;
            return false;
        case C::BlogContainsID:
        case C::BlogNotContainsID: return ModelManager::GetRequired<BlogModel>()->GetBlogByID(static_cast<int32_t>(id)) != nullptr;
        // A post that is not there counts as not sent and gives false, unlike the missing card or
        // equipment, which give no value.
        case C::BlogSentID:
        case C::BlogNoSentID: {
            auto blog = ModelManager::GetRequired<BlogModel>()->GetBlogByID(static_cast<int32_t>(id));
            return blog && blog->IsBlogSent();
        }
        // The id in these checks and in CoffeeMenuHasID is a food group's, not a single food's.
        // The bag and the menu are asked separately, so a food can be held without being on the
        // menu.
        case C::FGroupContainsID:
        case C::FGroupNotContainsID: return ModelManager::GetRequired<CoffeeBuildModule>()->IsFoodInBagByFoodGroupId(id);
        case C::CoffeeMenuHasID: return ModelManager::GetRequired<CoffeeBuildModule>()->IsFoodInMenuByFoodGroupId(id);
        // One test on data covers both gaps: if the component is missing, data is null as well, so
        // equipment is known to be set when it is used in the return.
        case C::CoffeeEquipmentUnLock: {
            auto equipment = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleEquipment>();
            auto data = equipment ? equipment->GetEquipmentData(id) : nullptr;
            if (!data) return std::nullopt;
            return equipment->IsEquipmentUnlocked(data);
        }
        // True means that a free draw is available, the opposite of what the two names ask. This
        // follows the rule of the Not cases above, where the caller does the reversing.
        case C::DrawCardNotFree:
        case C::DrawCardNotFreeEveryDay: return ModelManager::GetRequired<DrawCardModel>()->IsCanFreeDrawById(id);
        default: return std::nullopt;
        }
    });
    UserDataModel::sFoodInitHook.Install([] { CafeFood()->OnPBFoodInitNotify(); });
    UserDataModel::sFoodAddHook.Install(
        [](std::shared_ptr<tvrprotocol::PBFoodAddNOTIFY> notify) { CafeFood()->OnPBFoodAddNOTIFY(std::move(notify)); });
    UserDataModel::sFoodModifyHook.Install(
        [](std::shared_ptr<tvrprotocol::PBFoodModifyNOTIFY> notify) { CafeFood()->OnPBFoodModifyNOTIFY(std::move(notify)); });
    UserDataModel::sRecipeAddHook.Install(
        [](std::shared_ptr<tvrprotocol::PBRecipeAddNOTIFY> notify) { CafeFood()->OnPBRecipeAddNOTIFY(std::move(notify)); });
    UserDataModel::sRecipeRemoveHook.Install(
        [](std::shared_ptr<tvrprotocol::PBRecipeRemoveNOTIFY> notify) { CafeFood()->OnPBRecipeRemoveNOTIFY(std::move(notify)); });
    // The success screen is queued with CoffeeBuildModule rather than opened here. The three ids
    // are stored by value in the std::any, so the reader has to ask for
    // FoodUpgradeSuccessUIParamData itself, not for a shared_ptr as the make-up's parameter needs.
    UserDataModel::sFoodUpgradeHook.Install([](int32_t oldFoodId, int32_t newFoodId, int32_t foodGroupId) {
        FoodUpgradeSuccessUIParamData upgrade;
        upgrade.oldFoodId = oldFoodId;
        upgrade.newFoodId = newFoodId;
        upgrade.foodGroupId = foodGroupId;
        ModelManager::GetRequired<CoffeeBuildModule>()->EnqueueCafeGlobalPopQueue(std::any(upgrade));
    });
    VIPModel::sRebuildShopHook.Install([] { ModelManager::GetRequired<ShopModel>()->RebuildAllShopItemData(); });
    PrivilegeModel::sMonthCardPrivilegesHook.Install(
        [] { return ModelManager::GetRequired<MonthCardModel>()->GetActivatedPrivileges(); });
    VIPPriorityView::sEnterCashShopHook.Install(
        [](uint32_t subCategory) { ShopModel::Enter(ShopCategory::Cash, subCategory, nullptr); });
    RoleNameView::sCommonModelHook.Install([]() -> IModel* { return ModelManager::GetRequired<CommonModel>().get(); });
    RoleNameView::sSetRoleNameHook.Install(
        [](const std::string& roleName) { MsgProxyManager::GetRequired<CommonMsgProxy>()->SendSetRoleName(roleName); });
    HeadNode::sRawImageGrayHook.Install(&FriendListView::SetRawImageGray);

    CoffeeBuildModule::sSendCafeGetHook.Install([] { MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeGetREQ(); });
    FGuestModel::sCompleteStoryHook.Install(
        [](uint32_t id, uint32_t index) { MsgProxyManager::GetRequired<FGuestMsgProxy>()->ReqGuestCompleteStory(id, index); });
    CoffeeBuildModule::sCafeMoneyReminderHook.Install([] {
        if (GameNotificationCenter* center = GameNotificationCenter::Instance()) center->RefreshCafeMoneyFullNotificationData();
    });
    ModuleOpenModel::sStageCompletedHook.Install(
        [](uint32_t stageId) { return ModelManager::GetRequired<TollgateModel>()->IsCompleteByStageId(stageId); });
    ModuleOpenModel::sStageOpenHook.Install(
        [](uint32_t stageId) { return ModelManager::GetRequired<TollgateModel>()->IsOpenByStageId(stageId); });
    ModuleOpenModel::sStageModelHook.Install([]() -> IModel* { return ModelManager::GetRequired<TollgateModel>().get(); });
    RedDotHooks::Install();
    Cafe_HangUpModel::sCapboardReminderHook.Install([] {
        if (GameNotificationCenter* center = GameNotificationCenter::Instance()) center->RefreshHangUpCapboardNotificationData();
    });
    CoffeeBuildMainView::sScreenOrientationHook.Install(
        [](int32_t orientation) { MsgProxyManager::GetRequired<GlobalMsgProxy>()->SendPBScreenOrientationREQ(orientation); });
    // Reward type 61 is looked up among the blog posts by id alone; other types go to
    // FaceTimeModel, which takes the type as well. So type 61 with id 5 asks for post 5, and type
    // 60 with id 5 asks FaceTimeModel about id 5 of type 60.
    CardFosterUpLevelView::sRewardOpenHook.Install([](uint32_t type, uint32_t id) {
        constexpr uint32_t kWeiboReward = 61;
        if (type == kWeiboReward) return ModelManager::GetRequired<BlogModel>()->IsHaveBlogByID(id);
        return ModelManager::GetRequired<FaceTimeModel>()->IsOpen(type, id);
    });
    // Works like the make-up confirmation above, but the answer is a std::function, which throws
    // when called empty, so it is tested along with the result. The tip takes the place of the
    // toggle's text, the last argument of Show.
    CardFosterUpLevelView::sConfirmHook.Install(
        [](const std::string& msg, const std::string& tip, std::function<void(bool, bool)> answer) {
            UIQuickBattleUseItemMsgBox::Show(msg, UIQuickBattleUseItemMsgBox::ResultDelegate([answer](std::shared_ptr<QuickBattleUseItemMsgBoxReturn> r) {
                                                 if (r && answer) answer(r->Operation, r->ToggleState);
                                             }),
                                             true, "", "", tip);
        });
    CardFosterBagItemGO::sItemSetAttrHook.Install([](tvrprotocol::PBE_CardOperation type, std::shared_ptr<tvrprotocol::PBItem> item) {
        MsgProxyManager::GetRequired<GlobalMsgProxy>()->SendPBItemSetAttrREQ(type, std::move(item));
    });

    Live2DComponent::sMakeUpHook.Install(
        [](Live2DComponent* live2d) { ModelManager::GetRequired<MakeUpModel>()->LoadHeroineLive2DMakeUp(live2d); });
    Live2DComponent::sMakeUpTalkHook.Install([](Live2DComponent* live2d, LoadMakeUpType type) {
        ModelManager::GetRequired<MakeUpModel>()->LoadHeroineLive2DMakeUpTalk(live2d, type);
    });

    // The stage entry, story list and result screens reach the shop, the kitchen's food tags, the
    // story's wait and the battle's level bars.
    StageEntryView::sShopOfferHook.Install([](uint32_t templateType, uint32_t id) -> std::optional<StageEntryView::ShopOffer> {
        // An item the shop does not have gives no offer at all, so the stage screen can tell that
        // from an item that exists but cannot be bought.
        auto item = ModelManager::GetRequired<ShopModel>()->GetShopItemData(templateType, id);
        if (!item) return std::nullopt;
        StageEntryView::ShopOffer offer;
        offer.priceCount = item->priceCount;
        // Calling front() on an empty list is undefined, so an item with no contents counts as 0.
        // With several contents only the first one's count is given.
        offer.itemCount = item->itemList.empty() ? 0 : item->itemList.front().count;
        offer.costName = item->costName;
        // Price and counts above are copied at this moment, but the right to buy is asked of the
        // item each time the function is called, so it can follow changes made while the screen is
        // open.
        offer.canBuy = [item](uint32_t num) { return item->CanBuy(num, false, false); };
        return offer;
    });
    StageEntryView::sShopBuyHook.Install([](uint32_t category, uint32_t id, uint32_t num, uint32_t price) {
        MsgProxyManager::GetRequired<ShopMsgProxy>()->SendShopBuy(category, id, num, price);
    });
    // The object is built for the effect its constructor has on the node and is destroyed at the
    // end of the statement, so nothing has to keep it.
    StageEntryView::sFoodTagItemHook.Install([](engine::GameObject* node) {
        if (node) CoffeeBuildFoodTagItem item(node);
    });
    // The wait comes from the EnterStoryWaitTime on the view's root; a null root or one without
    // the component gives 2.0, so the story name screen gets a wait in either case.
    UILevel_StoryName_UIRoot::sWaitTimeHook.Install([](engine::GameObject* root) {
        auto* wait = root ? root->GetComponent<EnterStoryWaitTime>() : nullptr;
        return wait ? wait->waitTime : 2.0f;
    });
    StageResultUI_CharacterNode::sPlayCharactorHook.Install(&UpLevelTween::PlayCharactor);
    StageResult_SuccessView::sPlayCardHook.Install(&UpLevelTween::PlayCard);
}

// Meant for start-up, before the features are used. The net layer's hooks go in first and those
// between features next; the hooks that need player data fetch it only when they are called, so
// they can be installed before a login. A new component type, or a hook for launch, login, SDK or
// audio, belongs here; one between two features belongs in InstallFloorHooks.
void FeatureHooks::Install() {
    HOTFIX_STATIC_VOID(FeatureHooks, Install, 0);
    NetHooks::Install();
    InstallFloorHooks();
    ScrollRectMove::RegisterComponent();
    StageMapMove::RegisterComponent();
    StageMapDrag::RegisterComponent();
    StageMap_InputParam::RegisterComponent();
    StageMapBgMove::RegisterComponent();
    Stage3DMap_InputParam::RegisterComponent();
    ActivityInnerLinkButtonStatus::RegisterComponent();
    ActivityInnerLink::RegisterComponent();
    ItemTrace2DWith3D::RegisterComponent();
    AddHudNode::RegisterComponent();
    BlogCycleList::RegisterComponent();
    Phone3D::RegisterComponent();
    GyroscopeCom::RegisterComponent();
    ActivityTV3D::RegisterComponent();
    TVComp::RegisterComponent();
    CardCycleList::RegisterComponent();
    // Install only leaves the request behind: RegisterProxies runs when MsgProxyManager calls the
    // hook, so this statement fetches no proxy by itself.
    MsgProxyManager::sRegisterProxiesHook.Install([] { RegisterProxies(); });
    Icon::IconFactory::InstallHooks();
    ItemTipManager::sShowHook.Install([](std::shared_ptr<ItemTipParam> tipParam) { ItemTipView::Show(std::move(tipParam)); });

    // The player's data and preferences.
    KestrelSDKAgent::sRoleInfoHook.Install([] { return ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo(); });
    KestrelSDKAgent::sVibrateOnHook.Install([] { return ModelManager::GetRequired<GlobalPrefsModel>()->VibrateStatus(); });
    AnalysisUtility::sRoleUIDHook.Install([] { return ModelManager::GetRequired<UserDataModel>()->GetRoleUID(); });
    TextManager::sRoleNameHook.Install([] { return ModelManager::GetRequired<UserDataModel>()->GetRoleName(); });
    UIServerItem::sSelectServerIDHook.Install(
        [] { return std::optional<int32_t>(ModelManager::GetRequired<GlobalPrefsModel>()->SelectServerID()); });
    // Name and level are given together or not at all. A player whose role has no name yet yields
    // no value, so the login code does not get a level without a name to go with it.
    LoginModel::sRoleHook.Install([]() -> std::optional<std::pair<std::string, uint32_t>> {
        auto user = ModelManager::GetRequired<UserDataModel>();
        if (!user->HasRoleName()) return std::nullopt;
        return std::make_pair(user->GetRoleName(), user->GetRoleLevel());
    });
    LoginModel::sSetSelectServerIDHook.Install(
        [](int32_t id) { ModelManager::GetRequired<GlobalPrefsModel>()->SetSelectServerID(id); });
    LoginBoardView::sShowWebHook.Install([](const std::string& url, engine::GameObject* bottomLeft, engine::GameObject* topRight) {
        UniWebManager::GetInstance()->ShowWeb(url, bottomLeft, topRight);
    });
    LoginBoardView::sHideWebHook.Install([] { UniWebManager::GetInstance()->HideUniWeb(); });
    LoginModel::sGlobalPrefsModelHook.Install([]() -> IModel* { return ModelManager::GetRequired<GlobalPrefsModel>().get(); });

    // The SDK's answers for feature models.
    KestrelSDKAgent::sWebviewLinkHook.Install([](const std::string& link) {
        // The link is followed before the page is closed. A plain close, the next hook, ends in
        // the same CloseView, so both ways of leaving the page end alike.
        ModelManager::GetRequired<InnerLinkModel>()->WebViewLinkJumpTo(link);
        ModelManager::GetRequired<WebURLModel>()->CloseView();
    });
    KestrelSDKAgent::sWebviewCloseHook.Install([] { ModelManager::GetRequired<WebURLModel>()->CloseView(); });
    KestrelSDKAgent::sChannelSessionHook.Install(
        [](const std::string& session) { MsgProxyManager::GetRequired<CommonMsgProxy>()->SendSessionPost(session); });
    // The launch screen hands over a loaded clip instead of an asset id, so it goes through
    // PlayAudioClip and not Play. If there is no audio manager at that moment, the launch goes on
    // without music.
    LaunchMainView::sPlayMusicHook.Install([](std::shared_ptr<engine::AudioClip> clip) {
        if (AudioManager* audio = AudioManager::GetInstance())
            audio->PlayAudioClip(SoundGroupType::BGM, std::move(clip), 0.0f, 0.0f);
    });
    // The four values are filled in by position, so their order here must match the fields of
    // BackgroundMove::Values. One model lookup serves all four.
    BackgroundMove::sValuesHook.Install([] {
        auto lobby = ModelManager::GetRequired<LobbyModel>();
        return BackgroundMove::Values{lobby->GetBGMoveSpeed(), lobby->GetBGMoveTime(), lobby->GetBGMoveAdjustSpeed(),
                                      lobby->GetBGTimeReverse()};
    });
    // If there is no audio manager, both callbacks are destroyed uncalled, so UI code must not
    // rely on the completion callback to go on.
    UIAudio::sPlayHook.Install([](SoundGroupType group, int32_t assetId, OnSoundStartCallback start,
                                  OnSoundCompleteCallback complete) {
        if (AudioManager* audio = AudioManager::GetInstance())
            audio->Play(group, assetId, 0.0f, 0.0f, nullptr, std::move(start), std::move(complete));
    });
    UIAudio::sStopHook.Install([](int32_t handle, float fadeOutSeconds) {
        if (AudioManager* audio = AudioManager::GetInstance()) audio->Stop(handle, fadeOutSeconds);
    });
    // No value stands for a missing audio manager; a volume of 0 is a real answer. A plain float
    // could not tell the two apart.
    AudioClipDelay::sEffectVolumeHook.Install([]() -> std::optional<float> {
        if (AudioManager* audio = AudioManager::GetInstance()) return audio->GetVolume(SoundGroupType::Effect);
        return std::nullopt;
    });
    DoTweenClass::sPlayAudioClipHook.Install([](SoundGroupType group, std::shared_ptr<engine::AudioClip> clip) {
        if (AudioManager* audio = AudioManager::GetInstance())
            audio->PlayAudioClip(group, std::move(clip), 0.0f, 0.0f);
    });
    // Finds the entry of the type FaSe in the current make-up and gives its id and value. With no
    // such entry the id is 0. Both arms spell out the pair type, because the conditional operator
    // needs them to agree.
    SpineMgr::sHairColourHook.Install([] {
        auto hair = ModelManager::GetRequired<MakeUpModel>()->GetMakeUpCurrentData()->GetMakeUpCurrentDataByDescType(
            MakeUpDescType::FaSe);
        return hair ? std::pair<uint32_t, std::string>{hair->ID, hair->value} : std::pair<uint32_t, std::string>{0, ""};
    });
    // Shows one mouth part out of a set by hiding the whole set first and then raising one, so the
    // part shown before cannot stay visible. With three parts and index 1 the opacities end as 0,
    // 1, 0; an index of -1 or 3 is outside the list and leaves all three hidden.
    Corvid::MakeupUtil::sMouthShowHook.Install([](engine::Component* model, const std::vector<std::string>& partIds, int index) {
        auto* comp = dynamic_cast<Live2DComponent*>(model);
        platform::Model2D* live2d = comp ? comp->GetLive2DModel() : nullptr;
        if (!live2d) return;
        for (const std::string& part : partIds) live2d->setPartsOpacity(part, 0);
        if (index >= 0 && static_cast<size_t>(index) < partIds.size()) live2d->setPartsOpacity(partIds[static_cast<size_t>(index)], 1);
    });
    SpineMaterialControl::sTexColorBlendHSBHook.Install(
        [](const engine::Texture2D& src, const engine::Texture2D& mask, engine::Texture2D& dest, int h, int s, int b) {
            Corvid::MakeupUtil::TexColorBlendHSB(src, mask, dest, h, s, b);
        });
    // The language crosses this border as a plain int32_t, so the launch code need not know
    // LANGUAGE_TYPE. The setter below casts straight back, so a caller has to pass a number that
    // belongs to the enum.
    LaunchStateManager::sGetVoiceLanguageTypeHook.Install(
        [] { return static_cast<int32_t>(ModelManager::GetRequired<GlobalPrefsModel>()->VoiceLanguageType()); });
    LaunchStateManager::sSetVoiceLanguageTypeHook.Install([](int32_t type) {
        ModelManager::GetRequired<GlobalPrefsModel>()->SetVoiceLanguageType(static_cast<LANGUAGE_TYPE>(type));
    });
    ConfigManager::sRefreshAudioConfigHook.Install([] {
        if (AudioManager* audio = AudioManager::GetInstance()) audio->RefreshConfig();
    });
    // Muting pauses all sounds rather than turning the volume down, so it has to be followed by
    // the resume hook below before they go on. Both do nothing while there is no audio manager.
    KestrelSDKAgent::sMuteAudioHook.Install([] {
        if (AudioManager* audio = AudioManager::GetInstance()) audio->PauseAll(0.0f);
    });
    KestrelSDKAgent::sResumeAudioHook.Install([] {
        if (AudioManager* audio = AudioManager::GetInstance()) audio->ResumeAll(0.0f);
    });
    KestrelSDKAgent::sEnterFromGameCenterHook.Install([] { ModelManager::GetRequired<ChannelGiftModel>()->SetEnterType(true); });
    KestrelSDKAgent::sVipLevelHook.Install(
        [](uint32_t level) { ModelManager::GetRequired<ChannelGiftModel>()->SetVipLevelDebug(level); });
    KestrelSDKAgent::sChannelDepositHook.Install(
        [](float deposit) { ModelManager::GetRequired<ChannelGiftModel>()->SetChannelDeposit(deposit); });
    KestrelSDKCallback::sRefreshStatusHook.Install([] { ModelManager::GetRequired<CertRewardModel>()->RefreshStatus(); });
    KestrelSDKCallback::sLogoutHook.Install([] { MsgProxyManager::GetRequired<CommonMsgProxy>()->SendLogout(true); });
    ShareModel::sIsNewPlayerHook.Install([] { return ModelManager::GetRequired<TutorialModel>()->IsNewPlayer(); });
    ShareModel::sSendShareAwardHook.Install(
        [](uint32_t id) { MsgProxyManager::GetRequired<ShareMsgProxy>()->SendShareAward(id); });
    BonusResourceChange::RegisterComponent();
    RedDotComp::RegisterComponent();
    KeepChargeSpecialListViewDrag::RegisterComponent();
    ThreeStatusButton::RegisterComponent();
    HelpComponent::RegisterComponent();
    PlayerAvatar::RegisterComponent();
    HeadNode::RegisterComponent();
    StoryInputBlink::RegisterComponent();
    EnterStoryWaitTime::RegisterComponent();
    DialogBoxItem::RegisterComponent();
    Story::UIImageEffectMove::RegisterComponent();
    Story::UIImageEffectShutter::RegisterComponent();
    Story::UIImageScrollSwitch::RegisterComponent();
    Story::UIImageInverseColor::RegisterComponent();
    LobbyFlyText::RegisterComponent();
    LobbyAlbumButtonShow::RegisterComponent();
    AchievementDockItemGO::RegisterComponent();
    AchievementItemGO::RegisterComponent();
    ModuleOpenDisplay::RegisterComponent();
    CardCG::RegisterComponent();
    CardInfoShow::RegisterComponent();
    RoundMoveIcon::RegisterComponent();
    // This call and the next register no component: they tell the draw check about this game's
    // views. The declarations are guarded by a static flag and the carousel source by its static
    // handle, so running Install again does not declare the rows twice.
    InstallCarouselPages();
    InstallDrawCheckDeclarations();
    DrawCardResourceShow::RegisterComponent();
    CardBagBigItemGO::RegisterComponent();
    CardFragmentCell::RegisterComponent();
    CardFosterBagItemGO::RegisterComponent();
    CardSortComp::RegisterComponent();
    ShopSubCategoryAutoFit::RegisterComponent();
    ShopViewTopBar::RegisterComponent();
    ChatCircleList::RegisterComponent();
    MessageListClass::RegisterComponent();
    Story::DialogBoxBg::RegisterComponent();
    CafeBuild_HangUpPop::RegisterComponent();
    CoffeeBuildNPCAttachment::RegisterComponent();
    CoffeeBuildNPCItem::RegisterComponent();
    CoffeeBuildNPCVisibleListener::RegisterComponent();
    CoffeeTopBar::RegisterComponent();
    CommentBoxTips::RegisterComponent();
    DateInstancePageMark::RegisterComponent();
    TriggerGiftsEntry::RegisterComponentType();
    // The components of the item icons, top bars, link buttons and character templates, and the
    // Lua-driven ones, which any feature's template may carry.
    PrivilegeLabel::RegisterComponentType();
    InnerLinkJumpTo::RegisterComponentType();
    ResourceItem::RegisterComponentType();
    Live2DComponent::RegisterComponentType();
    LuaBehaviour::RegisterComponentType();
}

// Runs from the hook given to MsgProxyManager in Install, not from Install itself. The proxies
// that the hooks above send through are all in this list; a new proxy has to be added here for its
// Register to be called in this step.
void FeatureHooks::RegisterProxies() {
    HOTFIX_STATIC_VOID(FeatureHooks, RegisterProxies, 0);
    using M = MsgProxyManager;
    M::GetRequired<GlobalMsgProxy>()->Register();
    M::GetRequired<CommonMsgProxy>()->Register();
    M::GetRequired<GameSettingMsgProxy>()->Register();
    M::GetRequired<LobbyMsgProxy>()->Register();
    M::GetRequired<RedDotProxy>()->Register();
    M::GetRequired<DateMsgProxy>()->Register();
    M::GetRequired<CoffeeShopBattleNetMessageProxy>()->Register();
    M::GetRequired<TollgateMsgProxy>()->Register();
    M::GetRequired<CardFosterMsgProxy>()->Register();
    M::GetRequired<CardBagMsgProxy>()->Register();
    M::GetRequired<CardFragmentMsgProxy>()->Register();
    M::GetRequired<AchievementMsgProxy>()->Register();
    M::GetRequired<BlogMsgProxy>()->Register();
    M::GetRequired<BlogSendMsgProxy>()->Register();
    M::GetRequired<TutorialMsgProxy>()->Register();
    M::GetRequired<MakeUpMsgProxy>()->Register();
    M::GetRequired<FaceTimeMsgProxy>()->Register();
    M::GetRequired<CoffeeBuildMsgProxy>()->Register();
    M::GetRequired<DrawCardMsgProxy>()->Register();
    M::GetRequired<MailMsgProxy>()->Register();
    M::GetRequired<GiftCodeMsgProxy>()->Register();
    M::GetRequired<AccompanyMsgProxy>()->Register();
    M::GetRequired<Cafe_HangUpMsgProxy>()->Register();
    M::GetRequired<TalesSystemMsgProxy>()->Register();
    M::GetRequired<StoryMsgProxy>()->Register();
    M::GetRequired<ShopMsgProxy>()->Register();
    M::GetRequired<Contacts_IndividualInfoMsgProxy>()->Register();
    M::GetRequired<QuickBuyMsgProxy>()->Register();
    M::GetRequired<FriendMsgProxy>()->Register();
    M::GetRequired<FriendChatMsgProxy>()->Register();
    M::GetRequired<BonusSystemMsgProxy>()->Register();
    M::GetRequired<SignInMsgProxy>()->Register();
    M::GetRequired<GiftBagMsgProxy>()->Register();
    M::GetRequired<FirstPurchaseMsgProxy>()->Register();
    M::GetRequired<OneYuanGiftMsgProxy>()->Register();
    M::GetRequired<VIPMsgProxy>()->Register();
    M::GetRequired<FundMsgProxy>()->Register();
    M::GetRequired<TriggerGiftsMsgProxy>()->Register();
    M::GetRequired<MonthCardMsgProxy>()->Register();
    M::GetRequired<Company_Album_CharactorListMsgProxy>()->Register();
    M::GetRequired<RebateMsgProxy>()->Register();
    M::GetRequired<RankMsgProxy>()->Register();
    M::GetRequired<ShareMsgProxy>()->Register();
    M::GetRequired<FGuestMsgProxy>()->Register();
    M::GetRequired<ChannelGiftMsgProxy>()->Register();
    M::GetRequired<MusicMsgProxy>()->Register();
}

}  // namespace client
