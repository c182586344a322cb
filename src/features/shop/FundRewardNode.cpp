/*
 * Fills one cell of a fund list from a FundRewardData and sends the claim when its collect button
 * is clicked. The constructor looks up the child objects by path, SetData stores the step, and
 * Refresh redraws the cell from it, so Refresh can run again whenever the step's status changes. A
 * child that was not found is skipped and the rest of the cell is still drawn.
 */
#include "features/shop/FundRewardNode.h"

#include <string>

#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "features/shop/FundMsgProxy.h"
#include "features/shop/FundRewardData.h"
#include "features/shop/ShopText.h"
#include "net/MsgProxyManager.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// A null root or an unknown path gives null, so lookups can be chained without a check between
// them.
engine::GameObject* FundCellPart(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Switches both click components an object may carry, as either can be absent; the collect handler
// itself is registered through EventTriggerClick.
void FundCellInteractable(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* button = go->GetComponent<engine::Button>()) button->SetInteractable(on);
    if (auto* click = go->GetComponent<EventTriggerClick>()) click->SetInteractable(on);
}

}  // namespace

HOTFIX_EXPOSE(FundRewardNode, _buttonCollect, _buttonCollected, _buttonCollectText, _itemNode, _root, _textCondition, _textCount, Data);

FundRewardNode::FundRewardNode(engine::GameObject* root) : _root(root) {
    _buttonCollect = FundCellPart(root, "SingleItem/ButtonContainer/ButtonCollect");
    _buttonCollected = FundCellPart(root, "SingleItem/ButtonContainer/Collected");
    // Searched under the button found above, so it has to come after that lookup; with no button
    // the text is null as well.
    _buttonCollectText = FundCellPart(_buttonCollect.get(), "Text");
    _itemNode = FundCellPart(root, "SingleItem/Item");
    _textCondition = FundCellPart(root, "SingleItem/ConditionBg/Text");
    _textCount = FundCellPart(root, "SingleItem/NumText");
    if (_buttonCollect)
        EventTriggerClick::Register(_buttonCollect.get(), DelegateUtils::GameObjectDelegate::Method(this, &FundRewardNode::OnClickCollect), false);
    HOTFIX_CTOR(FundRewardNode, 0, root);
}

void FundRewardNode::SetData(std::shared_ptr<FundRewardData> data) {
    HOTFIX_VOID(FundRewardNode, SetData, 0, data);
    Data = std::move(data);
    Refresh();
}

void FundRewardNode::Refresh() {
    HOTFIX_VOID(FundRewardNode, Refresh, 0);
    // Without a step the cell keeps whatever it shows.
    if (!Data) return;
    if (auto* item = _itemNode ? _itemNode->GetComponent<ItemNode>() : nullptr) item->SetItemData(Data->ItemData);
    if (_textCount) Global::SetItemText(_textCount.get(), std::to_string(Data->Count()));
    const std::string gear = std::to_string(Data->Gear());
    const uint32_t condition = Data->fundType == FundType::Login ? kLoginText : kLevelText;
    if (_textCondition) Global::SetItemText(_textCondition.get(), shoptext::Format(condition, {gear}));
    // The button and the mark exclude each other: Collected shows the mark, and every other
    // status, Unknown included, shows the button.
    const bool collected = Data->Status == FundStatus::Collected;
    if (_buttonCollect) _buttonCollect->SetActive(!collected);
    if (_buttonCollected) _buttonCollected->SetActive(collected);
    const bool available = Data->Status == FundStatus::Available;
    FundCellInteractable(_buttonCollect.get(), available);
    // The disabled tint barely dims the button's face: a step that cannot be collected yet is
    // drawn grey, beside the lit one that can.
    if (_buttonCollect) Global::SetImageGray(!available, _buttonCollect.get());
    FundCellInteractable(_buttonCollected.get(), false);
    std::string label;
    switch (Data->Status) {
        case FundStatus::Unknown:
        case FundStatus::Collected:
            break;
        case FundStatus::NotPurchased:
        case FundStatus::Available:
            label = shoptext::Text(kBuyFirstText);
            break;
        // The requirement is repeated on the button: a step with gear 30 formats text 454 with
        // "30".
        case FundStatus::LowLevel:
            label = shoptext::Format(kLevelText, {gear});
            break;
        case FundStatus::LessLoginTimes:
            label = shoptext::Format(kLoginText, {gear});
            break;
        default:
            Log::LogError("FundRewardNode: unknown status " + std::to_string(static_cast<int32_t>(Data->Status)));
            break;
    }
    // An empty label is written too, which clears the text a reused cell still carries from its
    // former step.
    if (_buttonCollectText) Global::SetItemText(_buttonCollectText.get(), label);
}

void FundRewardNode::OnClickCollect(engine::GameObject* go) {
    HOTFIX_VOID(FundRewardNode, OnClickCollect, 0, go);
    // The status is checked again here, so a click that arrives in another state sends nothing. A
    // claim changes nothing locally; the cell follows at the next Refresh.
    if (!Data || Data->Status != FundStatus::Available || !Data->Template) return;
    MsgProxyManager::GetRequired<FundMsgProxy>()->SendCollectRewards(Data->Template->id, Data->Gear());
}

}  // namespace client
