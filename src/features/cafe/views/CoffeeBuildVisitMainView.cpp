/*
 * Runs the bar shown during a cafe visit, drawing it from the visit reply that the cafe model
 * holds. The constructor finds the widgets and wires the buttons, Init subscribes to the model and
 * the camera manager and draws the first state, and Destory takes the subscriptions back.
 * Callbacks reach the bar through a shared cell holding its raw pointer, which Destory nulls, so a
 * late delivery does nothing. The orientation switch spans several calls: the click subscribes to
 * the user data and requests the change, and the resulting update ends that subscription, informs
 * the cafe model and redraws the label.
 */
#include "features/cafe/views/CoffeeBuildVisitMainView.h"

#include <string>
#include <utility>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildCameraInitData.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/tween/ScreenManager.h"

namespace client {

namespace {

constexpr uint32_t kVisitBarTextToLandscape = 627;
constexpr uint32_t kVisitBarTextToPortrait = 628;
constexpr uint32_t kVisitBarTextNoPrayCard = 652;
constexpr uint32_t kVisitBarTextPortraitLabel = 655;
constexpr uint32_t kVisitBarTextLandscapeLabel = 656;
constexpr const char* kVisitBarFriendsView = "uimyfriends";

std::string VisitBarText(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

// Null when the module, its visit component or the reply is absent, so callers need a single
// check. The reply is fetched anew on each use rather than kept, which lets a redraw see the
// model's current one.
std::shared_ptr<tvrprotocol::PBCafeVisitGetACK> VisitReply(const std::shared_ptr<CoffeeBuildModule>& model) {
    auto visit = model ? model->GetModuleComponent<CoffeeBuildModuleVisit>() : nullptr;
    return visit ? visit->GetPBCafeVisitGetACK() : nullptr;
}

// Accepts a null parent, so looking up the label under a landscape button that was not found
// simply gives null.
engine::GameObject* VisitBarFind(engine::GameObject* under, const char* name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// The cell behind mSelf is made in the initialiser list because the camera delegate in the body
// already captures it weakly.
CoffeeBuildVisitMainView::CoffeeBuildVisitMainView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t viewID)
    : CoffeeBuildBaseView(parentObject, viewID), uICoffeeBuild(root), mSelf(std::make_shared<CoffeeBuildVisitMainView*>(this)) {
    model = ModelManager::GetRequired<CoffeeBuildModule>();
    std::weak_ptr<CoffeeBuildVisitMainView*> self = mSelf;
    mCameraDelegate = CoffeeBuildCameraChangeDelegate([self](CameraChangeType type, std::any arg) {
        // Two tests are needed: lock() fails once the cell is released, while a cell kept alive by
        // a callback in progress holds null after Destory.
        if (auto bar = self.lock(); bar && *bar) (*bar)->OnCameraChangeCallBack(static_cast<int32_t>(type), std::move(arg));
    });
    mainTitleText = VisitBarFind(parentObject, MainTitleText);
    buttonPhoto = VisitBarFind(parentObject, ButtonPhoto);
    toggleLike = VisitBarFind(parentObject, ToggleLike);
    buttonPrayer = VisitBarFind(parentObject, ButtonPrayer);
    buttonQuit = VisitBarFind(parentObject, ButtonQuit);
    buttonLandscape = VisitBarFind(parentObject, ButtonLandscape);
    buttonLandscapeText = VisitBarFind(buttonLandscape.get(), ButtonLandscapeText);
    auto onButton = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildVisitMainView::OnButtonClick);
    // The four buttons share one handler, which tells them apart by comparing object pointers.
    // Buttons that were not found are skipped.
    for (const auto& button : {buttonPhoto, buttonPrayer, buttonQuit, buttonLandscape})
        if (button) RegisterButtonClick(button.get(), onButton, true);
    HOTFIX_CTOR(CoffeeBuildVisitMainView, 0, parentObject, root, viewID);
}

void CoffeeBuildVisitMainView::Init() {
    HOTFIX_VOID(CoffeeBuildVisitMainView, Init, 0);
    std::weak_ptr<CoffeeBuildVisitMainView*> self = mSelf;
    // Registered under the bar's GUID, the key that Destory uses to remove it.
    model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate([self](int32_t type, std::any arg) {
                           if (auto bar = self.lock(); bar && *bar) (*bar)->OnCoffeeBuildModuleUpdate(type, std::move(arg));
                       }));
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();
    // Removing before adding keeps a repeated Init from leaving the same delegate registered
    // twice.
    cameras->RemoveOnCameraChange(mCameraDelegate);
    cameras->AddOnCameraChange(mCameraDelegate);
    UpdateToggleState();
    UpdateButtonLandScapeText();
    auto reply = VisitReply(model);
    // A missing reply, cafe or user name gives an empty title.
    SetTitleText(reply && reply->cafe ? reply->cafe->userName.value_or("") : std::string());
}

void CoffeeBuildVisitMainView::UpdateToggleState() {
    HOTFIX_VOID(CoffeeBuildVisitMainView, UpdateToggleState, 0);
    auto* toggle = toggleLike ? toggleLike->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle) return;
    auto reply = VisitReply(model);
    const bool liked = reply && reply->cafe && reply->cafe->liked;
    // The listeners go before the value is set, so that setting it sends no like; and they are
    // added once, however often the state is drawn.
    Global::UnRegisterToggleValueChanged(toggleLike.get());
    toggle->SetIsOn(liked);
    toggle->SetInteractable(!liked);
    // A confirmed like needs no listener: the toggle stays on and locked, and there is nothing
    // further to send.
    if (liked) return;
    std::weak_ptr<CoffeeBuildVisitMainView*> self = mSelf;
    engine::Ref<engine::GameObject> like = toggleLike;
    Global::RegisterToggleValueChanged(toggleLike.get(), DelegateUtils::BoolDelegate([self, like](bool isOn) {
                                           if (auto bar = self.lock(); bar && *bar) (*bar)->OnToggleButtonClick(like.get(), isOn);
                                       }));
}

