/*
 * Runs the lobby screen: its buttons and the touchable objects of the 3D room, the player's name,
 * level and avatar, the badges, and the gift, rebate and stamina entries. Awake finds the nodes
 * and binds the clicks, Init fills them from the models and prepares the camera, and between
 * OnEnable and OnDisable the view is subscribed to those models under its GUID. Model events
 * arrive in the Refresh methods, which reuse the update steps of Init. Phone and TV report their
 * camera zoom to OnCameraZoomIn, which moves the lobby's own UI out of the way or back.
 */
#include "features/lobby/LobbyAccompanyComponent.h"
#include "features/lobby/LobbyAlbumButtonShow.h"
#include "features/lobby/LobbyCoffeeBuildComponent.h"
#include "features/lobby/LobbyView.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/GiftTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/RecordBounds.h"
#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Instantiate.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/activity/AchievementModel.h"
#include "features/activity/ActivityTV3D.h"
#include "features/activity/WebURLModel.h"
#include "features/card/CardCG.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/dating/DateModel.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/lobbystate/LobbyModel.h"
#include "features/lobbystate/LobbyMsgProxy.h"
#include "features/makeup/MakeUpModel.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/Phone3D.h"
#include "features/player/PlayerAvatar.h"
#include "features/player/RebateModel.h"
#include "features/player/RebateMsgProxy.h"
#include "features/player/UserDataModel.h"
#include "features/reddot/RedDotComp.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/FirstPurchaseModel.h"
#include "features/shop/GiftBagData.h"
#include "features/shop/GiftBagModel.h"
#include "features/shop/OneYuanGiftModel.h"
#include "features/shop/ShopModel.h"
#include "features/social/FriendModel.h"
#include "features/stage/TollgateModel.h"
#include "features/story/StoryImageEffects.h"
#include "features/tutorial/TutorialModel.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr int64_t kLobbySecondsPerDay = 86400;

// Puts a0 for each "{0}" and then a1 for each "{1}": "{0}/{1}" with "30" and "100" gives "30/100".
// The search goes on behind the inserted value, so a value that contains its own key cannot loop
// forever. The second pass also reads what the first one inserted, which makes no difference for
// the plain numbers passed here.
std::string LobbyFormatTwo(std::string format, const std::string& a0, const std::string& a1) {
    for (const auto& [key, value] : {std::pair<const char*, const std::string&>{"{0}", a0}, {"{1}", a1}})
        for (size_t at = format.find(key); at != std::string::npos; at = format.find(key, at + value.size()))
            format.replace(at, 3, value);
    return format;
}

// The lobby's badges: each button with the client kinds and server red dots of what it opens.
struct LobbyBadge {
    // The node name AttachBadges looks up; a name without a node in the template is skipped there.
    const char* button;
    std::vector<ERedDotType> kinds;
    std::vector<uint32_t> serverIds;
};

// Built on the first call and kept for the whole run, so the returned reference stays valid. A new
// badge needs a row here and a dot node named kBadgeDotName under its button.
const std::vector<LobbyBadge>& LobbyBadges() {
    using T = ERedDotType;
    static const std::vector<LobbyBadge> badges = {
        {"button_task", {T::TASK_DAILY}, {}},
        {"button_Achievement", {T::TASK_ACHIEVEMENT}, {}},
        {"button_mailbox", {T::Mail_Unread}, {}},
        // The cafe's own kinds, then its server counters: equipment, popularity, full coin store,
        // order reward.
        {"button_coffeebuild",
         {T::CAFE_DISHANDEQUIPMENT, T::CAFE_VISIT_REWARD, T::CAFE_ORDER, T::CAFE_MAKEFOODFINISH, T::CAFE_CAPBOARDUPLEVEL,
          T::CAFE_NEW_EQUIPMENT},
         {100, 101, 102, 103}},
        {"button_bag", {T::CARD_UPSTAR_UPGRADE, T::CARD_FRAGMENT_TAB}, {}},
        {"button_date", {T::DATE_ENTRY}, {}},
        {"button_makeup", {T::MakeUp_NewItemLobby}, {}},
        {"button_Facetime", {T::FACETIME_TELEPHONE, T::FACETIME_MESSAGE}, {}},
        {"button_DrawCard", {T::DRAWCARD_ENTRY}, {}},
        {"button_MyFriend", {T::FRIEND}, {}},
        {"button_mall", {T::SHOP_ENTRY}, {}},
        {"button_checkpoint", {T::STAGE_ENTRY}, {}},
        {"button_3DMap", {T::STAGE_ENTRY}, {}},
        {"button_activity", {T::ACTIVITY_ENTRY}, {}},
    };
    return badges;
}

// Pads to at least two digits and never cuts: 7 gives "07", 123 gives "123". The buffer has room
// for the longest 64-bit number, 20 characters with its sign, and the terminator.
std::string LobbyTwoDigits(int64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

// Lets animations started in this frame take effect and stops them at its end. The refs are taken
// by value because the routine outlives the call that started it, and they are tested after the
// wait because either may be empty by then.
engine::Routine LobbyStopAtEndOfFrame(engine::Ref<engine::Animation> camera, engine::Ref<engine::Animation> ui) {
    co_await engine::WaitForEndOfFrame();
    if (camera) camera->Stop();
    if (ui) ui->Stop();
}

}  // namespace

LobbyView::LobbyView() { HOTFIX_CTOR(LobbyView, 0); }

std::shared_ptr<LobbyModel> LobbyView::LModel() {
    HOTFIX_FN(LobbyView, LModel, 0);
    // Looked up on first use and kept, so the accessor works from whichever method runs first.
    // CUserDataModel does the same.
    if (!mLobbyModel) mLobbyModel = ModelManager::GetRequired<LobbyModel>();
    return mLobbyModel;
}

std::shared_ptr<UserDataModel> LobbyView::CUserDataModel() {
    HOTFIX_FN(LobbyView, CUserDataModel, 0);
    if (!mUserDataModel) mUserDataModel = ModelManager::GetRequired<UserDataModel>();
    return mUserDataModel;
}

std::vector<LoadAssetDesc> LobbyView::GetPreloadList(std::any param) {
    HOTFIX_FN(LobbyView, GetPreloadList, 0, param);
    const int32_t avatar = PlayerAvatar::GetAvatarAssetID(CUserDataModel()->GetRoleAvatar());
    // A role without an avatar has no picture to load; asking for asset 0 would hold the build.
    if (avatar <= 0) return {};
    return {LoadAssetDesc(avatar, engine::AssetKind::Sprite)};
}

