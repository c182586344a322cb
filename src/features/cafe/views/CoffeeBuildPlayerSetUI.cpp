/*
 * Keeps a card choice local to the dialog until the player confirms it. Awake subscribes to the
 * two modules and wires the buttons and the list; Init then loads the selection and the cards
 * through SetData. Taps on cells and on the large card both pass through OnItemClick, which
 * changes currentSelectData and the display but sends nothing. The confirm button compares that
 * selection with the visit data by SID, and the module's OnPlayerSetPrayCard refresh reloads it
 * and closes the view. cardDataList backs the list by index, while coffeeBuildPlayerSetItemList
 * holds the wrappers of the created cells.
 */
#include "features/cafe/views/CoffeeBuildPlayerSetUI.h"

#include <algorithm>
#include <string>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildPlayerSetItem.h"
#include "features/player/CCardData.h"
#include "features/card/CardBagPageType.h"
#include "features/card/CardFilter.h"
#include "features/card/CardFilterModule.h"
#include "features/player/HugeCard.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// A null model gives a null component, so callers have one result to check instead of two.
std::shared_ptr<CoffeeBuildModuleVisit> VisitPart(const std::shared_ptr<CoffeeBuildModule>& model) {
    return model ? model->GetModuleComponent<CoffeeBuildModuleVisit>() : nullptr;
}

}  // namespace

CoffeeBuildPlayerSetUI::CoffeeBuildPlayerSetUI() { HOTFIX_CTOR(CoffeeBuildPlayerSetUI, 0); }

ClientOrientation CoffeeBuildPlayerSetUI::GetRequireOrientation() {
    HOTFIX_FN(CoffeeBuildPlayerSetUI, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void CoffeeBuildPlayerSetUI::Awake() {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, Awake, 0);
    UIDialog::Awake();
    model = ModelManager::GetRequired<CoffeeBuildModule>();
    // Both subscriptions use this view's GUID as their key, and OnDestroy removes them by the same
    // key. They are bound to this view, so they must not outlive it.
    model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &CoffeeBuildPlayerSetUI::OnCoffeeBuildModuleRefresh));
    ModelManager::GetRequired<CardFilterModule>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &CoffeeBuildPlayerSetUI::OnFilterRefresh));
    buttonBack = GetItem("ButtonBack");
    if (engine::GameObject* cardObj = GetItem("SingleCard")) {
        // The node may come with or without a HugeCard; one is added just when it is absent.
        HugeCard* card = cardObj->GetComponent<HugeCard>();
        singleCard = card ? card : cardObj->AddComponent<HugeCard>();
    }
    singleCardCollider = GetItem("SingleCardCollider");
    buttonFilter = GetItem("ButtonFilter");
    buttonSure = GetItem("buttonSure");
    // One handler serves the four buttons, and OnButtonClick tells them apart by comparing object
    // pointers.
    auto click = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildPlayerSetUI::OnButtonClick);
    for (engine::GameObject* button : {buttonBack.get(), singleCardCollider.get(), buttonFilter.get(), buttonSure.get()})
        if (button) RegisterButtonClick(button, click);
    engine::GameObject* listObj = GetItem("ScrollView");
    normalCircleList = listObj ? listObj->GetComponent<NormalCircleList>() : nullptr;
    if (normalCircleList) {
        // Both callbacks are registered before Init asks for the first list refresh. The first
        // creates a cell's wrapper, which the second looks up; a cell without a wrapper would stay
        // unfilled.
        normalCircleList->RegisterInitListCellCallback(
            NormalCircleList::ListCellInitCallback::Method(this, &CoffeeBuildPlayerSetUI::OnCellCreated));
        normalCircleList->RegisterCellRefresh(
            NormalCircleList::ListCellCallback::Method(this, &CoffeeBuildPlayerSetUI::OnRegisterCellRefresh));
    }
}

void CoffeeBuildPlayerSetUI::OnCellCreated(engine::GameObject* cell) {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, OnCellCreated, 0, cell);
    // The view owns the wrappers. They are found again by their cell, so the order of creation
    // need not match the order of the cards.
    coffeeBuildPlayerSetItemList.push_back(std::make_unique<CoffeeBuildPlayerSetItem>(
        cell, CoffeeBuildPlayerSetItem::SelectCallback::Method(this, &CoffeeBuildPlayerSetUI::OnItemClick)));
}

