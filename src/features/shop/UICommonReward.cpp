/*
 * Shows a record of texts and rewards and reports which of two buttons was pressed. Show passes
 * the record through the UI manager to Init, which stores it and lets RefreshData set the texts
 * and clone one item node per reward. A status notice from the certification model swaps in a new
 * record, found by the old one's ExternParam, and redraws the same way. Both buttons end in
 * OnSelectedCallback, which hands ExternParam and the choice to the record's callback.
 */
#include "features/shop/UICommonReward.h"

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "features/shop/CertRewardModel.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemNode.h"

namespace client {

UICommonReward::UICommonReward() { HOTFIX_CTOR(UICommonReward, 0); }

void UICommonReward::Show(std::shared_ptr<CommonRewardParam> param) {
    HOTFIX_STATIC_VOID(UICommonReward, Show, 0, param);
    if (!param || param->Rewards.empty()) return;
    UIManager::GetInstance()->Show(VIEW_NAME, param);
}

void UICommonReward::Awake() {
    HOTFIX_VOID(UICommonReward, Awake, 0);
    UIDialog::Awake();
    mTitle = GetItem("TitleText");
    mSubTitle = GetItem("CommonText");
    mItemNode = GetItem("ItemNode");
    mLeftText = GetItem("btn_text_left");
    mRightText = GetItem("btn_text_right");
    RegisterButtonClick("Button_Cancel", DelegateUtils::GameObjectDelegate::Method(this, &UICommonReward::OnClickBtnLeft));
    RegisterButtonClick("Button_Binding",
                        DelegateUtils::GameObjectDelegate::Method(this, &UICommonReward::OnClickBtnConfirm));
    auto model = ModelManager::GetRequired<CertRewardModel>();
    mCertModel = model;
    // Registered for the view's whole life, from here to OnDestroy, so a refresh also reaches the
    // view while it is disabled.
    model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &UICommonReward::OnCertRewardRefresh));
}

void UICommonReward::Start() { HOTFIX_VOID(UICommonReward, Start, 0); }

void UICommonReward::OnDestroy() {
    HOTFIX_VOID(UICommonReward, OnDestroy, 0);
    // If the model is already gone the lock gives null, and there is no listener left to remove.
    if (auto model = mCertModel.lock()) model->RemoveDelegate(GetGUID());
    UIDialog::OnDestroy();
}

void UICommonReward::Init(std::any param) {
    HOTFIX_VOID(UICommonReward, Init, 0, param);
    UIDialog::Init(param);
    // A parameter of another type gives null here instead of throwing; RefreshData then returns
    // without drawing.
    auto* record = std::any_cast<std::shared_ptr<CommonRewardParam>>(&param);
    m_Data = record ? *record : nullptr;
    RefreshData();
}

void UICommonReward::RefreshData() {
    HOTFIX_VOID(UICommonReward, RefreshData, 0);
    if (!m_Data) return;
    SetGobjText(mTitle.get(), m_Data->TitleTextID);
    SetGobjText(mSubTitle.get(), m_Data->SubTitleTextID);
    SetGobjText(mLeftText.get(), m_Data->TextLeft);
    SetGobjText(mRightText.get(), m_Data->TextRight);
    // The earlier copies go first, so a redraw does not add to them: three rewards followed by a
    // record with two leave two nodes.
    ClearGobjs();
    engine::GameObject* prototype = mItemNode.get();
    if (!engine::IsAlive(prototype)) return;
    // The prototype stays hidden as the source for cloning, which is why each copy is switched on
    // below.
    prototype->SetActive(false);
    engine::Transform* parent = prototype->transform()->parent();
    for (const auto& reward : m_Data->Rewards) {
        engine::GameObject* copy = engine::Instantiate(prototype);
        if (!copy) continue;
        m_Gobjs.emplace_back(copy);
        copy->SetActive(true);
        copy->transform()->SetParent(parent, false);
        copy->transform()->SetLocalScale({1, 1, 1});
        if (auto* node = copy->GetComponent<ItemNode>()) node->SetPBItemDis(reward);
    }
}

void UICommonReward::OnCertRewardRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(UICommonReward, OnCertRewardRefresh, 0, type, param);
    if (type != kStatusRefresh || !m_Data) return;
    // The old record's ExternParam is the key for the new one, so a view without a record cannot
    // be refreshed. If the lookup gives null, the old nodes stay on screen and the buttons no
    // longer report a choice.
    m_Data = ModelManager::GetRequired<CertRewardModel>()->GetCommonReward(m_Data->ExternParam);
    RefreshData();
}

void UICommonReward::SetGobjText(engine::GameObject* go, uint32_t textId) {
    HOTFIX_VOID(UICommonReward, SetGobjText, 0, go, textId);
    if (!engine::IsAlive(go)) return;
    dialog_support::SetNodeText(go, TextManager::GetInstance()->GetLocalizationString(textId, true));
}

void UICommonReward::ClearGobjs() {
    HOTFIX_VOID(UICommonReward, ClearGobjs, 0);
    // A node may have been destroyed elsewhere already, so it is tested before Destroy. The
    // references are dropped afterwards in either case.
    for (auto& go : m_Gobjs)
        if (engine::IsAlive(go.get())) engine::Destroy(go.get());
    m_Gobjs.clear();
}

void UICommonReward::OnClickBtnConfirm(engine::GameObject* go) {
    HOTFIX_VOID(UICommonReward, OnClickBtnConfirm, 0, go);
    OnSelectedCallback(true);
}

void UICommonReward::OnClickBtnLeft(engine::GameObject* go) {
    HOTFIX_VOID(UICommonReward, OnClickBtnLeft, 0, go);
    OnSelectedCallback(false);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void UICommonReward::OnSelectedCallback(bool choice) {
    HOTFIX_VOID(UICommonReward, OnSelectedCallback, 0, choice);
    // The callback is invoked only while it is bound to an instance; otherwise the press is
    // dropped without a report.
    if (!m_Data || !dialog_support::IsBoundToInstance(m_Data->OnSelectedCallback)) return;
    Global::SafelyInvoke(m_Data->OnSelectedCallback, std::any(m_Data->ExternParam), choice);
}

HOTFIX_EXPOSE(UICommonReward, BaseProxy_Init, BaseProxy_Awake, BaseProxy_Start, BaseProxy_OnDestroy);

}  // namespace client
