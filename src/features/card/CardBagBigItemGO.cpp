/*
 * Shows one card in a carousel cell. BindNodes finds the named child nodes and keeps references;
 * SetItemData turns a bag item into a CCardData and calls SetDisplay, which fills the info panel
 * and sets the red dot, lock, name and tap handler. LateUpdate runs apart from this and only
 * changes scales, folding text too small to read, so it does not disturb the active flags
 * SetDisplay sets. Nodes that were not found are skipped.
 */
#include "features/card/CardBagBigItemGO.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Text.h"
#include "features/player/CCardData.h"
#include "features/player/IconPrint.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardInfoShow.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// SetItemData builds a card only for items of this type.
constexpr uint32_t kCardItemType = 1;

}  // namespace

CardBagBigItemGO::CardBagBigItemGO() { HOTFIX_CTOR(CardBagBigItemGO, 0); }

void CardBagBigItemGO::RegisterComponent() {
    HOTFIX_STATIC_VOID(CardBagBigItemGO, RegisterComponent, 0);
    engine::ComponentFactory::Register<CardBagBigItemGO>("CardBagBigItemGO");
}

void CardBagBigItemGO::Awake() {
    HOTFIX_VOID(CardBagBigItemGO, Awake, 0);
    BindNodes();
}

void CardBagBigItemGO::BindNodes() {
    HOTFIX_VOID(CardBagBigItemGO, BindNodes, 0);
    engine::GameObject* root = gameObject();
    if (!engine::IsAlive(root)) {
        Log::LogError("@@@CardBagBigItemGO err: no cell to bind");
        return;
    }
    // The cell's own child first: the info panel below carries parts of the same names.
    auto find = [](engine::GameObject* under, const char* name) {
        // The wider search by name runs only when no direct child matches.
        engine::Transform* direct = under->transform()->Find(name);
        return engine::Ref<engine::GameObject>(direct ? direct->gameObject() : Global::GetGameObjectNoErrorLog(under, name));
    };
    mNodeCard = find(root, "BigCardNode");
    mNodeRed = find(root, "RedDot");
    mNodeClick = find(root, "Frame");
    mNodeLock = find(root, "LockNode");
    mNodeLock_True = mNodeLock ? find(mNodeLock.get(), "Lock") : engine::Ref<engine::GameObject>();
    mNodeLock_False = mNodeLock ? find(mNodeLock.get(), "Unlock") : engine::Ref<engine::GameObject>();
    mTextLevel = find(root, "LevelTextValue");
    mTextUpgrade = find(root, "RankText");
    mNodeName = find(root, "Name");
    mNodeNameBG = find(root, "NameFrame");
    // Binding can run more than once, so the list is emptied to keep parts from being listed
    // twice.
    mLevelPrint.clear();
    if (mNodeCard)
        for (const char* name : {"LevelLabel", "Level", "RankText"})
            if (auto part = find(mNodeCard.get(), name)) mLevelPrint.push_back(part);
}

namespace {

// Folds a part away (scale 0) or unfolds it, leaving its active flag to the view.
void CardBagFold(engine::GameObject* part, bool shown) {
    if (!part) return;
    const float fold = shown ? 1.0f : 0.0f;
    // Written only on a change, as LateUpdate comes here again and again. x stands for both axes
    // because the fold sets x and y alike.
    if (part->transform()->localScale().x != fold) part->transform()->SetLocalScale({fold, fold, 1});
}

}  // namespace

void CardBagBigItemGO::LateUpdate() {
    HOTFIX_VOID(CardBagBigItemGO, LateUpdate, 0);
    float scale = 0, least = 0;
    if (!mNodeCard || !Icon::IconPrint::Measure(mNodeCard->transform(), scale, least)) return;
    auto readable = [scale, least](const engine::GameObject* part) {
        // A part without a Text component counts as unreadable and is folded. A size 30 font at
        // scale 0.5 counts as 15.
        const auto* text = part ? part->GetComponent<engine::Text>() : nullptr;
        // A hair under the least still reads as it (the canvas's scale rounds a 27 to 17.95 pixels).
        return text && static_cast<float>(text->fontSize()) * scale >= least - 0.1f;
    };
    for (const auto& part : mLevelPrint) CardBagFold(part.get(), readable(part.get()));
    // The current card's name, while the carousel still carries it beside the middle, with its frame.
    if (mNodeName) {
        // The frame follows the name's result and is not measured itself.
        const bool name = readable(mNodeName.get());
        CardBagFold(mNodeName.get(), name);
        CardBagFold(mNodeNameBG.get(), name);
    }
}

void CardBagBigItemGO::SetItemData(std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_VOID(CardBagBigItemGO, SetItemData, 0, item);
    // For any other item the card is dropped and SetDisplay returns at once: the cell keeps its
    // last look, but a tap does nothing.
    mCardItem = item && item->itemType == kCardItemType ? std::make_shared<CCardData>(item) : nullptr;
    SetDisplay();
}

void CardBagBigItemGO::SetDisplay() {
    HOTFIX_VOID(CardBagBigItemGO, SetDisplay, 0);
    if (!mCardItem) return;
    if (mNodeCard)
        if (CardInfoShow* info = mNodeCard->GetComponent<CardInfoShow>()) info->SetByRealData(mCardItem, true);
    if (mNodeRed) Global::ShowItem(mNodeRed.get(), mCardItem->IsCardCanUpgradeRedDot() || mCardItem->IsCardCanUpStarRedDot());
    if (mNodeLock) {
        Global::ShowItem(mNodeLock.get(), mCardItem->IsLocked());
        // The node as a whole shows only for a locked card, so the locked mark inside can stay on
        // and the unlocked one off.
        if (mNodeLock_True) Global::ShowItem(mNodeLock_True.get(), true);
        if (mNodeLock_False) Global::ShowItem(mNodeLock_False.get(), false);
    }
    if (mNodeClick) {
        Global::RegisterButtonClick(mNodeClick.get(), DelegateUtils::GameObjectDelegate::Method(this, &CardBagBigItemGO::OnClickCard), true);
    }
    // Only the bag's current card (the carousel's middle one) shows its name.
    const bool current = mCardItem->GetSID() == ModelManager::GetRequired<CardBagModel>()->GetCurrentCardSID();
    if (mNodeNameBG) Global::ShowItem(mNodeNameBG.get(), current);
    if (mNodeName) Global::ShowItem(mNodeName.get(), current);
}

void CardBagBigItemGO::OnClickCard(engine::GameObject* go) {
    HOTFIX_VOID(CardBagBigItemGO, OnClickCard, 0, go);
    if (!mCardItem) return;
    // std::any holds the exact type std::shared_ptr<CCardData>, which the receiver has to name to
    // get it out.
    UIManager::GetInstance()->Show(CARD_INFO_VIEW, std::any(mCardItem));
}

std::shared_ptr<CCardData> CardBagBigItemGO::GetCardItem() {
    HOTFIX_FN(CardBagBigItemGO, GetCardItem, 0);
    return mCardItem;
}

}  // namespace client