void CoffeeBuildPlayerSetUI::Init(std::any param) {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, Init, 0, param);
    UIDialog::Init(param);
    SetData();
}

void CoffeeBuildPlayerSetUI::SetData() {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, SetData, 0);
    // The selection is loaded before the list, because cells filled during the refresh read
    // SelectedSid() for their mark. In the reverse order they would mark the previous selection.
    UpdateSingleCard(false);
    UpdateCardDataList();
}

void CoffeeBuildPlayerSetUI::UpdateSingleCard(bool isClose) {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, UpdateSingleCard, 0, isClose);
    auto visit = VisitPart(model);
    auto data = visit ? visit->GetPBVisitInitNOTIFY() : nullptr;
    if (data && data->prayCard) {
        // This builds a new object from the message, distinct from the entry for the same card in
        // cardDataList. Selections are therefore compared by SID and not by pointer.
        currentSelectData = std::make_shared<CCardData>(data->prayCard);
        if (singleCard) singleCard->Set(currentSelectData, false);
    } else {
        // Without a pray card SelectedSid() gives 0, the value the confirm button also uses for a
        // missing pray card, so confirming an untouched dialog sends nothing.
        currentSelectData.reset();
        if (singleCard) singleCard->ClearCard();
    }
    // Closing comes last, so no member is touched here after the view may have been torn down.
    if (isClose) model->CloseUICafePlayerSetUI();
}

void CoffeeBuildPlayerSetUI::UpdateCardDataList() {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, UpdateCardDataList, 0);
    auto visit = VisitPart(model);
    // The vector is replaced before its size goes to the list, since OnRegisterCellRefresh
    // resolves indexes against it.
    cardDataList = visit ? visit->GetPlayerSetShowCardData() : std::vector<std::shared_ptr<CCardData>>{};
    if (normalCircleList) normalCircleList->RefreshListByCellCount(static_cast<int32_t>(cardDataList.size()), false, true);
}

void CoffeeBuildPlayerSetUI::OnCoffeeBuildModuleRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, OnCoffeeBuildModuleRefresh, 0, type, param);
    // Other refresh types are ignored, so a choice not yet confirmed survives them.
    if (static_cast<CoffeeBuildRefreshType>(type) == CoffeeBuildRefreshType::OnPlayerSetPrayCard) UpdateSingleCard(true);
}

// Changing and clearing the filter both rebuild the list but leave currentSelectData alone. A card
// that drops out of the list stays selected and can still be confirmed.
void CoffeeBuildPlayerSetUI::OnFilterRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, OnFilterRefresh, 0, type, param);
    switch (static_cast<CardFilterUpdateType>(type)) {
        case CardFilterUpdateType::ChangeFilterOrSortType:
        case CardFilterUpdateType::ClearFilterOrSortType: UpdateCardDataList(); break;
        default: break;
    }
}

void CoffeeBuildPlayerSetUI::OnRegisterCellRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, OnRegisterCellRefresh, 0, cell, index);
    if (index < 0 || static_cast<size_t>(index) >= cardDataList.size()) return;
    CoffeeBuildPlayerSetItem* item = GetCoffeeBuildPlayerSetItem(cell, index);
    if (!item) return;
    const auto& card = cardDataList[static_cast<size_t>(index)];
    item->SetData(card);
    item->SetSelect(SelectedSid());
    auto visit = VisitPart(model);
    const std::vector<uint32_t> limited = visit ? visit->GetSocialLimitCardIdList() : std::vector<uint32_t>{};
    // The limit is matched by GetID(), unlike the selection, which uses GetSID(). With a limited
    // list of 101 and 205, a card whose GetID() is 205 is flagged; a null card is not.
    item->SetLimit(card && std::find(limited.begin(), limited.end(), card->GetID()) != limited.end());
}

