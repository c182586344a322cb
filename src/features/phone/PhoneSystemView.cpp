/*
 * Runs the phone's home screen from its first opening to its animated close. Awake finds the
 * wallpaper nodes, and the first Init builds the node binding and wires the buttons, so
 * RegisterEvent and RefreshShowUI must not run before that binding exists. PhoneSystemModel's
 * enter flag decides whether Init plays the opening clip. Back plays the clip in reverse and
 * starts a timer, which zooms the 3D phone out, calls the gyro hook and closes the window. While
 * enabled, the view also listens to the settings model and reloads the wallpaper on its notice.
 */
#include "features/phone/PhoneSystemView.h"

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/animation/Animation.h"
#include "features/phone/Contacts_MainListView.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_RecordListView.h"
#include "features/phone/IMessage_RecordListView.h"
#include "features/phone/Phone3D.h"
#include "features/phone/PhoneSystemModel.h"
#include "features/phone/PhoneSystem_UIRoot.h"
#include "features/phone/PhoneViewSupport.h"
#include "features/phone/UIPhoneWallpaper.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr const char* kCompanyAlbumView = "UICompany_Album_CharacterList";
constexpr const char* kAchievementViewKey = "uiachievement";

// The red dot under an app button: shown while a conversation of the category is unfinished.
void PhoneAppRedDot(engine::GameObject* button, uint32_t category) {
    // A dead button and a button without a RedDot child both end as a null dot, so a layout may
    // leave the dot out.
    engine::GameObject* dot = engine::IsAlive(button) ? Global::GetGameObjectNoErrorLog(button, "RedDot") : nullptr;
    if (!dot) return;
    Global::ShowItem(dot, ModelManager::GetRequired<FaceTimeModel>()->GetNewStoryCount(category, 0) > 0);
}

}  // namespace

HOTFIX_EXPOSE(PhoneSystemView, BaseProxy_Init, BaseProxy_Awake, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_GetPreloadList, isInitData, isExiting);

PhoneSystemView::PhoneSystemView() { HOTFIX_CTOR(PhoneSystemView, 0); }

PhoneSystemView::~PhoneSystemView() = default;

// Null until the first Init has built the root. RegisterEvent and RefreshShowUI use the result
// directly, so they rely on that order.
PhoneSystem_UI_GameObjects* PhoneSystemView::Binding() {
    HOTFIX_FN(PhoneSystemView, Binding, 0);
    return mPhoneSystem_UIRoot ? mPhoneSystem_UIRoot->GetPhoneSystem_UI_GameObjects() : nullptr;
}

std::vector<LoadAssetDesc> PhoneSystemView::GetPreloadList(std::any param) {
    HOTFIX_FN(PhoneSystemView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    // Asset id 0 means no wallpaper to load, the same rule LoadWallpaper follows, so the sprite
    // preloaded here is the one applied later as long as the choice does not change.
    if (const int32_t asset = UIPhoneWallpaper::sWallpaperAssetIdHook(); asset != 0) list.emplace_back(asset, engine::AssetKind::Sprite);
    return list;
}

void PhoneSystemView::Awake() {
    HOTFIX_VOID(PhoneSystemView, Awake, 0);
    UIDialog::Awake();
    // The binding has no field for these two nodes, so the view looks them up itself. This must
    // come before LoadWallpaper, which draws on m_GobjWallpaper.
    m_ButtonSetPhoneWallpaper = engine::Ref<engine::GameObject>(GetItem("ButtoSet"));
    m_GobjWallpaper = engine::Ref<engine::GameObject>(GetItem("Wallpaper"));
    LoadWallpaper();
}

void PhoneSystemView::LoadWallpaper() {
    HOTFIX_VOID(PhoneSystemView, LoadWallpaper, 0);
    const int32_t asset = UIPhoneWallpaper::sWallpaperAssetIdHook();
    // With id 0 the node keeps the picture it already shows.
    if (asset != 0) phoneview::SetSprite(m_GobjWallpaper.get(), asset);
}

void PhoneSystemView::OnEnable() {
    HOTFIX_VOID(PhoneSystemView, OnEnable, 0);
    UIDialog::OnEnable();
    // Both subscriptions are keyed by this view's GUID, and OnDisable removes them under the same
    // key. A model added here needs its removal there, or its notices would go on reaching a
    // disabled view.
    ModelManager::GetRequired<PhoneSystemModel>()->AddDelegate(GetGUID(),
                                                                 ModelUtils::TypeDelegate::Method(this, &PhoneSystemView::PhoneSystemModelRefresh));
    // The hook may give no settings model; the view then works without wallpaper notices.
    if (std::shared_ptr<IModel> settings = UIPhoneWallpaper::sSettingModelHook())
        settings->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &PhoneSystemView::OnGameSettingModelRefresh));
}