void LobbyView::ReleaseAssets() {
    HOTFIX_VOID(LobbyView, ReleaseAssets, 0);
    UIDialog::ReleaseAssets();
}

// A node that the template lacks leaves its ref empty or its button unbound, and the rest of the
// set-up goes on. The methods that use such refs later therefore test them first.
void LobbyView::Awake() {
    HOTFIX_VOID(LobbyView, Awake, 0);
    UIDialog::Awake();
    text_name_1 = engine::Ref<engine::GameObject>(GetItem(Text_name_1));
    level_text = engine::Ref<engine::GameObject>(GetItem(Level_text));
    engine::GameObject* bar = GetItem(Experience);
    experience = engine::Ref<engine::Slider>(bar ? bar->GetComponent<engine::Slider>() : nullptr);
    Experience_Text = engine::Ref<engine::GameObject>(GetItem(gameObject(), "Experience_Text"));
    // The experience numbers start hidden; a touch of the bar toggles them in OnClickSliderExp.
    Global::ShowItem(Experience_Text.get(), false);
    AcquireStaminaButton = engine::Ref<engine::GameObject>(GetItem("AcquireStamina"));

    using D = DelegateUtils::GameObjectDelegate;
    // Binds a handler to a node of this view by name and passes over names that are not found.
    // Objects of the 3D room are not covered by it; they are searched in the scene further down.
    auto bind = [this](const std::string& name, void (LobbyView::*handler)(engine::GameObject*)) {
        if (engine::GameObject* go = GetItem(name)) RegisterButtonClick(go, D::Method(this, handler));
    };
    bind("button_checkpoint", &LobbyView::OnClickCheckPoint);
    bind("button_3DMap", &LobbyView::OnClickCheck3DMapButtonPoint);
    bind("button_date", &LobbyView::OnClickDate);
    bind("button_bag", &LobbyView::OnClickBtnBag);
    bind("button_task", &LobbyView::OnClickBtnTask);
    bind("button_Achievement", &LobbyView::OnButtonAchievementCallBack);
    bind("button_makeup", &LobbyView::OnButtonMakeUpCallBack);
    bind("button_Character", &LobbyView::OnClickBtnProtagonist);
    bind("button_Facetime", &LobbyView::OnClickbutton_Facetime);
    bind("button_DrawCard", &LobbyView::OnClickbutton_DrawCard);
    bind("button_mailbox", &LobbyView::OnClickMailBox);
    bind("button_MyFriend", &LobbyView::OnClickMyFriend);
    bind("button_mall", &LobbyView::OnClickMall);
    bind("button_Atlas", &LobbyView::OnClickBtnAlbum);
    bind("button_setting", &LobbyView::OnClickBtnSetting);
    // The widgets must exist before OnEnable, because EnterWidgets enters just those that were
    // created here.
    AttachWidgets();
    AttachBadges();
    AttachAlbumPicture();
    m_QuestionnaireGobj = engine::Ref<engine::GameObject>(GetItem("button_quest"));
    bind("button_quest", &LobbyView::OnClickQuestionnaireButton);
    bind("ExperienceBg", &LobbyView::OnClickSliderExp);
    bind("AcquireStamina", &LobbyView::OnClickAcquireStaminaButton);
    // The room's objects are second ways into features that also have a button: the phone shares
    // its handler with button_Facetime and the pad with button_Atlas, so a change to either
    // handler affects both.
    if (engine::GameObject* go = engine::GameObject::Find("home_phone_screen"))
        RegisterButtonClick(go, D::Method(this, &LobbyView::OnClickbutton_Facetime));
    if (engine::GameObject* go = engine::GameObject::Find("home_pad_screen"))
        RegisterButtonClick(go, D::Method(this, &LobbyView::OnClickBtnAlbum));
    if (engine::GameObject* go = engine::GameObject::Find("home_tv_screen"))
        RegisterButtonClick(go, D::Method(this, &LobbyView::OnClickBtnActivity), 0.3f);
    if (engine::GameObject* go = engine::GameObject::Find("home_pipie"))
        RegisterButtonClick(go, D::Method(this, &LobbyView::OnClickBtnPipie));
    // The corner's gift-bag entries and its rebate carry buttons named "button_gift" too: the
    // offers button is the one among the feature buttons, found there without a namesake warning.
    if (engine::GameObject* buttons = GetItem("Buttons"))
        if (engine::GameObject* go = GetItem(buttons, "button_gift")) RegisterButtonClick(go, D::Method(this, &LobbyView::OnClickBtnPipie));

    engine::GameObject* activity = GetItem("button_activity");
    // Has to come before the lookup in the next line, which may find the very component that this
    // call adds.
    AttachTv(activity);
    tv = engine::Ref<ActivityTV3D>(activity ? activity->GetComponentInChildren<ActivityTV3D>(true) : nullptr);
    engine::GameObject* phoneScreen = engine::GameObject::Find("home_phone_screen", true);
    // Stays empty when the room has no phone screen; OnClickbutton_Facetime then does nothing.
    phone = engine::Ref<Phone3D>(phoneScreen ? phoneScreen->GetComponent<Phone3D>() : nullptr);
}

// Fills the view from the models, then places the room's buttons and prepares the camera. The
// order at the end matters: the icons are placed from the camera's pose before the entry animation
// plays on it, and that animation needs the cameraAnimation that InitCameraAnim finds.
void LobbyView::Init(std::any param) {
    HOTFIX_VOID(LobbyView, Init, 0, param);
    UIDialog::Init(param);
    UpdateRoleName();
    UpdateLevel();
    UpdateRoleAvatar();
    // An empty parameter means no filter, so an entry is made for the groups in general and not
    // just for newly arrived ones.
    InitGiftBag(std::any());
    InitPurchase();
    InitRebate();
    SetShowAcquireStaminaButtonStatus();
    Init2DIconPositonBy3D();
    InitCameraAnim();
    // A non-empty entry state is the name of a camera clip to come back from. Without one the
    // camera has nothing to play, and the gyro is started at once.
    const std::string enterState = LModel()->GetEnterState();
    if (!enterState.empty()) AnimStopAtEndByName(enterState, true);
    else LModel()->StartGyro();
}

