/*
 * Carries the shared opening steps of a result dialog. The parameter is the card before the step;
 * its sid finds the card as it is now, and only when both exist does ResultInit call the
 * subclass's RefreshAll. A failure is logged and leaves the dialog open without drawn texts.
 */
#include "features/card/CardFosterResultView.h"

#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"

namespace client {

namespace {

// The pointer form of any_cast returns null on a type mismatch instead of throwing, so a wrong or
// empty parameter comes out as a null card.
std::shared_ptr<CCardData> ResultCardParam(const std::any& param) {
    const auto* card = std::any_cast<std::shared_ptr<CCardData>>(&param);
    return card ? *card : nullptr;
}

}  // namespace

CardFosterResultView::CardFosterResultView(const char* logName) : mLogName(logName) { HOTFIX_CTOR(CardFosterResultView, 0, logName); }

std::vector<LoadAssetDesc> CardFosterResultView::ResultPreloadList(std::any param) {
    HOTFIX_FN(CardFosterResultView, ResultPreloadList, 0, param);
    std::shared_ptr<CCardData> card = ResultCardParam(param);
    if (!card) {
        Log::LogError("@@@" + mLogName + " err GetPreloadList param is not CCardData");
        return {};
    }
    return {LoadAssetDesc(static_cast<int32_t>(card->GetCardImage()), engine::AssetKind::Sprite)};
}

void CardFosterResultView::ResultInit(std::any param) {
    HOTFIX_VOID(CardFosterResultView, ResultInit, 0, param);
    UIDialog::Init(param);
    RegisterButtonClick("Mask", DelegateUtils::GameObjectDelegate::Method(this, &CardFosterResultView::OnClickMask));
    mOldCardData = ResultCardParam(param);
    // Cleared first, so an early return can't leave the card of a previous opening.
    mNewCardData = nullptr;
    if (!mOldCardData) {
        Log::LogError("@@@" + mLogName + " err! Init param can not transform to CCardData");
        return;
    }
    mNewCardData = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(mOldCardData->GetSID());
    if (!mNewCardData) {
        Log::LogError("@@@" + mLogName + " err! Init param can not find newCardData by sid " + std::to_string(mOldCardData->GetSID()));
        return;
    }
    RefreshAll();
}

}  // namespace client