void PhoneSystemView::OnDisable() {
    HOTFIX_VOID(PhoneSystemView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<PhoneSystemModel>()->RemoveDelegate(GetGUID());
    if (std::shared_ptr<IModel> settings = UIPhoneWallpaper::sSettingModelHook()) settings->RemoveDelegate(GetGUID());
}

void PhoneSystemView::Init(std::any param) {
    HOTFIX_VOID(PhoneSystemView, Init, 0, param);
    UIDialog::Init(param);
    // Init can run again on the same view. The guard keeps a later run from replacing the binding
    // and registering every click handler a second time.
    if (!isInitData) {
        isInitData = true;
        // The root has to be built before RegisterEvent, which reaches the buttons through
        // Binding().
        mPhoneSystem_UIRoot = std::make_unique<PhoneSystem_UIRoot>(gameObject());
        phone3D = engine::Ref<Phone3D>(Phone3D::Current());
        RegisterEvent();
    }
    // Outside the guard, so the red dots follow the current conversation counts at every Init.
    RefreshShowUI();
    auto model = ModelManager::GetRequired<PhoneSystemModel>();
    // The flag is used up here: once the opening clip has started it is cleared, so a later Init
    // shows the screen without the animation until the flag is set again.
    if (model->GetEnterState()) {
        PlayAnim(false);
        model->SetEnterState(false);
        Phone3D::sSetLobbyEnterStateHook(Phone3D::CAMERA_CLIP);
    }
}

void PhoneSystemView::RegisterEvent() {
    HOTFIX_VOID(PhoneSystemView, RegisterEvent, 0);
    PhoneSystem_UI_GameObjects* ui = Binding();
    using D = DelegateUtils::GameObjectDelegate;
    RegisterButtonClick(ui->ButtonBack.get(), D::Method(this, &PhoneSystemView::OnButtonBackCallBack));
    RegisterButtonClick(ui->ButtoniMessage.get(), D::Method(this, &PhoneSystemView::OnButtoniMessageCallBack));
    RegisterButtonClick(ui->ButtonFacetime.get(), D::Method(this, &PhoneSystemView::OnButtonFacetimeCallBack));
    RegisterButtonClick(ui->ButtonAddressList.get(), D::Method(this, &PhoneSystemView::OnButtonButtonAddressListCallBack));
    RegisterButtonClick(ui->ButtonBlog.get(), D::Method(this, &PhoneSystemView::OnButtonBlogCallBack));
    RegisterButtonClick(ui->Company_Album.get(), D::Method(this, &PhoneSystemView::OnButtonCompany_AlbumCallBack));
    RegisterButtonClick(ui->ButtonAchievement.get(), D::Method(this, &PhoneSystemView::OnButtonAchievementCallBack));
    RegisterButtonClick(ui->ButtonMakeup.get(), D::Method(this, &PhoneSystemView::OnButtonMakeUpCallBack));
    RegisterButtonClick(m_ButtonSetPhoneWallpaper.get(), D::Method(this, &PhoneSystemView::OnClickButttonSetPhoneWallpapaer));
}

void PhoneSystemView::RefreshShowUI() {
    HOTFIX_VOID(PhoneSystemView, RefreshShowUI, 0);
    PhoneSystem_UI_GameObjects* ui = Binding();
    PhoneAppRedDot(ui->ButtonFacetime.get(), TemplateConst::TELEPHONE);
    PhoneAppRedDot(ui->ButtoniMessage.get(), TemplateConst::MESSAGE);
}

void PhoneSystemView::PlayAnim(bool inverse) {
    HOTFIX_VOID(PhoneSystemView, PlayAnim, 0, inverse);
    if (auto* animation = gameObject()->GetComponent<engine::Animation>()) {
        // Without the component or the clip nothing plays, yet a closing call still reaches
        // DelayClose below, so the screen can be left even then.
        if (engine::AnimationState* state = animation->GetState(OPEN_CLIP)) {
            // Time and speed are both set on every call because the state keeps the values of the
            // previous run. For a clip of 0.5 seconds, opening starts at 0 with speed 1, and
            // closing starts at 0.5 with speed -1 and runs back to 0.
            state->time = inverse ? state->length() : 0;
            state->speed = inverse ? -1.0f : 1.0f;
            animation->Play(OPEN_CLIP);
        }
    }
    // The delay comes from the global table, not from the clip's length, so the two have to be
    // kept in step: a delay shorter than the clip cuts the reverse animation off.
    if (inverse) DelayClose(TemplateManager::GetInstance()->GetGlobalValueFloat(kCloseDelayGlobal));
}

// Only starts the closing. The window stays open until the timer set through PlayAnim and
// DelayClose fires.
void PhoneSystemView::HideAndClose() {
    HOTFIX_VOID(PhoneSystemView, HideAndClose, 0);
    PlayAnim(true);
}

void PhoneSystemView::DelayClose(float seconds) {
    HOTFIX_VOID(PhoneSystemView, DelayClose, 0, seconds);
    TimerManager::GetInstance()->AddTimer(seconds, DelegateUtils::VoidDelegate::Bind(this, [this] {
                                              // The window is closed last, since the steps before
                                              // it still work with this view and its phone3D
                                              // reference.
                                              Phone3DAnimClose();
                                              Phone3D::sStartGyroHook();
                                              UIManager::GetInstance()->Close(mWindowName);
                                          }),
                                          nullptr);
}

void PhoneSystemView::DelayPlayAnim(float seconds) {
    HOTFIX_VOID(PhoneSystemView, DelayPlayAnim, 0, seconds);
    TimerManager::GetInstance()->AddTimer(seconds, DelegateUtils::VoidDelegate::Bind(this, [this] { PlayAnim(false); }), nullptr);
}

void PhoneSystemView::Phone3DAnimClose() {
    HOTFIX_VOID(PhoneSystemView, Phone3DAnimClose, 0);
    // Back can be tapped again before the window closes, and each tap starts its own timer. The
    // flag lets only the first one zoom the phone out; nothing in this class sets it back.
    if (isExiting) return;
    isExiting = true;
    // The 3D phone may not have existed at the first Init, or may have been replaced since, so an
    // empty reference is looked up once more. If there is still none, the zoom is skipped and the
    // close goes on.
    if (!phone3D) phone3D = engine::Ref<Phone3D>(Phone3D::Current());
    if (Phone3D* phone = phone3D.get()) phone->ZoomOut();
}

// Notices of the home screen model change nothing here; Init reads the enter flag directly
// instead.
void PhoneSystemView::PhoneSystemModelRefresh(int32_t type, std::any obj) { HOTFIX_VOID(PhoneSystemView, PhoneSystemModelRefresh, 0, type, obj); }

void PhoneSystemView::OnGameSettingModelRefresh(int32_t type, std::any obj) {
    HOTFIX_VOID(PhoneSystemView, OnGameSettingModelRefresh, 0, type, obj);
    // The settings model reports other changes through the same delegate, so everything but the
    // wallpaper notice is ignored.
    if (type == UIPhoneWallpaper::REFRESH_PHONE_WALLPAPER) LoadWallpaper();
}

void PhoneSystemView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(PhoneSystemView, OnButtonBackCallBack, 0, go);
    HideAndClose();
}

