/*
 * Runs the naming dialog in two forms: a first name, where cancel is hidden and no price is shown,
 * and a rename, which can be cancelled and shows its cost. Init picks the form by whether the user
 * already has a name. Confirming checks the text, asks in a message box and on yes hands the name
 * to a hook; the dialog then waits until the user model reports the new name, closes and runs the
 * opener's callback. Awake has to come before Init and OnEnable, because both use the models it
 * fetches.
 */
#include "features/player/RoleNameView.h"

#include <string>
#include <utility>

#include "config/TextManager.h"
#include "core/DBItemDataBase.h"
#include "core/IModel.h"
#include "core/ModelManager.h"
#include "core/global/DelegateUtils.h"
#include "core/global/Global.h"
#include "core/global/TextConst.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/scene/Transform.h"
#include "features/player/RoleNameModel.h"
#include "features/player/UserDataModel.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/MsgBoxCostView.h"

namespace client {

namespace {

std::string RoleNameText(uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); }

void SetLabel(engine::GameObject* go, const std::string& value) {
    // A missing node, or one without a Text component, is skipped quietly.
    if (auto* text = go ? go->GetComponent<engine::Text>() : nullptr) text->SetText(value);
}

}  // namespace

HOTFIX_EXPOSE(RoleNameView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnDestroy, BaseProxy_OnEnable, BaseProxy_OnDisable);

RoleNameView::RoleNameView() { HOTFIX_CTOR(RoleNameView, 0); }

void RoleNameView::Awake() {
    HOTFIX_VOID(RoleNameView, Awake, 0);
    UIDialog::Awake();
    m_UserData = ModelManager::GetRequired<UserDataModel>();
    m_RoleName = ModelManager::GetRequired<RoleNameModel>();
    mBtnClose = GetItem("image_input_background_mask");
    engine::GameObject* input = GetItem("InputField");
    mInput = input ? input->GetComponent<engine::InputField>() : nullptr;
    mTipsLabel = GetItem("TipsLabel");
    mCost = GetItem("Cost");
    mBtnCancel = GetItem("ButtonCancel");
    mBtnConfirm = GetItem("ButtonConfirm");
    // The random and confirm buttons act alike in both forms, so they are bound once here. Close
    // and cancel depend on the form and are bound in Init.
    if (engine::GameObject* random = GetItem("ButtonRandom"))
        RegisterButtonClick(random, DelegateUtils::GameObjectDelegate::Method(this, &RoleNameView::OnRolluserNameCallBack));
    if (mBtnConfirm)
        RegisterButtonClick(mBtnConfirm.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &RoleNameView::OnEnsureuserNameCallBack));
}