// Only sends the request. The toggle is not locked here; that happens when the model reports
// OnPBVisitLikeOtherUpdate and UpdateToggleState reads the reply again.
void CoffeeBuildVisitMainView::OnToggleButtonClick(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(CoffeeBuildVisitMainView, OnToggleButtonClick, 0, go, isOn);
    if (!go || go != toggleLike.get()) return;
    auto reply = VisitReply(model);
    if (!reply) {
        Log::LogError("CoffeeBuildVisitMainView:OnToggleButtonClick: no visited cafe to like");
        return;
    }
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBVisitLikeOtherREQ(reply->uid.value_or(""));
}

void CoffeeBuildVisitMainView::OnCoffeeBuildModuleUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildVisitMainView, OnCoffeeBuildModuleUpdate, 0, type, param);
    // The like notice is the one model update this bar redraws for; other types pass without
    // effect.
    if (type == static_cast<int32_t>(CoffeeBuildRefreshType::OnPBVisitLikeOtherUpdate)) UpdateToggleState();
}

void CoffeeBuildVisitMainView::UpdateButtonLandScapeText() {
    HOTFIX_VOID(CoffeeBuildVisitMainView, UpdateButtonLandScapeText, 0);
    if (!buttonLandscapeText) return;
    // The label follows the orientation stored in the user data, not the one the screen has at
    // this moment. A value that is neither landscape nor portrait leaves the label's text as it
    // was.
    const ClientOrientation stored = ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
    if (stored == ClientOrientation::Landscape)
        SetItemText(buttonLandscapeText.get(), VisitBarText(kVisitBarTextLandscapeLabel));
    else if (stored == ClientOrientation::Portrait)
        SetItemText(buttonLandscapeText.get(), VisitBarText(kVisitBarTextPortraitLabel));
}

void CoffeeBuildVisitMainView::SetTitleText(const std::string& text) {
    HOTFIX_VOID(CoffeeBuildVisitMainView, SetTitleText, 0, text);
    if (mainTitleText) SetItemText(mainTitleText.get(), text);
}