void PhoneSystemView::OnButtoniMessageCallBack(engine::GameObject* go) {
    HOTFIX_VOID(PhoneSystemView, OnButtoniMessageCallBack, 0, go);
    UIManager::GetInstance()->Show(IMessage_RecordListView::VIEW_NAME, {});
}

void PhoneSystemView::OnButtonFacetimeCallBack(engine::GameObject* go) {
    HOTFIX_VOID(PhoneSystemView, OnButtonFacetimeCallBack, 0, go);
    UIManager::GetInstance()->Show(FaceTime_RecordListView::VIEW_NAME, {});
}

void PhoneSystemView::OnButtonButtonAddressListCallBack(engine::GameObject* go) {
    HOTFIX_VOID(PhoneSystemView, OnButtonButtonAddressListCallBack, 0, go);
    UIManager::GetInstance()->Show(Contacts_MainListView::VIEW_NAME, {});
}

void PhoneSystemView::OnButtonBlogCallBack(engine::GameObject* go) {
    HOTFIX_VOID(PhoneSystemView, OnButtonBlogCallBack, 0, go);
    sBlogEnterHook(true);
}

void PhoneSystemView::OnButtonCompany_AlbumCallBack(engine::GameObject* go) {
    HOTFIX_VOID(PhoneSystemView, OnButtonCompany_AlbumCallBack, 0, go);
    UIManager::GetInstance()->Show(kCompanyAlbumView, {});
}

void PhoneSystemView::OnButtonAchievementCallBack(engine::GameObject* go) {
    HOTFIX_VOID(PhoneSystemView, OnButtonAchievementCallBack, 0, go);
    // Goes out with isClickUI false, while the blog and dress-up hooks get true.
    sAchievementViewKeyHook(kAchievementViewKey, false);
}

void PhoneSystemView::OnButtonMakeUpCallBack(engine::GameObject* go) {
    HOTFIX_VOID(PhoneSystemView, OnButtonMakeUpCallBack, 0, go);
    sMakeUpEnterHook(true);
}

void PhoneSystemView::OnClickButttonSetPhoneWallpapaer(engine::GameObject* go) {
    HOTFIX_VOID(PhoneSystemView, OnClickButttonSetPhoneWallpapaer, 0, go);
    UIPhoneWallpaper::Show();
}

void PhoneSystemView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(PhoneSystemView, SetText, 0, obj, languageId);
    phoneview::SetText(obj, languageId);
}

void PhoneSystemView::SetText(engine::GameObject* obj, const std::string& text) {
    // The number in the hotfix macro tells overloads apart: 0 is the language id version, 1 the
    // text version. SetSprite below follows the same scheme, so a new overload needs its own
    // number.
    HOTFIX_VOID(PhoneSystemView, SetText, 1, obj, text);
    phoneview::SetText(obj, text);
}

void PhoneSystemView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(PhoneSystemView, SetSprite, 0, obj, assetId);
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void PhoneSystemView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(PhoneSystemView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

}  // namespace client
