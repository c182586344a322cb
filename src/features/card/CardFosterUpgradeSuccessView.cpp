#include "features/card/CardFosterUpgradeView.h"

#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/card/CardCG.h"
#include "features/card/CardFosterViewParts.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

std::shared_ptr<CCardData> UpgradeResultCardParam(const std::any& param) {
    const auto* card = std::any_cast<std::shared_ptr<CCardData>>(&param);
    return card ? *card : nullptr;
}

}  // namespace

HOTFIX_EXPOSE(CardFosterUpgradeSuccessView, BaseProxy_GetPreloadList, BaseProxy_Init);

CardFosterUpgradeSuccessView::CardFosterUpgradeSuccessView() { HOTFIX_CTOR(CardFosterUpgradeSuccessView, 0); }

std::vector<LoadAssetDesc> CardFosterUpgradeSuccessView::GetPreloadList(std::any param) {
    HOTFIX_FN(CardFosterUpgradeSuccessView, GetPreloadList, 0, param);
    std::shared_ptr<CCardData> card = UpgradeResultCardParam(param);
    if (!card) {
        Log::LogError("@@@CardFosterUpgradeSuccessView err GetPreloadList param is not CCardData");
        return {};
    }
    return {LoadAssetDesc(static_cast<int32_t>(card->GetCardImage()), engine::AssetKind::Sprite)};
}

void CardFosterUpgradeSuccessView::Init(std::any param) {
    HOTFIX_VOID(CardFosterUpgradeSuccessView, Init, 0, param);
    UIDialog::Init(param);
    RegisterButtonClick("Mask", DelegateUtils::GameObjectDelegate::Method(this, &CardFosterUpgradeSuccessView::OnClickMask));
    mOldCardData = UpgradeResultCardParam(param);
    mNewCardData = nullptr;
    if (!mOldCardData) {
        Log::LogError("@@@CardFosterUpgradeSuccessView err! Init param can not transform to CCardData");
        return;
    }
    mNewCardData = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(mOldCardData->GetSID());
    if (!mNewCardData) {
        Log::LogError("@@@CardFosterUpgradeSuccessView err! Init param can not find newCardData by sid " +
                      std::to_string(mOldCardData->GetSID()));
        return;
    }
    RefreshAll();
}

void CardFosterUpgradeSuccessView::RefreshAll() {
    HOTFIX_VOID(CardFosterUpgradeSuccessView, RefreshAll, 0);
    if (!mOldCardData || !mNewCardData) return;
    CCardData& before = *mOldCardData;
    CCardData& after = *mNewCardData;
    if (engine::GameObject* cgNode = GetItem("CardCG"))
        if (CardCG* cg = cgNode->GetComponent<CardCG>()) cg->SetAssetID(after.GetCardPictureID(), LoadAssetByIDCallBack(), false);
    SetItemText(GetItem("TextLevel"), after.GetCardLevelString());
    SetItemText(GetItem("TextUpgradeNew"), std::to_string(after.GetCardUpgradeLevel()));
    SetItemText(GetItem("TextUpgradeOld"), std::to_string(before.GetCardUpgradeLevel()));
    cardview::ShowPropertyGains(this, &before, &after, "Add");
    cardview::ShowProperties(this, &before, "");
}

void CardFosterUpgradeSuccessView::OnClickMask(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpgradeSuccessView, OnClickMask, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

}  // namespace client