void LobbyView::Start() {
    HOTFIX_VOID(LobbyView, Start, 0);
    UIDialog::Start();
    ModelManager::GetRequired<FaceTimeModel>()->ShowFaceTimeStory();
}

void LobbyView::OnEnable() {
    HOTFIX_VOID(LobbyView, OnEnable, 0);
    UIDialog::OnEnable();
    using T = ModelUtils::TypeDelegate;
    // The GUID is the key of all these subscriptions, and OnDisable removes them by it. The two
    // lists must name the same models: one missing there would go on calling into a disabled view.
    const std::string& guid = GetGUID();
    CUserDataModel()->AddDelegate(guid, T::Method(this, &LobbyView::UserDataRefresh));
    ModelManager::GetRequired<GiftBagModel>()->AddDelegate(guid, T::Method(this, &LobbyView::GiftBagRefresh));
    ModelManager::GetRequired<FirstPurchaseModel>()->AddDelegate(guid, T::Method(this, &LobbyView::FirstPurchaseRefresh));
    ModelManager::GetRequired<OneYuanGiftModel>()->AddDelegate(guid, T::Method(this, &LobbyView::OneYuanRefresh));
    LModel()->AddDelegate(guid, T::Method(this, &LobbyView::OneLobbyModelRefresh));
    ModelManager::GetRequired<RebateModel>()->AddDelegate(guid, T::Method(this, &LobbyView::RebateRefresh));
    ModelManager::GetRequired<ChannelGiftModel>()->AddDelegate(guid, T::Method(this, &LobbyView::ChannelGiftRefresh));
    EnterWidgets();
}

void LobbyView::OnDisable() {
    HOTFIX_VOID(LobbyView, OnDisable, 0);
    UIDialog::OnDisable();
    const std::string& guid = GetGUID();
    CUserDataModel()->RemoveDelegate(guid);
    ModelManager::GetRequired<GiftBagModel>()->RemoveDelegate(guid);
    ModelManager::GetRequired<FirstPurchaseModel>()->RemoveDelegate(guid);
    ModelManager::GetRequired<OneYuanGiftModel>()->RemoveDelegate(guid);
    LModel()->RemoveDelegate(guid);
    ModelManager::GetRequired<RebateModel>()->RemoveDelegate(guid);
    ModelManager::GetRequired<ChannelGiftModel>()->RemoveDelegate(guid);
    // The counterpart of EnterWidgets in OnEnable, so the widgets are active just as long as the
    // view's subscriptions.
    ExitWidgets();
}

void LobbyView::OnDestroy() {
    HOTFIX_VOID(LobbyView, OnDestroy, 0);
    UIDialog::OnDestroy();
    DestroyWidgets();
    // The TV banner is a view of its own and would stay open without this call. UIManager may
    // already be gone during teardown, so its presence is tested first.
    if (UIManager::HasInstance()) UIManager::GetInstance()->Close("UITvBanner");
}

void LobbyView::AttachTv(engine::GameObject* activity) {
    HOTFIX_VOID(LobbyView, AttachTv, 0, activity);
    // The template is read by layers that know neither the TV nor its picture switch, so the
    // screen puts them on its "TV" node.
    engine::GameObject* screen = activity ? GetItem(activity, "TV") : nullptr;
    // A TV that already carries the component is left as it is, so a repeated call adds nothing
    // and a screen set up in the template keeps its settings.
    if (!screen || screen->GetComponent<ActivityTV3D>()) return;
    // The picture switch goes on first, so that it is already there when the TV component is
    // created.
    if (!screen->GetComponent<Story::UIImageScrollSwitch>()) screen->AddComponent<Story::UIImageScrollSwitch>();
    screen->AddComponent<ActivityTV3D>()->UniqueReceiverName = kTvReceiverName;
}

// A widget is made only for a button that exists. The pointer stays null otherwise, which is why
// the Enter, Exit and Destroy steps test each one.
void LobbyView::AttachWidgets() {
    HOTFIX_VOID(LobbyView, AttachWidgets, 0);
    if (engine::GameObject* go = GetItem("button_accompany")) lobbyAccompanyComponent = std::make_shared<LobbyAccompanyComponent>(go);
    if (engine::GameObject* go = GetItem("button_coffeebuild"))
        lobbyCoffeeBuildComponent = std::make_shared<LobbyCoffeeBuildComponent>(go);
}

void LobbyView::AttachBadges() {
    HOTFIX_VOID(LobbyView, AttachBadges, 0);
    // A badge reads its lists and subscribes once, when it first becomes active: its button is
    // held inactive until the lists are in.
    for (const LobbyBadge& spec : LobbyBadges()) {
        engine::GameObject* button = GetItem(spec.button);
        // A button that already has its badge is skipped, which keeps a second call from adding
        // the same kinds twice.
        if (!button || button->GetComponent<RedDotComp>()) continue;
        engine::GameObject* dot = GetItem(button, kBadgeDotName);
        if (!dot) {
            Log::LogError("@@@LobbyView AttachBadges: no " + std::string(kBadgeDotName) + " under " + spec.button);
            continue;
        }
        // Remembered so that a button the template or another step has hidden is still hidden
        // after the set-up.
        const bool wasActive = button->activeSelf();
        button->SetActive(false);
        auto* badge = button->AddComponent<RedDotComp>();
        for (ERedDotType kind : spec.kinds) badge->settings.push_back({kind, {}, false});
        for (uint32_t id : spec.serverIds) badge->serverRedDot.push_back({id, false});
        badge->m_RedDotGobj = engine::Ref<engine::GameObject>(dot);
        // The dot starts hidden, so that none shows before the badge has evaluated its kinds.
        dot->SetActive(false);
        button->SetActive(wasActive);
    }
}

void LobbyView::AttachAlbumPicture() {
    HOTFIX_VOID(LobbyView, AttachAlbumPicture, 0);
    engine::GameObject* button = GetItem("button_Atlas");
    engine::GameObject* card = button ? GetItem(button, kAlbumCardName) : nullptr;
    // The button show component marks a finished set-up; with it in place the card is not touched
    // again.
    if (!card || card->GetComponent<LobbyAlbumButtonShow>()) return;
    // The cycle reads its card picture when created and starts when enabled, so both are put on
    // while the node is inactive and the default picture is set before it shows.
    const bool wasActive = card->activeSelf();
    card->SetActive(false);
    if (!card->GetComponent<CardCG>()) card->AddComponent<CardCG>();
    card->AddComponent<LobbyAlbumButtonShow>()->defaultPictureId = kAlbumDefaultPicture;
    card->SetActive(wasActive);
}