// Matching goes by the cell object alone; index plays no part. Null tells the caller to skip the
// cell.
CoffeeBuildPlayerSetItem* CoffeeBuildPlayerSetUI::GetCoffeeBuildPlayerSetItem(engine::GameObject* cell, int32_t index) {
    HOTFIX_FN(CoffeeBuildPlayerSetUI, GetCoffeeBuildPlayerSetItem, 0, cell, index);
    for (const auto& item : coffeeBuildPlayerSetItemList)
        if (item && cell && item->GetParent() == cell) return item.get();
    return nullptr;
}

// Zero stands for no selection, both for the cell marks and in the request.
uint32_t CoffeeBuildPlayerSetUI::SelectedSid() {
    HOTFIX_FN(CoffeeBuildPlayerSetUI, SelectedSid, 0);
    return currentSelectData ? currentSelectData->GetSID() : 0;
}

// Works as a toggle on the SID. With 7 selected, tapping 7 clears the selection and passes 0 to
// the cells, while tapping 9 replaces it and passes 9.
void CoffeeBuildPlayerSetUI::OnItemClick(std::shared_ptr<CCardData> card) {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, OnItemClick, 0, card);
    if (!card) return;
    if (currentSelectData && currentSelectData->GetSID() == card->GetSID()) {
        currentSelectData.reset();
        if (singleCard) singleCard->ClearCard();
    } else {
        currentSelectData = card;
        if (singleCard) singleCard->Set(card, false);
    }
    UpdateSelectCardData(SelectedSid());
}

void CoffeeBuildPlayerSetUI::UpdateSelectCardData(uint32_t sid) {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, UpdateSelectCardData, 0, sid);
    // Handing the same SID to all wrappers updates the old and the new mark in one pass, with no
    // need to remember the previous cell.
    for (const auto& item : coffeeBuildPlayerSetItemList)
        if (item) item->SetSelect(sid);
}

void CoffeeBuildPlayerSetUI::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, OnButtonClick, 0, go);
    if (!go) return;
    auto visit = VisitPart(model);
    if (go == buttonBack.get()) {
        model->CloseUICafePlayerSetUI();
    } else if (go == buttonFilter.get()) {
        auto bundle = std::make_shared<Bundle>();
        // The explicit type fixes what the bundle stores, even when the filter is null. Changes
        // made there come back through OnFilterRefresh.
        bundle->SetValue<std::shared_ptr<CardFilter>>("CardFilter", visit ? visit->GetCardFilter() : nullptr);
        bundle->SetValue("CardBagFilterOrSortType", CardBagFilterOrSortType::Filter);
        UIManager::GetInstance()->Show(CARD_FILTER_VIEW, std::any(bundle));
    } else if (go == buttonSure.get()) {
        auto data = visit ? visit->GetPBVisitInitNOTIFY() : nullptr;
        // With pray card 12 and 12 chosen nothing is sent; with the selection cleared, chosen is 0
        // and the request carries 0.
        const uint32_t current = data && data->prayCard ? data->prayCard->sid : 0;
        const uint32_t chosen = SelectedSid();
        if (current != chosen) MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBVisitPrayCardSetREQ(static_cast<int32_t>(chosen));
    } else if (go == singleCardCollider.get()) {
        // Passing the selected card back takes the same-SID branch of OnItemClick and so deselects
        // it. The parameter is a copy of the pointer, so the reset inside does not free the card
        // early.
        if (currentSelectData) OnItemClick(currentSelectData);
    }
}

void CoffeeBuildPlayerSetUI::OnDestroy() {
    HOTFIX_VOID(CoffeeBuildPlayerSetUI, OnDestroy, 0);
    // The subscriptions go first, so neither module can call into the view while its wrappers are
    // being destroyed.
    if (model) model->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<CardFilterModule>()->RemoveDelegate(GetGUID());
    for (auto& item : coffeeBuildPlayerSetItemList)
        if (item) item->Destory();
    coffeeBuildPlayerSetItemList.clear();
    UIDialog::OnDestroy();
}

HOTFIX_EXPOSE(CoffeeBuildPlayerSetUI, BaseProxy_Awake, BaseProxy_GetRequireOrientation, BaseProxy_Init, BaseProxy_OnDestroy,
              cardDataList, currentSelectData);

}  // namespace client
