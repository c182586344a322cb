/*
 * Shows what a level-up changed by setting the card handed in against the one the player owns now.
 * Init takes the old card from the parameter, finds the new one by the same sid and calls
 * RefreshAll once both are there. The comparison needs the caller to pass a card object that still
 * holds the values from before the request.
 */
#include "features/card/CardFosterUpLevelSuccessView.h"

#include <string>

#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/card/CardCG.h"
#include "features/card/CardFosterViewParts.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "ui/framework/UIManager.h"

namespace client {

// The BaseProxy_ forwarders in the header call UIDialog's own versions of the two methods
// overridden here.
HOTFIX_EXPOSE(CardFosterUpLevelSuccessView, BaseProxy_GetPreloadList, BaseProxy_Init);

CardFosterUpLevelSuccessView::CardFosterUpLevelSuccessView() { HOTFIX_CTOR(CardFosterUpLevelSuccessView, 0); }

std::vector<LoadAssetDesc> CardFosterUpLevelSuccessView::GetPreloadList(std::any param) {
    HOTFIX_FN(CardFosterUpLevelSuccessView, GetPreloadList, 0, param);
    // Two things can be wrong: the any may hold another type, or the right pointer type with null
    // inside. Both give an empty list.
    const auto* card = std::any_cast<std::shared_ptr<CCardData>>(&param);
    if (!card || !*card) {
        Log::LogError("@@@CardFosterUpLevelView err GetPreloadList mOldCard is null");
        return {};
    }
    return {LoadAssetDesc(static_cast<int32_t>((*card)->GetCardImage()), engine::AssetKind::Sprite)};
}

void CardFosterUpLevelSuccessView::Init(std::any param) {
    HOTFIX_VOID(CardFosterUpLevelSuccessView, Init, 0, param);
    UIDialog::Init(param);
    RegisterButtonClick("Mask", DelegateUtils::GameObjectDelegate::Method(this, &CardFosterUpLevelSuccessView::OnClickMask));
    const auto* card = std::any_cast<std::shared_ptr<CCardData>>(&param);
    mOldCardData = card ? *card : nullptr;
    // Reset before the checks, so RefreshAll can't pair this old card with a new card from an
    // earlier opening.
    mNewCardData = nullptr;
    if (!mOldCardData) {
        Log::LogError("@@@CardFosterUpLevelSuccessView err! Init param can not transform to CCardData");
        return;
    }
    mNewCardData = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(mOldCardData->GetSID());
    if (!mNewCardData) {
        Log::LogError("@@@CardFosterUpLevelSuccessView err! Init param can not find newCardData by sid " +
                      std::to_string(mOldCardData->GetSID()));
        return;
    }
    RefreshAll();
}

void CardFosterUpLevelSuccessView::RefreshAll() {
    HOTFIX_VOID(CardFosterUpLevelSuccessView, RefreshAll, 0);
    if (!mOldCardData || !mNewCardData) return;
    CCardData& before = *mOldCardData;
    CCardData& after = *mNewCardData;
    if (engine::GameObject* node = GetItem("CardCG"))
        if (CardCG* cg = node->GetComponent<CardCG>()) cg->SetAssetID(after.GetCardPictureID(), LoadAssetByIDCallBack(), false);
    // Each cap is worked out from that card's own star level, so the old and the new line stay
    // correct independently.
    SetItemText(GetItem("TextLevelOld"), cardview::LevelOfCap(before.GetCardLevel(), before.GetCardMaxLevel(before.GetCardStarLevel())));
    SetItemText(GetItem("TextLevelNew"), cardview::LevelOfCap(after.GetCardLevel(), after.GetCardMaxLevel(after.GetCardStarLevel())));
    cardview::ShowPropertyGains(this, &before, &after, "Add");
}

void CardFosterUpLevelSuccessView::OnClickMask(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelSuccessView, OnClickMask, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

}  // namespace client
