/*
 * Runs one upgrade of a card, from choosing the copy to spend up to the result. RefreshAll reloads
 * the card and the preview of its next upgrade first, because the details, the slot and the bag
 * drawn after it read them. The chosen copy is kept in CardFosterModel, and a ChosenChange event
 * brings a new choice back to the slot and the visible cells. The button only checks and sends the
 * request; the UpgradeSuccess event then opens the result and either reloads or closes this view.
 */
#include "features/card/CardFosterUpgradeView.h"

#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardCG.h"
#include "features/card/CardFosterBagItemGO.h"
#include "features/card/CardFosterModel.h"
#include "features/card/CardFosterMsgProxy.h"
#include "features/card/CardFosterViewParts.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// The one event number CardNotifyRefresh acts on. CardFosterRefresh passes it as well, to get the
// same redraw after a changed choice.
constexpr int32_t kUpgradeCardUnlocked = static_cast<int32_t>(UserDataModelType::UpdateCardUnLock);
// Below this upgrade level a success leaves the view open for the next one.
constexpr uint32_t kUpgradeStaysOpenBelow = 5;

// Refusal texts of the upgrade button, in the order they are checked.
constexpr uint32_t kUpgradeAtMax = 59;
// Applies while the card is not yet at its final upgrade but IsCardCurrentUpgradeLevelMax holds.
constexpr uint32_t kUpgradeAtStarLimit = 60;
constexpr uint32_t kUpgradeNeedsMaxLevel = 79;
// The bag has nothing to offer, whereas kUpgradeNoneChosen means there are candidates and none is
// picked.
constexpr uint32_t kUpgradeNoCandidate = 62;
constexpr uint32_t kUpgradeNoneChosen = 78;
constexpr uint32_t kUpgradeNoCoin = 77;

// True when the next upgrade would bring the upgrade level up to the star level while the card's
// own level is not yet full for that star. With 4 stars and upgrade 3, 4 equals 3 + 1, so the
// level must be full first; at upgrade 2 the level is not asked about.
bool UpgradeNeedsMaxLevel(CCardData& card) {
    return card.GetCardStarLevel() == card.GetCardUpgradeLevel() + 1 && !card.IsCardLevelMax(card.GetCardStarLevel(), card.GetCardLevel());
}

}  // namespace

