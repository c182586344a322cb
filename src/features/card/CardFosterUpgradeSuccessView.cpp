/*
 * Shows the outcome of an upgrade from the pair mOldCardData and mNewCardData. Picture, level and
 * the new upgrade number come from the later card, the old number and the base property values
 * from the earlier one. Preloading and setup go straight to the shared Result helpers, and a click
 * on the mask closes the dialog.
 */
#include "features/card/CardFosterUpgradeView.h"

#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/card/CardCG.h"
#include "features/card/CardFosterViewParts.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "ui/framework/UIManager.h"

namespace client {

HOTFIX_EXPOSE(CardFosterUpgradeSuccessView, BaseProxy_GetPreloadList, BaseProxy_Init);

CardFosterUpgradeSuccessView::CardFosterUpgradeSuccessView() : CardFosterResultView("CardFosterUpgradeSuccessView") { HOTFIX_CTOR(CardFosterUpgradeSuccessView, 0); }

std::vector<LoadAssetDesc> CardFosterUpgradeSuccessView::GetPreloadList(std::any param) {
    HOTFIX_FN(CardFosterUpgradeSuccessView, GetPreloadList, 0, param);
    return ResultPreloadList(param);
}

void CardFosterUpgradeSuccessView::Init(std::any param) {
    HOTFIX_VOID(CardFosterUpgradeSuccessView, Init, 0, param);
    ResultInit(param);
}

void CardFosterUpgradeSuccessView::RefreshAll() {
    HOTFIX_VOID(CardFosterUpgradeSuccessView, RefreshAll, 0);
    // The gains are a difference between the two cards, so with either one missing nothing is
    // drawn.
    if (!mOldCardData || !mNewCardData) return;
    CCardData& before = *mOldCardData;
    CCardData& after = *mNewCardData;
    if (engine::GameObject* cgNode = GetItem("CardCG"))
        if (CardCG* cg = cgNode->GetComponent<CardCG>()) cg->SetAssetID(after.GetCardPictureID(), LoadAssetByIDCallBack(), false);
    SetItemText(GetItem("TextLevel"), after.GetCardLevelString());
    SetItemText(GetItem("TextUpgradeNew"), std::to_string(after.GetCardUpgradeLevel()));
    SetItemText(GetItem("TextUpgradeOld"), std::to_string(before.GetCardUpgradeLevel()));
    // A property that went from 120 to 150 reads "+30" in its "Add" text and 120, the earlier
    // value, in its plain one.
    cardview::ShowPropertyGains(this, &before, &after, "Add");
    cardview::ShowProperties(this, &before, "");
}

void CardFosterUpgradeSuccessView::OnClickMask(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpgradeSuccessView, OnClickMask, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

}  // namespace client
