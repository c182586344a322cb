/*
 * Wraps one cell of the card choice and reports taps to its owner through a callback. The card
 * kept by SetData is the shared state: SetSelect compares with it and OnButtonClick hands it on.
 * SetData therefore has to come before SetSelect when a cell is reused, or the mark is judged by
 * the previous card.
 */
#include "features/cafe/views/CoffeeBuildPlayerSetItem.h"

#include <utility>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "features/player/CCardData.h"
#include "ui/widgets/ItemNode.h"

namespace client {

CoffeeBuildPlayerSetItem::CoffeeBuildPlayerSetItem(engine::GameObject* cell, SelectCallback select)
    : GameActor(cell), callBack(std::move(select)) {
    if (engine::GameObject* root = FindChildObject(cell, "RootNode")) {
        ItemNode* node = root->GetComponent<ItemNode>();
        itemNode = node ? node : root->AddComponent<ItemNode>();
    }
    redDot = FindChildObject(cell, "RedDot");
    itemCollider = FindChildObject(cell, "ItemCollider");
    limitTag = FindChildObject(cell, "Limit");
    if (itemCollider)
        RegisterButtonClick(itemCollider.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildPlayerSetItem::OnButtonClick),
                            false);
    HOTFIX_CTOR(CoffeeBuildPlayerSetItem, 0, cell, select);
}

void CoffeeBuildPlayerSetItem::SetData(std::shared_ptr<CCardData> card) {
    HOTFIX_VOID(CoffeeBuildPlayerSetItem, SetData, 0, card);
    cardData = std::move(card);
    // A card without an item record is still kept for selection and taps, but the item node isn't
    // updated.
    if (cardData && itemNode && cardData->GetPBItem()) itemNode->SetPBItem(cardData->GetPBItem());
}

std::shared_ptr<CCardData> CoffeeBuildPlayerSetItem::GetCardData() {
    HOTFIX_FN(CoffeeBuildPlayerSetItem, GetCardData, 0);
    return cardData;
}

void CoffeeBuildPlayerSetItem::SetSelect(uint32_t sid) {
    HOTFIX_VOID(CoffeeBuildPlayerSetItem, SetSelect, 0, sid);
    // Sets the mark on or off at each call: for a card with serial id 7, SetSelect(7) shows it and
    // SetSelect(8) hides it. Without a card it is hidden.
    if (redDot) redDot->SetActive(cardData && cardData->GetSID() == sid);
}

void CoffeeBuildPlayerSetItem::SetLimit(bool isLimit) {
    HOTFIX_VOID(CoffeeBuildPlayerSetItem, SetLimit, 0, isLimit);
    if (limitTag) limitTag->SetActive(isLimit);
}

void CoffeeBuildPlayerSetItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildPlayerSetItem, OnButtonClick, 0, go);
    // go isn't tested, as itemCollider is the only object registered here. The card is null until
    // SetData has supplied one.
    if (callBack) Global::SafelyInvoke(callBack, cardData);
}

void CoffeeBuildPlayerSetItem::Destory() {
    HOTFIX_VOID(CoffeeBuildPlayerSetItem, Destory, 0);
    // Cleared before the base clean-up, so a tap arriving later finds no callback and does
    // nothing.
    callBack = nullptr;
    GameActor::Destory();
}

HOTFIX_EXPOSE(CoffeeBuildPlayerSetItem, BaseProxy_Destory, cardData);

}  // namespace client
