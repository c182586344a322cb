/*
 * Carries the shared course of a view that picks bag items for one card. CandidateInit stores the
 * card's sid and calls the view's RefreshAll, which can use CandidateRefreshCard to read the card
 * and empty the choice, then CandidateRefreshBag to fill the list. The list calls back for its
 * cells, and CandidateCell gives each a CardFosterBagItemGO. While the view is enabled, notices
 * from the foster and user models are passed on to its virtual methods.
 */
#include "features/card/CardFosterCandidateView.h"

#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/card/CardFosterBagItemGO.h"
#include "features/card/CardFosterModel.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// The pointer form of any_cast gives null for another type instead of throwing, so a wrong or
// empty parameter ends as a null card.
std::shared_ptr<CCardData> CandidateCardParam(const std::any& param) {
    const auto* card = std::any_cast<std::shared_ptr<CCardData>>(&param);
    return card ? *card : nullptr;
}

}  // namespace

CardFosterCandidateView::CardFosterCandidateView(const char* logName) : mLogName(logName) {
    HOTFIX_CTOR(CardFosterCandidateView, 0, logName);
}

std::vector<LoadAssetDesc> CardFosterCandidateView::CandidatePreloadList(std::any param) {
    HOTFIX_FN(CardFosterCandidateView, CandidatePreloadList, 0, param);
    std::shared_ptr<CCardData> card = CandidateCardParam(param);
    if (!card) {
        Log::LogError("@@@" + mLogName + " err GetPreloadList param is not CCardData");
        return {};
    }
    std::vector<LoadAssetDesc> list{LoadAssetDesc(static_cast<int32_t>(card->GetCardImage()), engine::AssetKind::Sprite)};
    // Uses the candidates held at the time of the call; before the list is first filled, only the
    // card's own picture is returned.
    for (const auto& item : mListItem)
        if (item) list.emplace_back(static_cast<int32_t>(CCardData(item).GetCardIcon()), engine::AssetKind::Sprite);
    return list;
}

void CardFosterCandidateView::CandidateAwake() {
    HOTFIX_VOID(CardFosterCandidateView, CandidateAwake, 0);
    UIDialog::Awake();
    engine::GameObject* node = GetItem(mStringScrollView);
    mList = node ? node->GetComponent<NormalCircleList>() : nullptr;
    if (!node)
        Log::LogError("@@@" + mLogName + " err: Can not find cirle list node");
    else if (!mList)
        Log::LogError("@@@" + mLogName + " err: Can not find circle list");
    // Without a list the view still opens and its back button still works.
    if (mList) {
        mList->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &CardFosterCandidateView::OnCircleListCellCallback));
        mList->RegisterScrollRectonValueChangedcellRefreshCallback(
            NormalCircleList::ScrollRectonValueChangedcellRefresh::Method(this, &CardFosterCandidateView::OnCircleListScroll));
    }
    RegisterButtonClick(mStringButtonBack, DelegateUtils::GameObjectDelegate::Method(this, &CardFosterCandidateView::OnClickBtnBack));
}

void CardFosterCandidateView::CandidateOnEnable() {
    HOTFIX_VOID(CardFosterCandidateView, CandidateOnEnable, 0);
    UIDialog::OnEnable();
    // The callbacks capture this view, so CandidateOnDisable has to remove them under the same
    // GUID.
    ModelManager::GetRequired<CardFosterModel>()->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any&) {
        // Only an int32_t gets through, which is why the code that raises events casts its enum
        // values first; another type is silently ignored.
        if (const auto* v = std::any_cast<int32_t>(&ty)) CardFosterRefresh(*v);
    });
    ModelManager::GetRequired<UserDataModel>()->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any&) {
        if (const auto* v = std::any_cast<int32_t>(&ty)) CardNotifyRefresh(*v);
    });
}

void CardFosterCandidateView::CandidateOnDisable() {
    HOTFIX_VOID(CardFosterCandidateView, CandidateOnDisable, 0);
    ModelManager::GetRequired<CardFosterModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

void CardFosterCandidateView::CandidateInit(std::any param) {
    HOTFIX_VOID(CardFosterCandidateView, CandidateInit, 0, param);
    UIDialog::Init(param);
    std::shared_ptr<CCardData> card = CandidateCardParam(param);
    if (!card) {
        Log::LogError("@@@" + mLogName + " err init param CCardData is null");
        return;
    }
    // Only the sid is kept. The card object is read again from the user model at each refresh, so
    // changes made by a step are picked up.
    mCardSID = card->GetSID();
    RefreshAll();
}

bool CardFosterCandidateView::CandidateRefreshCard() {
    HOTFIX_FN(CardFosterCandidateView, CandidateRefreshCard, 0);
    mCard = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(mCardSID);
    // Cleared before the test below, so a failed refresh leaves no earlier result behind.
    mNewCardData = nullptr;
    if (!mCard) {
        Log::LogError("@@@" + mLogName + " err init mCard is null");
        return false;
    }
    auto foster = ModelManager::GetRequired<CardFosterModel>();
    // Emptied before the sid is set, because SetCurrentCardSID raises an event and its listeners
    // should not find items chosen for the previous card.
    foster->ClearChosenItemDic();
    foster->SetCurrentCardSID(mCardSID);
    return true;
}

void CardFosterCandidateView::CandidateRefreshBag(std::vector<std::shared_ptr<tvrprotocol::PBItem>> list) {
    HOTFIX_VOID(CardFosterCandidateView, CandidateRefreshBag, 0, list);
    // The old components are removed from cells that still exist; a cell that is already gone is
    // skipped.
    for (auto& [cell, part] : mDicCardItemGO)
        if (engine::IsAlive(cell) && part) engine::DestroyImmediate(part);
    mDicCardItemGO.clear();
    // Must be in place before the list is refreshed, since the cell callbacks index into it.
    mListItem = std::move(list);
    if (mList) mList->RefreshListByCellCount(static_cast<int32_t>(mListItem.size()), false, true);
    if (engine::GameObject* empty = GetItem(mStringTextEmpty)) Global::ShowItem(empty, mListItem.empty());
}

void CardFosterCandidateView::CandidateCell(engine::GameObject* cell, int32_t index, CardItemGORefreshType kind) {
    HOTFIX_VOID(CardFosterCandidateView, CandidateCell, 0, cell, index, kind);
    // A negative index is caught before the cast, which would turn it into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= mListItem.size()) {
        Log::LogError("@@@" + mLogName + " err: OnCircleListCellCallBack index >= count");
        return;
    }
    // A reference into the map: an unknown cell gets a null entry, and the new component is
    // written straight into it. When the cell comes back while scrolling, the same component is
    // given other data.
    CardFosterBagItemGO*& part = mDicCardItemGO[cell];
    if (!part) part = cell->AddComponent<CardFosterBagItemGO>();
    part->SetItemData(mListItem[static_cast<size_t>(index)], kind);
}

}  // namespace client