HOTFIX_EXPOSE(CardFosterUpgradeView, BaseProxy_GetPreloadList, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

CardFosterUpgradeView::CardFosterUpgradeView() : CardFosterCandidateView("CardFosterUpgradeView") { HOTFIX_CTOR(CardFosterUpgradeView, 0); }

std::vector<LoadAssetDesc> CardFosterUpgradeView::GetPreloadList(std::any param) {
    HOTFIX_FN(CardFosterUpgradeView, GetPreloadList, 0, param);
    return CandidatePreloadList(param);
}

void CardFosterUpgradeView::Awake() {
    HOTFIX_VOID(CardFosterUpgradeView, Awake, 0);
    CandidateAwake();
}

void CardFosterUpgradeView::OnEnable() {
    HOTFIX_VOID(CardFosterUpgradeView, OnEnable, 0);
    CandidateOnEnable();
}

void CardFosterUpgradeView::OnDisable() {
    HOTFIX_VOID(CardFosterUpgradeView, OnDisable, 0);
    CandidateOnDisable();
}

void CardFosterUpgradeView::Init(std::any param) {
    HOTFIX_VOID(CardFosterUpgradeView, Init, 0, param);
    CandidateInit(param);
}

void CardFosterUpgradeView::RefreshAll() {
    HOTFIX_VOID(CardFosterUpgradeView, RefreshAll, 0);
    RefreshData();
    RefreshInfoDetail();
    RefreshChosenSlot();
    RefreshBag();
}

void CardFosterUpgradeView::RefreshData() {
    HOTFIX_VOID(CardFosterUpgradeView, RefreshData, 0);
    if (!CandidateRefreshCard()) return;
    // With no item for the next upgrade this step leaves mNewCardData alone, and RefreshInfoDetail
    // draws nothing while that is null.
    if (auto next = ModelManager::GetRequired<UserDataModel>()->GetSameUpgradePBItem(mCard->GetPBItem()))
        mNewCardData = std::make_shared<CCardData>(next);
}

void CardFosterUpgradeView::RefreshInfoDetail() {
    HOTFIX_VOID(CardFosterUpgradeView, RefreshInfoDetail, 0);
    // Either pointer being null ends here, so the error is also logged for a card that is present
    // but has no preview.
    if (!mCard || !mNewCardData) {
        Log::LogError("@@@RefreshInfoDetail err! mCard is null");
        return;
    }
    CCardData& card = *mCard;
    CCardData& next = *mNewCardData;
    SetItemText(GetItem("TextLevel"), std::to_string(card.GetCardLevel()));
    SetItemText(GetItem("TextUpgradeNext"), std::to_string(next.GetCardUpgradeLevel()));
    // Both numbers are taken from the preview: a preview at upgrade 3 shows 2 as the present level
    // and 3 as the next.
    SetItemText(GetItem("TextUpgradeNow"), std::to_string(next.GetCardUpgradeLevel() - 1));
    cardview::ShowProperties(this, &card, "");
    cardview::ShowPropertyGains(this, &card, &next, "Add");
    if (engine::GameObject* cgNode = GetItem(mStringCardCG))
        if (CardCG* cg = cgNode->GetComponent<CardCG>()) cg->SetAssetID(card.GetCardPictureID(), LoadAssetByIDCallBack(), false);
    SetItemText(GetItem("TextName"), card.GetCardName());
    if (engine::GameObject* upgrade = GetItem("TextUpgrade")) {
        // A card that was never upgraded hides its "+0".
        Global::ShowItem(upgrade, card.GetCardUpgradeLevel() != 0);
        SetItemText(upgrade, "+" + std::to_string(card.GetCardUpgradeLevel()));
    }
    // Star places count from 1, so the last argument 0 enlarges none of them.
    cardview::ShowStarRow(this, card.GetCardStarLevel(), card.GetCardMaxStarLevel(), 0);
    SetItemText(GetItem("TextCost"), std::to_string(card.GetUpgradeCost()));
    SetItemText(GetItem("TextUpgradeMax"), std::to_string(card.GetCardMaxUpgradeLevel()));
    if (engine::GameObject* button = GetItem(mStringButtonUpgrade)) {
        // These are the first three refusals of OnClickBtnUpgrade and must stay in step with them.
        // Candidates, choice and coins are left out, so an enabled button can still answer with a
        // refusal.
        const bool can = !card.IsCardUpgradeLevelMax() && !card.IsCardCurrentUpgradeLevelMax() && !UpgradeNeedsMaxLevel(card);
        Global::SetButtonInteractable(button, can);
        engine::GameObject* image = GetItem(button, "Image");
        // The click is registered on the "Image" child where the layout has one, otherwise on the
        // button node itself.
        RegisterButtonClick(image ? image : button, DelegateUtils::GameObjectDelegate::Method(this, &CardFosterUpgradeView::OnClickBtnUpgrade));
    }
}

void CardFosterUpgradeView::RefreshChosenSlot() {
    HOTFIX_VOID(CardFosterUpgradeView, RefreshChosenSlot, 0);
    if (!mCard) {
        Log::LogError("@@@CardFosterUpgradeView err RefreshChosenSlot mCard is null");
        return;
    }
    engine::GameObject* holder = GetItem(mStringChosenSlot);
    // The slot is the holder's first child, so a holder without children has to be turned away
    // before GetChild(0).
    if (!holder || holder->transform()->childCount() == 0) return;
    engine::GameObject* slot = holder->transform()->GetChild(0)->gameObject();
    // Every redraw gives the slot a fresh cell, so an emptied slot keeps nothing of before.
    if (auto* old = slot->GetComponent<CardFosterBagItemGO>()) engine::DestroyImmediate(old);
    // Only the first entry counts, here and in the request. With nothing chosen the new cell is
    // handed null.
    const auto chosen = ModelManager::GetRequired<CardFosterModel>()->GetChosenPBItemList();
    slot->AddComponent<CardFosterBagItemGO>()->SetItemData(chosen.empty() ? nullptr : chosen.front(),
                                                          CardItemGORefreshType::type_upgrade_Chosen);
}

void CardFosterUpgradeView::RefreshBag() {
    HOTFIX_VOID(CardFosterUpgradeView, RefreshBag, 0);
    if (!mCard) return;
    CandidateRefreshBag(ModelManager::GetRequired<CardBagModel>()->GetUpgradeSortList(mCard.get()));
}

void CardFosterUpgradeView::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CardFosterUpgradeView, OnCircleListCellCallback, 0, cell, index);
    CandidateCell(cell, index, CardItemGORefreshType::type_upgrade_Bag);
}

