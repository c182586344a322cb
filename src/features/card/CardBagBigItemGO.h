#pragma once
// One cell of the card bag's large-card carousel: the card's info panel, its red dot and lock
// mark, its name only while it is the bag's current card, its level print only at a scale a
// player reads it at, and the tap that opens the card.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/MonoBase.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class CCardData;

class CardBagBigItemGO : public MonoBase {
public:
    static constexpr const char* CARD_INFO_VIEW = "uicard_info";

    CardBagBigItemGO();

    // A card item makes the cell's card; anything else leaves the cell as it was.
    void SetItemData(std::shared_ptr<tvrprotocol::PBItem> item);
    void SetDisplay();
    void OnClickCard(engine::GameObject* go);
    std::shared_ptr<CCardData> GetCardItem();
    // Binds the cell's nodes by name (also done when the cell wakes).
    void BindNodes();

    static void RegisterComponent();

    engine::Ref<engine::GameObject> mNodeCard;
    engine::Ref<engine::GameObject> mNodeRed;
    engine::Ref<engine::GameObject> mNodeClick;
    engine::Ref<engine::GameObject> mNodeLock;
    engine::Ref<engine::GameObject> mNodeLock_True;
    engine::Ref<engine::GameObject> mNodeLock_False;
    engine::Ref<engine::GameObject> mTextLevel;
    engine::Ref<engine::GameObject> mTextUpgrade;
    engine::Ref<engine::GameObject> mNodeName;
    engine::Ref<engine::GameObject> mNodeNameBG;
    // The info panel's level print: its "Lv" caption, the level and the rank (the name and its
    // frame fold with the name).
    std::vector<engine::Ref<engine::GameObject>> mLevelPrint;

protected:
    void Awake() override;
    // The carousel shrinks the cards beside the middle one (down to half); a level print that
    // would stand under the least size a player reads is folded away (scaled to nothing, so the
    // info panel's own showing and hiding of it stays as it is) until its card comes nearer.
    void LateUpdate() override;

private:
    std::shared_ptr<CCardData> mCardItem;
};

}  // namespace client
