#include "features/dating/UIAccompany.h"

#include <memory>

#include "core/ModelManager.h"
#include "features/dating/AccompanyConfig.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/AccompanyMsgProxy.h"
#include "features/dating/AccompanyTypes.h"
#include "core/SimpleStateMachine.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

HOTFIX_EXPOSE(UIAccompany, BaseProxy_Init, BaseProxy_GetPreloadList, BaseProxy_Awake, BaseProxy_Update, BaseProxy_Close, BaseProxy_OnDisable,
              BaseProxy_OnDestroy);

UIAccompany::UIAccompany() { HOTFIX_CTOR(UIAccompany, 0); }

std::vector<LoadAssetDesc> UIAccompany::GetPreloadList(std::any param) {
    HOTFIX_FN(UIAccompany, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    for (int32_t id : {AccompanyConfig::RarityQuality1, AccompanyConfig::RarityQuality2, AccompanyConfig::RarityQuality3,
                       AccompanyConfig::RarityQuality4, AccompanyConfig::RarityPhotoQuality1, AccompanyConfig::RarityPhotoQuality2,
                       AccompanyConfig::RarityPhotoQuality3, AccompanyConfig::RarityPhotoQuality4,
                       AccompanyConfig::RarityDialogFrameQuality1, AccompanyConfig::RarityDialogFrameQuality2,
                       AccompanyConfig::RarityDialogFrameQuality3, AccompanyConfig::RarityDialogFrameQuality4,
                       AccompanyConfig::RarityArrowQuality1, AccompanyConfig::RarityArrowQuality2, AccompanyConfig::RarityArrowQuality3,
                       AccompanyConfig::RarityArrowQuality4})
        list.emplace_back(id, engine::AssetKind::Sprite);
    for (const LoadAssetDesc& desc : ModelManager::GetRequired<AccompanyModule>()->GetNeedPreloadResList()) list.push_back(desc);
    return list;
}

void UIAccompany::Awake() {
    HOTFIX_VOID(UIAccompany, Awake, 0);
    UIDialog::Awake();
    accompanyModule = ModelManager::GetRequired<AccompanyModule>();
}

void UIAccompany::Init(std::any param) {
    HOTFIX_VOID(UIAccompany, Init, 0, param);
    UIDialog::Init(param);
    if (!accompanyModule) accompanyModule = ModelManager::GetRequired<AccompanyModule>();
    auto* shared = std::any_cast<std::shared_ptr<AccompanyViewParam>>(&param);
    if (!shared || !*shared) {
        // Opened by name (the console's way in): the outing info's reply starts the screens here.
        if (!accompanyModule->GetStateMachine()) MsgProxyManager::GetRequired<AccompanyMsgProxy>()->SendPBGetAccompanyInfoREQ(0);
        return;
    }
    AccompanyViewParam& viewParam = **shared;
    // The logic view can outlive this dialog and the module with it (the dialog destroyed under a
    // full-screen view, the models cleared at a logout): its close reaches the module only while
    // the module lives.
    RegisterLogicViewCloseCallback(DelegateUtils::VoidDelegate([module = std::weak_ptr<AccompanyModule>(accompanyModule)] {
        if (auto live = module.lock()) live->Destory();
    }));
    accompanyModule->Init(this);
    if (viewParam.isFirstIn) {
        auto info = accompanyModule->GetPBGetAccompanyInfoACK();
        const uint32_t status = info ? info->status : 0;
        if (status >= 1 && status <= 6) accompanyModule->GotoState(static_cast<int32_t>(status));
    }
    viewParam.isFirstIn = false;
}

void UIAccompany::Update() {
    HOTFIX_VOID(UIAccompany, Update, 0);
    UIDialog::Update();
    // The in-progress state shows its view on entry; with that view gone and the state unchanged,
    // nothing else of the outing is left to show until the countdown ends.
    auto machine = accompanyModule ? accompanyModule->GetStateMachine() : nullptr;
    if (!machine || machine->GetCurrentStateID() != AccompanyStatesId::Accompanying) return;
    if (UIManager::GetInstance()->FindView(UIPaths::UIAccompany_InProgress)) return;
    accompanyModule->GotoState(AccompanyStatesId::EndAccompany);
}

void UIAccompany::Close() {
    HOTFIX_VOID(UIAccompany, Close, 0);
    UIDialog::Close();
}

void UIAccompany::OnDisable() {
    HOTFIX_VOID(UIAccompany, OnDisable, 0);
    UIDialog::OnDisable();
}

void UIAccompany::OnDestroy() {
    HOTFIX_VOID(UIAccompany, OnDestroy, 0);
    UIDialog::OnDestroy();
}

void UIAccompany::OnClick(engine::GameObject* go) { HOTFIX_VOID(UIAccompany, OnClick, 0, go); }

}  // namespace client
