/*
 * Presents an incoming video call and passes the player's answer on: accepting hands the call to
 * FaceTime_UI_Root, declining hangs up through phonecall, and both then close the view. Init
 * builds the binding and the heroine's model once, then takes the call id from its parameter. The
 * display, the ring tone and both buttons work from that telephoneId. Update drives the vibration,
 * and OnDestroy returns the model.
 */
#include "features/phone/FaceTime_VideoCallView.h"

#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "engine/base/Time.h"
#include "features/phone/FaceTime_VideoCallModel.h"
#include "features/phone/FaceTime_VideoCall_UIRoot.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/phone/PhoneCallSupport.h"
#include "features/phone/PhoneViewSupport.h"

namespace client {

HOTFIX_EXPOSE(FaceTime_VideoCallView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnDestroy, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_GetPreloadList,
              isInitData, telephoneId, timer);

FaceTime_VideoCallView::FaceTime_VideoCallView() { HOTFIX_CTOR(FaceTime_VideoCallView, 0); }

FaceTime_VideoCallView::~FaceTime_VideoCallView() = default;

FaceTime_VideoCall_UI_GameObjects* FaceTime_VideoCallView::Binding() {
    HOTFIX_FN(FaceTime_VideoCallView, Binding, 0);
    // Null until Init has built the root. RegisterEvent and RefreshShowUI use the result
    // unchecked, so they may run only after that.
    return mFaceTime_VideoCall_UIRoot ? mFaceTime_VideoCall_UIRoot->GetFaceTime_VideoCall_UI_GameObjects() : nullptr;
}

std::vector<LoadAssetDesc> FaceTime_VideoCallView::GetPreloadList(std::any param) {
    HOTFIX_FN(FaceTime_VideoCallView, GetPreloadList, 0, param);
    return phonecall::CallerPreload(param);
}

void FaceTime_VideoCallView::OnEnable() {
    HOTFIX_VOID(FaceTime_VideoCallView, OnEnable, 0);
    UIDialog::OnEnable();
    // The delegate points at this view and is filed under its GUID; OnDisable must remove it with
    // the same GUID, or the model would keep calling a view that is disabled or gone.
    ModelManager::GetRequired<FaceTime_VideoCallModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &FaceTime_VideoCallView::FaceTime_VideoCallModelRefresh));
}

void FaceTime_VideoCallView::OnDisable() {
    HOTFIX_VOID(FaceTime_VideoCallView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<FaceTime_VideoCallModel>()->RemoveDelegate(GetGUID());
}

void FaceTime_VideoCallView::Init(std::any param) {
    HOTFIX_VOID(FaceTime_VideoCallView, Init, 0, param);
    UIDialog::Init(param);
    // One-time setup: a repeated Init skips it and only takes the new id, so buttons are not
    // registered twice. The root has to come first, since the registration and the model's slot
    // are both read through Binding().
    if (!isInitData) {
        isInitData = true;
        mFaceTime_VideoCall_UIRoot = std::make_unique<FaceTime_VideoCall_UIRoot>(gameObject());
        RegisterEvent();
        if (!m_RenderWomen)
            m_RenderWomen = engine::Ref<Live2DRender>(
                Live2DRender::LoadGirlLive2D(Binding()->live2DHead_Self.get(), false, nullptr, true, {}, E_LIVE2D::HALF));
    }
    // The pointer form of any_cast gives null instead of throwing, and it needs the exact type: 5u
    // is accepted, while a plain int 5 is not. In that case telephoneId keeps its value and
    // neither the display nor the ring tone is started.
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return;
    telephoneId = *id;
    RefreshShowUI();
    phonecall::PlayRingTone(telephoneId);
}

void FaceTime_VideoCallView::RegisterEvent() {
    HOTFIX_VOID(FaceTime_VideoCallView, RegisterEvent, 0);
    FaceTime_VideoCall_UI_GameObjects* ui = Binding();
    RegisterButtonClick(ui->ButtonCancel.get(), DelegateUtils::GameObjectDelegate::Method(this, &FaceTime_VideoCallView::OnButtonCancelCallBack));
    RegisterButtonClick(ui->ButtonAccept.get(), DelegateUtils::GameObjectDelegate::Method(this, &FaceTime_VideoCallView::OnButtonAcceptCallBack));
}

void FaceTime_VideoCallView::RefreshShowUI() {
    HOTFIX_VOID(FaceTime_VideoCallView, RefreshShowUI, 0);
    FaceTime_VideoCall_UI_GameObjects* ui = Binding();
    const tvrtemplate::TELEPHONE* call = TemplateManager::GetInstance()->GetTELEPHONEById(telephoneId);
    if (!call) return;
    // A forced_call of 0 shows the decline button; any other value hides it, leaving accept as the
    // only answer.
    ShowItem(ui->ButtonCancel.get(), call->forced_call == 0);
    FaceTime_UI_Root::SetMenInfoByStoryId(telephoneId, TemplateConst::TELEPHONE, ui->HeadIcon.get(), ui->NameText.get(), nullptr);
}

void FaceTime_VideoCallView::Update() {
    HOTFIX_VOID(FaceTime_VideoCallView, Update, 0);
    UIDialog::Update();
    // The timer is a member because the count has to last from frame to frame. Feeding it frame
    // time keeps the pulse independent of frame rate: 0.5 seconds is about 15 frames at 30 per
    // second and 30 frames at 60.
    phonecall::VibrationStep(timer, engine::Time::deltaTime(), kPulseSeconds);
}

void FaceTime_VideoCallView::OnDestroy() {
    HOTFIX_VOID(FaceTime_VideoCallView, OnDestroy, 0);
    UIDialog::OnDestroy();
    // The model goes back to its pool, and the reference is cleared so this view cannot touch it
    // afterwards.
    if (m_RenderWomen) m_RenderWomen->ReturnToPool();
    m_RenderWomen = engine::Ref<Live2DRender>();
}

void FaceTime_VideoCallView::OnButtonAcceptCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_VideoCallView, OnButtonAcceptCallBack, 0, go);
    // Done while the view still holds the model. A missing render or component only skips this
    // step; the call is accepted all the same.
    if (Live2DRender* render = m_RenderWomen.get())
        if (Live2DComponent* model = render->Live2DComp()) model->ReleaseFaceTrk();
    FaceTime_UI_Root::Show(TemplateConst::TELEPHONE, telephoneId, false);
    CloseViewInstance();
}

void FaceTime_VideoCallView::OnButtonCancelCallBack(engine::GameObject* go) {
    HOTFIX_VOID(FaceTime_VideoCallView, OnButtonCancelCallBack, 0, go);
    // The id is used before the view is closed, as in the accept handler.
    phonecall::HangUp(telephoneId);
    CloseViewInstance();
}

void FaceTime_VideoCallView::FaceTime_VideoCallModelRefresh(int32_t type, std::any obj) {
    HOTFIX_VOID(FaceTime_VideoCallView, FaceTime_VideoCallModelRefresh, 0, type, obj);
}

void FaceTime_VideoCallView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(FaceTime_VideoCallView, SetText, 0, obj, text);
    phoneview::SetText(obj, text);
}

void FaceTime_VideoCallView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(FaceTime_VideoCallView, SetText, 1, obj, languageId);
    phoneview::SetText(obj, languageId);
}

void FaceTime_VideoCallView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(FaceTime_VideoCallView, SetSprite, 0, obj, assetId);
    // The cast brings both overloads to the same signed call; an id such as 118 keeps its value.
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void FaceTime_VideoCallView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(FaceTime_VideoCallView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

}  // namespace client
