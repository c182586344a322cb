/*
 * Shows a card beside its next-star form, lets the player choose cards to spend on it and sends
 * the star-up request. RefreshData must run first, because it prepares the mCard and mNewCardData
 * that the drawing methods read. The chosen cards live in CardFosterModel, not here: the slots are
 * redrawn from that model, and the request takes its list from there. Notifications then drive the
 * screen, either redrawing slots and visible cells or, on success, swapping this view for the
 * result view.
 */
#include "features/card/CardFosterUpStarView.h"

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

constexpr int32_t kUpStarCardUnlocked = static_cast<int32_t>(UserDataModelType::UpdateCardUnLock);

// Refusal texts of the star-up button, in the order they are checked.
constexpr uint32_t kUpStarNoCandidate = 61;
constexpr uint32_t kUpStarBelowMaxLevel = 58;
constexpr uint32_t kUpStarAtMaxStar = 57;
constexpr uint32_t kUpStarTooFewChosen = 78;
constexpr uint32_t kUpStarNoCoin = 77;

}  // namespace

HOTFIX_EXPOSE(CardFosterUpStarView, BaseProxy_GetPreloadList, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

CardFosterUpStarView::CardFosterUpStarView() : CardFosterCandidateView("CardFosterUpStarView") { HOTFIX_CTOR(CardFosterUpStarView, 0); }

std::vector<LoadAssetDesc> CardFosterUpStarView::GetPreloadList(std::any param) {
    HOTFIX_FN(CardFosterUpStarView, GetPreloadList, 0, param);
    return CandidatePreloadList(param);
}

void CardFosterUpStarView::Awake() {
    HOTFIX_VOID(CardFosterUpStarView, Awake, 0);
    CandidateAwake();
}

void CardFosterUpStarView::OnEnable() {
    HOTFIX_VOID(CardFosterUpStarView, OnEnable, 0);
    CandidateOnEnable();
}

void CardFosterUpStarView::OnDisable() {
    HOTFIX_VOID(CardFosterUpStarView, OnDisable, 0);
    CandidateOnDisable();
}

void CardFosterUpStarView::Init(std::any param) {
    HOTFIX_VOID(CardFosterUpStarView, Init, 0, param);
    CandidateInit(param);
}

void CardFosterUpStarView::RefreshAll() {
    HOTFIX_VOID(CardFosterUpStarView, RefreshAll, 0);
    RefreshData();
    RefreshInfoDetail();
    RefreshChosenList();
    RefreshBag();
}

void CardFosterUpStarView::RefreshData() {
    HOTFIX_VOID(CardFosterUpStarView, RefreshData, 0);
    if (!CandidateRefreshCard()) return;
    // The preview is a second CCardData built on the item the user data model returns for the next
    // star, so caps, properties and cost labels can be read through the same getters as for the
    // real card. With no such item, no preview is built here.
    if (auto next = ModelManager::GetRequired<UserDataModel>()->GetSameUpStarPBItem(mCard->GetPBItem()))
        mNewCardData = std::make_shared<CCardData>(next);
}

void CardFosterUpStarView::RefreshInfoDetail() {
    HOTFIX_VOID(CardFosterUpStarView, RefreshInfoDetail, 0);
    // Either card missing ends up here, so this log entry can also mean that RefreshData found no
    // item for the preview.
    if (!mCard || !mNewCardData) {
        Log::LogError("@@@RefreshInfoDetail err! mCard is null");
        return;
    }
    CCardData& card = *mCard;
    CCardData& next = *mNewCardData;
    SetItemText(GetItem("TextLevelNow"), std::to_string(card.GetCardLevel()));
    SetItemText(GetItem("TextLevelNowMax"), "/" + std::to_string(card.GetCardMaxLevel(card.GetCardStarLevel())));
    SetItemText(GetItem("TextLevelNext"), std::to_string(next.GetCardLevel()));
    SetItemText(GetItem("TextLevelNextMax"), "/" + std::to_string(next.GetCardMaxLevel(next.GetCardStarLevel())));
    if (engine::GameObject* plus = GetItem("TextLevelPlus")) {
        Global::ShowItem(plus, next.IsShowUpLevelPlus());
        SetItemText(plus, next.GetCardPlusLevel());
    }
    cardview::ShowProperties(this, &card, "");
    cardview::ShowPropertyGains(this, &card, &next, "Add");
    if (engine::GameObject* cgNode = GetItem(mStringCardCG))
        if (CardCG* cg = cgNode->GetComponent<CardCG>()) cg->SetAssetID(card.GetCardPictureID(), LoadAssetByIDCallBack(), false);
    SetItemText(GetItem("TextName"), card.GetCardName());
    if (engine::GameObject* upgrade = GetItem("TextUpgrade")) {
        // An upgrade level of 0 hides the label; level 3 shows "+3".
        Global::ShowItem(upgrade, card.GetCardUpgradeLevel() != 0);
        SetItemText(upgrade, "+" + std::to_string(card.GetCardUpgradeLevel()));
    }
    const uint32_t s = card.GetCardStarLevel();
    // The row shows the star the card would reach, not the one it has: at s = 3 both star
    // arguments are 4, and the maximum comes from the preview card.
    cardview::ShowStarRow(this, s + 1, next.GetCardMaxStarLevel(), s + 1);
    SetItemText(GetItem("TextCost"), std::to_string(card.GetUpStarCost()));
    if (engine::GameObject* button = GetItem(mStringButtonUpStar)) {
        // Only star and level decide whether the button is enabled. Too few chosen cards or too
        // little coin leave it enabled, and OnClickBtnUpStar answers those with a text.
        Global::SetButtonInteractable(button, !card.IsCardStarMax() && card.IsCardLevelMax(s, card.GetCardLevel()));
        // The click goes on the child "Image" when there is one, otherwise on the button itself.
        engine::GameObject* image = GetItem(button, "Image");
        RegisterButtonClick(image ? image : button, DelegateUtils::GameObjectDelegate::Method(this, &CardFosterUpStarView::OnClickBtnUpStar));
    }
}

void CardFosterUpStarView::RefreshChosenList() {
    HOTFIX_VOID(CardFosterUpStarView, RefreshChosenList, 0);
    if (!mCard) {
        Log::LogError("@@@CardFosterUpStarView err");
        return;
    }
    engine::GameObject* panel = GetItem(mStringChosenPanel);
    if (!panel) return;
    // The star level is also the number of cards to choose, so a three-star card asks for 3 slots.
    // OnClickBtnUpStar passes the same star level when it checks that the choice is full.
    const auto n = static_cast<int32_t>(mCard->GetCardStarLevel());
    const std::vector<engine::GameObject*> slots = CreateDefaultListItems(panel, n, n, 1, false);
    const auto chosen = ModelManager::GetRequired<CardFosterModel>()->GetChosenPBItemList();
    for (size_t k = 0; k < slots.size(); ++k) {
        // Every redraw gives the slot a fresh cell, so an emptied slot keeps nothing of before.
        if (auto* old = slots[k]->GetComponent<CardFosterBagItemGO>()) engine::DestroyImmediate(old);
        // The old cell was destroyed immediately rather than at the end of the frame, so a later
        // GetComponent on this slot cannot pick up the outdated one.
        auto* cell = slots[k]->AddComponent<CardFosterBagItemGO>();
        // Slots beyond the chosen list get a null item: with 3 slots and 2 chosen cards, slot 2 is
        // set up empty.
        cell->SetItemData(k < chosen.size() ? chosen[k] : nullptr, CardItemGORefreshType::type_upStar_Chosen);
    }
}

void CardFosterUpStarView::RefreshBag() {
    HOTFIX_VOID(CardFosterUpStarView, RefreshBag, 0);
    if (!mCard) return;
    // The candidates depend on the card being raised, so the sorted list is requested again on
    // each call.
    CandidateRefreshBag(ModelManager::GetRequired<CardBagModel>()->GetUpStarSortList(mCard.get()));
}

void CardFosterUpStarView::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CardFosterUpStarView, OnCircleListCellCallback, 0, cell, index);
    // Bag cells and chosen slots share one cell class; the refresh type tells it which of the two
    // it is drawing.
    CandidateCell(cell, index, CardItemGORefreshType::type_upStar_Bag);
}