void CoffeeBuildVisitMainView::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildVisitMainView, OnButtonClick, 0, go);
    if (!go) return;
    if (go == buttonQuit.get()) {
        // Quitting is ignored while the root dialog has no scene view.
        if (!uICoffeeBuild || !uICoffeeBuild->GetCoffeeBuildSceneView()) return;
        auto reply = VisitReply(model);
        // A visit whose sceneFrom equals VisitFromCoffee goes through Enter(false); any other
        // origin, a missing one or a missing reply goes through Exit.
        if (reply && reply->sceneFrom.value_or("") == CoffeeBuildConfig::VisitFromCoffee)
            model->Enter(false);
        else
            model->Exit();
    } else if (go == buttonPhoto.get()) {
        UIManager::GetInstance()->Show(kVisitBarFriendsView, {});
    } else if (go == buttonLandscape.get()) {
        std::weak_ptr<CoffeeBuildVisitMainView*> self = mSelf;
        // Subscribed before the hook below is called, so an update delivered during that call is
        // not missed. The subscription lasts until the first orientation update, or until Destory
        // if none comes.
        ModelManager::GetRequired<UserDataModel>()->AddDelegate(
            GetGUID(), ModelUtils::TypeDelegate([self](int32_t type, std::any arg) {
                if (auto bar = self.lock(); bar && *bar) (*bar)->OnUserDataUpdate(type, std::move(arg));
            }));
        // The tip and the request both name the target, not the current state: on a landscape
        // screen text 628 is shown and Portrait is requested, otherwise text 627 and Landscape.
        const bool landscape = ScreenManager::GetInstance()->GetCurrentClientOrientation() == ClientOrientation::Landscape;
        BubbleTipsModel::Show(VisitBarText(landscape ? kVisitBarTextToPortrait : kVisitBarTextToLandscape), {});
        // The global pushes' proxy lies above the cafe: through the main bar's hook.
        CoffeeBuildMainView::sScreenOrientationHook(
            static_cast<int32_t>(landscape ? ClientOrientation::Portrait : ClientOrientation::Landscape));
    } else if (go == buttonPrayer.get()) {
        // The prayer dialog opens only if the visited cafe's prayCard is set; without it, or
        // without a reply, the player gets tip 652 instead.
        auto reply = VisitReply(model);
        if (reply && reply->cafe && reply->cafe->prayCard)
            model->ShowCoffeeBuildPlayerUI();
        else
            BubbleTipsModel::Show(VisitBarText(kVisitBarTextNoPrayCard), {});
    }
}

void CoffeeBuildVisitMainView::OnUserDataUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildVisitMainView, OnUserDataUpdate, 0, type, param);
    // Other user data updates return before the removal below, so the bar goes on waiting for the
    // orientation one.
    if (type != static_cast<int32_t>(UserDataModelType::UpdateScreenOrientation)) return;
    // Makes the subscription last for one switch; the next click on the landscape button adds it
    // again.
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(GetGUID());
    // The player data hands the role record's number or the orientation; anything but landscape
    // reads as portrait.
    int32_t value = 0;
    if (const auto* number = std::any_cast<int32_t>(&param)) value = *number;
    else if (const auto* orientation = std::any_cast<ClientOrientation>(&param)) value = static_cast<int32_t>(*orientation);
    // The cafe model's notice rebuilds the root dialog's views, this bar among them: the token
    // tells whether the bar is still there.
    std::shared_ptr<CoffeeBuildVisitMainView*> token = mSelf;
    model->SetClientOrientation(value == static_cast<int32_t>(ClientOrientation::Landscape) ? ClientOrientation::Landscape
                                                                                          : ClientOrientation::Portrait);
    // The token is a strong copy, so the cell can still be read after Destory has reset mSelf. No
    // member may be touched after SetClientOrientation until this test has passed.
    if (token && *token) UpdateButtonLandScapeText();
}

// Only logs, and only when the argument holds camera init data; no state of the bar depends on
// camera changes.
void CoffeeBuildVisitMainView::OnCameraChangeCallBack(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildVisitMainView, OnCameraChangeCallBack, 0, type, param);
    if (std::any_cast<std::shared_ptr<CoffeeBuildCameraInitData>>(&param))
        Log::log("----------OnCameraChangeCallBack---------------------");
}

void CoffeeBuildVisitMainView::Destory() {
    HOTFIX_VOID(CoffeeBuildVisitMainView, Destory, 0);
    model->RemoveDelegate(GetGUID());
    // A switch still awaited has no bar to tell.
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(GetGUID());
    // HasInstance comes first because the camera manager may not exist any more when the bar is
    // torn down.
    if (CoffeeBuildCameraManager::HasInstance()) CoffeeBuildCameraManager::GetInstance()->RemoveOnCameraChange(mCameraDelegate);
    // Callbacks still delivering find the bar gone.
    if (mSelf) *mSelf = nullptr;
    mSelf.reset();
    // The base teardown goes last, when the subscriptions are removed and the cell is null, so
    // nothing it sets off can come back through those callbacks.
    CoffeeBuildBaseView::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildVisitMainView, BaseProxy_Destory, mainTitleText, toggleLike, uICoffeeBuild, model);

}  // namespace client