void CardFosterUpgradeView::OnCircleListScroll(engine::Vector2 position, bool byList) {
    HOTFIX_VOID(CardFosterUpgradeView, OnCircleListScroll, 0, position, byList);
}

void CardFosterUpgradeView::CardFosterRefresh(int32_t type) {
    HOTFIX_VOID(CardFosterUpgradeView, CardFosterRefresh, 0, type);
    // A new choice redraws only the slot and the cells on show; the candidates are not fetched or
    // sorted again.
    if (type == static_cast<int32_t>(CardFosterRefreshType::ChosenChange)) {
        CardNotifyRefresh(kUpgradeCardUnlocked);
    } else if (type == static_cast<int32_t>(CardFosterRefreshType::UpgradeSuccess)) {
        // This second reference keeps the earlier card for the result dialog, even if RefreshAll
        // puts another one in mCard.
        std::shared_ptr<CCardData> before = mCard;
        if (!before) return;
        // The level tested is that of the card held before the reload. At 4 the result opens and
        // this view reloads beneath it; at 5 this view closes.
        if (before->GetCardUpgradeLevel() < kUpgradeStaysOpenBelow) {
            UIManager::GetInstance()->Show(SUCCESS_VIEW_NAME, std::any(before));
            RefreshAll();
        } else {
            // No reload is needed for a view that is going away. The result still gets a valid
            // card, because `before` owns it independently of this view.
            UIManager::GetInstance()->Close(VIEW_NAME);
            UIManager::GetInstance()->Show(SUCCESS_VIEW_NAME, std::any(before));
        }
    }
}

void CardFosterUpgradeView::CardNotifyRefresh(int32_t type) {
    HOTFIX_VOID(CardFosterUpgradeView, CardNotifyRefresh, 0, type);
    if (type != kUpgradeCardUnlocked) return;
    RefreshChosenSlot();
    if (mList) mList->RefreshNowShowList();
}

void CardFosterUpgradeView::OnClickBtnUpgrade(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpgradeView, OnClickBtnUpgrade, 0, go);
    if (!mCard) {
        Log::LogError("@@@@mCard is null");
        return;
    }
    CCardData& card = *mCard;
    auto foster = ModelManager::GetRequired<CardFosterModel>();
    const auto chosen = foster->GetChosenPBItemList();
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    // Without role info the coins count as 0, so any cost above 0 is refused with kUpgradeNoCoin.
    const uint32_t coin = role ? role->coin : 0;
    // The first condition that matches wins, so the order of the chain decides which text appears:
    // limits of the card itself come before candidates, choice and coins. A card at its final
    // upgrade with too few coins gets 59, not 77. Since 0 stands for no refusal, it cannot serve
    // as a text key here.
    uint32_t refusal = 0;
    if (card.IsCardUpgradeLevelMax())
        refusal = kUpgradeAtMax;
    else if (card.IsCardCurrentUpgradeLevelMax())
        refusal = kUpgradeAtStarLimit;
    else if (UpgradeNeedsMaxLevel(card))
        refusal = kUpgradeNeedsMaxLevel;
    else if (mListItem.empty())
        refusal = kUpgradeNoCandidate;
    else if (chosen.empty() || !chosen.front())
        refusal = kUpgradeNoneChosen;
    else if (coin < card.GetUpgradeCost())
        refusal = kUpgradeNoCoin;
    if (refusal != 0) {
        cardview::ShowRefusal(refusal);
        return;
    }
    // The chain has ruled out an empty list and a null first entry, so the sid can be read. It
    // comes from the same list that was checked, fetched once at the top.
    MsgProxyManager::GetRequired<CardFosterMsgProxy>()->SendCardUpGrade(mCardSID, chosen.front()->sid);
}

void CardFosterUpgradeView::OnClickBtnBack(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpgradeView, OnClickBtnBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

}  // namespace client