void LobbyView::EnterWidgets() {
    HOTFIX_VOID(LobbyView, EnterWidgets, 0);
    if (lobbyAccompanyComponent) lobbyAccompanyComponent->Enter();
    if (lobbyCoffeeBuildComponent) lobbyCoffeeBuildComponent->Enter();
}

void LobbyView::ExitWidgets() {
    HOTFIX_VOID(LobbyView, ExitWidgets, 0);
    if (lobbyAccompanyComponent) lobbyAccompanyComponent->Exit();
    if (lobbyCoffeeBuildComponent) lobbyCoffeeBuildComponent->Exit();
}

// Each widget gets its Destory call while it still exists, then the pointers are dropped. A later
// EnterWidgets or ExitWidgets finds null and does nothing.
void LobbyView::DestroyWidgets() {
    HOTFIX_VOID(LobbyView, DestroyWidgets, 0);
    if (lobbyAccompanyComponent) lobbyAccompanyComponent->Destory();
    if (lobbyCoffeeBuildComponent) lobbyCoffeeBuildComponent->Destory();
    lobbyAccompanyComponent.reset();
    lobbyCoffeeBuildComponent.reset();
}

void LobbyView::UserDataRefresh(const std::any& ty, const std::any& param) {
    HOTFIX_VOID(LobbyView, UserDataRefresh, 0, ty, param);
    // The cast matches the exact type, so the event kind has to be sent as an int32_t. An enum
    // value or an unsigned number put in directly would give null here and be ignored.
    const auto* kind = std::any_cast<int32_t>(&ty);
    if (!kind) return;
    switch (static_cast<UserDataModelType>(*kind)) {
        case UserDataModelType::UpdateLevelAndExp: UpdateLevel(); break;
        case UserDataModelType::UpdateAvatar: UpdateRoleAvatar(); break;
        case UserDataModelType::UpdateRoleName: UpdateRoleName(); break;
        default: break;
    }
}

void LobbyView::GiftBagRefresh(const std::any& ty, const std::any& param) {
    HOTFIX_VOID(LobbyView, GiftBagRefresh, 0, ty, param);
    // The kind is checked here and the parameter passed on unopened, because its type depends on
    // the kind; UpdateGiftBag casts it case by case.
    if (const auto* kind = std::any_cast<int32_t>(&ty)) UpdateGiftBag(*kind, param);
}

void LobbyView::UpdateRoleName() {
    HOTFIX_VOID(LobbyView, UpdateRoleName, 0);
    SetItemText(text_name_1.get(), CUserDataModel()->GetRoleName());
}

// Shows the level, and the experience as a share of what the level's row asks for: 30 of 120 sets
// the bar to 0.25. Init calls it once and UserDataRefresh again on each level or experience event.
void LobbyView::UpdateLevel() {
    HOTFIX_VOID(LobbyView, UpdateLevel, 0);
    const uint32_t level = CUserDataModel()->GetRoleLevel();
    const uint32_t exp = CUserDataModel()->GetRoleExp();
    SetItemText(level_text.get(), std::to_string(level));
    const tvrtemplate::PLAYERLV* row = TemplateManager::GetInstance()->GetPLAYERLVById(level);
    const uint32_t need = row ? row->exp : 0;
    // A level without a row (or with no experience to gain) shows a full bar rather than a
    // division by zero.
    if (experience) experience->SetValue(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f);
    SetItemText(Experience_Text.get(), LobbyFormatTwo(TextManager::GetInstance()->GetLocalizationString(kTextExperience, false),
                                                      std::to_string(exp), std::to_string(need)));
    // The questionnaire button is decided here as well, so its visibility is asked for again
    // whenever level or experience changes.
    Global::ShowItem(m_QuestionnaireGobj.get(), LModel()->IsShowQuestionnaire());
}

void LobbyView::UpdateRoleAvatar() {
    HOTFIX_VOID(LobbyView, UpdateRoleAvatar, 0);
    engine::GameObject* node = GetItem("PlayerHeadNode");
    if (!node) return;
    auto* avatar = node->GetComponent<PlayerAvatar>();
    // The component is added on the first call and reused afterwards, so a change of avatar only
    // sets the new id.
    if (!avatar) avatar = node->AddComponent<PlayerAvatar>();
    avatar->SetAvatar(CUserDataModel()->GetRoleAvatar());
}

// Shows or hides the stamina button and renews the timers for the next change. The timers lead
// back here through ShowAcquireStaminaButtonContDownCallback, so the two methods keep each other
// going; model events and Init enter the same cycle.
void LobbyView::SetShowAcquireStaminaButtonStatus() {
    HOTFIX_VOID(LobbyView, SetShowAcquireStaminaButtonStatus, 0);
    const bool can = LModel()->IsCanAcquireStamina();
    SetShowAcquireStaminaButtonContDown();
    if (AcquireStaminaButton) Global::ShowItem(AcquireStaminaButton.get(), can);
}

