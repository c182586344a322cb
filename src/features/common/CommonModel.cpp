/*
 * Holds two pieces of session state and shows popups for purchase results and gained items.
 * CommonMsgProxy drives much of it: its report timer checks and sets the submitted flag, and its
 * handlers call the two popup methods.
 */
#include "features/common/CommonModel.h"

#include <any>
#include <memory>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/WaitingView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

CommonModel::CommonModel() { HOTFIX_CTOR(CommonModel, 0); }

void CommonModel::Reset() {
    HOTFIX_VOID(CommonModel, Reset, 0);
    // The base part is reset first, then this class's own fields return to their initial values.
    IModel::Reset();
    mIsSubmitUserInfo = false;
    mBTy = EBYMType::Consume;
}

void CommonModel::SetSubmitUserInfoState(bool isSubmit) {
    HOTFIX_VOID(CommonModel, SetSubmitUserInfoState, 0, isSubmit);
    mIsSubmitUserInfo = isSubmit;
}

bool CommonModel::IsSubmitUserInfo() {
    HOTFIX_FN(CommonModel, IsSubmitUserInfo, 0);
    return mIsSubmitUserInfo;
}

void CommonModel::SetPayInfo(EBYMType buyTy, uint32_t payTemplateId) {
    HOTFIX_VOID(CommonModel, SetPayInfo, 0, buyTy, payTemplateId);
    mBTy = buyTy;
}

EBYMType CommonModel::GetBTMType() {
    HOTFIX_FN(CommonModel, GetBTMType, 0);
    return mBTy;
}

void CommonModel::SetIsBuyVelMoSuccess(bool val) {
    HOTFIX_VOID(CommonModel, SetIsBuyVelMoSuccess, 0, val);
    // The waiting view is taken down before the result appears, for success and failure alike.
    WaitingView::Hide();
    // Text 558 reports success and 559 failure.
    MsgBoxView::Show(TextManager::GetInstance()->GetLocalizationString(val ? 558 : 559, false), nullptr, true, "", "");
    // Listeners are told of both outcomes; the call carries no result.
    InvokeDelegates(0);
}

void CommonModel::OnPBGainItemNotify(std::shared_ptr<tvrprotocol::PBGainItemNotify> notify) {
    HOTFIX_VOID(CommonModel, OnPBGainItemNotify, 0, notify);
    // The proxy passes null when a message has another type, so this check covers that as well as
    // an empty list.
    if (!notify || notify->items.empty()) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue<UICommonCollectionConfirm::PBItemDisList>(UICommonCollectionConfirm::list_pbitemdis, notify->items);
    UICommonCollectionConfirm::Show(bundle, true);
}

HOTFIX_EXPOSE(CommonModel, BaseProxy_Reset);

}  // namespace client
