/*
 * Fills the result screen shown after a successful star-up with the card as it was beside the card
 * as it is now. Parameter handling is left to the shared result base, and RefreshAll reads the two
 * cards held in mOldCardData and mNewCardData. A click on the mask closes the screen by its view
 * name.
 */
#include "features/card/CardFosterUpStarView.h"

#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/card/CardCG.h"
#include "features/card/CardFosterViewParts.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "ui/framework/UIManager.h"

namespace client {

HOTFIX_EXPOSE(CardFosterUpStarSuccessView, BaseProxy_GetPreloadList, BaseProxy_Init);

CardFosterUpStarSuccessView::CardFosterUpStarSuccessView() : CardFosterResultView("CardFosterUpStarSuccessView") { HOTFIX_CTOR(CardFosterUpStarSuccessView, 0); }

std::vector<LoadAssetDesc> CardFosterUpStarSuccessView::GetPreloadList(std::any param) {
    HOTFIX_FN(CardFosterUpStarSuccessView, GetPreloadList, 0, param);
    return ResultPreloadList(param);
}

void CardFosterUpStarSuccessView::Init(std::any param) {
    HOTFIX_VOID(CardFosterUpStarSuccessView, Init, 0, param);
    ResultInit(param);
}

void CardFosterUpStarSuccessView::RefreshAll() {
    HOTFIX_VOID(CardFosterUpStarSuccessView, RefreshAll, 0);
    // Both cards are dereferenced below, so with either one missing the widgets keep what they
    // had.
    if (!mOldCardData || !mNewCardData) return;
    CCardData& before = *mOldCardData;
    CCardData& after = *mNewCardData;
    if (engine::GameObject* cgNode = GetItem("CardCG"))
        if (CardCG* cg = cgNode->GetComponent<CardCG>()) cg->SetAssetID(after.GetCardPictureID(), LoadAssetByIDCallBack(), false);
    SetItemText(GetItem("TextLevelOld"), std::to_string(before.GetCardLevel()));
    // The level cap is looked up by star level, so each side passes the star of its own card;
    // using one star for both would hide the raised cap.
    SetItemText(GetItem("TextLevelOldMax"), "/" + std::to_string(before.GetCardMaxLevel(before.GetCardStarLevel())));
    SetItemText(GetItem("TextLevelNew"), std::to_string(after.GetCardLevel()));
    SetItemText(GetItem("TextLevelNewMax"), "/" + std::to_string(after.GetCardMaxLevel(after.GetCardStarLevel())));
    if (engine::GameObject* plus = GetItem("TextLevelPlus")) {
        Global::ShowItem(plus, after.IsShowUpLevelPlus());
        SetItemText(plus, after.GetCardPlusLevel());
    }
    // Gains need the pair of cards, while the base values in the next call come from the old card
    // alone.
    cardview::ShowPropertyGains(this, &before, &after, "Add");
    cardview::ShowProperties(this, &before, "");
    cardview::ShowStarRow(this, after.GetCardStarLevel(), after.GetCardMaxStarLevel(), 0);
}

void CardFosterUpStarSuccessView::OnClickMask(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpStarSuccessView, OnClickMask, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

}  // namespace client