// Queues timers for the moments when the stamina button may have to change. The global value is a
// flat list of hour pairs, start then end: 12, 14, 18, 20 stands for the windows 12 to 14 and 18
// to 20. The hours are compared with the clock of UTC+8 and not with the device's local time.
void LobbyView::SetShowAcquireStaminaButtonContDown() {
    HOTFIX_VOID(LobbyView, SetShowAcquireStaminaButtonContDown, 0);
    const std::vector<uint32_t>& list =
        TemplateManager::GetInstance()->GetGlobalValueUintList(LobbyModel::kGlobalDinnerWindows);
    if (list.empty()) return;
    const DateTime now = TimeUtil::UnixTimestampToDateTimeUtcE8(TimeUtil::GetUtcNowTimestamp());
    const int64_t h = now.Hour();
    const int64_t sinceMidnight = h * 3600 + now.Minute() * 60 + now.Second();
    const auto callback = DelegateUtils::ObjectDelegate::Method(this, &LobbyView::ShowAcquireStaminaButtonContDownCallback);
    // Turns an hour into seconds from now. At 13:30 (48600 seconds into the day) hour 14 gives
    // 50400 - 48600 = 1800. With a day's offset, hour 12 asked at 21:00 gives 43200 + 86400 -
    // 75600 = 54000, which is 15 hours.
    auto add = [&](int64_t hour, int64_t dayOffset) {
        AddCountDownTimer(static_cast<float>(hour * 3600 + dayOffset * kLobbySecondsPerDay - sinceMidnight), callback,
                          std::any());
    };
    // Refreshes can come at any time, so what an earlier call queued is cleared before new timers
    // are added. It must stay ahead of the adds, which use the same callback and would be cleared
    // with the rest.
    RemoveCountDownTimer(callback);
    const size_t count = list.size();
    if (LModel()->IsCanAcquireStamina()) {
        // While stamina can be taken, the end of the current window is the one moment to wait for;
        // the callback then comes back and chooses anew. The bound 2 * k + 1 < count also leaves
        // out a last start hour that has no end.
        for (size_t k = 0; 2 * k + 1 < count; ++k) {
            if (list[2 * k] <= h && h <= list[2 * k + 1]) {
                add(list[2 * k + 1], 0);
                return;
            }
        }
        return;
    }
    // Takes the first window whose start hour is still ahead, which relies on the list being in
    // ascending order. With the windows above, 15:00 picks 18 to 20 and queues 10800 and 18000
    // seconds. At 13:00 with nothing to take, the window 12 to 14 is passed over and 18 is next as
    // well.
    for (size_t k = 0; 2 * k + 1 < count; ++k) {
        if (list[2 * k] > h) {
            add(list[2 * k], 0);
            add(list[2 * k + 1], 0);
            return;
        }
    }
    // No window starts later today, so the first one of tomorrow is queued. That needs one
    // complete pair.
    if (count < 2) return;
    add(list[0], 1);
    add(list[1], 1);
}

void LobbyView::ShowAcquireStaminaButtonContDownCallback(std::any param) {
    HOTFIX_VOID(LobbyView, ShowAcquireStaminaButtonContDownCallback, 0, param);
    SetShowAcquireStaminaButtonStatus();
}

void LobbyView::Init2DIconPositonBy3D() {
    HOTFIX_VOID(LobbyView, Init2DIconPositonBy3D, 0);
    // The lobby room's own camera: another scene loaded beside it (a role home being left) has one
    // of the same name.
    engine::GameObject* camera3D = engine::GameObject::Find(cameraPath);
    engine::GameObject* camera2D = engine::GameObject::Find("MainCamera");
    if (!camera3D || !camera2D || !camera3D->GetComponent<engine::Camera>() || !camera2D->GetComponent<engine::Camera>())
        return;
    // Each pair is an object of the room and the button that is laid over it on the screen.
    for (const auto& [object3D, button] : {std::pair<const char*, const char*>{"home_phone_screen", "button_Facetime"},
                                           {"home_pad_screen", "button_Atlas"},
                                           {"home_key", "button_accompany"}})
        Transform2DPositionFrom3D(camera3D, engine::GameObject::Find(object3D), camera2D, GetItem(button));
}

// Moves a UI node to where a room object appears on the screen: the object's world position goes
// through the 3D camera to a screen point, and through the 2D camera back into the UI's world.
// Nothing moves if a camera or node is missing, or if the target is not a UI node with a
// RectTransform.
void LobbyView::Transform2DPositionFrom3D(engine::GameObject* camera3D, engine::GameObject* go3D,
                                          engine::GameObject* camera2D, engine::GameObject* go2D) {
    HOTFIX_STATIC_VOID(LobbyView, Transform2DPositionFrom3D, 0, camera3D, go3D, camera2D, go2D);
    auto* cam3 = camera3D ? camera3D->GetComponent<engine::Camera>() : nullptr;
    auto* cam2 = camera2D ? camera2D->GetComponent<engine::Camera>() : nullptr;
    if (!cam3 || !cam2 || !go3D || !go2D || !dynamic_cast<engine::RectTransform*>(go2D->transform())) return;
    const engine::Vector3 p = cam3->WorldToScreenPoint(go3D->transform()->position());
    go2D->transform()->SetPosition(cam2->ScreenToWorldPoint(p));
}

// Finds the camera's animation for AnimStopAtEndByName and connects the phone to the camera.
// Without the camera node both are left out, and OnClickbutton_Facetime tries the phone's part
// again on a touch.
void LobbyView::InitCameraAnim() {
    HOTFIX_VOID(LobbyView, InitCameraAnim, 0);
    engine::GameObject* cam = engine::GameObject::Find(cameraPath);
    if (!cam) {
        Log::LogError("InitCameraAnim(): canot find SceneRoot/camer/center_Camera");
        return;
    }
    cameraAnimation = engine::Ref<engine::Animation>(cam->GetComponent<engine::Animation>());
    // A phone that already has its camera animation is connected and is not set up a second time.
    if (Phone3D* p = phone.get(); p && !p->cameraAnimation) {
        p->InitCam(cameraPath, camMoveAnimName_Phone);
        p->OnCameraZoomIn = DelegateUtils::BoolDelegate::Method(this, &LobbyView::OnCameraZoomIn);
    }
}

void LobbyView::OnCameraZoomIn(bool zoomedIn) {
    HOTFIX_VOID(LobbyView, OnCameraZoomIn, 0, zoomedIn);
    // Zooming in plays the UI's move backwards and zooming out plays it forwards, hence the
    // negation.
    PlayLobbyUIAnimation(!zoomedIn);
}

// Plays the lobby UI's move clip in either direction. True runs it forwards from 0; false starts
// at its full length with speed -1, so a clip of 0.5 seconds runs from 0.5 down to 0.
void LobbyView::PlayLobbyUIAnimation(bool inverse) {
    HOTFIX_VOID(LobbyView, PlayLobbyUIAnimation, 0, inverse);
    engine::GameObject* self = gameObject();
    auto* group = self->GetComponent<engine::CanvasGroup>();
    if (!group) group = self->AddComponent<engine::CanvasGroup>();
    // Set before the clip is looked up, so the buttons are locked during a zoom even when the view
    // has no such animation.
    group->SetInteractable(inverse);
    auto* animation = self->GetComponent<engine::Animation>();
    engine::AnimationState* state = animation ? animation->GetState(lobbyMoveAnimName) : nullptr;
    if (!state) return;
    // Stopped first, so that a move still under way restarts from the time set below.
    animation->Stop(lobbyMoveAnimName);
    state->time = inverse ? 0.0f : state->length();
    state->speed = inverse ? 1.0f : -1.0f;
    animation->Play(lobbyMoveAnimName);
}