void RoleNameView::Init(std::any param) {
    HOTFIX_VOID(RoleNameView, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null instead of throwing when the parameter holds
    // something else, so the dialog also opens without a bundle; it then has no success callback
    // to run.
    auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    paramBundle = bundle ? *bundle : nullptr;
    if (m_UserData->HasRoleName()) {
        if (mBtnCancel) mBtnCancel->SetActive(true);
        if (mInput) mInput->SetText(m_UserData->GetRoleName());
        auto close = DelegateUtils::GameObjectDelegate::Method(this, &RoleNameView::OnCloseUserNameCallBack);
        if (mBtnClose) EventTriggerClick::Register(mBtnClose.get(), close, true);
        if (mBtnCancel) EventTriggerClick::Register(mBtnCancel.get(), close, true);
        if (mCost) mCost->SetActive(true);
        RefrshCost();
    } else {
        // The handler ignores its argument, so null will do. A first-time player starts with a
        // suggested name in the field.
        OnRolluserNameCallBack(nullptr);
        if (mBtnCancel) mBtnCancel->SetActive(false);
        // Neither closes: a first name has to be set.
        if (mBtnClose) EventTriggerClick::Register(mBtnClose.get(), DelegateUtils::GameObjectDelegate(), true);
        if (mBtnCancel) EventTriggerClick::Register(mBtnCancel.get(), DelegateUtils::GameObjectDelegate(), true);
        if (mCost) mCost->SetActive(false);
        if (mBtnConfirm) {
            engine::Vector3 at = mBtnConfirm->transform()->localPosition();
            // With cancel hidden, confirm moves to local x 0; its height and depth stay as they
            // were.
            at.x = 0;
            mBtnConfirm->transform()->SetLocalPosition(at);
        }
    }
    SetLabel(mTipsLabel.get(), m_RoleName->GetRoleNameTips());
}

void RoleNameView::OnDestroy() {
    HOTFIX_VOID(RoleNameView, OnDestroy, 0);
    UIDialog::OnDestroy();
}

void RoleNameView::OnEnable() {
    HOTFIX_VOID(RoleNameView, OnEnable, 0);
    UIDialog::OnEnable();
    // Both subscriptions use the view's GUID as key and OnDisable removes them by the same key, so
    // a disabled dialog does not react to data changes. The common model may be absent, hence the
    // test.
    if (IModel* common = sCommonModelHook())
        common->AddDelegate(GetGUID(), [this](int32_t type, std::any param) { CommonRefresh(type, std::move(param)); });
    m_UserData->AddDelegate(GetGUID(), [this](int32_t type, std::any param) { OnUserDataRefrsh(type, std::move(param)); });
}

void RoleNameView::OnDisable() {
    HOTFIX_VOID(RoleNameView, OnDisable, 0);
    UIDialog::OnDisable();
    if (IModel* common = sCommonModelHook()) common->RemoveDelegate(GetGUID());
    m_UserData->RemoveDelegate(GetGUID());
}

std::string RoleNameView::InputText() {
    HOTFIX_FN(RoleNameView, InputText, 0);
    // A missing field reads as empty text, which makes confirming do nothing.
    return mInput ? mInput->text() : std::string();
}

void RoleNameView::OnRolluserNameCallBack(engine::GameObject* go) {
    HOTFIX_VOID(RoleNameView, OnRolluserNameCallBack, 0, go);
    if (mInput) mInput->SetText(m_RoleName->GetRandomRoleName());
}

void RoleNameView::RefrshCost() {
    HOTFIX_VOID(RoleNameView, RefrshCost, 0);
    uint32_t count = 0;
    std::shared_ptr<DBItemDataBase> item = m_RoleName->GetItemData(count);
    // Without a cost item there is nothing to show.
    if (item) UIAssetSpecify::LoadAndSetSprite(GetItem(mCost.get(), "CurrencyIcon"), static_cast<int32_t>(item->icon), false, nullptr);
    // The number is written even when there is no item. If the cost list does not have three
    // entries it reads 0, because GetItemData resets the count first.
    SetLabel(GetItem(mCost.get(), "CostText"), std::to_string(count));
}

void RoleNameView::CommonRefresh(int32_t type, std::any param) { HOTFIX_VOID(RoleNameView, CommonRefresh, 0, type, param); }

void RoleNameView::OnUserDataRefrsh(int32_t ty, std::any param) {
    HOTFIX_VOID(RoleNameView, OnUserDataRefrsh, 0, ty, param);
    // Other user-data notices are ignored. This one closes the dialog whatever caused the name to
    // change, not only an answer given here.
    if (ty != static_cast<int32_t>(UserDataModelType::UpdateRoleName)) return;
    UIManager::GetInstance()->Close(mWindowName);
    if (paramBundle) {
        // The callback is optional: an opener that passes a bundle without "OnSuccess" is simply
        // not told.
        auto onSuccess = paramBundle->GetValue<DelegateUtils::VoidDelegate>("OnSuccess");
        if (onSuccess) Global::SafelyInvoke(onSuccess);
    }
}

void RoleNameView::OnEnsureuserNameCallBack(engine::GameObject* go) {
    HOTFIX_VOID(RoleNameView, OnEnsureuserNameCallBack, 0, go);
    const std::string content = InputText();
    // Empty text is dropped without a notice, before the model's checks, whose character test
    // would let it through.
    if (content.empty()) return;
    // On false the model has already shown the reason, so the dialog just stays open for another
    // try.
    if (!m_RoleName->TrySetRoleName(content)) return;
    // The question has three lines: the name as typed, then two fixed texts.
    const std::string text = content + "\n" + RoleNameText(TextConst::RENAME_CONFIRM) + "\n" + RoleNameText(TextConst::RENAME_CONFIRM2);
    auto answer = DelegateUtils::BoolDelegate::Method(this, &RoleNameView::OnRoleNameCOnfirm);
    // A rename asks in the box that shows a price, a first name in the plain one. Both answer
    // through the same callback.
    if (m_UserData->HasRoleName()) {
        auto data = std::make_shared<MsgBoxCostView::ParamData>();
        data->TextContent = text;
        data->callback = answer;
        uint32_t count = 0;
        // No cost item: no box, so a rename cannot be confirmed.
        if (std::shared_ptr<DBItemDataBase> item = m_RoleName->GetItemData(count)) {
            // The amount goes in as the text for yes, and the item's type and id say what is paid
            // with.
            data->mYesStr = std::to_string(count);
            data->CostItemType = item->itemType;
            data->CostItemID = item->ID;
            MsgBoxCostView::Show(data);
        }
    } else {
        MsgBoxView::Show(text, answer, true, std::string(), std::string());
    }
}

void RoleNameView::OnRoleNameCOnfirm(bool flag) {
    HOTFIX_VOID(RoleNameView, OnRoleNameCOnfirm, 0, flag);
    if (!flag) return;
    // The answer carries only yes or no, so the name is taken from the field. The dialog is not
    // closed here: OnUserDataRefrsh does that once the name has changed, so it stays open if no
    // change is reported.
    sSetRoleNameHook(InputText());
}

void RoleNameView::OnCloseUserNameCallBack(engine::GameObject* go) {
    HOTFIX_VOID(RoleNameView, OnCloseUserNameCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

}  // namespace client