void CardFosterUpStarView::OnCircleListScroll(engine::Vector2 position, bool byList) {
    HOTFIX_VOID(CardFosterUpStarView, OnCircleListScroll, 0, position, byList);
}

void CardFosterUpStarView::CardFosterRefresh(int32_t type) {
    HOTFIX_VOID(CardFosterUpStarView, CardFosterRefresh, 0, type);
    if (type == static_cast<int32_t>(CardFosterRefreshType::ChosenChange)) {
        // A changed choice affects both places a card can appear, so the slots are rebuilt and the
        // visible bag cells redrawn. The candidate list itself is not fetched again.
        RefreshChosenList();
        if (mList) mList->RefreshNowShowList();
    } else if (type == static_cast<int32_t>(CardFosterRefreshType::UpStarSuccess)) {
        // The local shared pointer is taken before Close so that the old card outlives whatever
        // closing does to this view. The result view receives it as its parameter.
        std::shared_ptr<CCardData> before = mCard;
        UIManager::GetInstance()->Close(VIEW_NAME);
        UIManager::GetInstance()->Show(SUCCESS_VIEW_NAME, std::any(before));
    }
}

void CardFosterUpStarView::CardNotifyRefresh(int32_t type) {
    HOTFIX_VOID(CardFosterUpStarView, CardNotifyRefresh, 0, type);
    // Other user data notifications are ignored; an unlock gets the same redraw as a changed
    // choice.
    if (type != kUpStarCardUnlocked) return;
    RefreshChosenList();
    if (mList) mList->RefreshNowShowList();
}

void CardFosterUpStarView::OnClickBtnUpStar(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpStarView, OnClickBtnUpStar, 0, go);
    if (!mCard) {
        Log::LogError("@@@mCard is null");
        return;
    }
    CCardData& card = *mCard;
    auto foster = ModelManager::GetRequired<CardFosterModel>();
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    // Missing role info counts as 0 coin, which ends in the coin refusal for any cost above zero.
    const uint32_t coin = role ? role->coin : 0;
    uint32_t refusal = 0;
    if (mListItem.empty())
        refusal = kUpStarNoCandidate;
    else if (!card.IsCardLevelMax(card.GetCardStarLevel(), card.GetCardLevel()))
        refusal = kUpStarBelowMaxLevel;
    else if (card.IsCardStarMax())
        refusal = kUpStarAtMaxStar;
    else if (!foster->isUpStarItemInChosenFull(card.GetCardStarLevel()))
        refusal = kUpStarTooFewChosen;
    else if (coin < card.GetUpStarCost())
        refusal = kUpStarNoCoin;
    // Zero can stand for "no refusal" because none of the text ids is 0. The first failed check
    // wins: a card below its level cap with too little coin reports 58, not 77.
    if (refusal != 0) {
        cardview::ShowRefusal(refusal);
        return;
    }
    // Nothing on screen changes at this point; the view stays open until CardFosterRefresh
    // receives UpStarSuccess.
    MsgProxyManager::GetRequired<CardFosterMsgProxy>()->SendCardUpStar(card.GetSID(), foster->GetChosenSubItemList());
}

void CardFosterUpStarView::OnClickBtnBack(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpStarView, OnClickBtnBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

}  // namespace client