// Brings the lobby back from another screen: the camera clip is set to its last moment with speed
// -1, and WaitSecondStopAnim stops it at the end of the same frame. A missing clip skips just that
// step, but without a camera animation the UI part is skipped too.
void LobbyView::AnimStopAtEndByName(const std::string& name, bool isAppearUI) {
    HOTFIX_VOID(LobbyView, AnimStopAtEndByName, 0, name, isAppearUI);
    engine::Animation* camera = cameraAnimation.get();
    if (!camera) return;
    if (engine::AnimationState* state = camera->GetState(name)) {
        camera->Stop(name);
        state->time = state->length();
        state->speed = -1;
        camera->Play(name);
    }
    if (isAppearUI) {
        // Fetched here and kept in the member, because WaitSecondStopAnim hands it on to the
        // routine.
        uiAnimation = engine::Ref<engine::Animation>(gameObject()->GetComponent<engine::Animation>());
        if (engine::Animation* ui = uiAnimation.get()) {
            if (engine::AnimationState* state = ui->GetState(lobbyMoveAnimName)) {
                ui->Stop(lobbyMoveAnimName);
                state->speed = 1;
                ui->Play(lobbyMoveAnimName);
            }
        }
    }
    WaitSecondStopAnim(isAppearUI);
}

void LobbyView::WaitSecondStopAnim(bool isAppearUI) {
    HOTFIX_VOID(LobbyView, WaitSecondStopAnim, 0, isAppearUI);
    // An empty ref in place of the UI's animation tells the routine to leave the UI alone.
    StartCoroutine(LobbyStopAtEndOfFrame(cameraAnimation, isAppearUI ? uiAnimation : engine::Ref<engine::Animation>()));
}

void LobbyView::ShowView(const std::string& name) {
    HOTFIX_VOID(LobbyView, ShowView, 0, name);
    UIManager::GetInstance()->Show(name, std::any());
}

// Returns the selected stage if its chapter is of type 1, and 0 in the other cases: nothing
// selected, no chapter found for the stage, or a chapter of another type. Both callers turn 0 into
// an empty parameter.
uint32_t LobbyView::NormalChapterStageToEnter() {
    HOTFIX_FN(LobbyView, NormalChapterStageToEnter, 0);
    const uint32_t stageId = ModelManager::GetRequired<TollgateModel>()->GetSelectEnterStageId();
    if (stageId == 0) return 0;
    const tvrtemplate::CHAPTER* chapter = TemplateManager::GetInstance()->GetCHAPTERByBattleId(stageId);
    return chapter && chapter->chapter_type == 1 ? stageId : 0;
}

void LobbyView::OnClickCheckPoint(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickCheckPoint, 0, go);
    const uint32_t stageId = NormalChapterStageToEnter();
    // The parameter is either a uint32_t or empty. The ternary keeps a 0 from travelling on as if
    // it were a stage id.
    UIManager::GetInstance()->Show("uilevel_map", stageId != 0 ? std::any(stageId) : std::any());
}

void LobbyView::OnClickCheck3DMapButtonPoint(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickCheck3DMapButtonPoint, 0, go);
    const uint32_t stageId = NormalChapterStageToEnter();
    // Takes the same stage choice as OnClickCheckPoint, but goes through the model's Enter and
    // does not open a view by name itself.
    ModelManager::GetRequired<TollgateModel>()->Enter(stageId != 0 ? std::any(stageId) : std::any());
}

void LobbyView::OnClickDate(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickDate, 0, go);
    ModelManager::GetRequired<DateModel>()->Enter(true);
}

void LobbyView::OnClickBtnBag(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickBtnBag, 0, go);
    ShowView("uicard_inventory");
}

void LobbyView::OnClickBtnTask(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickBtnTask, 0, go);
    // Does not show the view itself: the key is left with the model, and the task list's answer
    // opens it. LobbyEntries::Open makes the matching call, so the two should stay alike.
    ModelManager::GetRequired<AchievementModel>()->SetViewKey("uitask_daily", true);
}

void LobbyView::OnButtonAchievementCallBack(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnButtonAchievementCallBack, 0, go);
    ModelManager::GetRequired<AchievementModel>()->SetViewKey("uiachievement", false);
}

void LobbyView::OnButtonMakeUpCallBack(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnButtonMakeUpCallBack, 0, go);
    ModelManager::GetRequired<MakeUpModel>()->Enter(std::any(), true);
}

void LobbyView::OnClickBtnProtagonist(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickBtnProtagonist, 0, go);
    ShowView("uiproperty_main");
}

void LobbyView::OnClickbutton_Facetime(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickbutton_Facetime, 0, go);
    Phone3D* p = phone.get();
    if (!p) return;
    // Makes up for InitCameraAnim when it could not connect the phone. The arguments must match
    // the ones used there, or the zoom would depend on which of the two ran first.
    if (!p->cameraAnimation) {
        p->InitCam(cameraPath, camMoveAnimName_Phone);
        p->OnCameraZoomIn = DelegateUtils::BoolDelegate::Method(this, &LobbyView::OnCameraZoomIn);
    }
    p->OnClickPhone3D();
}

void LobbyView::OnClickbutton_DrawCard(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickbutton_DrawCard, 0, go);
    ModelManager::GetRequired<DrawCardModel>()->Enter(std::any());
}

void LobbyView::OnClickMailBox(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickMailBox, 0, go);
    ShowView("uimailbox");
}

void LobbyView::OnClickMyFriend(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickMyFriend, 0, go);
    // Opening the friends view counts as having seen the notice, so the flag is cleared before the
    // view shows.
    ModelManager::GetRequired<FriendModel>()->IsShowLobbyRedDot = false;
    ShowView("uimyfriends");
}

void LobbyView::OnClickMall(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickMall, 0, go);
    ShopModel::Enter(ShopCategory::Token, 0, nullptr);
}

void LobbyView::OnClickBtnAlbum(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickBtnAlbum, 0, go);
    ModelManager::GetRequired<DateModel>()->Enter(true);
}

