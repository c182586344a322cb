/*
 * Runs the ringing screen from opening to answer. Init builds the node binding once, stores the
 * call id, draws the caller and starts the ring tone; Update then drives the vibration until a
 * button is pressed. Both buttons pass the stored telephoneId on, to the conversation or to the
 * hang-up, and then close the view. The model subscription lasts from OnEnable to OnDisable under
 * the view's GUID.
 */
#include "features/phone/FaceTime_CommonCallView.h"

#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "engine/base/Time.h"
#include "features/phone/FaceTime_CommonCallModel.h"
#include "features/phone/FaceTime_CommonCall_UIRoot.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/PhoneCallSupport.h"
#include "features/phone/PhoneViewSupport.h"

namespace client {

HOTFIX_EXPOSE(FaceTime_CommonCallView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_GetPreloadList,
              isInitData, telephoneId, timer);

FaceTime_CommonCallView::FaceTime_CommonCallView() { HOTFIX_CTOR(FaceTime_CommonCallView, 0); }

// Defined here because the header only forward-declares the root class, and unique_ptr needs the
// complete type to delete it.
FaceTime_CommonCallView::~FaceTime_CommonCallView() = default;

// Returns null until Init has built the root, so code that uses the result unchecked must run
// after that.
FaceTime_CommonCall_UI_GameObjects* FaceTime_CommonCallView::Binding() {
    HOTFIX_FN(FaceTime_CommonCallView, Binding, 0);
    return mFaceTime_CommonCall_UIRoot ? mFaceTime_CommonCall_UIRoot->GetFaceTime_CommonCall_UI_GameObjects() : nullptr;
}

// The list depends on the caller of the call in param; the base's own list is not added.
std::vector<LoadAssetDesc> FaceTime_CommonCallView::GetPreloadList(std::any param) {
    HOTFIX_FN(FaceTime_CommonCallView, GetPreloadList, 0, param);
    return phonecall::CallerPreload(param);
}

void FaceTime_CommonCallView::OnEnable() {
    HOTFIX_VOID(FaceTime_CommonCallView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key that OnDisable removes by, so both calls must use the same one. A
    // delegate left behind would keep pointing at this view.
    ModelManager::GetRequired<FaceTime_CommonCallModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &FaceTime_CommonCallView::FaceTime_CommonCallModelRefresh));
}

void FaceTime_CommonCallView::OnDisable() {
    HOTFIX_VOID(FaceTime_CommonCallView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<FaceTime_CommonCallModel>()->RemoveDelegate(GetGUID());
}

void FaceTime_CommonCallView::Init(std::any param) {
    HOTFIX_VOID(FaceTime_CommonCallView, Init, 0, param);
    UIDialog::Init(param);
    // Init can run again on the same instance. The flag keeps the binding from being rebuilt and
    // the buttons from being registered a second time.
    if (!isInitData) {
        isInitData = true;
        mFaceTime_CommonCall_UIRoot = std::make_unique<FaceTime_CommonCall_UIRoot>(gameObject());
        RegisterEvent();
    }
    // any_cast matches the exact type: a call id passed as int gives null here. The view then
    // keeps its former telephoneId and neither redraws nor rings.
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return;
    telephoneId = *id;
    RefreshShowUI();
    phonecall::PlayRingTone(telephoneId);
}

// Needs the root to exist already, which is why Init creates it just before this call.
void FaceTime_CommonCallView::RegisterEvent() {
    HOTFIX_VOID(FaceTime_CommonCallView, RegisterEvent, 0);
    FaceTime_CommonCall_UI_GameObjects* ui = Binding();
    RegisterButtonClick(ui->ButtonCancel.get(), DelegateUtils::GameObjectDelegate::Method(this, &FaceTime_CommonCallView::OnButtonCancelCallBack));
    RegisterButtonClick(ui->ButtonAccept.get(), DelegateUtils::GameObjectDelegate::Method(this, &FaceTime_CommonCallView::OnButtonAcceptCallBack));
}

void FaceTime_CommonCallView::RefreshShowUI() {
    HOTFIX_VOID(FaceTime_CommonCallView, RefreshShowUI, 0);
    FaceTime_CommonCall_UI_GameObjects* ui = Binding();
    const tvrtemplate::TELEPHONE* call = TemplateManager::GetInstance()->GetTELEPHONEById(telephoneId);
    if (!call) return;
    // Decline shows only when forced_call is 0; with 1 the button is hidden and accepting is the
    // only choice offered.
    ShowItem(ui->ButtonCancel.get(), call->forced_call == 0);
    FaceTime_UI_Root::SetMenInfoByStoryId(telephoneId, TemplateConst::TELEPHONE, ui->HeadIcon.get(), ui->NameText.get(), nullptr);
}

void FaceTime_CommonCallView::Update() {
    HOTFIX_VOID(FaceTime_CommonCallView, Update, 0);
    UIDialog::Update();
    // The timer is a member so that it lasts between frames. At 50 frames a second each step
    // passes 0.02 s, so the 0.5 s period spans about 25 frames.
    phonecall::VibrationStep(timer, engine::Time::deltaTime(), kPulseSeconds);
}

void FaceTime_CommonCallView::OnButtonAcceptCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_CommonCallView, OnButtonAcceptCallBack, 0, go);
    FaceTime_UI_Root::Show(TemplateConst::TELEPHONE, telephoneId, false);
    CloseViewInstance();
}

// The hang-up is sent for the stored id first, and the view closes last.
void FaceTime_CommonCallView::OnButtonCancelCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_CommonCallView, OnButtonCancelCallBack, 0, go);
    phonecall::HangUp(telephoneId);
    CloseViewInstance();
}

void FaceTime_CommonCallView::FaceTime_CommonCallModelRefresh(int32_t type, std::any obj) {
    HOTFIX_VOID(FaceTime_CommonCallView, FaceTime_CommonCallModelRefresh, 0, type, obj);
}

void FaceTime_CommonCallView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(FaceTime_CommonCallView, SetText, 0, obj, text);
    phoneview::SetText(obj, text);
}

void FaceTime_CommonCallView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(FaceTime_CommonCallView, SetText, 1, obj, languageId);
    phoneview::SetText(obj, languageId);
}

// The helper takes a signed id, so values above 2147483647 would turn negative in the cast.
void FaceTime_CommonCallView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(FaceTime_CommonCallView, SetSprite, 0, obj, assetId);
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void FaceTime_CommonCallView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(FaceTime_CommonCallView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

}  // namespace client