void LobbyView::OnClickBtnSetting(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickBtnSetting, 0, go);
    ShowView("uisetting");
}

void LobbyView::OnClickbutton_Accompany(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickbutton_Accompany, 0, go);
    ModelManager::GetRequired<CoffeeBuildModule>()->Enter(true);
}

void LobbyView::OnClickQuestionnaireButton(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickQuestionnaireButton, 0, go);
    ModelManager::GetRequired<WebURLModel>()->ShowQuestionnairePage();
}

void LobbyView::OnClickSliderExp(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickSliderExp, 0, go);
    if (engine::GameObject* text = Experience_Text.get()) Global::ShowItem(text, !text->activeSelf());
}

void LobbyView::OnClickAcquireStaminaButton(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickAcquireStaminaButton, 0, go);
    // Asked again at the touch, because the button may still be on screen from the last refresh
    // although nothing can be taken any more.
    if (!LModel()->IsCanAcquireStamina()) return;
    const int32_t index = LModel()->GetCanAcquireStaminaIndex();
    // A negative index means that no window applies, and no request is sent for it.
    if (index >= 0) MsgProxyManager::GetRequired<LobbyMsgProxy>()->SendAcquireStaminaREQ(index);
}

void LobbyView::OnClickBtnActivity(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickBtnActivity, 0, go);
    ActivityTV3D* t = tv.get();
    if (!t) return;
    // The TV is connected to the camera on its first touch, and the flag keeps later touches from
    // doing it again. Its zoom reports to the same OnCameraZoomIn as the phone's.
    if (!mTvCamInit) {
        t->InitCam(cameraPath, camMoveAnimName);
        t->OnCameraZoomIn = DelegateUtils::BoolDelegate::Method(this, &LobbyView::OnCameraZoomIn);
        mTvCamInit = true;
    }
    t->OnClickMe();
}

void LobbyView::OnClickBtnPipie(engine::GameObject* go) {
    HOTFIX_VOID(LobbyView, OnClickBtnPipie, 0, go);
    ShowView("UICharge_SpecialList");
}

// ---- the gift-bag, purchase and rebate corner

engine::GameObject* LobbyView::GetGiftBagEntry(uint32_t groupId) {
    HOTFIX_FN(LobbyView, GetGiftBagEntry, 0, groupId);
    // Uses find because operator[] would add an empty entry for an unknown group, and InitGiftBag
    // compares the map's size with its limit.
    auto it = mDictGiftBags.find(groupId);
    return it == mDictGiftBags.end() ? nullptr : it->second.get();
}

// Shows one of the entry's two roots: the one for a gift that can be taken now, or the one with
// the time left. The time is written once per call and moves on with the next UpdateLeftTime
// event; 3700 seconds left read "01:01:40".
void LobbyView::SetGiftEntryState(engine::GameObject* entry, uint32_t groupId) {
    HOTFIX_VOID(LobbyView, SetGiftEntryState, 0, entry, groupId);
    std::shared_ptr<GiftBagData> data = mGiftBagModel ? mGiftBagModel->GetGiftBagData(groupId) : nullptr;
    if (!entry || !data) return;
    engine::GameObject* can = GetItem(entry, "CanReceiveRoot");
    engine::GameObject* cannot = GetItem(entry, "CannotReceiveRoot");
    if (data->IsAvalibleGet()) {
        Global::ShowItem(can, true);
        Global::ShowItem(cannot, false);
        return;
    }
    Global::ShowItem(can, false);
    Global::ShowItem(cannot, true);
    const TimeSpan span = TimeUtil::GetTimeSpanFromTo(TimeUtil::GetUtcNowTimestamp(), data->CurrentEndTime());
    SetItemText(GetItem(entry, "Time"),
                LobbyTwoDigits(span.Hours()) + ":" + LobbyTwoDigits(span.Minutes()) + ":" + LobbyTwoDigits(span.Seconds()));
}

// Clones the template node once per group and keeps the clones in mDictGiftBags by group id. A
// list of ids as parameter limits the work to those groups, as for newly arrived bags; any other
// content, such as the empty value from Init, means no filter.
void LobbyView::InitGiftBag(std::any ListNewGroup) {
    HOTFIX_VOID(LobbyView, InitGiftBag, 0, ListNewGroup);
    mGiftBagModel = ModelManager::GetRequired<GiftBagModel>();
    engine::GameObject* templ = GetItem("GiftRoot");
    const auto* only = std::any_cast<std::vector<uint32_t>>(&ListNewGroup);
    // An entry per group, none recycled: no more entries than the GIFTGROUP table has groups.
    const auto& bags = mGiftBagModel->DictGiftBagData();
    const size_t shown = records::Shown(bags.size(), static_cast<size_t>(TemplateManager::GetInstance()->GetGiftGroupCount()),
                                        "PBGiftBagNOTIFY", "giftBag");
    for (const auto& [groupId, data] : bags) {
        if (only && std::find(only->begin(), only->end(), groupId) == only->end()) continue;
        if (!templ || !data) continue;
        // The limit stops new groups only; one that already has its entry still gets through when
        // the map is full.
        if (mDictGiftBags.size() >= shown && !mDictGiftBags.count(groupId)) break;
        engine::GameObject* entry = engine::Instantiate(templ, templ->transform()->parent(), false);
        // The template is hidden at the end of this method, so from the second call on its clones
        // start inactive and have to be switched on.
        entry->SetActive(true);
        entry->SetName(templ->name() + std::to_string(groupId));
        mDictGiftBags[groupId] = engine::Ref<engine::GameObject>(entry);
        // A group with everything collected keeps a hidden entry and ends the loop, so groups
        // behind it in the map's order get none. UpdateGiftBag is prepared for such missing
        // entries.
        if (data->IsAllGet()) {
            entry->SetActive(false);
            break;
        }
        engine::GameObject* can = GetItem(entry, "CanReceiveRoot");
        engine::GameObject* cannot = GetItem(entry, "CannotReceiveRoot");
        const tvrtemplate::GIFTGROUP* group = data->GiftGroupTemplate();
        // Both roots have their own button_gift, and either may be the visible one, so both get
        // the picture and the click.
        for (engine::GameObject* root : {can, cannot}) {
            engine::GameObject* button = root ? GetItem(root, "button_gift") : nullptr;
            if (!button) continue;
            // A picture id of 0 leaves the template's own picture in place.
            if (group && group->button_picture != 0)
                LoadAndSetImage(static_cast<int32_t>(group->button_picture), {}, button, false);
            // The lambda runs long after the loop, so it captures a copy of the id. A structured
            // binding such as groupId also cannot be captured directly in C++17.
            const uint32_t id = groupId;
            RegisterButtonClick(button, DelegateUtils::GameObjectDelegate([this, id](engine::GameObject* obj) { OnClickGiftBag(obj, id); }));
        }
        SetGiftEntryState(entry, groupId);
        entry->SetActive(true);
    }
    Global::ShowItem(templ, false);
}

// Applies one gift-bag event. The kind decides what the parameter holds: a list of group ids for
// new bags, a GiftBagRefreshParam for a collected one, and a single uint32_t id for the other two.
// A parameter of another type is ignored.
void LobbyView::UpdateGiftBag(int32_t refreshType, std::any param) {
    HOTFIX_VOID(LobbyView, UpdateGiftBag, 0, refreshType, param);
    // An event may come before Init has set the model, as the subscription is made in OnEnable.
    if (!mGiftBagModel) mGiftBagModel = ModelManager::GetRequired<GiftBagModel>();
    switch (refreshType) {
        case GiftBagModel::UpdateNewBag:
            if (std::any_cast<std::vector<uint32_t>>(&param)) InitGiftBag(param);
            return;
        case GiftBagModel::UpdateCollected: {
            const auto* p = std::any_cast<GiftBagModel::GiftBagRefreshParam>(&param);
            if (!p) return;
            // With more to collect and time left, the group goes on to the countdown case, which
            // redraws its entry. If everything is collected or the time is over, the entry is
            // hidden.
            if (mGiftBagModel->IsGiftBagTimerAvalible(p->GroupID) && !p->AllCollected)
                UpdateGiftBag(GiftBagModel::UpdateLeftTime, std::any(p->GroupID));
            else if (engine::GameObject* entry = GetGiftBagEntry(p->GroupID))
                entry->SetActive(false);
            return;
        }
        case GiftBagModel::UpdateReadyToCollect:
        case GiftBagModel::UpdateLeftTime: {
            const auto* g = std::any_cast<uint32_t>(&param);
            engine::GameObject* entry = g ? GetGiftBagEntry(*g) : nullptr;
            // A group without an entry (after an all-collected one, or never built) is left alone.
            if (!entry) return;
            // An expired group disappears whichever of the two events reported it.
            if (!mGiftBagModel->IsGiftBagTimerAvalible(*g)) {
                entry->SetActive(false);
                return;
            }
            SetGiftEntryState(entry, *g);
            // Brings back an entry that an earlier event had hidden.
            entry->SetActive(true);
            return;
        }
        default: return;
    }
}

void LobbyView::OnClickGiftBag(engine::GameObject* obj, uint32_t ID) {
    HOTFIX_VOID(LobbyView, OnClickGiftBag, 0, obj, ID);
    std::shared_ptr<GiftBagData> data = mGiftBagModel ? mGiftBagModel->GetGiftBagData(ID) : nullptr;
    // The bag is read again at the touch, since it may have been emptied or removed after its
    // entry was built.
    if (!data || data->IsAllGet()) return;
    UIManager::GetInstance()->Show("uigiftbag_a", std::any(ID));
}

void LobbyView::InitPurchase() {
    HOTFIX_VOID(LobbyView, InitPurchase, 0);
    // Read when Init runs; none of the refresh handlers looks at it again, so a change of the
    // player's state shows with the next Init.
    Global::ShowItem(GetItem("TopGiftBag"), !ModelManager::GetRequired<TutorialModel>()->IsNewPlayer());
}

// Called by Init and again on each rebate event, so it has to work for showing and for hiding. The
// button is searched under the rebate's own node because other entries use the name button_gift
// too.
void LobbyView::InitRebate() {
    HOTFIX_VOID(LobbyView, InitRebate, 0);
    mRebateShown = ModelManager::GetRequired<RebateModel>()->IsToShowRebateBtn();
    engine::GameObject* node = GetItem("RebateNode");
    Global::ShowItem(node, mRebateShown);
    if (!mRebateShown || !node) return;
    if (engine::GameObject* button = GetItem(node, "button_gift"))
        RegisterButtonClick(button, DelegateUtils::GameObjectDelegate([this](engine::GameObject*) {
                                // Tests the member and not a captured value, so a click that was
                                // registered while the rebate showed sends nothing once it is
                                // gone.
                                if (mRebateShown) MsgProxyManager::GetRequired<RebateMsgProxy>()->SendPBGetRebateREQ();
                            }));
}

void LobbyView::OneYuanRefresh(const std::any& ty, const std::any& param) {
    HOTFIX_VOID(LobbyView, OneYuanRefresh, 0, ty, param);
    const auto* kind = std::any_cast<int32_t>(&ty);
    // A successful purchase removes the offer; other kinds of this event leave the node as it is.
    if (kind && *kind == static_cast<int32_t>(OneYuanGiftModel::OneYuanRefreshType::SuccessfullyBuy))
        Global::ShowItem(GetItem("OneYuanNode"), false);
}

void LobbyView::FirstPurchaseRefresh(const std::any& ty, const std::any& param) {
    HOTFIX_VOID(LobbyView, FirstPurchaseRefresh, 0, ty, param);
}

void LobbyView::OneLobbyModelRefresh(const std::any& ty, const std::any& param) {
    HOTFIX_VOID(LobbyView, OneLobbyModelRefresh, 0, ty, param);
    // The kind is not looked at: any event of the lobby model may change whether stamina can be
    // taken, and asking again also renews the timers.
    SetShowAcquireStaminaButtonStatus();
}

void LobbyView::RebateRefresh(const std::any& ty, const std::any& param) {
    HOTFIX_VOID(LobbyView, RebateRefresh, 0, ty, param);
    InitRebate();
}

void LobbyView::ChannelGiftRefresh(const std::any& ty, const std::any& param) {
    HOTFIX_VOID(LobbyView, ChannelGiftRefresh, 0, ty, param);
}

HOTFIX_EXPOSE(LobbyView, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_ReleaseAssets, BaseProxy_Awake, BaseProxy_Start,
              BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_OnDestroy);

}  // namespace client
